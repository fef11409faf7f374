#pragma once
// The main-thread queue. Post() is callable from any thread; the task runs at
// step 2 of a later frame, never inline; tasks posted while the queue drains
// wait for the next frame.
#include <functional>

namespace engine {

class MainThread {
public:
    // Says whether queued work is still wanted when its time comes (its owner
    // still lives, for work tied to a scene object: scene/OwnedWork.h).
    using StillWanted = std::function<bool()>;

    static void Post(std::function<void()> task);
    // Runs `work` on a background thread, then `continuation` on the main thread
    // (step 2); the continuation is dropped when `stillWanted` (if given) says no.
    static void RunInBackground(std::function<void()> work, std::function<void()> continuation,
                                StillWanted stillWanted = {});
    // Real-time one-shot on the main thread: fn runs at step 2 of the first frame
    // at least `ms` real milliseconds later; dropped when `stillWanted` (if given) says no.
    static void DelayReal(int ms, std::function<void()> fn, StillWanted stillWanted = {});

    static bool IsMainThread();
    static int PendingCount();

    // Loop side.
    static void BindToCurrentThread();
    static void Drain();
    // Waits for background work and drops everything queued.
    static void Clear();
};

}  // namespace engine
