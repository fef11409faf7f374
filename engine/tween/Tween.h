#pragma once
// Handles to tweens and sequences. A handle is a cheap value naming one tween;
// once that tween completed or was killed, every call on it is a no-op and the
// queries answer false. Options are meant to be set right after creation:
//
//   Tweens::MoveLocalX(tr, 3.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Done(); });
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::Scale(tr, 1.2f, 0.2f)).Append(Tweens::Scale(tr, 1.0f, 0.2f)).SetLoops(-1, LoopType::Yoyo);
//   co_await s.WaitForCompletion();   // in a routine: resumes once it completed or was killed
#include <cstdint>
#include <functional>

#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Curve;
class Object;
class GameObject;

template <class Self>
class TweenOptions {
public:
    uint64_t id() const { return id_; }

    Self& SetDelay(float seconds);
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Self& SetEase(EaseFunction fn);
    Self& SetEase(const Curve& curve);  // curve evaluated over 0..1
    // loops: count (1 = once), or -1 for infinite.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // End values become offsets from the start values.
    Self& SetRelative(bool relative = true);
    // Runs on unscaled time (keeps moving at time scale 0).
    Self& SetUpdate(bool ignoreTimeScale);
    // Ties the tween's life to an object: killed silently with it.
    Self& SetTarget(const Object* target);
    Self& SetLink(const GameObject* object);

    Self& OnStart(std::function<void()> fn);
    Self& OnUpdate(std::function<void()> fn);
    Self& OnStepComplete(std::function<void()> fn);
    Self& OnComplete(std::function<void()> fn);
    Self& OnKill(std::function<void()> fn);

    // ---- control ----
    void Pause();
    void Play();
    // complete=false drops the completion; complete=true jumps to the end and
    // runs on-complete first. on-kill runs either way.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    bool IsActive() const;   // exists: not completed, not killed
    bool IsPlaying() const;  // active and not paused
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;
    // Done once the tween completed or was killed (silently or not).
    Completion WaitForCompletion() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenOptions& o) const { return id_ == o.id_; }

protected:
    TweenOptions() = default;
    explicit TweenOptions(uint64_t id) : id_(id) {}
    TweenCore* core() const;
    Self& self() { return static_cast<Self&>(*this); }
    uint64_t id_ = 0;
};

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : TweenOptions(id) {}
};

class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(uint64_t id) : TweenOptions(id) {}
    operator Tween() const { return Tween(id_); }

    // Adds at the end of the sequence.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence) { return Append(static_cast<Tween>(sequence)); }
    // Runs with the previously appended / inserted tween (same start).
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence) { return Join(static_cast<Tween>(sequence)); }
    // At a time from the sequence start.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
    // Sets a value at this point of the timeline (a zero-length step).
    Sequence& AppendSet(std::function<void()> setter) { return AppendCallback(std::move(setter)); }
};

}  // namespace engine
