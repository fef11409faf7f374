/*
 * Bursts copies of a coin template into a ring, sends them to a target and reports each landing
 * with its part of the amount. StartPayoutAnimation picks the coin count and calls
 * CreateFlyObjects, which queues the container's growth and then the moves; each arrival passes
 * through Land to the pulse and the events. The director subscribes to those events in Awake and
 * passes them on to its own listeners, the sound hooks and the floating text. Tween callbacks run
 * after the call that made them has returned, so they hold handles and copied amounts, not raw
 * pointers.
 */
#include "shell/PayoutFly.h"

#include <cmath>
#include <numbers>

#include "engine/formats/StringFormat.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quillet {

// ---- coins ----

void PayoutItemFlyUI::Awake() {
    // Covers a target that is already assigned at this point; one that comes later gets its rest
    // scale through SetTarget.
    if (engine::RectTransform* target = TargetObject.get()) _scale = target->localScale().x;
}

// Call it while the target is at rest: its current x scale is taken as it stands, and later pulses
// return to it. A null target leaves the old rest scale in place.
void PayoutItemFlyUI::SetTarget(engine::RectTransform* target) {
    TargetObject = target;
    if (target) _scale = target->localScale().x;
}

void PayoutItemFlyUI::CreateFlyObjects(int count, int value) {
    engine::RectTransform* container = ContainerRect.get();
    engine::RectTransform* coinTemplate = _flyTemplate.get();
    // Returns before anything is touched, so an empty payout raises no event and leaves an earlier
    // one running.
    if (count <= 0 || !container || !coinTemplate) return;

    // Coins of an earlier payout that have landed are cleared away; one still flying
    // finishes its own flight and report.
    for (auto& coin : coins_)
        if (engine::RectTransform* c = coin.get(); c && !c->gameObject()->activeSelf()) engine::Object::Destroy(c->gameObject());
    coins_.clear();

    // The coins are children of the container, so growing it from zero makes the whole burst open
    // out at once.
    container->SetLocalScale({0, 0, 0});
    engine::Handle<PayoutItemFlyUI> self(this);
    _sequence = engine::Tweens::NewSequence();
    _sequence.SetLink(gameObject());
    _sequence.Append(engine::Tweens::Scale(container, 1.0f, FLY_ITEM_APPEAR_TIME).SetEase(engine::Ease::OutQuint));
    _sequence.OnStart([self] {
        if (PayoutItemFlyUI* fly = self.get()) fly->OnFlyStarted.Invoke();
    });

    const engine::Vector3 templateScale = coinTemplate->localScale();
    const float width = container->rect().width;
    float angle = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // A draw of exactly 2 pi is the same direction as 0, so it wraps to keep the start angle below
    // a full turn.
    if (angle >= 2.0f * std::numbers::pi_v<float>) angle = 0.0f;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = engine::Object::Instantiate(coinTemplate->gameObject(), container->gameObject(), false);
        auto* coin = made ? dynamic_cast<engine::RectTransform*>(made->transform()) : nullptr;
        if (!coin) continue;
        // The distance varies per coin while the angles stay even: a width of 240 gives 40 to 60
        // units, and six coins stand 60 degrees apart.
        const float r = engine::Random::Range(width / 6.0f, width / 4.0f);
        coin->SetAnchoredPosition({r * std::sin(angle), r * std::cos(angle)});
        coin->SetSizeDelta({0, 0});
        const float x = engine::Random::Range(templateScale.x, templateScale.x * 1.2f);
        // One random x sets the size, and y keeps the template's difference: a template of 1.0 by
        // 1.1 with x drawn as 1.15 gives y 1.25.
        engine::Tweens::Scale(coin, {x, x + (templateScale.y - templateScale.x), 0}, PARTICLE_SCALE_TIME);
        made->SetActive(true);
        coins_.emplace_back(coin);
        angle += 2.0f * std::numbers::pi_v<float> / static_cast<float>(count);
    }
    if (coins_.empty()) return;

    const int share = value / count;
    // Integer division leaves a remainder, which goes to the last coin so that the parts add up:
    // 20 over 7 coins is six times 2 and a last 8.
    _lastValue = share + value % count;
    _moveSequence = engine::Tweens::NewSequence();
    _moveSequence.SetLink(gameObject());
    // Read once for the whole payout, so coins do not follow a target that moves or is replaced
    // during the flight. Without a target they fly to this component's own position.
    const engine::Vector3 to = TargetObject.get() ? TargetObject->position() : transform()->position();
    for (size_t i = 0; i < coins_.size(); ++i) {
        const bool last = i + 1 == coins_.size();
        engine::Handle<engine::RectTransform> coin = coins_[i];
        const int carried = last ? _lastValue : share;
        _moveSequence.Join(engine::Tweens::Move(coin.get(), to, FLY_TIME).SetDelay(DELAY_TIME).OnComplete(
            [self, coin, carried, last] {
                if (PayoutItemFlyUI* fly = self.get()) fly->Land(coin, carried, last);
            }));
    }
    _sequence.Append(_moveSequence);
    _sequence.SetDelay(START_DELAY);
}

