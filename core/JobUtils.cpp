/*
 * Delay and DelayNextFrame wrap a small routine in a job without an owner, so JobManager::Stop
 * cannot reach it; the routine awaits one wait, then runs its task unless it is empty. The scaled,
 * end-of-frame and fixed-step waits live in function-local statics that routines share.
 */
#include "core/JobUtils.h"

#include <cmath>

#include "engine/runtime/Time.h"

std::shared_ptr<Job> JobUtils::Delay(float delay, Task task) { return Job::Make(DoTask(std::move(task), delay)); }

std::shared_ptr<Job> JobUtils::DelayNextFrame(Task task) { return Job::Make(DoTaskNextFrame(std::move(task))); }

engine::Routine JobUtils::DoTask(Task task, float delay) {
    co_await Yielders::Get(delay);
    if (task) task();
}

engine::Routine JobUtils::DoTaskNextFrame(Task task) {
    co_await Yielders::EndOfFrame();
    if (task) task();
}

namespace {

std::unordered_map<float, engine::WaitForSeconds>& TimeIntervals() {
    static std::unordered_map<float, engine::WaitForSeconds> cache = [] {
        std::unordered_map<float, engine::WaitForSeconds> m;
        m.reserve(100);
        return m;
    }();
    return cache;
}

}  // namespace

const engine::WaitForSeconds& Yielders::Get(float seconds) {
    // NaN never equals itself and would add an entry on every call.
    if (std::isnan(seconds)) seconds = 0.0f;
    auto& cache = TimeIntervals();
    // Entries are never removed, so the map grows by one for each distinct duration: 0.5 and 0.51
    // make two.
    auto it = cache.find(seconds);
    if (it == cache.end()) it = cache.emplace(seconds, engine::WaitForSeconds{seconds}).first;
    return it->second;  // map nodes never move, so the reference stays valid
}

const engine::WaitForEndOfFrame& Yielders::EndOfFrame() {
    static const engine::WaitForEndOfFrame endOfFrame{};
    return endOfFrame;
}

const engine::WaitForFixedUpdate& Yielders::FixedStep() {
    static const engine::WaitForFixedUpdate fixedStep{};
    return fixedStep;
}

engine::Routine Yielders::WaitForRealSeconds(float time) {
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    // The clock is read once a frame, so the wait can overrun: with 30 ms frames, 0.1 s ends at
    // about 0.12 s.
    while (engine::Time::realtimeSinceStartupAsDouble() < start + static_cast<double>(time))
        co_await engine::NextFrame{};
}

size_t Yielders::CachedDurationCount() { return TimeIntervals().size(); }
