#pragma once
// Units of work with a weight, collected into stages by a ProcedureWorkerStation
// (see ProcedureWorkerStation.h). A procedure finishes whenever its owner calls
// Completed(), at once from its own Work or later, so asynchronous steps chain.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Event.h"

namespace Pellam::Procedure {

class Procedure {
public:
    explicit Procedure(int point) : Point(point) { OnCompleted.Listen([](Procedure*) {}); }
    virtual ~Procedure() = default;

    int Point = 0;
    // What starting the procedure runs; set by the owner before the start. A
    // procedure started without any work completes at once.
    std::function<void()> Work;
    bool IsCompleted = false;
    bool IsWorking = false;
    engine::Event<Procedure*> OnCompleted;

    // Runs the work; a completed procedure logs "Start a finished work." instead.
    virtual void StartWork();
    // Marks it finished and raises OnCompleted (handlers in subscription order).
    void Completed();
};

// One stage: its procedures run together.
class ProcedureWork {
public:
    ProcedureWork() { OnCompleted.Listen([] {}); }
    ~ProcedureWork();
    ProcedureWork(const ProcedureWork&) = delete;
    ProcedureWork& operator=(const ProcedureWork&) = delete;

    std::vector<std::shared_ptr<Procedure>> ParallelProcedures;
    engine::Event<> OnCompleted;

    void AddProcedure(std::shared_ptr<Procedure> value) { ParallelProcedures.push_back(std::move(value)); }
    // Starts every procedure in order; one that completes inside its own start is
    // handled before the next starts.
    void DoWork();
    // True when every procedure is completed (also for an empty stage).
    bool IsAllProcedureCompleted() const;
    void OnProcedureCompleted(Procedure* procedure);

private:
    std::vector<std::pair<std::weak_ptr<Procedure>, int>> listening_;
};

}  // namespace Pellam::Procedure
