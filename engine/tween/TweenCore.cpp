/*
 * Turns an elapsed time into a loop number and a position, shows that position through Apply and
 * runs the callbacks due on the way. A sequence is itself a tween whose Apply converts its
 * position to local times and moves its children through the same GotoElapsed. Since a callback
 * may kill the tween that runs it, killed_ is checked again after callbacks before work goes on.
 * Ending goes through MarkDone or KillSilently, which both set killed_ first and release the
 * waiters last.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

// ---- TweenCore ------------------------------------------------------------------

void TweenCore::SetTarget(const Object* target) {
    // Remembers that a target was set; an empty handle alone could not tell a dead target from
    // none.
    hasTarget_ = target != nullptr;
    target_ = Handle<const Object>(target);
    // Cleared first so that a target that is neither a component nor a game object does not keep
    // the previous object.
    targetObject_ = Handle<const GameObject>();
    if (auto* c = dynamic_cast<const Component*>(target)) targetObject_ = Handle<const GameObject>(c->gameObject());
    else if (auto* g = dynamic_cast<const GameObject*>(target)) targetObject_ = Handle<const GameObject>(g);
}

void TweenCore::SetLink(const GameObject* object) { SetTarget(object); }

bool TweenCore::HasTargetIdentity(const Object* target) const {
    return hasTarget_ && target && target_.SameAs(target);
}

bool TweenCore::TargetsObject(const GameObject* object) const {
    return hasTarget_ && object && targetObject_.SameAs(object);
}

bool TweenCore::TargetGone() const { return hasTarget_ && !target_.get(); }

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(std::max(0.0f, duration)) * std::max(1, loops);
}

float TweenCore::Fraction(float pos, int loopIndex) const {
    float f = duration > 0.0f ? pos / duration : 1.0f;
    f = std::clamp(f, 0.0f, 1.0f);
    // Mirrored before easing, so the way back retraces the same curve: a quarter into an odd loop
    // evaluates the ease at 0.75.
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) f = 1.0f - f;
    if (ease == Ease::Custom && customEase) return customEase(f);
    return EvaluateEase(ease, f, overshoot);
}

// Takes an absolute time, not a step, and may move backwards; sequences rely on that to rewind
// children.
void TweenCore::GotoElapsed(double newElapsed) {
    if (killed_) return;
    const int loopCount = loops < 0 ? -1 : std::max(1, loops);
    const double full = FullDuration();
    // Written as a negated test so that NaN also becomes 0.
    if (!(newElapsed > 0.0)) newElapsed = 0.0;
    if (newElapsed > full) newElapsed = full;
    elapsed_ = newElapsed;
    if (!started_) {
        if (newElapsed < delay) return;
        started_ = true;
        Startup();
        if (onStart) onStart();
        if (killed_) return;
    }
    const double t = std::max(0.0, newElapsed - delay);
    int loopIndex = 0;
    float pos = 0.0f;
    bool reachedEnd = false;
    if (duration <= 0.0f) {
        // Zero length: every update shows the end.
        loopIndex = loopCount < 0 ? lastLoop_ : loopCount - 1;
        reachedEnd = loopCount >= 0;
        if (loopCount < 0) ++lastLoop_;
    } else {
        const double n = std::floor(t / duration);
        // With duration 2 and 3 loops, t = 5 gives loop 2 at position 1, while t = 6 stays in loop
        // 2 at position 2, showing the end instead of the start of a fourth loop.
        if (loopCount >= 0 && n >= loopCount) {
            loopIndex = loopCount - 1;
            pos = duration;
            reachedEnd = true;
        } else {
            // Capped well below the int limit so the cast cannot overflow on a very long run.
            loopIndex = static_cast<int>(std::min<double>(n, std::numeric_limits<int>::max() / 2));
            pos = static_cast<float>(t - static_cast<double>(loopIndex) * duration);
        }
    }
    // A long step may cross several loops. Going from loop 0 to 2 shows the ends of loops 0 and 1
    // and reports both steps before the current position is applied.
    if (duration > 0.0f && loopIndex > lastLoop_) {
        for (int k = lastLoop_; k < loopIndex; ++k) {
            Apply(duration, k);
            if (onStepComplete) onStepComplete();
            if (killed_) return;
        }
    }
    if (duration > 0.0f) lastLoop_ = loopIndex;
    Apply(pos, loopIndex);
    if (onUpdate) onUpdate();
    if (killed_) return;
    if (duration <= 0.0f && loopCount < 0) {
        if (onStepComplete) onStepComplete();
        return;
    }
    if (reachedEnd) {
        // Repeated updates at the end must not complete twice. Moving back clears the flag below,
        // so a child replayed by a looping sequence completes again.
        if (completed_) return;
        completed_ = true;
        if (onStepComplete) onStepComplete();
        if (killed_) return;
        if (onComplete) onComplete();
        // A nested tween stays alive here because its sequence may rewind it.
        if (!nested && !killed_) MarkDone();
    } else {
        completed_ = false;
    }
}

void TweenCore::MarkDone() {
    if (killed_) return;
    killed_ = true;
    if (onKill) {
        // Moved to a local so the function stays alive while it runs, whatever happens to the
        // member.
        auto fn = std::move(onKill);
        fn();
    }
    completion_.Done();
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (TargetGone()) {
        // Its callbacks may belong to the dead owner: none of them runs.
        KillSilently();
        return;
    }
    if (complete && !completed_) {
        if (loops < 0) {
            // Infinite loops: finish the loop under way.
            const bool wasNested = nested;
            nested = true;  // keep GotoElapsed from finishing on its own
            // Makes the loop count finite: with lastLoop_ at 4, loops becomes 5 and the jump lands
            // at the end of the fifth pass.
            loops = std::max(1, lastLoop_ + 1);
            GotoElapsed(FullDuration());
            nested = wasNested;
            if (!killed_ && !completed_ && onComplete) onComplete();
        } else {
            GotoElapsed(FullDuration());
        }
    }
    // Returns at once if GotoElapsed has already finished the tween.
    MarkDone();
}

// Runs no callback, onKill included, but still signals the completion so waiting routines resume.
void TweenCore::KillSilently() {
    if (killed_) return;
    killed_ = true;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    completion_.Done();
}

float PunchShape(float f, int vibrato, float elasticity) {
    if (f <= 0.0f || f >= 1.0f) return 0.0f;
    constexpr float kPi = 3.14159265358979323846f;
    float s = std::sin(f * kPi * static_cast<float>(vibrato));
    if (s < 0.0f) s *= elasticity;
    return s * (1.0f - f);
}

// ---- SequenceCore -----------------------------------------------------------------

bool SequenceCore::TargetGone() const {
    if (TweenCore::TargetGone()) return true;
    // A nested tween whose target died takes the whole sequence with it: its
    // callbacks most likely belong to the same, now dead, owner.
    for (const auto& e : entries_)
        if (e.tween && e.tween->TargetGone()) return true;
    return false;
}

void SequenceCore::Add(float at, std::unique_ptr<TweenCore> tween, Callback fn) {
    if (started_) {
        Log::Warning("[Tween] a sequence cannot change once it has started");
        return;
    }
    Entry e;
    e.start = std::max(0.0f, at);
    e.order = nextOrder_++;
    if (tween) {
        // An endless child would make the sequence's duration infinite, leaving no end to append
        // at.
        if (tween->loops < 0) {
            Log::Warning("[Tween] infinite loops inside a sequence run once");
            tween->loops = 1;
        }
        tween->nested = true;
        // A child at 1 with delay 0.5 and duration 2 extends the sequence to at least 3.5.
        duration = std::max(duration, e.start + static_cast<float>(tween->FullDuration()));
        e.tween = std::move(tween);
    } else {
        e.callback = std::move(fn);
        duration = std::max(duration, e.start);
    }
    // Keeps entries sorted by start; equal starts stay in the order they were added.
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), e.start,
                                [](float s, const Entry& x) { return s < x.start; });
    entries_.insert(pos, std::move(e));
}

void SequenceCore::Append(std::unique_ptr<TweenCore> tween) {
    // Must be read before Add, which moves the end.
    lastInsertStart_ = duration;
    Add(duration, std::move(tween), nullptr);
}

void SequenceCore::Join(std::unique_ptr<TweenCore> tween) { Add(lastInsertStart_, std::move(tween), nullptr); }

void SequenceCore::Insert(float at, std::unique_ptr<TweenCore> tween) {
    lastInsertStart_ = at;
    Add(at, std::move(tween), nullptr);
}

void SequenceCore::AppendInterval(float seconds) {
    if (started_) return;
    duration += std::max(0.0f, seconds);
}

void SequenceCore::PrependInterval(float seconds) {
    if (started_ || seconds <= 0.0f) return;
    // All starts shift equally, so the sort order holds.
    for (auto& e : entries_) e.start += seconds;
    duration += seconds;
    lastInsertStart_ += seconds;
}

void SequenceCore::AppendCallback(Callback fn) { Add(duration, nullptr, std::move(fn)); }

void SequenceCore::InsertCallback(float at, Callback fn) { Add(at, nullptr, std::move(fn)); }

// Lists a parent before its own children; the pointers remain owned by the entries.
void SequenceCore::CollectNested(std::vector<TweenCore*>& out) const {
    for (const auto& e : entries_) {
        if (!e.tween) continue;
        out.push_back(e.tween.get());
        if (auto* s = dynamic_cast<const SequenceCore*>(e.tween.get())) s->CollectNested(out);
    }
}

void SequenceCore::GotoChild(Entry& e, float local) {
    TweenCore& c = *e.tween;
    const double full = c.FullDuration();
    const double target = std::clamp<double>(local, 0.0, full);
    // Skips a child already in place, so a finished one does not run onUpdate on every frame. An
    // unstarted child goes through even at 0, or it would not start.
    if (c.started_ && target == c.elapsed_) return;
    c.GotoElapsed(target);
}

void SequenceCore::Apply(float pos, int loopIndex) {
    const bool backwardsLoop = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    // On an odd yoyo loop time runs backwards: duration 3 and position 1 give t = 2.
    const float t = backwardsLoop ? duration - pos : pos;
    if (loopIndex != shownLoop_) {
        if (loopType != LoopType::Yoyo) {
            // Rewound last to first, so where children change the same value, the earliest one's
            // start value is what remains.
            for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
                if (it->tween && it->tween->started_) {
                    it->tween->GotoElapsed(0.0);
                    if (killed_) return;
                }
            // Below any valid time, so the new loop is taken as a forward pass. Yoyo keeps the old
            // time to detect the turn.
            timeline_ = -1.0f;
        }
        for (auto& e : entries_) e.fired = false;
        shownLoop_ = loopIndex;
    }
    if (t >= timeline_) {
        for (auto& e : entries_) {
            if (e.callback) {
                if (!e.fired && e.start <= t) {
                    e.fired = true;
                    e.callback();
                }
            } else if (e.start <= t || e.tween->started_) {
                GotoChild(e, t - e.start);
            }
            if (killed_) return;
        }
    } else {
        // Going back, later entries are undone first, and a child that has not started has nothing
        // to undo.
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            Entry& e = *it;
            if (e.callback) {
                if (!e.fired && e.start >= t) {
                    e.fired = true;
                    e.callback();
                }
            } else if (e.tween->started_) {
                GotoChild(e, t - e.start);
            }
            if (killed_) return;
        }
    }
    // Stored last, as the comparison above needs the previous time to find the direction.
    timeline_ = t;
}

}  // namespace engine
