#pragma once
// Small views of the shell's screens: a two-state switch, a floating "+N" text
// and an item icon that pops up at a point and flies into a target.
#include <array>
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/UserStorage.h"

namespace Quillet {

// Picture 0 and the knob at the on position when on, picture 1 at the off position when off.
class SwitchUI : public engine::Component {
    GF_COMPONENT(SwitchUI, "Quillet.SwitchUI")
public:
    std::array<engine::SpritePtr, 2> _stateSprites;
    engine::Handle<engine::Image> _stateImage;
    engine::Handle<engine::RectTransform> _slider;
    float _sliderOnPosition = 0;
    float _sliderOffPosition = 0;

    void SetOn() { SetOnImmediately(); }
    void SetOff() { SetOffImmediately(); }
    void SetOnImmediately();
    void SetOffImmediately();
    bool IsOn() const { return isOn_; }

private:
    void Set(bool on);
    bool isOn_ = false;
};

// A text that pops in, drifts up and fades out 1.5 x its fade duration after the call.
class FloatingTextUI : public engine::Component {
    GF_COMPONENT(FloatingTextUI, "Quillet.FloatingTextUI")
public:
    engine::Handle<engine::Text> _text;
    engine::Ease _fadeInEase = engine::Ease::Linear;
    float _fadeInDuration = 1.0f;
    static constexpr float kRise = 5.0f;        // world units
    static constexpr float kRiseTime = 4.0f;    // seconds

    std::string Value() const;
    void SetValue(const std::string& value);
    void DoFxFloating();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Sequence _sequence;
    engine::Vector2 _startPosition;
};

class ItemUI : public engine::Component {
    GF_COMPONENT(ItemUI, "Quillet.ItemUI")
public:
    using Reached = std::function<void(const Item&)>;

    engine::Handle<engine::Image> _iconImage;
    engine::Handle<engine::Text> _amountText;
    engine::Handle<engine::GameObject> _glowObject;

    engine::Image* IconImage() const { return _iconImage.get(); }
    const Item& GetItem() const { return _item; }

    // Keeps the item and writes its quantity with the format ("x{0:N0}", "{0:N0}").
    void Setup(const Item& item, const std::string& amountTextFormat);
    void SetupSmallIcon(const Item& item, const std::string& amountTextFormat) { Setup(item, amountTextFormat); }
    void SetIconImage(engine::SpritePtr sprite);
    void SetActiveGlowObject(bool isActive);
    // Pops up at the world point, then shows its glow and amount.
    void AppearAt(engine::Vector3 position);
    // A routine: flies into the target, pulses it, calls onReached and destroys itself.
    engine::Routine FlyToTarget(engine::Handle<engine::Transform> target, engine::Vector3 finalScale, Reached onReached);

private:
    Item _item;
};

}  // namespace Quillet
