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
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/runtime/OwnedCoroutine.h"

namespace engine {

class Component;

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

        struct WaitAwaiter {
            detail::WaitSpec spec;
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(handle_type h) { detail::SetEntryWait(h.promise().entry, h, std::move(spec)); }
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
            bool await_ready() const noexcept { return !sub.handle_ || sub.handle_.done(); }
            std::coroutine_handle<> await_suspend(handle_type parent) {
                sub.handle_.promise().entry = parent.promise().entry;
                sub.handle_.promise().continuation = parent;
                return sub.handle_.get();
            }
            void await_resume() const noexcept {}
        };
        SubAwaiter await_transform(Routine&& sub) { return SubAwaiter{sub}; }
        SubAwaiter await_transform(Routine& sub) { return SubAwaiter{sub}; }
    };

    Routine() = default;

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to the scheduler.
    handle_type Release() { return handle_.Release(); }

private:
    explicit Routine(handle_type h) : handle_(h) {}
    OwnedCoroutine<promise_type> handle_;
};

}  // namespace engine