void PayoutItemFlyUI::Land(engine::Handle<engine::RectTransform> coin, int share, bool last) {
    PulseTarget(last);
    // Being inactive marks a coin as landed; the next CreateFlyObjects destroys those it still
    // finds in coins_.
    if (engine::RectTransform* c = coin.get()) c->gameObject()->SetActive(false);
    if (engine::RectTransform* target = TargetObject.get()) target->gameObject()->SetActive(true);
    OnFlyCompletedInEachItem.Invoke(share);
}

// With a target, OnFlyCompleted waits for the end of the last coin's pulse; without one there is
// nothing to wait for and it is raised directly.
void PayoutItemFlyUI::PulseTarget(bool last) {
    engine::RectTransform* target = TargetObject.get();
    if (!target) {
        if (last) OnFlyCompleted.Invoke();
        return;
    }
    // Landings can come closer together than one pulse lasts, so the running pulse is dropped and
    // the scale reset; otherwise the next would start from a half-grown icon.
    if (_targetScaleSequence.IsActive() && _targetScaleSequence.IsPlaying()) _targetScaleSequence.Kill();
    target->SetLocalScale({_scale, _scale, 0});
    _targetScaleSequence = engine::Tweens::NewSequence();
    _targetScaleSequence.SetLink(target->gameObject());
    _targetScaleSequence.Append(engine::Tweens::Scale(target, {_scale + 0.2f, _scale + 0.2f, 0}, SCALE_TIME));
    _targetScaleSequence.Append(engine::Tweens::Scale(target, {_scale, _scale, 0}, SCALE_TIME));
    if (last) {
        engine::Handle<PayoutItemFlyUI> self(this);
        _targetScaleSequence.OnComplete([self] {
            if (PayoutItemFlyUI* fly = self.get()) fly->OnFlyCompleted.Invoke();
        });
    }
}

// ---- director ----

void PayoutItemDirectorUI::Awake() {
    PayoutItemFlyUI* fly = _payoutItemFly.get();
    if (!fly) return;
    engine::Handle<PayoutItemDirectorUI> self(this);
    // Decided once, here: a floating text assigned after Awake gets its value but is not started
    // by the flight.
    if (_optionalFloatingTextUI.get())
        started_ = fly->OnFlyStarted.Add([self] {
            PayoutItemDirectorUI* director = self.get();
            if (FloatingTextUI* text = director ? director->_optionalFloatingTextUI.get() : nullptr) text->DoFxFloating();
        });
    each_ = fly->OnFlyCompletedInEachItem.Add([self](int value) {
        PayoutItemDirectorUI* director = self.get();
        if (!director) return;
        if (PayoutItemSFX* sfx = director->_payoutItemSFX.get()) sfx->PlayFlyCompleteSound();
        director->OnFlyCompletedInEachCoinItem.Invoke(value);
    });
    completed_ = fly->OnFlyCompleted.Add([self] {
        PayoutItemDirectorUI* director = self.get();
        if (!director) return;
        if (PayoutItemSFX* sfx = director->_payoutItemSFX.get()) sfx->PlayFlyCompleteSound();
        director->OnFlyCompleted.Invoke();
    });
}

void PayoutItemDirectorUI::OnDestroy() {
    started_.Reset();
    each_.Reset();
    completed_.Reset();
}

void PayoutItemDirectorUI::Setup(engine::RectTransform* targetObject) {
    if (PayoutItemFlyUI* fly = _payoutItemFly.get()) fly->SetTarget(targetObject);
}

engine::Vector2 PayoutItemDirectorUI::Target() const {
    PayoutItemFlyUI* fly = _payoutItemFly.get();
    engine::RectTransform* target = fly ? fly->TargetObject.get() : nullptr;
    if (!target) return {};
    const engine::Vector3 p = target->position();
    return {p.x, p.y};
}

void PayoutItemDirectorUI::SetTarget(engine::Vector2 world) {
    PayoutItemFlyUI* fly = _payoutItemFly.get();
    engine::RectTransform* target = fly ? fly->TargetObject.get() : nullptr;
    if (!target) return;
    // Has to be read before SetPosition, which forces the world z to 0 and can change the anchored
    // z with it.
    const float z = target->anchoredPosition3D().z;
    target->SetPosition({world.x, world.y, 0});
    engine::Vector3 anchored = target->anchoredPosition3D();
    anchored.z = z;
    target->SetAnchoredPosition3D(anchored);
}

void PayoutItemDirectorUI::StartPayoutAnimation(int payoutValue, const engine::Vector3* originPos) {
    PayoutItemFlyUI* fly = _payoutItemFly.get();
    if (!fly) return;
    if (originPos) fly->transform()->SetPosition(*originPos);
    fly->gameObject()->SetActive(true);
    // Up to six, the coin count equals the amount, so each coin carries exactly 1; from seven on
    // the count stays at seven and the shares grow.
    const int coins = payoutValue <= PayoutItemFlyUI::MAX_SINGLE_COINS ? payoutValue : PayoutItemFlyUI::MANY_COINS;
    fly->CreateFlyObjects(coins, payoutValue);
    if (FloatingTextUI* text = _optionalFloatingTextUI.get()) {
        text->gameObject()->SetActive(true);
        // Only the text is set here; its floating effect starts from OnFlyStarted.
        text->SetValue(engine::StringFormat("+{0}", payoutValue));
    }
}

}  // namespace Quillet

