#pragma once
// An on/off button that shows one of two objects: `_onObject` while on,
// `_offObject` while off. A click turns it on; with `_canCancel` a click on an
// on button turns it off again.
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

// The parts a toggle button template sets up; a clone copies them as one.
struct ToggleButtonParts {
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::GameObject> _onObject;
    engine::Handle<engine::GameObject> _offObject;
    bool _canCancel = false;
};

class ToggleButton : public engine::Component, public ToggleButtonParts {
    GF_COMPONENT(ToggleButton, "ToggleButton")
public:
    ToggleButton() { OnChange.Listen([](bool, ToggleButton*) {}); }
    ToggleButton(const ToggleButton& other);

    // Raised on every change of the state, with the new state and the button.
    engine::Event<bool, ToggleButton*> OnChange;

    bool IsOn() const { return _isOn; }
    // A different value: stored, objects refreshed, OnChange raised. Same value: nothing.
    void SetIsOn(bool value);
    // Stores the state and refreshes the objects, raising nothing.
    void Reset(bool isOn);
    void SetObjectState();
    void ClickButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isOn = false;
    int clickListener_ = 0;
    engine::Handle<engine::Button> listenedButton_;
};
