#pragma once
// The body of a job: a coroutine that co_awaits the engine's waits, stepped one
// wait at a time by its Job. Unlike a bare engine::Routine, a job sees every wait
// its body produces, so it can hold the body between waits (pause) or drop it
// before its next step (kill). The waits themselves are handed unchanged to the
// frame loop by the job's step routine.
//
//   JobRoutine Blink(engine::Handle<Sprite> s) {
//       co_await Yielders::Get(0.5f);             // scaled time
//       co_await engine::WaitForRealSeconds{1};  // real time
//       co_await OtherBody();                    // a nested JobRoutine, stepped the same way
//       co_await Yielders::WaitForRealSeconds(2); // an engine::Routine, run to its end
//   }
//
// A JobRoutine is created unstarted and owns its coroutine frame.
#include <coroutine>
#include <exception>
#include <utility>
#include <variant>

#include "engine/runtime/Routine.h"

class JobRoutine {
public:
    // One wait produced by a body step (monostate: none pending).
    using Wait = std::variant<std::monostate, engine::NextFrame, engine::WaitForSeconds, engine::WaitForRealSeconds,
                              engine::WaitForEndOfFrame, engine::WaitForFixedUpdate, engine::WaitFrames,
                              engine::WaitUntil, engine::WaitWhile, engine::Completion, engine::RoutineHandle,
                              engine::Routine>;

    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type* root = this;       // the outermost body of the chain
        handle_type parent;              // the body awaiting this one (nested bodies)
        handle_type leaf;                // on the root: the innermost suspended body
        Wait pending;                    // on the root: the wait of the last step
        bool failed = false;             // on the root: a body threw

        JobRoutine get_return_object() { return JobRoutine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(handle_type h) noexcept {
                promise_type& p = h.promise();
                if (p.parent) {
                    p.root->leaf = p.parent;
                    return p.parent;  // the awaiting body goes on in the same step
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // An engine wait: recorded on the root, then the step ends.
        struct WaitAwaiter {
            Wait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(handle_type h) {
                promise_type* r = h.promise().root;
                r->pending = std::move(wait);
                r->leaf = h;
            }
            void await_resume() const noexcept {}
        };
        template <class W>
            requires std::is_constructible_v<Wait, const W&>
        WaitAwaiter await_transform(const W& w) {
            return WaitAwaiter{Wait(w)};
        }
        WaitAwaiter await_transform(engine::Routine&& sub) { return WaitAwaiter{Wait(std::move(sub))}; }

        // A nested body: runs inside the same step until its first wait.
        struct SubAwaiter {
            JobRoutine& sub;
            bool await_ready() const noexcept { return !sub.handle_ || sub.handle_.done(); }
            std::coroutine_handle<> await_suspend(handle_type h) {
                promise_type& child = sub.handle_.promise();
                child.root = h.promise().root;
                child.parent = h;
                child.root->leaf = sub.handle_.get();
                return sub.handle_.get();
            }
            void await_resume() const noexcept {}
        };
        SubAwaiter await_transform(JobRoutine&& sub) { return SubAwaiter{sub}; }
        SubAwaiter await_transform(JobRoutine& sub) { return SubAwaiter{sub}; }
    };

    JobRoutine() = default;

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Runs the body up to its next wait. True when it produced one (take it with
    // TakeWait), false when the body has ended (or is empty, or threw).
    bool Step();
    // The wait of the last step, moved out.
    Wait TakeWait();

private:
    explicit JobRoutine(handle_type h) : handle_(h) {}
    engine::OwnedCoroutine<promise_type> handle_;
};
