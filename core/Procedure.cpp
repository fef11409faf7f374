/*
 * Runs a stage by listening to each non-null procedure, starting them in list order, and raising
 * the stage's own OnCompleted once the last outstanding one reports Completed().
 */
#include "core/Procedure.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace Pellam::Procedure {

void Procedure::StartWork() {
    if (IsCompleted) {
        engine::Log::Error("Start a finished work.");
        return;
    }
    IsWorking = true;
    if (Work)
        Work();
    else
        Completed();
}

void Procedure::Completed() {
    // The flags change before the event because the stage's handler checks IsCompleted on all its
    // procedures, this one included.
    IsCompleted = true;
    IsWorking = false;
    OnCompleted.Invoke(this);
}

ProcedureWork::~ProcedureWork() {
    for (auto& [weak, id] : listening_)
        if (auto p = weak.lock()) p->OnCompleted.Remove(id);
}

void ProcedureWork::DoWork() {
    // The list may not change while it runs; hold the procedures for the loop.
    const auto procedures = ParallelProcedures;
    for (const auto& p : procedures) {
        if (!p) continue;
        // Listening and recording the id come before StartWork, since a procedure may complete
        // inside it and OnProcedureCompleted then looks the entry up.
        const int id = p->OnCompleted.Listen([this](Procedure* done) { OnProcedureCompleted(done); });
        listening_.emplace_back(p, id);
        p->StartWork();
    }
}

bool ProcedureWork::IsAllProcedureCompleted() const {
    return std::all_of(ParallelProcedures.begin(), ParallelProcedures.end(),
                       [](const auto& p) { return !p || p->IsCompleted; });
}

void ProcedureWork::OnProcedureCompleted(Procedure* procedure) {
    for (auto it = listening_.begin(); it != listening_.end(); ++it)
        if (it->first.lock().get() == procedure) {
            procedure->OnCompleted.Remove(it->second);
            listening_.erase(it);
            break;
        }
    if (IsAllProcedureCompleted()) OnCompleted.Invoke();
}

}  // namespace Pellam::Procedure
