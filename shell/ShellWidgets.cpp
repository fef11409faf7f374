/*
 * Runs the shell's small animated views: it sets a switch's picture and knob, floats a text
 * upwards while it fades, and pops an item icon up before flying it to a target. Widgets are
 * reached through handles that are tested before use, so a view with a missing part still does the
 * rest. The tweens run on after the call that starts them, so a repeated effect first kills the
 * earlier one.
 */
#include "shell/ShellWidgets.h"

#include "core/JobUtils.h"
#include "engine/formats/StringFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quillet {

// ---- switch ----

void SwitchUI::SetOnImmediately() { Set(true); }
void SwitchUI::SetOffImmediately() { Set(false); }

// The state is stored even if a widget is missing, and a null sprite leaves the current picture in
// place.
void SwitchUI::Set(bool on) {
    isOn_ = on;
    if (engine::RectTransform* knob = _slider.get()) knob->SetAnchoredPositionX(on ? _sliderOnPosition : _sliderOffPosition);
    if (engine::Image* image = _stateImage.get())
        if (engine::SpritePtr sprite = _stateSprites[on ? 0 : 1]) image->SetSprite(sprite);
}

// ---- floating text ----

std::string FloatingTextUI::Value() const { return _text.get() ? _text->text() : std::string(); }

void FloatingTextUI::SetValue(const std::string& value) {
    if (engine::Text* text = _text.get()) text->SetText(value);
}

void FloatingTextUI::Awake() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    // Remembered once, before any animation has moved the text, as the point each run starts from.
    if (engine::RectTransform* rect = _rectTransform.get()) _startPosition = rect->anchoredPosition();
    gameObject()->SetActive(false);
}

void FloatingTextUI::OnDestroy() {
    if (_sequence.IsPlaying()) _sequence.Kill();
}

void FloatingTextUI::DoFxFloating() {
    // Without this, the end of an earlier run would hide the text in the middle of the new one.
    _sequence.Kill();
    gameObject()->SetActive(true);
    engine::RectTransform* rect = _rectTransform.get();
    engine::Text* text = _text.get();
    if (!rect) return;
    if (text) text->SetAlpha(0);
    rect->SetAnchoredPosition(_startPosition);
    // Read after the position is reset, so that repeated calls do not climb higher each time. This
    // is a world height, unlike the anchored start position.
    const float y = rect->position().y;
    const float d = _fadeInDuration;
    rect->SetLocalScale({0, 0, 0});
    if (text) {
        // The fade-in is not part of the sequence, so killing the sequence does not stop it.
        engine::Tweens::Kill(text);
        engine::Tweens::Fade(text, 1, 0.25f * d);  // on its own, beside the sequence
    }
    engine::Handle<engine::GameObject> self(gameObject());
    _sequence = engine::Tweens::NewSequence();
    _sequence.SetLink(gameObject());
    _sequence.Append(engine::Tweens::Scale(rect, 1.0f, 0.5f * d).SetEase(_fadeInEase));
    _sequence.Append(engine::Tweens::MoveY(rect, y + kRise, kRiseTime));
    // With a duration of 1 the text grows until 0.5 s, rises from then on, fades from 1.0 s and is
    // hidden at 1.5 s. Only the first second of the 4-second rise is seen.
    if (text)
        _sequence.Insert(0.5f * d + 0.5f * d, engine::Tweens::Fade(text, 0, 0.5f * d).OnComplete([self] {
            if (engine::GameObject* o = self.get()) o->SetActive(false);
        }));
}

// ---- item icon ----

void ItemUI::Setup(const Item& item, const std::string& amountTextFormat) {
    _item = item;
    if (engine::Text* amount = _amountText.get()) amount->SetText(engine::StringFormat(amountTextFormat, item.Quantity));
}

void ItemUI::SetIconImage(engine::SpritePtr sprite) {
    if (engine::Image* icon = _iconImage.get()) icon->SetSprite(std::move(sprite));
}

void ItemUI::SetActiveGlowObject(bool isActive) {
    if (engine::GameObject* glow = _glowObject.get()) glow->SetActive(isActive);
}

void ItemUI::AppearAt(engine::Vector3 position) {
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    t->SetLocalScale({0, 0, 0});
    t->SetPosition({position.x, position.y, 0});
    engine::Handle<ItemUI> self(this);
    engine::Sequence pop = engine::Tweens::NewSequence();
    pop.SetLink(gameObject());
    pop.Append(engine::Tweens::Scale(t, 1.0f, 0.1f));
    pop.Append(engine::Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.1f, 8, 1.0f));
    // Runs after the 0.1 s growth and the 0.1 s punch, so glow and amount appear at 0.2 s.
    pop.AppendCallback([self] {
        ItemUI* item = self.get();
        if (!item) return;
        item->SetActiveGlowObject(true);
        if (engine::Text* amount = item->_amountText.get()) amount->gameObject()->SetActive(true);
    });
}

// The parameters are taken by value because the routine resumes after the caller's own variables
// may be gone.
engine::Routine ItemUI::FlyToTarget(engine::Handle<engine::Transform> target, engine::Vector3 finalScale,
                                    Reached onReached) {
    SetActiveGlowObject(false);
    if (engine::Text* amount = _amountText.get()) amount->gameObject()->SetActive(false);
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    // The target's position is read once, so a target that moves is not followed. If it is gone,
    // the item only scales where it is.
    if (engine::Transform* to = target.get()) engine::Tweens::Move(t, to->position(), 0.5f).SetEase(engine::Ease::InCubic);
    engine::Tweens::Scale(t, finalScale, 0.5f);
    // Must match the length of the two tweens above, or the item would report its arrival too
    // early or too late.
    co_await Yielders::Get(0.5f);
    if (engine::Image* icon = _iconImage.get()) icon->SetEnabled(false);
    if (engine::Transform* to = target.get()) {
        engine::Tweens::Kill(to);
        engine::Tweens::PunchScale(to, {0.25f, 0.25f, 0}, 0.25f, 10, 1.0f);
    }
    // Called even when the target is gone, and before the object is destroyed. The callback gets a
    // reference to this view's item, so it must copy what it wants to keep.
    if (onReached) onReached(_item);
    engine::Object::Destroy(gameObject());
}

}  // namespace Quillet
