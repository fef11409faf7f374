#pragma once
// The main-thread queue. Post() is callable from any thread; the task runs at
// step 2 of a later frame, never inline; tasks posted while the queue drains
// wait for the next frame.
#include <functional>

#include "engine/scene/Handle.h"

namespace engine {

class Object;

class MainThread {
public:
    static void Post(std::function<void()> task);
    // Runs `work` on a background thread, then `continuation` on the main thread
    // (step 2); the continuation is dropped when `owner` (if given) is gone.
    static void RunInBackground(std::function<void()> work, std::function<void()> continuation,
                                const Object* owner = nullptr);
    // Real-time one-shot on the main thread: fn runs at step 2 of the first frame
    // at least `ms` real milliseconds later; dropped if the owner was destroyed.
    static void DelayReal(const Object* owner, int ms, std::function<void()> fn);

    static bool IsMainThread();
    static int PendingCount();

    // Loop side.
    static void BindToCurrentThread();
    static void Drain();
    // Waits for background work and drops everything queued.
    static void Clear();
};

// Shorthand of MainThread::DelayReal.
inline void DelayReal(const Object* owner, int ms, std::function<void()> fn) {
    MainThread::DelayReal(owner, ms, std::move(fn));
}

}  // namespace engine
