/*
 * Keeps one flag, `_isOn`, and mirrors it onto two objects. Enabling hooks the button's click to
 * ClickButton, which goes through SetIsOn and so raises OnChange; Reset takes the silent path.
 */
#include "ui/ToggleButton.h"

ToggleButton::ToggleButton(const ToggleButton& other)
    : engine::Component(other),
      ToggleButtonParts(other),
      _isOn(other._isOn) {
    OnChange.Listen([](bool, ToggleButton*) {});
}

void ToggleButton::SetIsOn(bool value) {
    if (value == _isOn) return;
    _isOn = value;
    SetObjectState();
    // Comes last, so handlers already see the new state and objects.
    OnChange.Invoke(_isOn, this);
}

void ToggleButton::Reset(bool isOn) {
    _isOn = isOn;
    SetObjectState();
}

void ToggleButton::SetObjectState() {
    if (engine::GameObject* on = _onObject.get()) on->SetActive(_isOn);
    if (engine::GameObject* off = _offObject.get()) off->SetActive(!_isOn);
}

void ToggleButton::ClickButton() {
    if (_canCancel)
        SetIsOn(!_isOn);
    else if (!_isOn)
        SetIsOn(true);
}

void ToggleButton::OnEnable() {
    SetObjectState();
    if (engine::Button* b = _button.get()) {
        clickListener_ = b->onClick.AddListener([this] { ClickButton(); });
        listenedButton_ = b;
    }
}

void ToggleButton::OnDisable() {
    // Uses the button hooked at enabling, so replacing `_button` meanwhile still unhooks the right
    // one.
    if (engine::Button* b = listenedButton_.get()) b->onClick.RemoveListener(clickListener_);
    listenedButton_.Reset();
    clickListener_ = 0;
}
