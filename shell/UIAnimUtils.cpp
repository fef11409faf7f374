/*
 * Plays the shell's fade, resize, pop and popup tweens, gives buttons their press feedback, and
 * holds a few easing curves and a time formatter. The tween players kill what runs on their target
 * before setting its start value, so the latest call wins. Finish callbacks may be empty. On a
 * null target the fade, size, pop and show players return without calling back, whereas the two
 * hide players still call onFinish, so a closing sequence goes on.
 */
#include "shell/UIAnimUtils.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Pointers.h"
#include "shell/Constants.h"

namespace Quillet {

namespace {
// Calling an empty std::function throws, so optional callbacks go through here.
void Finish(const UIAnimUtils::Action& action) {
    if (action) action();
}
}  // namespace

// The value is the progress from 0 to 1 and is not clamped. From 0 to 8, a value of 0.5 gives 1.
float UIAnimUtils::EaseInCubic(float start, float end, float value) { return (end - start) * value * value * value + start; }

// Ends exactly at end but does not begin exactly at start: at value 0 it is already 1/1024 of the
// way, so 0 to 1024 begins at 1.
float UIAnimUtils::EaseInExpo(float start, float end, float value) {
    return (end - start) * std::pow(2.0f, 10.0f * (value - 1.0f)) + start;
}

// Rises and falls back within one run: 0 gives 0, 0.25 gives 0.75, 0.5 gives 1 and 1 gives 0.
float UIAnimUtils::EaseReverseQuad(float x) { return 4.0f * (x - x * x); }

void UIAnimUtils::SetAlpha(engine::Image* image, float alpha) {
    if (image) image->SetAlpha(alpha);
}

void UIAnimUtils::PlayFadeAnim(engine::Image* image, float start, float finish, float duration, engine::Ease ease,
                               Action onFinish) {
    if (!image) return;
    engine::Tweens::Kill(image);
    SetAlpha(image, start);
    engine::Tweens::Fade(image, finish, duration).SetEase(ease).OnComplete([onFinish] { Finish(onFinish); });
}

void UIAnimUtils::PlaySizeDeltaXAnim(engine::RectTransform* rect, float start, float finish, float duration,
                                     engine::Ease ease, Action onFinish) {
    if (!rect) return;
    engine::Tweens::Kill(rect);
    // The tween sets width and height together, so the present height is used at both ends to
    // change the width alone.
    const float height = rect->sizeDelta().y;
    rect->SetSizeDelta({start, height});
    engine::Tweens::SizeDelta(rect, {finish, height}, duration).SetEase(ease).OnComplete([onFinish] {
        Finish(onFinish);
    });
}

void UIAnimUtils::PlayPopScaleAnim(engine::Transform* transform, engine::Vector3 start, float intensity, float duration,
                                   Action onReachedHighest, Action onFinish) {
    if (!transform) return;
    engine::Tweens::Kill(transform);
    transform->SetLocalScale(start);
    const float half = duration * 0.5f;
    // Both halves are queued now, the second delayed until the first is done. With start 1,
    // intensity 1.2 and duration 0.4, the scale reaches 1.2 at 0.2 seconds and is back at 1 at
    // 0.4. Killing the transform's tweens between the two calls would lose the rise.
    engine::Tweens::Scale(transform, start * intensity, half).SetEase(engine::Ease::InCubic).OnComplete([onReachedHighest] {
        Finish(onReachedHighest);
    });
    engine::Tweens::Scale(transform, start, half).SetDelay(half).SetEase(engine::Ease::OutCubic).OnComplete([onFinish] {
        Finish(onFinish);
    });
}

void UIAnimUtils::PlayShowPopUpAnim(engine::Transform* transform, Action onFinish) {
    if (!transform) return;
    // Both hide players leave alpha at 0, so showing has to restore it. A hide fade still running
    // must be killed first, or it would take the alpha down again.
    if (auto* group = transform->gameObject()->GetComponent<engine::CanvasGroup>()) {
        engine::Tweens::Kill(group);
        group->SetAlpha(1);
    }
    engine::Tweens::Kill(transform);
    const engine::Vector3 end = transform->localScale();
    transform->SetLocalScale(end * 0.8f);
    const float third = Global::UIConfig::POPUP_TIME / 3.0f;
    // Three equal, back-to-back steps overshoot and settle: a scale of 1 goes from 0.8 to 1.02,
    // then 0.98, then 1. Each delay must match the end of the step before it.
    engine::Tweens::Scale(transform, end * 1.02f, third).SetEase(engine::Ease::OutQuad);
    engine::Tweens::Scale(transform, end * 0.98f, third).SetDelay(third).SetEase(engine::Ease::InQuad);
    engine::Tweens::Scale(transform, end, third).SetDelay(2 * third).SetEase(engine::Ease::OutQuad).OnComplete([onFinish] {
        Finish(onFinish);
    });
}

void UIAnimUtils::PlayHidePopUpAnimEase(engine::Transform* transform, Action onFinish) {
    auto* group = transform ? transform->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    // With nothing to fade, the callback runs at once, before this call returns.
    if (!group) {
        Finish(onFinish);
        return;
    }
    engine::Tweens::Kill(group);
    engine::Tweens::Fade(group, 0, 0.25f).SetEase(engine::Ease::InQuad).OnComplete([onFinish] { Finish(onFinish); });
}

// The immediate counterpart of PlayHidePopUpAnimEase: onFinish runs before this call returns, with
// or without a group.
void UIAnimUtils::PlayHidePopUpAnim(engine::Transform* transform, Action onFinish) {
    if (auto* group = transform ? transform->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr) {
        engine::Tweens::Kill(group);
        group->SetAlpha(0);
    }
    Finish(onFinish);
}

void UIAnimUtils::AssignAnimForChildButtons(engine::Transform* rootTransform) {
    for (engine::Button* button : GetAllNestedChildComponents<engine::Button>(rootTransform)) {
        engine::GameObject* object = button->gameObject();
        // The component doubles as a mark, so the tree can be passed again after buttons are added
        // and only the new ones are set up.
        if (object->GetComponent<ButtonAnimAssignee>()) continue;
        object->AddComponent<ButtonAnimAssignee>()->Setup();
    }
}

std::string UIAnimUtils::TimeSpanToString(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Each unit is the remainder below the next larger one: 90061 seconds is 1 day and 1 hour and
    // gives "1d1h", while 754 seconds gives "12:34". From one day on, minutes and seconds are
    // dropped.
    const int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60, secs = seconds % 60;
    if (days >= 1) return std::to_string(days) + "d" + std::to_string(hours) + "h";
    if (hours == 0) return std::to_string(minutes) + ":" + std::to_string(secs);
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(secs);
}

// ---- press feedback ----

void ButtonAnimAssignee::Awake() {
    if (_shouldSetupOnAwake) Setup();
}

void ButtonAnimAssignee::Setup() {
    // Setup can come both from Awake and from AssignAnimForChildButtons; a second run would add
    // another trigger and double the listeners.
    if (setUp_) return;
    setUp_ = true;
    auto* trigger = gameObject()->AddComponent<engine::EventTrigger>();
    if (_animType == AnimType::ScaleChild && !_childTransform.get()) return;  // a trigger without entries
    std::function<void(bool)> press = [](bool) {};
    if (_animType == AnimType::ScaleObject) {
        // The resting scale is taken once, here, and not at each press. Reading it during a press
        // animation would make the button shrink further with every quick tap.
        const engine::Vector3 scale = transform()->localScale();
        press = [scale](bool down) {
            engine::GameObject* selected = engine::Pointers::currentSelectedGameObject();
            if (!selected) return;
            engine::Transform* t = selected->transform();
            engine::Tweens::Kill(t);
            engine::Tweens::Scale(t, down ? scale * kPressedScale : scale, kPressTime);
        };
    } else if (_animType == AnimType::ScaleChild) {
        const engine::Vector3 scale = _childTransform->localScale();
        // The child may be destroyed before a later press, so the listener keeps a handle and
        // checks it each time.
        engine::Handle<engine::Transform> child = _childTransform;
        press = [scale, child](bool down) {
            engine::Transform* t = child.get();
            if (!t) return;
            engine::Tweens::Kill(t);
            engine::Tweens::Scale(t, down ? scale * kPressedScale : scale, kPressTime);
        };
    }
    trigger->onPointerDown.AddListener([press](engine::PointerEventData&) { press(true); });
    trigger->onPointerUp.AddListener([press](engine::PointerEventData&) { press(false); });
}

}  // namespace Quillet
