/*
 * Advances the top-level tweens once a frame and frees them once they are dead. active_ owns them,
 * while byId_ maps ids to raw pointers and also covers tweens nested in sequences, which active_
 * does not hold. Tween callbacks can call back into this class in mid-loop, so killing only marks
 * a tween, and Sweep removes the marked ones when depth_ is back at 0. Detach moves a tween out
 * but leaves its id indexed, so its handle still resolves.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {
// A counter rather than a flag, because entries nest: a KillById from a callback inside Update
// takes depth_ from 1 to 2 and back to 1, so its own Sweep returns early and the one after
// Update's loop does the removal.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};
}  // namespace

TweenManager& TweenManager::Instance() {
    return EngineContext::State<TweenManager>();
}

void TweenManager::EnsureHook() {
    // The stored id alone does not prove that the hook is still installed, so FrameHooks is asked
    // as well.
    if (hookId_ >= 0 && FrameHooks::Has(hookId_)) return;
    if (hookId_ >= 0) FrameHooks::Remove(hookId_);
    hookId_ = FrameHooks::Add(FramePhase::Tweens,
                              [] { TweenManager::Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenCore* TweenManager::Add(std::unique_ptr<TweenCore> tween) {
    EnsureHook();
    TweenCore* raw = tween.get();
    byId_[raw->id()] = raw;
    active_.push_back(std::move(tween));
    return raw;
}

TweenCore* TweenManager::Find(uint64_t id) const {
    auto it = byId_.find(id);
    if (it == byId_.end() || it->second->killed()) return nullptr;
    return it->second;
}

std::unique_ptr<TweenCore> TweenManager::Detach(uint64_t id) {
    for (auto it = active_.begin(); it != active_.end(); ++it) {
        if ((*it)->id() != id) continue;
        if ((*it)->killed()) return nullptr;
        // A tween still in its delay has elapsed time but may not have started, so both are
        // tested.
        if ((*it)->started() || (*it)->elapsed() > 0.0) {
            Log::Warning("[Tween] a tween that already runs cannot be added to a sequence");
            return nullptr;
        }
        std::unique_ptr<TweenCore> out = std::move(*it);
        active_.erase(it);
        return out;
    }
    // An id that is indexed but not in active_ is owned by a sequence; an unknown id gives null
    // without a warning.
    if (byId_.count(id)) Log::Warning("[Tween] the tween already belongs to a sequence");
    return nullptr;
}

void TweenManager::IndexNested(TweenCore* core) {
    if (!core) return;
    byId_[core->id()] = core;
    if (auto* s = dynamic_cast<SequenceCore*>(core)) {
        std::vector<TweenCore*> nested;
        s->CollectNested(nested);
        for (TweenCore* n : nested) byId_[n->id()] = n;
    }
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    {
        DepthGuard guard(depth_);
        // Tweens added by callbacks land past n and wait for the next frame; the extra size test
        // covers a Detach that shrinks the vector.
        const size_t n = active_.size();
        for (size_t i = 0; i < n && i < active_.size(); ++i) {
            TweenCore* t = active_[i].get();
            if (t->killed()) continue;
            // Tested before the playing flag, so a paused tween is dropped too when its target
            // goes.
            if (t->TargetGone()) {
                t->KillSilently();
                continue;
            }
            if (!t->playing) continue;
            const float dt = t->unscaled ? unscaledDelta : scaledDelta;
            if (!(dt > 0.0f)) continue;  // frozen (time scale 0) or a bad delta
            t->GotoElapsed(t->elapsed() + dt);
        }
    }
    Sweep();
}

void TweenManager::Unindex(TweenCore* core) {
    byId_.erase(core->id());
    if (auto* s = dynamic_cast<SequenceCore*>(core)) {
        std::vector<TweenCore*> nested;
        s->CollectNested(nested);
        for (TweenCore* n : nested) byId_.erase(n->id());
    }
}

void TweenManager::Sweep() {
    if (depth_ > 0) return;
    // The stable variant keeps the survivors in their update order.
    auto dead = std::stable_partition(active_.begin(), active_.end(), [](const auto& t) { return !t->killed(); });
    if (dead == active_.end()) return;
    std::vector<std::unique_ptr<TweenCore>> doomed;
    for (auto it = dead; it != active_.end(); ++it) {
        Unindex(it->get());
        doomed.push_back(std::move(*it));
    }
    active_.erase(dead, active_.end());
    // Destructors of captured callbacks may run arbitrary code: do it last.
    doomed.clear();
}

bool TweenManager::KillById(uint64_t id, bool complete) {
    TweenCore* t = Find(id);
    if (!t || t->nested) return false;
    {
        DepthGuard guard(depth_);
        t->Kill(complete);
    }
    Sweep();
    return true;
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int count = 0;
    {
        DepthGuard guard(depth_);
        // Kill can run callbacks that add tweens and reallocate active_, so the loop uses an index
        // and reads the size afresh; t stays valid because the vector holds pointers.
        for (size_t i = 0; i < active_.size(); ++i) {
            TweenCore* t = active_[i].get();
            if (!t->killed() && match(t)) {
                t->Kill(complete);
                ++count;
            }
        }
    }
    Sweep();
    return count;
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](TweenCore* t) { return t->HasTargetIdentity(target); }, complete);
}

int TweenManager::KillAllOf(const GameObject* object, bool complete) {
    if (!object) return 0;
    return KillWhere([object](TweenCore* t) { return t->TargetsObject(object); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](TweenCore*) { return true; }, complete);
}

int TweenManager::PauseAll(const Object* target) {
    int count = 0;
    for (auto& t : active_)
        if (!t->killed() && t->HasTargetIdentity(target)) {
            t->playing = false;
            ++count;
        }
    return count;
}

int TweenManager::PlayAll(const Object* target) {
    int count = 0;
    for (auto& t : active_)
        if (!t->killed() && t->HasTargetIdentity(target)) {
            t->playing = true;
            ++count;
        }
    return count;
}

void TweenManager::Clear() {
    for (auto& t : active_) t->KillSilently();
    if (depth_ > 0) return;  // swept when the running update returns
    Sweep();
    byId_.clear();
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](const auto& t) { return !t->killed(); }));
}

bool TweenManager::IsTweening(const Object* target) const { return TweenCountOf(target) > 0; }

// Paused tweens are left out, so IsTweening is false for a target whose tweens are all paused,
// whereas ActiveCount includes them.
int TweenManager::TweenCountOf(const Object* target) const {
    int count = 0;
    for (const auto& t : active_)
        if (!t->killed() && t->HasTargetIdentity(target) && t->playing) ++count;
    return count;
}

}  // namespace engine
