/*
 * Holds the on/off state of toggles and keeps a group down to one that is on. Clicks and setters
 * end in Set, which may refuse, then stores the state, updates the graphic, lets the group turn
 * the others off and calls its own listeners last. A group holds handles to its toggles, which
 * join in SetGroup or OnEnable and leave on destruction.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The copy has the same group handle but is not in the group's list yet; its OnEnable registers
// it.
Toggle::Toggle(const Toggle& o)
    : Selectable(o), IPointerClickHandler(o), ToggleSettings(o), onValueChanged(o.onValueChanged) {}

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this, true);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    RefreshGraphic();
}

void Toggle::RefreshGraphic() {
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    if (!value) {
        // A group that must keep one on refuses to turn its last one off.
        if (ToggleGroup* g = group_.get(); g && !g->allowSwitchOff && g->ActiveToggles().size() <= 1 &&
                                           gameObject() && gameObject()->activeInHierarchy())
            return;
    }
    // Stored before the group is told, so listeners of the toggles being turned off already see
    // this one on.
    isOn_ = value;
    RefreshGraphic();
    if (value)
        if (ToggleGroup* g = group_.get()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || !gameObject()->activeInHierarchy()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    RefreshGraphic();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    // SetGroup and OnEnable both register, so a toggle already listed must not be added again.
    for (auto& h : toggles_)
        if (h.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Handles that no longer resolve are dropped along with t.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [&](const Handle<Toggle>& h) { return !h.get() || h.SameAs(t); }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // Walks a copy because a listener called below may register or unregister toggles.
    auto copy = toggles_;
    for (auto& h : copy) {
        Toggle* t = h.get();
        if (!t || t == on || !t->isOn_) continue;
        // Written directly, past Set, so the keep-one rule is not asked and the group is not
        // notified again.
        t->isOn_ = false;
        t->RefreshGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (Toggle* t = h.get(); t && t->isOn_) out.push_back(t);
    return out;
}

}  // namespace engine
