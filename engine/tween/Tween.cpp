/*
 * Carries calls made on a tween handle over to the core object that TweenManager finds for its id.
 * The lookup is repeated on each call and the pointer is not kept, so a handle whose tween is gone
 * does nothing, while option setters still return the handle to keep a chain going. The sequence
 * builders detach a tween from the manager and hand its ownership to the sequence core, which
 * drives it from then on.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Log.h"
#include "engine/render/Curve.h"
#include "engine/tween/TweenManager.h"

namespace engine {

template <class Self>
TweenCore* TweenOptions<Self>::core() const {
    return id_ ? TweenManager::Instance().Find(id_) : nullptr;
}

// Ignored once started: GotoElapsed subtracts the delay on each update, so a later change would
// shift the position. Negative input becomes 0.
template <class Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
    if (auto* c = core(); c && !c->started()) c->delay = seconds > 0.0f ? seconds : 0.0f;
    return self();
}

// May be called while the tween runs, since Fraction reads the ease at each evaluation.
template <class Self>
Self& TweenOptions<Self>::SetEase(Ease ease, float overshoot) {
    if (auto* c = core()) {
        c->ease = ease;
        c->overshoot = overshoot;
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetEase(EaseFunction fn) {
    if (auto* c = core()) {
        // fn has to be tested before the move below empties it; an empty function selects Linear.
        c->ease = fn ? Ease::Custom : Ease::Linear;
        c->customEase = std::move(fn);
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetEase(const Curve& curve) {
    // The lambda holds its own copy of the curve, so the caller's curve need not outlive the
    // tween.
    return SetEase(EaseFunction([curve](float t) { return curve.Evaluate(t); }));
}

// For a tween meant for a sequence, set the loops before adding it: SequenceCore::Add measures its
// length at that moment.
template <class Self>
Self& TweenOptions<Self>::SetLoops(int loops, LoopType type) {
    if (auto* c = core()) {
        if (c->nested && loops < 0) {
            Log::Warning("[Tween] infinite loops inside a sequence run once");
            loops = 1;
        }
        // Leaves either -1 or a count of at least 1: -5 becomes -1, 0 becomes 1, 3 stays 3.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetRelative(bool relative) {
    if (auto* c = core(); c && !c->started()) c->relative = relative;
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetUpdate(bool ignoreTimeScale) {
    if (auto* c = core()) c->unscaled = ignoreTimeScale;
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetTarget(const Object* target) {
    if (auto* c = core()) c->SetTarget(target);
    return self();
}

// Shares one slot with SetTarget, so whichever is called last decides whose life the tween
// follows.
template <class Self>
Self& TweenOptions<Self>::SetLink(const GameObject* object) {
    if (auto* c = core()) c->SetLink(object);
    return self();
}

// Each callback setter replaces the function set before it. One set here after the start is not
// run, as the start happens once.
template <class Self>
Self& TweenOptions<Self>::OnStart(std::function<void()> fn) {
    if (auto* c = core()) c->onStart = std::move(fn);
    return self();
}
template <class Self>
Self& TweenOptions<Self>::OnUpdate(std::function<void()> fn) {
    if (auto* c = core()) c->onUpdate = std::move(fn);
    return self();
}
template <class Self>
Self& TweenOptions<Self>::OnStepComplete(std::function<void()> fn) {
    if (auto* c = core()) c->onStepComplete = std::move(fn);
    return self();
}
template <class Self>
Self& TweenOptions<Self>::OnComplete(std::function<void()> fn) {
    if (auto* c = core()) c->onComplete = std::move(fn);
    return self();
}
template <class Self>
Self& TweenOptions<Self>::OnKill(std::function<void()> fn) {
    if (auto* c = core()) c->onKill = std::move(fn);
    return self();
}

// A nested tween has no pause of its own: its sequence positions it directly, without looking at
// this flag.
template <class Self>
void TweenOptions<Self>::Pause() {
    if (auto* c = core(); c && !c->nested) c->playing = false;
}
template <class Self>
void TweenOptions<Self>::Play() {
    if (auto* c = core(); c && !c->nested) c->playing = true;
}

template <class Self>
void TweenOptions<Self>::Kill(bool complete) {
    auto* c = core();
    if (!c) return;
    if (c->nested) {
        Log::Warning("[Tween] a tween inside a sequence is killed with its sequence");
        return;
    }
    // Through the manager: removal waits while tween code is on the stack.
    TweenManager::Instance().KillById(id_, complete);
}

// A tween whose target died counts as inactive at once, even if the manager can still find it.
template <class Self>
bool TweenOptions<Self>::IsActive() const {
    auto* c = core();
    return c && !c->TargetGone();
}
template <class Self>
bool TweenOptions<Self>::IsPlaying() const {
    auto* c = core();
    // A nested tween reaches its end without being killed, so completed() has to be asked as well.
    return c && c->playing && !c->completed() && !c->TargetGone();
}
template <class Self>
float TweenOptions<Self>::Duration(bool includeLoops) const {
    auto* c = core();
    if (!c) return 0.0f;
    // FullDuration includes the delay, which is taken off here: delay 1, duration 2 and 3 loops
    // give 7 - 1 = 6, or 2 without loops. Infinite loops give infinity.
    return includeLoops ? static_cast<float>(c->FullDuration() - c->delay) : c->duration;
}
// Counts from the start of the delay and runs on across loops.
template <class Self>
float TweenOptions<Self>::Elapsed() const {
    auto* c = core();
    return c ? static_cast<float>(c->elapsed()) : 0.0f;
}
template <class Self>
Completion TweenOptions<Self>::WaitForCompletion() const {
    if (auto* c = core()) return c->completion();
    // With no tween left to signal the end, the result is already done, so a waiting routine is
    // not held up.
    Completion done;
    done.Done();
    return done;
}

// The member templates are defined in this file, so another handle type needs its own
// instantiation here to link.
template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

// ---- Sequence -----------------------------------------------------------------------

namespace {
SequenceCore* AsSequence(TweenCore* c) { return c && c->IsSequence() ? static_cast<SequenceCore*>(c) : nullptr; }

// Takes the tween out of the manager; on null the callers add nothing. The id check comes first
// because detaching the sequence itself would make it its own child.
std::unique_ptr<TweenCore> TakeForSequence(uint64_t sequenceId, const Tween& tween) {
    if (tween.id() == sequenceId) {
        Log::Warning("[Tween] a sequence cannot contain itself");
        return nullptr;
    }
    return TweenManager::Instance().Detach(tween.id());
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    // The sequence is looked up before the tween is detached, so a dead sequence handle leaves the
    // tween with the manager.
    if (auto* s = AsSequence(core()))
        if (auto t = TakeForSequence(id_, tween)) {
            TweenCore* raw = t.get();
            s->Append(std::move(t));
            TweenManager::Instance().IndexNested(raw);
        }
    return *this;
}

// After appending A (0.5 s) and B, a joined tween starts at 0.5 together with B.
Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = AsSequence(core()))
        if (auto t = TakeForSequence(id_, tween)) {
            TweenCore* raw = t.get();
            s->Join(std::move(t));
            TweenManager::Instance().IndexNested(raw);
        }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* s = AsSequence(core()))
        if (auto t = TakeForSequence(id_, tween)) {
            TweenCore* raw = t.get();
            s->Insert(atSeconds, std::move(t));
            TweenManager::Instance().IndexNested(raw);
        }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(core())) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(core())) s->PrependInterval(seconds);
    return *this;
}

// Leaves the start used by Join alone, so a Join after a callback still lines up with the last
// tween.
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = AsSequence(core())) s->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (auto* s = AsSequence(core())) s->InsertCallback(atSeconds, std::move(fn));
    return *this;
}

}  // namespace engine
