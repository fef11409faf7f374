#pragma once
// The tween engine's internals: one TweenCore per tween or sequence, owned by
// the TweenManager (top level) or by the sequence it was added to. Game code
// uses the Tween / Sequence handles of Tween.h instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
class GameObject;

enum class LoopType { Restart, Yoyo, Incremental };

class TweenCore {
public:
    using Callback = std::function<void()>;

    explicit TweenCore(uint64_t id) : id_(id) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- options (set before the tween starts) ----
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1 = infinite
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    EaseFunction customEase;
    float overshoot = kDefaultOvershoot;
    bool unscaled = false;
    bool relative = false;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    uint64_t id() const { return id_; }
    virtual bool IsSequence() const { return false; }

    // Target whose destruction kills the tween silently; `owner` is its object.
    void SetTarget(const Object* target);
    void SetLink(const GameObject* object);
    bool HasTargetIdentity(const Object* target) const;
    bool TargetsObject(const GameObject* object) const;
    // True when a target or link was set and is gone (destroyed or destroy-pending).
    virtual bool TargetGone() const;

    // ---- state ----
    bool killed() const { return killed_; }
    bool completed() const { return completed_; }
    bool started() const { return started_; }
    bool playing = true;
    bool nested = false;  // owned by a sequence
    double elapsed() const { return elapsed_; }
    // Delay + every loop; infinite for infinite loops.
    double FullDuration() const;
    const Completion& completion() const { return completion_; }

    // Moves the tween to `newElapsed` seconds since it was created (delay
    // included), applying values and firing the callbacks passed on the way.
    void GotoElapsed(double newElapsed);
    // Kill: complete=true first jumps to the end and fires on-complete. on-kill runs.
    void Kill(bool complete);
    // Target gone: no callbacks at all.
    void KillSilently();

protected:
    // Captures start values (at the first update after the delay).
    virtual void Startup() {}
    // Shows position `pos` (0..duration) of loop `loopIndex`.
    virtual void Apply(float pos, int loopIndex) = 0;
    // Eased fraction for a position of a loop (yoyo loops run mirrored).
    float Fraction(float pos, int loopIndex) const;
    bool Alive() const { return !killed_; }
    void MarkDone();

    friend class SequenceCore;
    uint64_t id_;
    double elapsed_ = 0.0;
    int lastLoop_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool hasTarget_ = false;
    Handle<const Object> target_;  // identity and liveness only
    Handle<const GameObject> targetObject_;
    Completion completion_;
};

// A tween with no value: intervals, delayed calls.
class IntervalCore final : public TweenCore {
public:
    using TweenCore::TweenCore;

protected:
    void Apply(float, int) override {}
};

// A value tween: reads the start through `getter` at startup, writes through `setter`.
template <class T>
class ValueCore : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Lerp = std::function<T(const T& from, const T& to, float t)>;

    ValueCore(uint64_t id, Getter getter, Setter setter, T endValue, Lerp lerp)
        : TweenCore(id), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue),
          endParam_(endValue), lerp_(std::move(lerp)) {}

    // Fixed start instead of the value found at startup.
    void SetFrom(T from) {
        from_ = from;
        hasFrom_ = true;
    }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : (getter_ ? getter_() : T{});
        end_ = relative ? start_ + endParam_ : endParam_;
    }
    void Apply(float pos, int loopIndex) override {
        if (!setter_) return;
        const float f = Fraction(pos, loopIndex);
        if (loopType == LoopType::Incremental && loopIndex > 0) {
            const T step = end_ - start_;
            T s = start_;
            for (int i = 0; i < loopIndex; ++i) s = s + step;
            setter_(lerp_(s, s + step, f));
        } else {
            setter_(lerp_(start_, end_, f));
        }
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    T endParam_{};
    T from_{};
    bool hasFrom_ = false;
    Lerp lerp_;
};

// Shakes a value around its start: strength x a decaying oscillation; the value
// is back at the start at the end.
template <class T>
class PunchCore final : public TweenCore {
public:
    PunchCore(uint64_t id, std::function<T()> getter, std::function<void(const T&)> setter, T strength,
              int vibrato, float elasticity)
        : TweenCore(id), getter_(std::move(getter)), setter_(std::move(setter)), strength_(strength),
          vibrato_(vibrato < 1 ? 1 : vibrato), elasticity_(elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity)) {
        ease = Ease::Linear;
    }
    static float Shape(float f, int vibrato, float elasticity);

protected:
    void Startup() override { start_ = getter_ ? getter_() : T{}; }
    void Apply(float pos, int loopIndex) override {
        if (!setter_) return;
        setter_(start_ + strength_ * Shape(Fraction(pos, loopIndex), vibrato_, elasticity_));
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T strength_{};
    int vibrato_;
    float elasticity_;
};

float PunchShape(float f, int vibrato, float elasticity);
template <class T>
float PunchCore<T>::Shape(float f, int vibrato, float elasticity) {
    return PunchShape(f, vibrato, elasticity);
}

// A timeline of nested tweens and callbacks.
class SequenceCore final : public TweenCore {
public:
    using TweenCore::TweenCore;
    bool IsSequence() const override { return true; }
    bool TargetGone() const override;

    void Append(std::unique_ptr<TweenCore> tween);
    void Join(std::unique_ptr<TweenCore> tween);
    void Insert(float at, std::unique_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(Callback fn);
    void InsertCallback(float at, Callback fn);
    // Every nested core, depth first (for id bookkeeping).
    void CollectNested(std::vector<TweenCore*>& out) const;

protected:
    void Apply(float pos, int loopIndex) override;

private:
    struct Entry {
        float start = 0.0f;
        std::unique_ptr<TweenCore> tween;  // null for a callback
        Callback callback;
        bool fired = false;
        size_t order = 0;
    };
    void Add(float at, std::unique_ptr<TweenCore> tween, Callback fn);
    void GotoChild(Entry& e, float local);
    float lastInsertStart_ = 0.0f;
    float timeline_ = -1.0f;  // last shown position, -1 before the first
    int shownLoop_ = 0;
    std::vector<Entry> entries_;  // kept sorted by start, then insertion
    size_t nextOrder_ = 0;
};

}  // namespace engine
