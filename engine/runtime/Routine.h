#pragma once
// Frame-driven routines: C++20 coroutines owned by a component.
//
//   Routine Blink(Handle<Sprite> s) {
//       co_await WaitForSeconds{0.5f};           // scaled time
//       if (auto* p = s.get()) p->SetEnabled(false);
//   }
//   auto h = StartRoutine(Blink(sprite_));       // runs to its first wait now
//
// A Routine is created unstarted; it can be returned, stored, started later
// with Component::StartRoutine or awaited by another routine (`co_await Sub()`
// runs it to completion). It ends when its owner's object leaves the active
// hierarchy or is destroyed. Waits are plain values and may be cached.
//
// A RoutineStepper runs a routine by hand instead, one wait at a time, for a
// caller that must see every wait (to hold the routine between waits, or drop
// it before its next step). Each wait is handed to the caller, whose own routine
// awaits it; a routine the stepped one awaits is handed over the same way and
// runs to its end as one wait.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/runtime/OwnedCoroutine.h"

namespace engine {

class HandedWait;
class RoutineStepper;

// What the exception being handled says ("unknown exception" for one that is not
// a std::exception). Call only while handling one (a catch block, unhandled_exception).
std::string CurrentExceptionWhat();

// ---- waits --------------------------------------------------------------------
struct NextFrame {};
struct WaitForSeconds { float seconds = 0; };      // scaled game time
struct WaitForRealSeconds { float seconds = 0; };  // unscaled time
struct WaitForEndOfFrame {};                        // step 11 of this frame
struct WaitForFixedUpdate {};                       // after the next fixed step
struct WaitFrames { int frames = 1; };              // n frames later
struct WaitUntil { std::function<bool()> predicate; };  // polled each frame
struct WaitWhile { std::function<bool()> predicate; };

// A one-shot completion other facilities (web requests, tweens) finish; a routine
// `co_await`s it and resumes at the next routine step after Done().
class Completion {
public:
    Completion() : state_(std::make_shared<bool>(false)) {}
    void Done() const { *state_ = true; }
    bool IsDone() const { return *state_; }
    std::function<bool()> Poll() const {
        return [s = state_] { return *s; };
    }

private:
    std::shared_ptr<bool> state_;
};
using Signal = Completion;

// ---- handles to started routines -------------------------------------------------
namespace detail {
struct RoutineState {
    uint64_t id = 0;
    bool finished = false;
};
struct RoutineEntry;

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedUpdate, Frames, Poll };
struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double until = 0;       // Seconds / RealSeconds
    int64_t frame = 0;      // frame the wait was made in, or target frame
    int64_t fixedStep = 0;  // fixed-step count at the wait
    std::function<bool()> poll;
};
WaitSpec MakeWait(const NextFrame&);
WaitSpec MakeWait(const WaitForSeconds&);
WaitSpec MakeWait(const WaitForRealSeconds&);
WaitSpec MakeWait(const WaitForEndOfFrame&);
WaitSpec MakeWait(const WaitForFixedUpdate&);
WaitSpec MakeWait(const WaitFrames&);
WaitSpec MakeWait(const WaitUntil&);
WaitSpec MakeWait(const WaitWhile&);
WaitSpec MakeWait(const Completion&);
void SetEntryWait(RoutineEntry* entry, std::coroutine_handle<> leaf, WaitSpec spec);
}  // namespace detail

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->finished; }
    bool Empty() const { return !state_; }
    explicit operator bool() const { return IsRunning(); }
    // Stops the routine (its owner need not be known). No-op when finished.
    void Stop() const;
    bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }
    uint64_t id() const { return state_ ? state_->id : 0; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

// ---- the coroutine type --------------------------------------------------------------
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineEntry* entry = nullptr;
        RoutineStepper* stepper = nullptr;     // set while a stepper runs it by hand
        std::coroutine_handle<> continuation;  // awaiting parent routine
        bool failed = false;                   // threw: the whole routine ends

        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(handle_type h) noexcept {
                if (auto c = h.promise().continuation; c && !h.promise().failed) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Suspends h on a wait, or on a routine it runs to its end (which then
        // resumes it): for the scheduler's entry, or handed to h's stepper.
        static void SuspendOnWait(handle_type h, detail::WaitSpec spec);
        static std::coroutine_handle<> SuspendOnRoutine(handle_type h, Routine& sub);

        struct WaitAwaiter {
            detail::WaitSpec spec;
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(handle_type h) { SuspendOnWait(h, std::move(spec)); }
            void await_resume() const noexcept {}
        };
        template <class W>
        WaitAwaiter await_transform(const W& w) {
            WaitAwaiter a{detail::MakeWait(w)};
            if (a.spec.kind == detail::WaitKind::Poll && a.spec.poll && a.spec.poll()) a.ready = true;
            return a;
        }
        WaitAwaiter await_transform(const RoutineHandle& h) {
            return await_transform(WaitUntil{[h] { return !h.IsRunning(); }});
        }

        struct SubAwaiter {
            Routine& sub;
            bool await_ready() const noexcept { return sub.Done(); }
            std::coroutine_handle<> await_suspend(handle_type parent) { return SuspendOnRoutine(parent, sub); }
            void await_resume() const noexcept {}
        };
        SubAwaiter await_transform(Routine&& sub) { return SubAwaiter{sub}; }
        SubAwaiter await_transform(Routine& sub) { return SubAwaiter{sub}; }

        // What a stepper handed over: awaited as the wait or routine it holds.
        struct HandedAwaiter;
        HandedAwaiter await_transform(HandedWait&& handed);
    };

    Routine() = default;

    bool Valid() const { return static_cast<bool>(handle_); }
    // Empty, or run to its end.
    bool Done() const { return !handle_ || handle_.done(); }
    // Hands the coroutine over to the scheduler.
    handle_type Release() { return handle_.Release(); }

private:
    friend class RoutineStepper;
    explicit Routine(handle_type h) : handle_(h) {}
    OwnedCoroutine<promise_type> handle_;
};

// ---- routines run by hand -------------------------------------------------------------
// A wait a stepped routine stopped at, or a routine it awaits; empty when it
// produced none. Awaited by a routine (`co_await stepper.TakeWait()`): an empty
// one waits a frame, so a caller stepping in a loop never spins.
class HandedWait {
public:
    HandedWait() = default;
    bool Empty() const { return spec_.kind == detail::WaitKind::None && !sub_.Valid(); }

private:
    friend class RoutineStepper;
    friend struct Routine::promise_type;
    detail::WaitSpec spec_;
    Routine sub_;
};

class RoutineStepper {
public:
    RoutineStepper() = default;
    explicit RoutineStepper(Routine routine) : routine_(std::move(routine)) {}
    RoutineStepper(RoutineStepper&&) = default;
    RoutineStepper& operator=(RoutineStepper&&) = default;

    bool Valid() const { return routine_.Valid(); }
    bool Done() const { return routine_.Done(); }
    // Runs the routine up to its next wait: true when it stopped at one (take it
    // with TakeWait), false when it has ended (or is empty, or threw).
    bool Step();
    // The wait of the last step, moved out.
    HandedWait TakeWait() { return std::exchange(pending_, {}); }
    // Whether the routine threw, and what it said; the stepper logs nothing.
    bool Failed() const { return failed_; }
    const std::string& Failure() const { return failure_; }

private:
    friend struct Routine::promise_type;
    Routine routine_;
    HandedWait pending_;
    bool failed_ = false;
    std::string failure_;
};

struct Routine::promise_type::HandedAwaiter {
    HandedWait handed;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    std::coroutine_handle<> await_suspend(handle_type h) {
        if (handed.sub_.Valid()) return SuspendOnRoutine(h, handed.sub_);
        SuspendOnWait(h, std::move(handed.spec_));
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

inline Routine::promise_type::HandedAwaiter Routine::promise_type::await_transform(HandedWait&& handed) {
    HandedAwaiter a{std::move(handed)};
    detail::WaitSpec& spec = a.handed.spec_;
    if (a.handed.sub_.Valid()) {
        a.ready = a.handed.sub_.Done();
    } else {
        if (spec.kind == detail::WaitKind::None) spec = detail::MakeWait(NextFrame{});
        a.ready = spec.kind == detail::WaitKind::Poll && spec.poll && spec.poll();
    }
    return a;
}

inline void Routine::promise_type::SuspendOnWait(handle_type h, detail::WaitSpec spec) {
    if (RoutineStepper* stepper = h.promise().stepper)
        stepper->pending_.spec_ = std::move(spec);
    else
        detail::SetEntryWait(h.promise().entry, h, std::move(spec));
}

inline std::coroutine_handle<> Routine::promise_type::SuspendOnRoutine(handle_type h, Routine& sub) {
    if (RoutineStepper* stepper = h.promise().stepper) {
        stepper->pending_.sub_ = std::move(sub);  // run to its end by the stepper's caller
        return std::noop_coroutine();
    }
    sub.handle_.promise().entry = h.promise().entry;
    sub.handle_.promise().continuation = h;
    return sub.handle_.get();
}

}  // namespace engine
