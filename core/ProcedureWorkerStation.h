#pragma once
// Runs stages of procedures one after the other and reports the weighted share
// of finished work. Serial additions make a stage of their own at the back of the
// queue; parallel additions join the first stage still waiting.
//
//     auto load = std::make_shared<Procedure>(3);
//     load->Work = [load] { ...; load->Completed(); };
//     station.Add(load, AddProcedureType::Serial);
//     station.OnWorkerCompleted.Add(...);
//     station.StartWork();
#include <deque>
#include <memory>

#include "core/Procedure.h"

namespace Pellam::Procedure {

enum class AddProcedureType { Parallel = 0, Serial = 1 };

class ProcedureWorkerStation {
public:
    ProcedureWorkerStation() { OnWorkerCompleted.Listen([] {}); }
    ~ProcedureWorkerStation();
    ProcedureWorkerStation(const ProcedureWorkerStation&) = delete;
    ProcedureWorkerStation& operator=(const ProcedureWorkerStation&) = delete;

    bool IsWorking() const { return isWorking_; }
    // Finished weight over added weight, 0 .. 1; keeps its last value after a run.
    float CompletionPercentage() const { return completionPercentage_; }
    engine::Event<> OnWorkerCompleted;

    // Throws std::logic_error("Working cannot add procedure") while working.
    void Add(std::shared_ptr<Procedure> procedure, AddProcedureType type);
    // Starts the first stage. With nothing added the run completes at once.
    void StartWork();
    // Forgets every stage and both weight sums.
    void Reset();

    void ProcedureCompleted(Procedure* procedure);
    void ChangeNextWork();

private:
    void RunCurrent();

    std::deque<std::shared_ptr<ProcedureWork>> _works;
    std::shared_ptr<ProcedureWork> _currentDoingWork;
    int currentWorkListenId_ = 0;
    int _sumProcedurePoint = 0;
    int _completedProcedurePoint = 0;
    float completionPercentage_ = 0.0f;
    bool isWorking_ = false;
    // Procedures this station listens to, with the listener id.
    std::vector<std::pair<std::weak_ptr<Procedure>, int>> listening_;
};

}  // namespace Pellam::Procedure
