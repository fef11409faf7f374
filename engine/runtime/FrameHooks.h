#pragma once
// The places other engine facilities plug their per-frame work into the loop.
//  Input      step 1 (window events pump; pause/focus/quit notices)
//  PostQueue  step 2, right after the main-thread queue drained (net polling, stand-ins)
//  Physics    step 4, once per fixed step right after FixedUpdate
//  Pointer    step 5
//  Tweens     step 8a, Animators step 8b
//  Render     step 10
//  EndOfFrame step 11, after the end-of-frame routines
// Hooks of a phase run by ascending order, then by registration.
#include <functional>

namespace engine {

enum class FramePhase { Input, PostQueue, Physics, Pointer, Tweens, Animators, Render, EndOfFrame };

class FrameHooks {
public:
    static int Add(FramePhase phase, std::function<void()> fn, int order = 0);
    // Safe inside a hook; unknown id: no-op.
    static void Remove(int id);
    static void Run(FramePhase phase);
    static int Count(FramePhase phase);
    // True while the hook with this id is registered (false after Remove or Clear).
    static bool Has(int id);
    static void Clear();
};

}  // namespace engine
