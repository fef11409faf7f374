/*
 * Listens to its members' OnChange while enabled and answers one member turning on by switching
 * the rest off, then reporting its index. The subscriptions sit in `memberSubs_`, rebuilt on each
 * enabling from the list as it stands then.
 */
#include "ui/ToggleGroup.h"

ToggleGroup::ToggleGroup(const ToggleGroup& other) : engine::Component(other), _buttons(other._buttons) {
    OnToggleChange.Listen([](int) {});
}

void ToggleGroup::Init(int index) {
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (ToggleButton* b = _buttons[i].get()) b->Reset(static_cast<int>(i) == index);
}

void ToggleGroup::AddToggle(ToggleButton* button) { _buttons.emplace_back(button); }

void ToggleGroup::SwithOtherOff(const ToggleButton* onTarget) {
    // Turning members off may run user handlers: walk a copy of the list.
    const auto members = _buttons;
    for (const auto& h : members)
        if (ToggleButton* b = h.get(); b && b != onTarget) b->SetIsOn(false);
}

void ToggleGroup::ToggleChange(bool isOn, ToggleButton* button) {
    // Switching the others off raises OnChange with false, which lands here and must stop. If 0 is
    // on and 2 is clicked, 0 reports false and is ignored, then OnToggleChange gets 2.
    if (!isOn) return;
    SwithOtherOff(button);
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i].SameAs(button)) {
            OnToggleChange.Invoke(static_cast<int>(i));
            return;
        }
}

void ToggleGroup::OnEnable() {
    memberSubs_.clear();
    for (const auto& h : _buttons)
        if (ToggleButton* b = h.get())
            memberSubs_.push_back(b->OnChange.Add([this](bool on, ToggleButton* sender) { ToggleChange(on, sender); }));
}

void ToggleGroup::OnDisable() { memberSubs_.clear(); }
