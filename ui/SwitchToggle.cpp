/*
 * Turns clicks into a state flip followed by a knob slide, with the images and the event left to
 * the end of the slide. Init takes the same path without the event.
 */
#include "ui/SwitchToggle.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

// Event listeners and the button subscription are not copied; a clone registers its own when
// enabled.
SwitchToggle::SwitchToggle(const SwitchToggle& other)
    : engine::Component(other),
      SwitchToggleParts(other) {
    OnValueChange.Listen([](bool) {});
}

void SwitchToggle::Init(bool isOn) {
    IsOn = isOn;
    Slide(false);
}

void SwitchToggle::ClickButton() {
    IsOn = !IsOn;
    Slide(true);
}

void SwitchToggle::Slide(bool notify) {
    engine::RectTransform* knob = _toggleToy.get();
    engine::Handle<SwitchToggle> self(this);
    // Reads IsOn when the slide ends, not when it starts, and does nothing if the switch was
    // destroyed meanwhile. Without a knob it runs at once.
    auto finish = [self, notify] {
        SwitchToggle* s = self.get();
        if (!s) return;
        s->SetImageState();
        if (notify) s->OnValueChange.Invoke(s->IsOn);
    };
    if (!knob) {
        finish();
        return;
    }
    engine::Tweens::AnchorPosX(knob, IsOn ? _onX : _offX, _moveDuration).OnComplete(finish);
}

void SwitchToggle::SetImageState() {
    if (engine::Image* on = _onImage.get()) on->gameObject()->SetActive(IsOn);
    if (engine::Image* off = _offImage.get()) off->gameObject()->SetActive(!IsOn);
}

void SwitchToggle::OnEnable() {
    if (engine::Button* b = _btnToggle.get()) {
        clickListener_ = b->onClick.AddListener([this] { ClickButton(); });
        listened_ = b;
    }
}

void SwitchToggle::OnDisable() {
    // Uses the button remembered in OnEnable, so the listener is removed from the right one even
    // if _btnToggle was reassigned.
    if (engine::Button* b = listened_.get()) b->onClick.RemoveListener(clickListener_);
    listened_.Reset();
}
