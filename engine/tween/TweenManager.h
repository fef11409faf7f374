#pragma once
// Owns every running tween and drives them once a frame at the Tweens phase
// (after routines and delayed calls, before animators): scaled time by default,
// unscaled per tween. A tween whose target was destroyed (or is destroy-pending)
// is dropped silently at its next update: no callbacks run.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class Object;
class GameObject;

class TweenManager {
public:
    static TweenManager& Instance();

    uint64_t NextId() { return ++lastId_; }
    // Takes a new top-level tween; makes sure the frame hook is installed.
    TweenCore* Add(std::unique_ptr<TweenCore> tween);
    // A live (not killed) tween, top level or nested; null otherwise.
    TweenCore* Find(uint64_t id) const;
    // Hands a top-level tween that has not started over to a sequence.
    std::unique_ptr<TweenCore> Detach(uint64_t id);
    // Registers the ids of tweens nested into a sequence (so their handles resolve).
    void IndexNested(TweenCore* core);

    // One frame: every playing top-level tween advances by its delta.
    void Update(float scaledDelta, float unscaledDelta);

    // Kills one top-level tween by id; false when it is not live.
    bool KillById(uint64_t id, bool complete);
    // Kills the tweens whose target is exactly `target` (a transform, image...).
    int Kill(const Object* target, bool complete = false);
    // Kills the tweens of any component of `object` (or linked to it).
    int KillAllOf(const GameObject* object, bool complete = false);
    int KillAll(bool complete = false);
    int PauseAll(const Object* target);
    int PlayAll(const Object* target);
    // Drops everything without callbacks (tests, shutdown).
    void Clear();

    int ActiveCount() const;
    bool IsTweening(const Object* target) const;
    int TweenCountOf(const Object* target) const;

    // Installs the Tweens frame hook when it is missing (also called by Add).
    void EnsureHook();

private:
    friend class EngineContext;  // owns the one instance
    TweenManager() = default;
    void Sweep();
    // Kills the live tweens `match` picks (a TweenCore* each) and counts them.
    template <class Match>
    int KillWhere(Match match, bool complete);
    void Unindex(TweenCore* core);

    std::vector<std::unique_ptr<TweenCore>> active_;
    std::unordered_map<uint64_t, TweenCore*> byId_;
    uint64_t lastId_ = 0;
    int depth_ = 0;  // > 0 while tween code is on the stack: removal waits
    int hookId_ = -1;
};

}  // namespace engine
