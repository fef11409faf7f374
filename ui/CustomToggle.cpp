/*
 * Passes toggle changes upwards: the toolkit toggle notifies its button, which adds itself as the
 * sender, and the group looks that sender up and raises its index. Both listen only while enabled.
 */
#include "ui/CustomToggle.h"

#include <stdexcept>
#include <string>

void CustomToggleButton::Selected() {
    if (engine::Toggle* t = toggle()) t->SetIsOn(true);
}

void CustomToggleButton::OnEnable() {
    if (engine::Toggle* t = toggle()) {
        listenerId_ = t->onValueChanged.AddListener([this](bool on) { ToggleValueChanged(on); });
        // Remembered so that OnDisable removes the listener from the same toggle it was added to.
        listened_ = t;
    }
}

void CustomToggleButton::OnDisable() {
    if (engine::Toggle* t = listened_.get()) t->onValueChanged.RemoveListener(listenerId_);
    listened_.Reset();
}

void CustomToggleGroup::SelectToggle(int index) {
    if (index < 0 || index >= static_cast<int>(_buttons.size()))
        throw std::out_of_range("CustomToggleGroup::SelectToggle index " + std::to_string(index));
    if (CustomToggleButton* b = _buttons[static_cast<size_t>(index)].get()) b->Selected();
}

void CustomToggleGroup::ToggleChange(bool isOn, CustomToggleButton* button) {
    if (!isOn) return;
    // The first match wins, so a button listed twice reports its lower index; an unlisted one
    // raises nothing.
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i].SameAs(button)) {
            OnToggleChange.Invoke(static_cast<int>(i));
            return;
        }
}

void CustomToggleGroup::OnEnable() {
    // Buttons put in the list later are not heard until the next enable.
    memberSubs_.clear();
    for (const auto& h : _buttons)
        if (CustomToggleButton* b = h.get())
            memberSubs_.push_back(
                b->OnChange.Add([this](bool on, CustomToggleButton* sender) { ToggleChange(on, sender); }));
}

void CustomToggleGroup::OnDisable() { memberSubs_.clear(); }
