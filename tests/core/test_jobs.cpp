/*
 * Steps a live scene frame by frame and checks when job bodies advance, when OnComplete is raised
 * and which jobs JobManager lists. The routines at the top append a number to a log at each step,
 * so the log shows exactly how far a body got. Completions keeps the killed flag of each
 * OnComplete call: an empty vector means no completion yet, a single false a normal end. The
 * fixture puts a JobManager with an empty list into the scene before each test. Bodies and
 * listeners refer to the logs and Completions without owning them, so tests declare these before
 * the jobs that use them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "CoreTestSupport.h"
#include "core/Job.h"
#include "core/JobManager.h"
#include "core/JobUtils.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

using core_test::SceneTest;

namespace {

// Records one entry per step, waiting a frame between steps.
engine::Routine Counter(std::vector<int>& log, int steps) {
    // The wait comes after the entry, so the routine needs one more resumption than it has steps:
    // with steps = 2 it logs 0, then 1, and ends at the third.
    for (int i = 0; i < steps; ++i) {
        log.push_back(i);
        co_await engine::NextFrame{};
    }
}

// The entry 1 is written only if the body is resumed after the wait, so a log of just 0 proves
// that a killed job was not stepped again.
engine::Routine LongWait(std::vector<int>& log, float seconds) {
    log.push_back(0);
    co_await engine::WaitForSeconds{seconds};
    log.push_back(1);
}

engine::Routine Inner(std::vector<int>& log) {
    // The values 10 and 11 stand apart from the 1, 2 and 3 of Outer, so a shared log shows the
    // order in which the two ran.
    log.push_back(10);
    co_await engine::NextFrame{};
    log.push_back(11);
}

// Awaits two routines; each is handed to the frame loop and runs to its end.
engine::Routine Outer(std::vector<int>& log) {
    log.push_back(1);
    co_await Inner(log);
    log.push_back(2);
    co_await Yielders::WaitForRealSeconds(0.1f);
    log.push_back(3);
}

engine::Routine Throws(std::vector<int>& log) {
    log.push_back(0);
    co_await engine::NextFrame{};
    // Thrown at the second resumption, so the exception leaves the body while frames are being
    // stepped and not inside the call that made the job.
    throw std::runtime_error("broken body");
}

// Collects every OnComplete of a job.
struct Completions {
    // One entry for each call, true for a killed job. A completion raised twice would show as a
    // second entry, which is why tests compare the whole vector.
    std::vector<bool> seen;
    // The listener captures this, so the object must stay at its address and outlive the last
    // OnComplete of the job.
    void Watch(Job& job) {
        job.OnComplete.Listen([this](bool killed) { seen.push_back(killed); });
    }
};

class Jobs : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        runner_ = engine::GameObject::Create("Runner")->AddComponent<JobManager>();
        runner_->StopAll();  // an empty owner list for every test
    }
    JobManager* runner_ = nullptr;
};

}  // namespace

TEST_F(Jobs, MakeWaitsAFrameMakeImmediatelyStepsAtOnce) {
    std::vector<int> later, now;
    // Both bodies are the same and differ only in their start. Make leaves the first step to the
    // next frame, while MakeImmediately runs up to the first co_await inside the call, so it stays
    // one entry ahead.
    auto a = Job::Make(Counter(later, 3));
    auto b = Job::MakeImmediately(Counter(now, 3));
    EXPECT_TRUE(later.empty());
    EXPECT_EQ(now, std::vector<int>{0});
    EXPECT_TRUE(a->Running());
    Step();
    EXPECT_EQ(later, std::vector<int>{0});
    EXPECT_EQ(now, (std::vector<int>{0, 1}));
    EXPECT_EQ(JobManager::Instance(), runner_);  // the scene's runner, no temporary one
}

TEST_F(Jobs, CompletionTellsWhetherTheJobWasKilled) {
    std::vector<int> ends, killed;
    Completions endsDone, killedDone;
    auto a = Job::Make(Counter(ends, 2));
    auto b = Job::Make(Counter(killed, 5));
    endsDone.Watch(*a);
    killedDone.Watch(*b);
    // Two frames log 0 and 1 in both jobs. The first has no steps left but still sits in its last
    // frame wait, so it completes normally within the five frames below.
    Step(2);
    b->Kill();
    // Running() turns false in the Kill call itself, before any further frame.
    EXPECT_FALSE(b->Running());
    Step(5);
    EXPECT_EQ(ends, (std::vector<int>{0, 1}));
    EXPECT_EQ(endsDone.seen, std::vector<bool>{false});
    EXPECT_FALSE(a->Running());
    EXPECT_EQ(killed, (std::vector<int>{0, 1}));  // never stepped after the kill
    EXPECT_EQ(killedDone.seen, std::vector<bool>{true});
}

TEST_F(Jobs, PausedJobHoldsItsBodyWhereItWas) {
    std::vector<int> log;
    auto job = Job::Make(Counter(log, 4));
    Step(2);
    job->Pause();
    // Thirty frames are far more than the two remaining steps need, so only the pause can explain
    // the unchanged log. A paused job still counts as running.
    Step(30);
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    EXPECT_TRUE(job->Running());
    job->Unpause();
    Step(3);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Jobs, KillWhilePausedOrBeforeTheFirstStepEndsAtTheNextResumption) {
    std::vector<int> paused, fresh;
    Completions pausedDone, freshDone;
    auto p = Job::Make(Counter(paused, 5));
    pausedDone.Watch(*p);
    Step();
    p->Pause();
    p->Kill();
    // Kill lifts the pause at once, but OnComplete waits for the next frame, so the lists are
    // still empty before Step() and hold one true after it.
    EXPECT_FALSE(p->Paused());
    auto f = Job::Make(Counter(fresh, 5));
    freshDone.Watch(*f);
    f->Kill();
    EXPECT_TRUE(pausedDone.seen.empty());
    Step();
    EXPECT_EQ(paused, std::vector<int>{0});
    // This job was killed before its first step, so the body never wrote anything, yet its
    // completion is still reported.
    EXPECT_TRUE(fresh.empty());
    EXPECT_EQ(pausedDone.seen, std::vector<bool>{true});
    EXPECT_EQ(freshDone.seen, std::vector<bool>{true});
}

TEST_F(Jobs, KillDuringALongWaitFinishesWhenThatWaitIsOver) {
    std::vector<int> log;
    Completions done;
    auto job = Job::Make(LongWait(log, 1.0f));
    done.Watch(*job);
    // The body enters its one-second wait early in these frames. Another 0.8 s still falls short
    // of the end, and the further 0.3 s passes it.
    Step(6);
    job->Kill();
    StepSeconds(0.8);
    EXPECT_TRUE(done.seen.empty());  // still inside the handed-over wait
    StepSeconds(0.3);
    EXPECT_EQ(done.seen, std::vector<bool>{true});
    EXPECT_EQ(log, std::vector<int>{0});
}

TEST_F(Jobs, KillWhileTheBodyAwaitsARoutineFinishesWhenThatRoutineEnds) {
    std::vector<int> log;
    Completions done;
    // Runs Outer into the wait of Inner within the call, so 1 and 10 are already logged when Pause
    // and Kill arrive.
    auto job = Job::MakeImmediately(Outer(log));
    done.Watch(*job);
    job->Pause();
    job->Kill();  // inside Inner, which is handed over as one wait
    EXPECT_TRUE(done.seen.empty());
    Step();
    EXPECT_EQ(log, (std::vector<int>{1, 10, 11}));  // Inner ran to its end, Outer is not stepped again
    EXPECT_EQ(done.seen, std::vector<bool>{true});
}

TEST_F(Jobs, DelayedKillCountsRealTime) {
    std::vector<int> log;
    Completions done;
    auto job = Job::Make(Counter(log, 1000));
    done.Watch(*job);
    // At scale zero no scaled time passes, so only a countdown in real time can end the job. The
    // delay of 0.5 s is bracketed by checks at 0.4 s and 0.6 s.
    engine::Time::SetTimeScale(0.0f);  // real time runs on
    job->Kill(0.5f);
    StepSeconds(0.4);
    EXPECT_TRUE(job->Running());
    EXPECT_TRUE(done.seen.empty());
    StepSeconds(0.2);
    EXPECT_FALSE(job->Running());
    EXPECT_EQ(done.seen, std::vector<bool>{true});
    // The number of steps depends on the frame length, so it is read after the kill and not
    // written as a constant; five more frames must not change it.
    const size_t steps = log.size();
    Step(5);
    EXPECT_EQ(log.size(), steps);

    // A delayed kill of a job that is gone by then does nothing.
    std::weak_ptr<Job> weak;
    {
        auto shortJob = Job::Make(Counter(log, 1));
        shortJob->Kill(0.2f);
        // A weak pointer does not keep the job alive, so expired() shows that once the 0.2 s are
        // over nothing holds on to the finished job.
        weak = shortJob;
    }
    StepSeconds(0.5);
    EXPECT_TRUE(weak.expired());
}

TEST_F(Jobs, StopKillsExactlyTheJobsOfOneOwner) {
    engine::GameObject* ownerA = engine::GameObject::Create("OwnerA");
    engine::GameObject* ownerB = engine::GameObject::Create("OwnerB");
    std::vector<int> a1, a2, b, none;
    Completions a1Done, a2Done, bDone, noneDone;
    // Two jobs share one owner, one has another and one has none, so a Stop that reaches too far
    // or not far enough shows in one of the four lists.
    auto ja1 = Job::Make(Counter(a1, 100), ownerA);
    auto ja2 = Job::Make(Counter(a2, 100), ownerA);
    auto jb = Job::Make(Counter(b, 100), ownerB);
    auto jn = Job::Make(Counter(none, 100));
    a1Done.Watch(*ja1);
    a2Done.Watch(*ja2);
    bDone.Watch(*jb);
    noneDone.Watch(*jn);
    EXPECT_EQ(JobManager::Jobs().size(), 3u);  // jobs without an owner are not listed
    Step(3);
    JobManager::Stop(ownerA);
    // The kill is reported at the next resumption, so a frame must pass before the completions are
    // checked.
    Step();
    EXPECT_EQ(a1Done.seen, std::vector<bool>{true});
    EXPECT_EQ(a2Done.seen, std::vector<bool>{true});
    EXPECT_TRUE(bDone.seen.empty());
    EXPECT_TRUE(noneDone.seen.empty());
    // An assertion that ends the test, because front() on an empty list would be undefined.
    ASSERT_EQ(JobManager::Jobs().size(), 1u);
    EXPECT_EQ(JobManager::Jobs().front(), jb);
    EXPECT_TRUE(jb->Running() && jn->Running());

    // An owner that is gone is matched by nothing; its job runs on.
    engine::Object::Destroy(ownerB);
    Step();
    JobManager::Stop(ownerB);
    // Null must not match the remaining job either, although its owner no longer exists.
    JobManager::Stop(nullptr);
    Step();
    EXPECT_TRUE(jb->Running());
    EXPECT_TRUE(bDone.seen.empty());
}

TEST_F(Jobs, StopAllRaisesNothingAndEmptiesTheList) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    std::vector<int> a, b;
    Completions done;
    auto ja = Job::Make(Counter(a, 100), owner);
    auto jb = Job::Make(Counter(b, 100));
    done.Watch(*ja);
    done.Watch(*jb);
    Step(2);
    // Unlike Stop, this drops the bodies without a last resumption. No OnComplete follows and
    // Running() stays true, so neither can be used to detect a StopAll; only the logs, fixed at
    // two entries, show it.
    runner_->StopAll();
    Step(5);
    EXPECT_TRUE(done.seen.empty());
    EXPECT_TRUE(JobManager::Jobs().empty());
    EXPECT_TRUE(ja->Running() && jb->Running());
    EXPECT_EQ(a.size(), 2u);
}

TEST_F(Jobs, RoutinesABodyAwaitsRunInOrderAsOneWaitEach) {
    std::vector<int> log;
    Completions done;
    auto job = Job::MakeImmediately(Outer(log));
    done.Watch(*job);
    EXPECT_EQ(log, (std::vector<int>{1, 10}));
    // In this one frame Inner logs 11 and ends, and Outer goes on at once with 2 and enters its
    // wait of 0.1 s.
    Step();
    EXPECT_EQ(log, (std::vector<int>{1, 10, 11, 2}));
    job->Pause();  // a pause holds the outer body once the routine it awaits has ended
    // Five times the 0.1 s wait, so the missing 3 is due to the pause and not to the wait.
    StepSeconds(0.5);
    EXPECT_EQ(log, (std::vector<int>{1, 10, 11, 2}));
    job->Unpause();
    Step(2);
    EXPECT_EQ(log, (std::vector<int>{1, 10, 11, 2, 3}));
    EXPECT_EQ(done.seen, std::vector<bool>{false});
}

TEST_F(Jobs, ABodyThatThrowsEndsItsJobWithAnError) {
    std::vector<int> log;
    Completions done;
    auto job = Job::Make(Throws(log));
    done.Watch(*job);
    Step(3);
    EXPECT_FALSE(job->Running());
    // The flag is false because nobody killed the job: a listener cannot tell a body that threw
    // from one that ended normally, and only the logged error shows the difference.
    EXPECT_EQ(done.seen, std::vector<bool>{false});
    EXPECT_FALSE(errors_.empty());
}

TEST_F(Jobs, UnstartedJobWaitsForStartAsRoutine) {
    std::vector<int> log;
    // With these arguments the job does not start by itself: three frames leave the log empty and
    // Running() false.
    auto job = Job::Make(Counter(log, 2), false, true);
    Step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(job->Running());
    bool after = false;
    struct Host : engine::Component {
        GF_COMPONENT(Host, "Test.JobHost")
    };
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    // The job is passed by value so that the coroutine holds its own share of it while waiting.
    // The lambda captures nothing, since captures live in the lambda object and not in the
    // coroutine.
    auto caller = [](std::shared_ptr<Job> j, bool& flag) -> engine::Routine {
        co_await j->StartAsRoutine();
        flag = true;
    };
    host->StartRoutine(caller(job, after));
    EXPECT_EQ(log, std::vector<int>{0});  // started immediately inside the call
    Step();
    // The second entry is logged by now, but Counter still has its last frame wait to finish, so
    // the caller is not resumed yet.
    EXPECT_FALSE(after);
    Step(2);
    EXPECT_TRUE(after);
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
}

TEST_F(Jobs, DelayWaitsAFrameThenScaledTime) {
    int runs = 0;
    engine::Time::SetTimeScale(0.0f);
    JobUtils::Delay(1.5f, [&] { ++runs; });
    // Five seconds at scale zero add nothing to the delay. At scale one, 1.4 s is still short of
    // 1.5 s and 1.6 s is past it; the last two seconds show that the callback does not repeat.
    StepSeconds(5.0);
    EXPECT_EQ(runs, 0);  // no scaled time has passed
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(1.4);
    EXPECT_EQ(runs, 0);
    StepSeconds(0.2);
    EXPECT_EQ(runs, 1);
    StepSeconds(2.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(Jobs, DelayNextFrameRunsAtTheEndOfTheFollowingFrame) {
    struct Caller : engine::Component {
        GF_COMPONENT(Caller, "Test.JobCaller")
        std::optional<int64_t> calledIn, ranIn;
        // Starts at a value other than the expected EndOfFrame, so a match can only come from the
        // callback.
        engine::FrameStep ranAt = engine::FrameStep::Idle;

    protected:
        void Update() override {
            // Update runs every frame; without this guard each one would schedule another callback
            // and move calledIn.
            if (calledIn) return;
            calledIn = engine::Time::frameCount();
            JobUtils::DelayNextFrame([this] {
                ranIn = engine::Time::frameCount();
                ranAt = engine::Application::CurrentStep();
            });
        }
    };
    engine::Time::SetTimeScale(0.0f);  // whatever the time scale
    Caller* c = engine::GameObject::Create("Caller")->AddComponent<Caller>();
    Step(4);
    // Both optionals must hold a value before they are dereferenced below.
    ASSERT_TRUE(c->calledIn && c->ranIn);
    EXPECT_EQ(*c->ranIn, *c->calledIn + 1);
    EXPECT_EQ(c->ranAt, engine::FrameStep::EndOfFrame);
}

TEST_F(Jobs, YieldersShareWaits) {
    // Addresses are compared because Get hands out a shared object for each duration. Durations
    // are told apart exactly: 0.50001 gets its own entry and is not rounded to 0.5.
    EXPECT_EQ(&Yielders::Get(0.5f), &Yielders::Get(0.5f));
    EXPECT_NE(&Yielders::Get(0.5f), &Yielders::Get(0.50001f));
    EXPECT_EQ(Yielders::Get(0.5f).seconds, 0.5f);
    EXPECT_EQ(&Yielders::EndOfFrame(), &Yielders::EndOfFrame());
    EXPECT_EQ(&Yielders::FixedStep(), &Yielders::FixedStep());
    const size_t count = Yielders::CachedDurationCount();
    // NaN is not equal to itself, so a plain lookup would miss every time and add an entry per
    // call. Three calls may add one at most.
    for (int i = 0; i < 3; ++i) (void)Yielders::Get(std::numeric_limits<float>::quiet_NaN());
    EXPECT_LE(Yielders::CachedDurationCount(), count + 1);
}

TEST_F(Jobs, RealSecondsWaitEndsAtOnceForZeroAndRunsWhileTimeIsFrozen) {
    struct Host : engine::Component {
        GF_COMPONENT(Host, "Test.RealWaitHost")
    };
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    bool zeroDone = false, secondDone = false;
    auto wait = [](float s, bool& flag) -> engine::Routine {
        co_await Yielders::WaitForRealSeconds(s);
        flag = true;
    };
    // StartRoutine runs the body inside the call and a wait of zero does not suspend it, so the
    // flag is set before any frame is stepped.
    host->StartRoutine(wait(0.0f, zeroDone));
    EXPECT_TRUE(zeroDone);  // no frame waited
    engine::Time::SetTimeScale(0.0f);
    host->StartRoutine(wait(1.0f, secondDone));
    StepSeconds(0.9);
    EXPECT_FALSE(secondDone);
    StepSeconds(0.2);
    EXPECT_TRUE(secondDone);
}

TEST_F(Jobs, WithoutARunnerTheFirstUseMakesATemporaryOne) {
    // Destroyed at once, so that no runner is left when Make looks for one just below.
    engine::Object::DestroyImmediate(runner_->gameObject());
    std::vector<int> log;
    auto job = Job::Make(Counter(log, 2));
    EXPECT_TRUE(Warned("No instance of JobManager, a temporary one is created."));
    Step(3);
    // Both entries show that the temporary runner really steps jobs and is not just a placeholder.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_NE(engine::GameObject::Find("Temp Instance of JobManager"), nullptr);
}

TEST_F(Jobs, AfterQuitJobsDoNotStartAndStopDoesNothing) {
    engine::Application::Quit();
    ASSERT_TRUE(MonoSingleton<JobManager>::IsQuiting);
    std::vector<int> log;
    // Make still returns a job after quitting, so callers can query it; it is just neither running
    // nor listed.
    auto job = Job::Make(Counter(log, 2), runner_);
    EXPECT_FALSE(job->Running());
    EXPECT_TRUE(JobManager::Jobs().empty());
    JobManager::Stop(runner_);
    Step(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(Jobs, JobsDieSilentlyWithTheirRunnerAndLeaveTheList) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    std::vector<int> log;
    Completions done;
    auto job = Job::Make(Counter(log, 100), owner);
    done.Watch(*job);
    Step(2);
    // The bodies go with their runner: no completion is raised, and the log keeps the two entries
    // made before.
    engine::Object::Destroy(runner_->gameObject());
    Step(3);
    EXPECT_TRUE(done.seen.empty());
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(job->IsStepping());
    // The next listed job no longer finds the dead one beside it.
    std::vector<int> other;
    auto next = Job::Make(Counter(other, 1), owner);
    ASSERT_EQ(JobManager::Jobs().size(), 1u);
    EXPECT_EQ(JobManager::Jobs().front(), next);
}
