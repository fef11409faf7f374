#pragma once
// What routines run for. The scheduler counts an owner's running routines,
// resumes every step through the owner (a scene component resumes it as one of
// its object's callbacks) and names the owner when a routine throws.
#include <coroutine>
#include <string>

namespace engine {

namespace detail {
class RoutineScheduler;
}

class RoutineOwner {
public:
    int RunningRoutineCount() const { return routineCount_; }
    // Where a routine of this owner runs, for the line logged when it throws.
    virtual std::string RoutineContext() const { return {}; }

protected:
    RoutineOwner() = default;
    // A copy starts with no routines of its own.
    RoutineOwner(const RoutineOwner&) {}
    RoutineOwner& operator=(const RoutineOwner&) { return *this; }
    ~RoutineOwner() = default;

    // Runs one step of a routine of this owner.
    virtual void ResumeRoutine(std::coroutine_handle<> step) { step.resume(); }

private:
    friend class detail::RoutineScheduler;
    int routineCount_ = 0;
};

}  // namespace engine
