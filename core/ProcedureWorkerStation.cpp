/*
 * Works through a queue of stages: Add fills it, StartWork takes the front stage, and that stage's
 * completion event drives ChangeNextWork until the queue is empty. The station subscribes to a
 * procedure in Add, before its stage does so in DoWork, so the finished weight is counted before
 * the run moves on. Stages that complete inside their own start nest these calls.
 */
#include "core/ProcedureWorkerStation.h"

#include <stdexcept>

namespace Pellam::Procedure {

ProcedureWorkerStation::~ProcedureWorkerStation() {
    for (auto& [weak, id] : listening_)
        if (auto p = weak.lock()) p->OnCompleted.Remove(id);
    if (_currentDoingWork) _currentDoingWork->OnCompleted.Remove(currentWorkListenId_);
}

void ProcedureWorkerStation::Add(std::shared_ptr<Procedure> procedure, AddProcedureType type) {
    if (isWorking_) throw std::logic_error("Working cannot add procedure");
    if (!procedure) return;
    if (type == AddProcedureType::Serial) {
        auto stage = std::make_shared<ProcedureWork>();
        stage->AddProcedure(procedure);
        _works.push_back(std::move(stage));
    } else {
        // Serial A, serial B, then parallel C gives the stages {A, C} and {B}: C joins the front
        // stage, not the latest.
        if (_works.empty()) _works.push_back(std::make_shared<ProcedureWork>());
        _works.front()->AddProcedure(procedure);
    }
    _sumProcedurePoint += procedure->Point;
    const int id = procedure->OnCompleted.Listen([this](Procedure* p) { ProcedureCompleted(p); });
    listening_.emplace_back(procedure, id);
}

void ProcedureWorkerStation::StartWork() {
    isWorking_ = true;
    if (_works.empty()) {
        // Nothing to do: the run is complete as soon as it starts.
        Reset();
        isWorking_ = false;
        OnWorkerCompleted.Invoke();
        return;
    }
    RunCurrent();
}

void ProcedureWorkerStation::RunCurrent() {
    _currentDoingWork = _works.front();
    _works.pop_front();
    currentWorkListenId_ = _currentDoingWork->OnCompleted.Listen([this] { ChangeNextWork(); });
    auto running = _currentDoingWork;  // kept alive while its procedures start
    running->DoWork();
    // An empty stage (never made by Add) would otherwise wait forever.
    if (running->ParallelProcedures.empty() && _currentDoingWork == running) ChangeNextWork();
}

void ProcedureWorkerStation::ProcedureCompleted(Procedure* procedure) {
    for (auto it = listening_.begin(); it != listening_.end(); ++it)
        if (it->first.lock().get() == procedure) {
            procedure->OnCompleted.Remove(it->second);
            listening_.erase(it);
            break;
        }
    _completedProcedurePoint += procedure->Point;
    // Weights 3 and 1 give 0.75 once the first is done; weights that sum to zero report 1 at the
    // first completion.
    completionPercentage_ =
        _sumProcedurePoint > 0 ? static_cast<float>(_completedProcedurePoint) / static_cast<float>(_sumProcedurePoint)
                               : 1.0f;
}

void ProcedureWorkerStation::ChangeNextWork() {
    // This runs inside the finished stage's own event, so the local pointer keeps that stage alive
    // when RunCurrent replaces _currentDoingWork.
    auto finished = _currentDoingWork;
    if (finished) finished->OnCompleted.Remove(currentWorkListenId_);
    currentWorkListenId_ = 0;
    if (!_works.empty()) {
        RunCurrent();
        return;
    }
    // Clearing comes before the event so that a handler may add procedures and start a new run,
    // which a later Reset would wipe.
    Reset();
    isWorking_ = false;
    OnWorkerCompleted.Invoke();
}

void ProcedureWorkerStation::Reset() {
    if (_currentDoingWork && currentWorkListenId_) _currentDoingWork->OnCompleted.Remove(currentWorkListenId_);
    currentWorkListenId_ = 0;
    _currentDoingWork.reset();
    _sumProcedurePoint = 0;
    _completedProcedurePoint = 0;
    _works.clear();
}

}  // namespace Pellam::Procedure
