/*
 * Builds tweens for transforms, plain values, delayed calls and sequences, and forwards the
 * control calls to the TweenManager. Each value factory wraps a getter and a setter in a core, and
 * Register sets its duration and target, hands it to the manager and returns a handle holding just
 * the id. No value is read or written at that point: the start is captured when the tween first
 * runs. Transform tweens reach their component through a Handle and are bound to it as target, so
 * they end with it; the generic ones have no target.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValues.h"

namespace engine {
namespace {

// z-rotation: the start is read in [0, 360); Fast turns the short way to the
// target's equivalent angle, FastBeyond360 travels to the angle as given.
class RotateCore final : public ValueCore<float> {
public:
    RotateCore(uint64_t id, Getter g, Setter s, float to, RotateMode mode)
        : ValueCore<float>(id, std::move(g), std::move(s), to, &LerpFloat), mode_(mode) {}

protected:
    // Replaces the plain start and end rule of ValueCore, because angles that differ by 360 look
    // the same. A relative tween ignores the mode and adds its angle as given, so 720 means two
    // full turns.
    void Startup() override {
        start_ = hasFrom_ ? from_ : (getter_ ? getter_() : 0.0f);
        if (relative) {
            end_ = start_ + endParam_;
        } else if (mode_ == RotateMode::Fast) {
            // fmod leaves a delta between -360 and 360, so a single correction brings it within
            // -180 to 180. From 350 to 10 the delta is -340, which becomes 20, and the tween runs
            // to 370; from 10 to 350 it becomes -20 and the end is -10. Exactly half a turn keeps
            // its sign.
            float delta = std::fmod(endParam_ - start_, 360.0f);
            if (delta > 180.0f) delta -= 360.0f;
            if (delta < -180.0f) delta += 360.0f;
            // The end may lie outside [0, 360). Wrapping it here would send the interpolation the
            // long way round.
            end_ = start_ + delta;
        } else {
            end_ = endParam_;
        }
    }

private:
    RotateMode mode_;
};

}  // namespace

Tween detail_tween::NoTarget(const char* what) {
    Log::Warning(std::string("[Tween] ") + what + ": no target");
    return Tween();
}

Tween detail_tween::Register(std::unique_ptr<TweenCore> core, float duration, const Object* target) {
    // NaN fails the comparison and infinity fails isfinite, so both become 0, as does a negative
    // duration.
    core->duration = duration > 0.0f && std::isfinite(duration) ? duration : 0.0f;
    if (target) core->SetTarget(target);
    // Ownership passes to the manager here, so the id is read through the pointer that Add returns
    // and not through the moved-from core.
    return Tween(TweenManager::Instance().Add(std::move(core))->id());
}

// ---- transforms ----------------------------------------------------------------------

Tween Tweens::Move(Transform* t, Vector3 to, float duration) {
    // Writes the whole world position at every update, so a MoveX running on the same transform
    // competes with it for x, and the one updated later in the frame wins.
    return detail_tween::Property<Vector3>(
        "Move", t, Vector3{}, [](Transform& p) { return p.position(); },
        [](Transform& p, const Vector3& v) { p.SetPosition(v); }, to, duration);
}

Tween Tweens::MoveX(Transform* t, float to, float duration) {
    // The start x is read when the tween first runs, so movement between this call and that update
    // is taken into account.
    return detail_tween::Property<float>(
        "MoveX", t, 0.0f, [](Transform& p) { return p.position().x; },
        [](Transform& p, const float& v) { p.SetPositionX(v); }, to, duration);
}

Tween Tweens::MoveY(Transform* t, float to, float duration) {
    return detail_tween::Property<float>(
        "MoveY", t, 0.0f, [](Transform& p) { return p.position().y; },
        [](Transform& p, const float& v) { p.SetPositionY(v); }, to, duration);
}

Tween Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    // Works in the parent's space: the target stays the same local offset even if the parent moves
    // during the tween.
    return detail_tween::Property<Vector3>(
        "LocalMove", t, Vector3{}, [](Transform& p) { return p.localPosition(); },
        [](Transform& p, const Vector3& v) { p.SetLocalPosition(v); }, to, duration);
}

Tween Tweens::LocalMoveX(Transform* t, float to, float duration) {
    return detail_tween::Property<float>(
        "LocalMoveX", t, 0.0f, [](Transform& p) { return p.localPosition().x; },
        [](Transform& p, const float& v) { p.SetLocalPositionX(v); }, to, duration);
}

Tween Tweens::LocalMoveY(Transform* t, float to, float duration) {
    return detail_tween::Property<float>(
        "LocalMoveY", t, 0.0f, [](Transform& p) { return p.localPosition().y; },
        [](Transform& p, const float& v) { p.SetLocalPositionY(v); }, to, duration);
}

Tween Tweens::LocalRotateZ(Transform* t, float toDegrees, float duration, RotateMode mode) {
    // Property can only build a plain ValueCore, so the rotation factories repeat its null check
    // and Handle capture around a RotateCore.
    if (!t) return detail_tween::NoTarget("LocalRotateZ");
    Handle<Transform> h(t);
    auto& m = TweenManager::Instance();
    // The lambdas hold the Handle and not t, because the core can outlive the transform until the
    // manager next looks at it.
    auto core = std::make_unique<RotateCore>(
        m.NextId(), [h] { auto* p = h.get(); return p ? p->localEulerAngles().z : 0.0f; },
        [h](const float& v) { if (auto* p = h.get()) p->SetLocalEulerZ(v); }, toDegrees, mode);
    return detail_tween::Register(std::move(core), duration, t);
}

// Same construction as LocalRotateZ, but it reads and writes the world angle, so a rotated parent
// changes the start value.
Tween Tweens::RotateZ(Transform* t, float toDegrees, float duration, RotateMode mode) {
    if (!t) return detail_tween::NoTarget("RotateZ");
    Handle<Transform> h(t);
    auto& m = TweenManager::Instance();
    auto core = std::make_unique<RotateCore>(
        m.NextId(), [h] { auto* p = h.get(); return p ? p->eulerAngles().z : 0.0f; },
        [h](const float& v) { if (auto* p = h.get()) p->SetEulerZ(v); }, toDegrees, mode);
    return detail_tween::Register(std::move(core), duration, t);
}

Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
    // The fallback for a vanished transform is scale one, the neutral value, where the position
    // tweens use zero.
    return detail_tween::Property<Vector3>(
        "Scale", t, Vector3::one(), [](Transform& p) { return p.localScale(); },
        [](Transform& p, const Vector3& v) { p.SetLocalScale(v); }, to, duration);
}

// Sets z to the same value as x and y, so a transform with a different z scale loses it.
Tween Tweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

Tween Tweens::ScaleX(Transform* t, float to, float duration) {
    return detail_tween::Property<float>(
        "ScaleX", t, 1.0f, [](Transform& p) { return p.localScale().x; },
        [](Transform& p, const float& v) { p.SetLocalScaleX(v); }, to, duration);
}

Tween Tweens::ScaleY(Transform* t, float to, float duration) {
    return detail_tween::Property<float>(
        "ScaleY", t, 1.0f, [](Transform& p) { return p.localScale().y; },
        [](Transform& p, const float& v) { p.SetLocalScaleY(v); }, to, duration);
}

// strength is an offset from the scale found at startup, not a target. With a start of (1, 1, 1),
// a strength of (0.2, 0.2, 0) and a shape value of 0.5, the scale shown is (1.1, 1.1, 1).
// PunchCore raises vibrato to at least 1 and limits elasticity to 0..1.
Tween Tweens::PunchScale(Transform* t, Vector3 strength, float duration, int vibrato, float elasticity) {
    if (!t) return detail_tween::NoTarget("PunchScale");
    Handle<Transform> h(t);
    auto core = std::make_unique<PunchCore<Vector3>>(
        TweenManager::Instance().NextId(), [h] { auto* p = h.get(); return p ? p->localScale() : Vector3::one(); },
        [h](const Vector3& v) { if (auto* p = h.get()) p->SetLocalScale(v); }, strength, vibrato, elasticity);
    return detail_tween::Register(std::move(core), duration, t);
}

// Offsets the local position, so the punch follows a moving parent. The rest position is the one
// read at startup, and other code that moves the transform during the punch is overwritten.
Tween Tweens::PunchPosition(Transform* t, Vector3 strength, float duration, int vibrato, float elasticity) {
    if (!t) return detail_tween::NoTarget("PunchPosition");
    Handle<Transform> h(t);
    auto core = std::make_unique<PunchCore<Vector3>>(
        TweenManager::Instance().NextId(), [h] { auto* p = h.get(); return p ? p->localPosition() : Vector3{}; },
        [h](const Vector3& v) { if (auto* p = h.get()) p->SetLocalPosition(v); }, strength, vibrato, elasticity);
    return detail_tween::Register(std::move(core), duration, t);
}

// ---- generic ------------------------------------------------------------------------------

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    // The wrapper turns the by-value setter into the const reference form. It is never empty
    // itself, so ValueCore's own test cannot notice a missing setter and s must be checked here.
    // With no target, nothing ends this tween when captured objects die; the caller has to keep
    // them alive or kill it.
    return detail_tween::MakeValue<float>(std::move(getter), [s = std::move(setter)](const float& v) { if (s) s(v); },
                                          to, duration, nullptr);
}

Tween Tweens::To(std::function<int()> getter, std::function<void(int)> setter, int to, float duration) {
    // Values are rounded to the nearest integer rather than cut off: from 0 to 10, a fraction of
    // 0.25 gives 2.5, which is passed on as 3.
    return detail_tween::MakeValue<int>(std::move(getter), [s = std::move(setter)](const int& v) { if (s) s(v); },
                                        to, duration, nullptr);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration) {
    return detail_tween::MakeValue<Vector2>(std::move(getter),
                                            [s = std::move(setter)](const Vector2& v) { if (s) s(v); }, to, duration,
                                            nullptr);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration) {
    return detail_tween::MakeValue<Vector3>(std::move(getter),
                                            [s = std::move(setter)](const Vector3& v) { if (s) s(v); }, to, duration,
                                            nullptr);
}

Tween Tweens::To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color to,
                 float duration) {
    // Relative ends and incremental loops use the per-channel operators of TweenValues.h, which do
    // not clamp: 0.8 plus 0.5 gives an end of 1.3.
    return detail_tween::MakeValue<engine::Color>(
        std::move(getter), [s = std::move(setter)](const engine::Color& v) { if (s) s(v); }, to, duration, nullptr);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    auto& m = TweenManager::Instance();
    // Built by hand instead of through MakeValue, because SetFrom is needed on the core before it
    // becomes a mere handle. The fixed start makes a getter unnecessary.
    auto core = std::make_unique<ValueCore<float>>(
        m.NextId(), nullptr, [fn = std::move(onValue)](const float& v) { if (fn) fn(v); }, to, &LerpFloat);
    core->SetFrom(from);
    return detail_tween::Register(std::move(core), duration, nullptr);
}

// The wait is the tween's duration, not its delay, and the call is its on-complete callback. Zero
// or negative seconds do not call fn here; it has to wait for an update of the manager. With
// ignoreTimeScale the wait goes on while the time scale is 0.
Tween Tweens::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    auto core = std::make_unique<IntervalCore>(TweenManager::Instance().NextId());
    core->ease = Ease::Linear;
    core->unscaled = ignoreTimeScale;
    core->onComplete = std::move(fn);
    return detail_tween::Register(std::move(core), seconds, nullptr);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_unique<SequenceCore>(TweenManager::Instance().NextId());
    core->ease = Ease::Linear;
    // Skips Register, since there is neither a duration nor a target to set yet.
    return Sequence(TweenManager::Instance().Add(std::move(core))->id());
}

// ---- control ---------------------------------------------------------------------------------

int Tweens::Kill(const Object* target, bool complete) { return TweenManager::Instance().Kill(target, complete); }
int Tweens::KillAllOf(const GameObject* object, bool complete) {
    return TweenManager::Instance().KillAllOf(object, complete);
}
int Tweens::KillAll(bool complete) { return TweenManager::Instance().KillAll(complete); }
int Tweens::Pause(const Object* target) { return TweenManager::Instance().PauseAll(target); }
int Tweens::Play(const Object* target) { return TweenManager::Instance().PlayAll(target); }
bool Tweens::IsTweening(const Object* target) { return TweenManager::Instance().IsTweening(target); }
// A sequence counts as one, because its nested tweens have left the manager's list.
int Tweens::ActiveCount() { return TweenManager::Instance().ActiveCount(); }
void Tweens::Clear() { TweenManager::Instance().Clear(); }

}  // namespace engine
