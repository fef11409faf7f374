#pragma once
// The on/off pair built on the toolkit's own toggle control: a member reports
// every change of its toggle; the group reports the index of a member turned on.
// Whether the toggles exclude each other is left to the toolkit's own grouping.
#include <vector>

#include "core/DelayGetComponent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

class CustomToggleButton : public engine::Component {
    GF_COMPONENT(CustomToggleButton, "CustomToggleButton")
public:
    CustomToggleButton() { OnChange.Listen([](bool, CustomToggleButton*) {}); }
    CustomToggleButton(const CustomToggleButton& other) : engine::Component(other) {
        OnChange.Listen([](bool, CustomToggleButton*) {});
    }

    engine::Event<bool, CustomToggleButton*> OnChange;

    // Turns the toolkit toggle on.
    void Selected();
    void ToggleValueChanged(bool isOn) { OnChange.Invoke(isOn, this); }
    engine::Toggle* toggle() { return _toggle.Get(gameObject()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DelayGetComponent<engine::Toggle> _toggle;
    engine::Handle<engine::Toggle> listened_;
    int listenerId_ = 0;
};

class CustomToggleGroup : public engine::Component {
    GF_COMPONENT(CustomToggleGroup, "CustomToggleGroup")
public:
    CustomToggleGroup() { OnToggleChange.Listen([](int) {}); }
    CustomToggleGroup(const CustomToggleGroup& other) : engine::Component(other), _buttons(other._buttons) {
        OnToggleChange.Listen([](int) {});
    }

    engine::Event<int> OnToggleChange;
    std::vector<engine::Handle<CustomToggleButton>> _buttons;

    // Selects the member at index; std::out_of_range outside the list.
    void SelectToggle(int index);
    // An on notice raises OnToggleChange with the member's index; an off notice nothing.
    void ToggleChange(bool isOn, CustomToggleButton* button);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> memberSubs_;
};
