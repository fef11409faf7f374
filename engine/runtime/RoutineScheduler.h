#pragma once
// Internal: owns every started routine and resumes them at their frame steps.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineOwner.h"

namespace engine::detail {

struct RoutineEntry {
    std::shared_ptr<RoutineState> state;
    RoutineOwner* owner = nullptr;  // entries are stopped before their owner is freed
    std::string name;
    bool isInvoke = false;
    Routine::handle_type top;
    std::coroutine_handle<> leaf;
    WaitSpec wait;
    bool running = false;
    bool stopRequested = false;
    bool dead = false;
};

class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    RoutineHandle Start(RoutineOwner* owner, std::string name, Routine routine, bool isInvoke);
    void Stop(uint64_t id);
    void StopOwner(RoutineOwner* owner);                    // routines and delayed calls
    void StopAll(RoutineOwner* owner, bool invokes);          // one kind
    void StopByName(RoutineOwner* owner, std::string_view name, bool invokes);
    bool IsRunning(const RoutineOwner* owner, std::string_view name, bool invokes) const;

    void RunFixedStep();  // step 4, after physics
    void RunFrame();      // step 7
    void RunEndOfFrame(); // step 11
    void Clear();
    int Count() const;

private:
    void Resume(RoutineEntry* e);
    // One pass resuming the idle routines waiting on `kind` for which `due(wait)` holds.
    template <class Due>
    void ResumeWaiting(WaitKind kind, Due due);
    void Finish(RoutineEntry* e);
    void Request(RoutineEntry* e);
    void Compact();
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace engine::detail
