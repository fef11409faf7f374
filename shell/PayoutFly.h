#pragma once
// The payout effect: a handful of coins burst out around a point and fly into a
// target icon, which pulses at each arrival; the amount is shared out among the
// coins and reported coin by coin, so a counter can count up as they land.
// Up to six coins fly one each; a larger payout flies seven, the last carrying
// the remainder. Each payout moves and reports only its own coins.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "shell/ShellWidgets.h"

namespace Quillet {

class PayoutItemFlyUI : public engine::Component {
    GF_COMPONENT(PayoutItemFlyUI, "Quillet.PayoutItemFlyUI")
public:
    static constexpr float FLY_TIME = 0.15f;
    static constexpr float SCALE_TIME = 0.05f;
    static constexpr float FLY_ITEM_APPEAR_TIME = 0.8f;
    static constexpr float DELAY_TIME = 0.15f;
    static constexpr float PARTICLE_SCALE_TIME = 0.1f;
    static constexpr float START_DELAY = 0.15f;
    static constexpr int MAX_SINGLE_COINS = 6;
    static constexpr int MANY_COINS = 7;

    engine::Handle<engine::RectTransform> TargetObject;  // where the coins fly to
    engine::Handle<engine::RectTransform> ContainerRect; // the burst area; the coins are its children
    engine::Handle<engine::RectTransform> _flyTemplate;  // the coin

    engine::Event<> OnFlyStarted;
    engine::Event<int> OnFlyCompletedInEachItem;
    engine::Event<> OnFlyCompleted;

    // Sets the target and takes its scale as the pulse's rest scale.
    void SetTarget(engine::RectTransform* target);
    // The burst and flights of `count` coins sharing `value`; nothing for no coins.
    void CreateFlyObjects(int count, int value);
    int CoinCount() const { return static_cast<int>(coins_.size()); }

protected:
    void Awake() override;

private:
    void Land(engine::Handle<engine::RectTransform> coin, int share, bool last);
    void PulseTarget(bool last);

    engine::Sequence _sequence, _moveSequence, _targetScaleSequence;
    float _scale = 1.0f;
    int _lastValue = 0;
    std::vector<engine::Handle<engine::RectTransform>> coins_;  // this payout's coins
};

// Sound hooks of the payout; no sound is defined for a coin's start or landing.
class PayoutItemSFX : public engine::Component {
    GF_COMPONENT(PayoutItemSFX, "Quillet.PayoutItemSFX")
public:
    std::string _flyStartSoundId;
    void PlayFlyStartSound() {}
    void PlayFlyCompleteSound() {}
};

class PayoutItemDirectorUI : public engine::Component {
    GF_COMPONENT(PayoutItemDirectorUI, "Quillet.PayoutItemDirectorUI")
public:
    engine::Handle<PayoutItemFlyUI> _payoutItemFly;
    engine::Handle<PayoutItemSFX> _payoutItemSFX;
    engine::Handle<FloatingTextUI> _optionalFloatingTextUI;

    engine::Event<> OnFlyCompleted;
    engine::Event<int> OnFlyCompletedInEachCoinItem;

    void Setup(engine::RectTransform* targetObject);
    // The target's world x and y; writing moves it there (z 0) and keeps its anchored z.
    engine::Vector2 Target() const;
    void SetTarget(engine::Vector2 world);
    // Runs the effect for the amount; originPos, when given, is the burst centre.
    void StartPayoutAnimation(int payoutValue, const engine::Vector3* originPos = nullptr);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription started_, each_, completed_;
};

}  // namespace Quillet
