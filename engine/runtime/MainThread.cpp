/*
 * Hands work to the main thread from other threads or for a later moment. Post, DelayReal and
 * RunInBackground store entries under one mutex; Drain, called once a frame, moves out what is
 * ready and runs posted tasks, then due delays, then continuations of finished background work.
 * The callbacks run with the lock released, so they can queue more work.
 */
#include "engine/runtime/MainThread.h"

#include <chrono>
#include <exception>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
struct Delay {
    // Empty means always wanted. It is asked just before the callback would run, not when the work
    // is queued.
    MainThread::StillWanted wanted;
    double due;
    std::function<void()> fn;
};
struct Background {
    std::future<void> done;
    MainThread::StillWanted wanted;
    std::function<void()> continuation;
};
struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
    std::vector<Delay> delays;
    std::vector<Background> background;  // main thread only
    std::thread::id mainThread = std::this_thread::get_id();
};
QueueState& Q() {
    // Kept across resets: other threads post to it and its main thread stays the
    // same; the application's shutdown clears its work.
    return EngineContext::State<QueueState, StateLifetime::Process>();
}

bool Wanted(const MainThread::StillWanted& wanted) { return !wanted || wanted(); }

void RunSafely(const std::function<void()>& fn, const char* what) {
    try {
        if (fn) fn();
    } catch (const std::exception& e) {
        Log::Exception(std::string("[MainThread] ") + what + " threw: " + e.what());
    } catch (...) {
        // Whatever a callback throws stops here, so one failure does not keep the rest of the
        // batch from running.
        Log::Exception(std::string("[MainThread] ") + what + " threw");
    }
}
}  // namespace

void MainThread::Post(std::function<void()> task) {
    std::lock_guard lock(Q().mutex);
    Q().tasks.push_back(std::move(task));
}

void MainThread::DelayReal(int ms, std::function<void()> fn, StillWanted stillWanted) {
    // Milliseconds become a due time in seconds: 250 ms asked for at 10.0 is due at 10.25 and runs
    // in the first Drain from then on.
    Delay d{std::move(stillWanted), Time::realtimeSinceStartupAsDouble() + ms / 1000.0, std::move(fn)};
    std::lock_guard lock(Q().mutex);
    Q().delays.push_back(std::move(d));
}

void MainThread::RunInBackground(std::function<void()> work, std::function<void()> continuation,
                                 StillWanted stillWanted) {
    Background b;
    b.wanted = std::move(stillWanted);
    b.continuation = std::move(continuation);
    // RunSafely swallows what the work throws, so the continuation still runs after failed work
    // and gets no sign of the failure.
    b.done = std::async(std::launch::async, [w = std::move(work)] { RunSafely(w, "background task"); });
    std::lock_guard lock(Q().mutex);
    // The future has to be stored: destroying one made by std::async waits for its task, so
    // dropping it here would block the caller.
    Q().background.push_back(std::move(b));
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == Q().mainThread; }

int MainThread::PendingCount() {
    std::lock_guard lock(Q().mutex);
    return static_cast<int>(Q().tasks.size() + Q().delays.size() + Q().background.size());
}

void MainThread::BindToCurrentThread() { Q().mainThread = std::this_thread::get_id(); }

void MainThread::Drain() {
    auto& q = Q();
    std::vector<std::function<void()>> tasks;
    std::vector<Delay> due;
    std::vector<Background> finished;
    {
        std::lock_guard lock(q.mutex);
        tasks.swap(q.tasks);
        const double now = Time::realtimeSinceStartupAsDouble() + 1e-6;  // float sums land a hair short
        std::vector<Delay> keep;
        // Both lists keep the order of the DelayReal calls, so delays that come due in the same
        // Drain run in that order, not by due time.
        for (auto& d : q.delays) (d.due <= now ? due : keep).push_back(std::move(d));
        q.delays.swap(keep);
        std::vector<Background> running;
        for (auto& b : q.background) {
            // A zero wait only polls, so unfinished work does not hold up the frame.
            if (b.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                finished.push_back(std::move(b));
            else
                running.push_back(std::move(b));
        }
        q.background.swap(running);
    }
    // Everything posted from here on waits for the next frame.
    for (auto& t : tasks) RunSafely(t, "posted task");
    for (auto& d : due)
        if (Wanted(d.wanted)) RunSafely(d.fn, "delayed task");
    for (auto& b : finished)
        if (Wanted(b.wanted)) RunSafely(b.continuation, "continuation");
}

void MainThread::Clear() {
    std::vector<Background> bg;
    {
        std::lock_guard lock(Q().mutex);
        // Moved out so that the wait below happens without the lock. A background task may itself
        // call Post, and waiting for it while holding the mutex would deadlock. The continuations
        // are dropped without being run.
        bg.swap(Q().background);
        Q().tasks.clear();
        Q().delays.clear();
    }
    for (auto& b : bg)
        if (b.done.valid()) b.done.wait();
}

}  // namespace engine
