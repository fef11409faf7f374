#pragma once
// A sliding on/off switch: a click flips the state at once and slides the knob
// to the new side; when the slide ends the matching image shows and
// OnValueChange reports the state current at that moment.
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The parts a switch template sets up; a clone copies them as one.
struct SwitchToggleParts {
    bool IsOn = false;
    engine::Handle<engine::Button> _btnToggle;
    engine::Handle<engine::RectTransform> _toggleToy;
    engine::Handle<engine::Image> _onImage;
    engine::Handle<engine::Image> _offImage;
    float _onX = -1.0f;
    float _offX = 1.0f;
    float _moveDuration = 0.5f;
};

class SwitchToggle : public engine::Component, public SwitchToggleParts {
    GF_COMPONENT(SwitchToggle, "SwitchToggle")
public:
    SwitchToggle() { OnValueChange.Listen([](bool) {}); }
    SwitchToggle(const SwitchToggle& other);

    engine::Event<bool> OnValueChange;

    // Sets the state and slides there; raises nothing.
    void Init(bool isOn);
    void ClickButton();
    void SetImageState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Slide(bool notify);
    int clickListener_ = 0;
    engine::Handle<engine::Button> listened_;
};
