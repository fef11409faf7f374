#pragma once
// One-line delayed calls on jobs, and shared wait objects.
#include <functional>
#include <memory>
#include <unordered_map>

#include "core/Job.h"
#include "engine/runtime/Routine.h"

class JobUtils {
public:
    using Task = std::function<void()>;

    // Runs the task once, after one frame and then `delay` seconds of scaled time
    // (so it waits while the time scale is 0).
    static std::shared_ptr<Job> Delay(float delay, Task task);
    // Runs the task once, at the end of the next frame, whatever the time scale.
    static std::shared_ptr<Job> DelayNextFrame(Task task);
    // Waits for the end of the current frame, then runs the task (for jobs of one's own).
    static engine::Routine DoTaskNextFrame(Task task);

private:
    static engine::Routine DoTask(Task task, float delay);
};

// Waits shared by every routine: one scaled-time wait per distinct duration for
// the whole process, one end-of-frame and one fixed-step wait.
class Yielders {
public:
    // The cached wait for exactly this duration (compared exactly); every caller
    // asking for the same duration gets the same object. NaN counts as 0.
    static const engine::WaitForSeconds& Get(float seconds);
    static const engine::WaitForEndOfFrame& EndOfFrame();
    static const engine::WaitForFixedUpdate& FixedStep();
    // Waits `time` seconds of real (unscaled) time from its first step; 0 or less
    // ends at its first step without waiting a frame.
    static engine::Routine WaitForRealSeconds(float time);

    static size_t CachedDurationCount();
};
