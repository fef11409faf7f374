/*
 * Drives ProcedureWorkerStation through whole runs and checks the order in which procedures start,
 * the weighted progress and the completion event. Serial procedures form stages that run one after
 * another, while parallel ones share a stage. The fixture's procedures log their name in started
 * when they begin, and finish either at once or when a test calls Completed(), which is what moves
 * the station on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ProcedureWorkerStation.h"
#include "engine/log/Log.h"

using namespace Pellam::Procedure;

namespace {

// A station with procedures that record their start and complete when told.
class Procedures : public ::testing::Test {
protected:
    // The point is the weight of the procedure in the progress. The lambda keeps a raw pointer
    // because the procedure owns Work: a shared_ptr captured there would form a cycle and never be
    // released. With completeAtOnce the procedure finishes inside its own Work call.
    std::shared_ptr<Procedure> Make(const std::string& name, int point, bool completeAtOnce = false) {
        auto p = std::make_shared<Procedure>(point);
        Procedure* raw = p.get();
        p->Work = [this, name, raw, completeAtOnce] {
            started.push_back(name);
            if (completeAtOnce) raw->Completed();
        };
        return p;
    }
    void SetUp() override {
        sub_ = station.OnWorkerCompleted.Add([this] { ++completions; });
    }
    ProcedureWorkerStation station;
    std::vector<std::string> started;
    int completions = 0;
    // Kept as a member so that the subscription lasts for the whole test. Being declared last, it
    // is destroyed before the station and the counter it refers to.
    engine::Subscription sub_;
};

TEST_F(Procedures, SerialStagesReportTheirWeightedShare) {
    auto a = Make("A", 1), b = Make("B", 3);
    station.Add(a, AddProcedureType::Serial);
    station.Add(b, AddProcedureType::Serial);
    station.StartWork();
    EXPECT_TRUE(station.IsWorking());
    EXPECT_EQ(started, (std::vector<std::string>{"A"}));
    a->Completed();
    // A carries 1 of the total weight 1 + 3, which gives 0.25.
    EXPECT_FLOAT_EQ(station.CompletionPercentage(), 0.25f);
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(completions, 0);
    b->Completed();
    EXPECT_FLOAT_EQ(station.CompletionPercentage(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(station.IsWorking());
}

TEST_F(Procedures, ParallelJoinsTheFirstWaitingStage) {
    auto a = Make("A", 1), b = Make("B", 1), c = Make("C", 2);
    station.Add(a, AddProcedureType::Serial);
    station.Add(b, AddProcedureType::Serial);
    // C joins A's stage although B was added just before it, so the stages are {A, C} and then
    // {B}.
    station.Add(c, AddProcedureType::Parallel);
    station.StartWork();
    EXPECT_EQ(started, (std::vector<std::string>{"A", "C"}));
    a->Completed();
    EXPECT_EQ(started.size(), 2u);  // B waits for C
    c->Completed();
    // A and C hold 1 + 2 of the total 4. B has started but adds nothing until it completes.
    EXPECT_FLOAT_EQ(station.CompletionPercentage(), 0.75f);
    EXPECT_EQ(started, (std::vector<std::string>{"A", "C", "B"}));
    b->Completed();
    EXPECT_EQ(completions, 1);
}

TEST_F(Procedures, ParallelFirstCreatesTheFirstStage) {
    auto c = Make("C", 1);
    station.Add(c, AddProcedureType::Parallel);
    station.StartWork();
    EXPECT_EQ(started, (std::vector<std::string>{"C"}));
    c->Completed();
    EXPECT_EQ(completions, 1);
}

TEST_F(Procedures, WorkThatCompletesAtOnceStillLetsTheNextOneStart) {
    // A finishes while its stage is still being started. The station must neither skip B nor treat
    // the stage as done at that moment.
    station.Add(Make("A", 1, true), AddProcedureType::Parallel);
    auto b = Make("B", 1);
    station.Add(b, AddProcedureType::Parallel);
    station.StartWork();
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B"}));
    EXPECT_FLOAT_EQ(station.CompletionPercentage(), 0.5f);
    b->Completed();
    EXPECT_EQ(completions, 1);
}

TEST_F(Procedures, AllAtOnceRunCompletesInsideStartWork) {
    station.Add(Make("A", 2, true), AddProcedureType::Serial);
    station.Add(Make("B", 2, true), AddProcedureType::Serial);
    station.StartWork();
    // Both stages end before StartWork() returns, yet the event fires once for the run, not once
    // per stage.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(station.IsWorking());
    EXPECT_FLOAT_EQ(station.CompletionPercentage(), 1.0f);
}

TEST_F(Procedures, AStationStartedWithNoWorkCompletesAtOnce) {
    station.StartWork();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(station.IsWorking());
}

TEST_F(Procedures, AProcedureWithoutWorkCompletesWhenStarted) {
    // Work is left unset, so nothing here could call Completed(); starting it has to complete it.
    auto p = std::make_shared<Procedure>(1);
    station.Add(p, AddProcedureType::Serial);
    station.StartWork();
    EXPECT_TRUE(p->IsCompleted);
    EXPECT_EQ(completions, 1);
}

TEST_F(Procedures, AddingWhileWorkingIsRefused) {
    auto a = Make("A", 1);
    station.Add(a, AddProcedureType::Serial);
    station.StartWork();
    try {
        station.Add(Make("B", 1), AddProcedureType::Serial);
        // Reached only when Add() did not throw.
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Working cannot add procedure");
    }
    // The refused Add() leaves the run as it was: A alone finishes it and B is never started.
    a->Completed();
    EXPECT_EQ(started, (std::vector<std::string>{"A"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Procedures, AFinishedProcedureIsNotStartedAgain) {
    // The error is provoked on purpose, so the console is silenced meanwhile. The listener refers
    // to the local vector and must be removed before that goes out of scope.
    engine::Log::SetConsoleEnabled(false);
    std::vector<std::string> errors;
    const int id = engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
    });
    auto a = Make("A", 1, true);
    a->StartWork();
    a->StartWork();
    engine::Log::RemoveListener(id);
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(errors, (std::vector<std::string>{"Start a finished work."}));
}

TEST_F(Procedures, TheStationIsReusableAfterARun) {
    auto a = Make("A", 1, true);
    station.Add(a, AddProcedureType::Serial);
    station.StartWork();
    auto b = Make("B", 4);
    // Adding is allowed again here because A completed inside StartWork(), which ended the first
    // run.
    station.Add(b, AddProcedureType::Serial);
    station.StartWork();
    EXPECT_FLOAT_EQ(station.CompletionPercentage(), 1.0f);  // kept until the next completion
    b->Completed();
    EXPECT_FLOAT_EQ(station.CompletionPercentage(), 1.0f);
    // One event per run, both received through the single subscription made in SetUp().
    EXPECT_EQ(completions, 2);
}

}  // namespace
