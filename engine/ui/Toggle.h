#pragma once
// On/off widget. SetIsOn notifies onValueChanged only on change;
// SetIsOnWithoutNotify is silent. In a group, turning one on turns the others
// off; a group without allowSwitchOff keeps one on.
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// What a toggle template sets up; a clone copies it as one.
struct ToggleSettings {
    bool isOn_ = false;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
};

class Toggle : public Selectable, public IPointerClickHandler, private ToggleSettings {
    GF_COMPONENT(Toggle, "Engine.Toggle")
public:
    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    UiEvent<bool> onValueChanged;

    // Shown while on (the check mark).
    void SetGraphic(Graphic* g);
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void RefreshGraphic();
};

class ToggleGroup : public Component {
    GF_COMPONENT(ToggleGroup, "Engine.ToggleGroup")
public:
    bool allowSwitchOff = false;
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    std::vector<Toggle*> ActiveToggles() const;

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
