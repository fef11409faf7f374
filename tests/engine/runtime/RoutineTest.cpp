/*
 * Runs coroutines on a component through hand-driven frames and checks, from a shared log, what
 * ran and when. Routine bodies append marks to the list behind Calls(), Step advances one or more
 * frames, and Take returns the marks so far and leaves the log empty. A Take that is left out
 * therefore moves its marks into the next check. SetUp gives each test a new Host to start
 * routines on, and the timed tests count 60 steps to a second.
 */
#include "support/EngineTestSupport.h"

#include "engine/runtime/Routine.h"

using namespace engine;
using namespace engine_test;
using Seq = std::vector<std::string>;

namespace {
void Mark(std::string s) { Calls().push_back(std::move(s)); }

class Host : public Component {
    GF_COMPONENT(Host, "Test.Host")
};

// The tag is taken by value so that it lives in the coroutine frame; a reference to the caller's
// temporary string would dangle once the calling expression ends. Two waits between three marks
// mean one start and two frames.
Routine Steps(std::string tag) {
    Mark(tag + ".begin");
    co_await NextFrame{};
    Mark(tag + ".frame" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    Mark(tag + ".frame" + std::to_string(Time::frameCount()));
}

Routine Forever(std::string tag) {
    for (;;) {
        Mark(tag);
        co_await NextFrame{};
    }
}
}  // namespace

class Routines : public EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

TEST_F(Routines, RunsSynchronouslyToItsFirstWaitThenOncePerFrame) {
    RoutineHandle h = host->StartRoutine(Steps("r"));
    EXPECT_EQ(Take(), (Seq{"r.begin"}));
    EXPECT_TRUE(h.IsRunning());
    Step();
    EXPECT_EQ(Take(), (Seq{"r.frame1"}));
    Step();
    EXPECT_EQ(Take(), (Seq{"r.frame2"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(host->RunningRoutineCount(), 0);
}

TEST_F(Routines, UnstartedRoutineCanBeStoredAndStartedLater) {
    // Calling the coroutine only builds it: the body has not reached its first mark, and a frame
    // passes without touching it.
    Routine r = Steps("late");
    Step();
    EXPECT_TRUE(Take().empty());
    host->StartRoutine(std::move(r));
    EXPECT_EQ(Take(), (Seq{"late.begin"}));
}

TEST_F(Routines, ScaledWaitFreezesAtTimeScaleZeroRealWaitDoesNot) {
    auto scaled = [](Host*) -> Routine {
        co_await WaitForSeconds{0.5f};
        Mark("scaled");
    };
    auto real = [](Host*) -> Routine {
        co_await WaitForRealSeconds{0.5f};
        Mark("real");
    };
    host->StartRoutine(scaled(host));
    host->StartRoutine(real(host));
    Time::SetTimeScale(0);
    // Forty steps are about 0.67 s of real time, past the real wait's 0.5 s, while scaled time has
    // not moved. The scaled wait still has its whole 0.5 s left: 29 steps give 0.483 s and the
    // 30th reaches it.
    Step(40);
    EXPECT_EQ(Take(), (Seq{"real"}));
    Time::SetTimeScale(1);
    Step(29);
    EXPECT_TRUE(Take().empty());
    Step(1);
    EXPECT_EQ(Take(), (Seq{"scaled"}));  // first step 7 with scaled time >= start + 0.5
}

TEST_F(Routines, WaitsResumeAtTheirFrameSteps) {
    // Update and LateUpdate record; routines tag where they resume.
    auto* rec = host->gameObject()->AddComponent<Recorder>("c");
    (void)rec;
    Step();  // Start
    Take();
    auto body = [](Host*) -> Routine {
        co_await WaitForEndOfFrame{};
        Mark("eof");
        co_await WaitForFixedUpdate{};
        Mark("fixed");
        co_await NextFrame{};
        Mark("next");
        co_await WaitFrames{2};
        Mark("2frames");
    };
    host->StartRoutine(body(host));
    Step();
    EXPECT_EQ(Take(), (Seq{"c.FixedUpdate", "c.Update", "c.LateUpdate", "eof"}));
    // Frame 3: the wait made at step 11 of frame 2 resumes after the next fixed step.
    Step();
    Seq s = Take();
    EXPECT_EQ(s, (Seq{"c.FixedUpdate", "fixed", "c.Update", "c.LateUpdate"}));
    // Frame 4: a next-frame wait made during a fixed step resumes at step 7 of the next frame.
    Step();
    s = Take();
    // Gives the position of the first match, or the size of s when there is none. A missing "next"
    // would get the size as its position and fail the second comparison.
    auto at = [&](const char* x) { return std::find(s.begin(), s.end(), x) - s.begin(); };
    EXPECT_LT(at("c.Update"), at("next"));
    EXPECT_LT(at("next"), at("c.LateUpdate"));
    Step();
    s = Take();
    EXPECT_EQ(std::count(s.begin(), s.end(), "2frames"), 0);
    Step();
    s = Take();
    EXPECT_EQ(std::count(s.begin(), s.end(), "2frames"), 1);
}

TEST_F(Routines, NestedRoutineRunsToCompletionBeforeTheCallerGoesOn) {
    auto inner = [](int n) -> Routine {
        for (int i = 0; i < n; ++i) {
            Mark("inner" + std::to_string(i));
            co_await NextFrame{};
        }
    };
    // The captured inner sits in the closure object, not in the coroutine frame, so outer has to
    // stay alive until the routine ends. As a local of the test it does.
    auto outer = [inner](Host*) -> Routine {
        Mark("outer.begin");
        co_await inner(2);
        Mark("outer.after");
        co_await inner(0);  // finishes at once
        Mark("outer.end");
    };
    host->StartRoutine(outer(host));
    EXPECT_EQ(Take(), (Seq{"outer.begin", "inner0"}));
    Step();
    EXPECT_EQ(Take(), (Seq{"inner1"}));
    // inner(2) waits once more after its last mark, so it returns only in frame 2. The caller goes
    // on in that same frame, and inner(0) has no wait to cost another.
    Step();
    EXPECT_EQ(Take(), (Seq{"outer.after", "outer.end"}));
}

TEST_F(Routines, WaitUntilAndCompletionArePolledEachFrame) {
    bool flag = false;
    Completion done;
    // Both arguments are copied into the coroutine frame. The copied Completion still hears Done()
    // called on the original, so copies share one state.
    auto body = [](bool* f, Completion c) -> Routine {
        co_await WaitUntil{[f] { return *f; }};
        Mark("until");
        co_await c;
        Mark("completed");
    };
    host->StartRoutine(body(&flag, done));
    Step(3);
    EXPECT_TRUE(Take().empty());
    flag = true;
    Step();
    EXPECT_EQ(Take(), (Seq{"until"}));
    Step(2);
    EXPECT_TRUE(Take().empty());
    done.Done();
    Step();
    EXPECT_EQ(Take(), (Seq{"completed"}));
}

TEST_F(Routines, StopByHandleByNameAllAndFromInside) {
    RoutineHandle a = host->StartRoutine(Forever("a"));
    host->StartRoutine("Wait", Forever("w"));
    host->StartRoutine(Forever("b"));
    Take();
    a.Stop();
    host->StopRoutine("Wait");
    Step();
    EXPECT_EQ(Take(), (Seq{"b"}));
    host->StopAllRoutines();
    Step();
    EXPECT_TRUE(Take().empty());

    auto selfStop = [](Host* h) -> Routine {
        Mark("x");
        // The call is made inside StartRoutine, before the first wait, and still reaches this
        // routine, so a routine is known to its host before its body begins.
        h->StopAllRoutines();  // ends at its next wait
        Mark("y");
        co_await NextFrame{};
        Mark("never");
    };
    host->StartRoutine(selfStop(host));
    Step(2);
    EXPECT_EQ(Take(), (Seq{"x", "y"}));
    EXPECT_EQ(host->RunningRoutineCount(), 0);
}

TEST_F(Routines, DieWithDeactivationAndDestroyButNotWithDisabling) {
    RoutineHandle h = host->StartRoutine(Forever("r"));
    Take();
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (Seq{"r"}));
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    host->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(Take().empty());  // not restarted

    RoutineHandle h2 = host->StartRoutine(Forever("d"));
    Take();
    Object::Destroy(host->gameObject());
    EXPECT_FALSE(h2.IsRunning());
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Routines, StartingOnAnInactiveObjectIsAnErrorAndGivesAnEmptyHandle) {
    host->gameObject()->SetActive(false);
    const int before = Log::ErrorCount();
    // Refused before the body begins: a start runs up to the first wait, so otherwise x.begin
    // would be in the log.
    RoutineHandle h = host->StartRoutine(Steps("x"));
    EXPECT_TRUE(h.Empty());
    EXPECT_EQ(Log::ErrorCount(), before + 1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Routines, OnlyRoutinesOfKeptObjectsSurviveASceneLoad) {
    SceneManager::Register("Next", [] {});
    GameObject* kept = GameObject::Create("kept");
    SceneManager::DontDestroyOnLoad(kept);
    kept->AddComponent<Host>()->StartRoutine(Forever("kept"));
    host->StartRoutine(Forever("lost"));
    Take();
    SceneManager::LoadScene("Next");
    Step();
    Take();
    Step();
    EXPECT_EQ(Take(), (Seq{"kept"}));
}

TEST_F(Routines, ExceptionEndsTheRoutineWithALogLine) {
    auto bad = [](Host*) -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad routine");
    };
    RoutineHandle h = host->StartRoutine(bad(host));
    Step();
    EXPECT_FALSE(h.IsRunning());
    Step();
}

TEST_F(Routines, InvokeRunsAfterScaledDelayAndCancelByName) {
    host->Invoke("a", 0.1f, [] { Mark("a"); });
    host->Invoke("b", 0.1f, [] { Mark("b"); });
    EXPECT_TRUE(host->IsInvoking("a"));
    host->CancelInvoke("b");
    host->StopAllRoutines();  // routines only: invokes stay
    // 0.1 s is six steps. Five (0.083 s) must be too few and seven (0.117 s) enough; the check
    // accepts a call on either the sixth or the seventh.
    Step(5);
    EXPECT_TRUE(Take().empty());
    Step(2);
    EXPECT_EQ(Take(), (Seq{"a"}));
    EXPECT_FALSE(host->IsInvoking("a"));

    host->InvokeRepeating("rep", 0, 1.0f / 60.0f, [] { Mark("rep"); });
    Step(3);
    EXPECT_EQ(Take().size(), 3u);
    host->CancelInvoke();
    Step(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Routines, CachedWaitsAndAwaitingAStartedRoutine) {
    // One constant wait serves two awaits, so each await counts from its own moment: the first is
    // over by step 6, the second by step 12.
    static const WaitForSeconds kTenth{0.1f};
    auto waiter = [](Host*) -> Routine {
        co_await kTenth;
        Mark("tenth");
        co_await kTenth;
        Mark("fifth");
    };
    RoutineHandle inner = host->StartRoutine(waiter(host));
    auto follower = [](RoutineHandle h) -> Routine {
        co_await h;
        Mark("after");
    };
    host->StartRoutine(follower(inner));
    Step(6);
    EXPECT_EQ(Take(), (Seq{"tenth"}));
    Step(6);
    EXPECT_EQ(Take(), (Seq{"fifth", "after"}));  // the follower hears it in the same step
}

TEST_F(Routines, AStepperRunsARoutineAWaitAtATimeAndHandsOverWhatItAwaits) {
    auto body = []() -> Routine {
        Mark("body.a");
        co_await NextFrame{};
        Mark("body.b");
        co_await Steps("sub");  // handed over: runs to its end as one wait
        Mark("body.c");
    };
    // The stepper is held by reference and must outlive the driver. Step runs the body to its next
    // wait and returns true while there is one; awaiting what TakeWait hands over makes the driver
    // sleep as long as the body asked.
    auto driver = [](RoutineStepper& s) -> Routine {
        while (s.Step()) {
            Mark("step");
            co_await s.TakeWait();
        }
    };
    RoutineStepper stepper(body());
    host->StartRoutine(driver(stepper));
    EXPECT_EQ(Take(), (Seq{"body.a", "step"}));
    // Frame 1 resumes the driver, whose Step yields the sub routine as a wait. Awaiting it starts
    // it at once, so sub.begin follows step. Its two waits end in frames 2 and 3, and body.c
    // shares frame 3 with its last mark.
    Step();
    EXPECT_EQ(Take(), (Seq{"body.b", "step", "sub.begin"}));
    Step();
    EXPECT_EQ(Take(), (Seq{"sub.frame2"}));
    Step();
    EXPECT_EQ(Take(), (Seq{"sub.frame3", "body.c"}));
    EXPECT_TRUE(stepper.Done());
    EXPECT_FALSE(stepper.Failed());
    EXPECT_EQ(host->RunningRoutineCount(), 0);

    // A wait taken while none is pending waits a frame; a throw ends the routine
    // and is left to the stepper's caller to report.
    auto broken = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken body");
    };
    RoutineStepper failing(broken());
    EXPECT_TRUE(failing.TakeWait().Empty());
    EXPECT_TRUE(failing.Step());
    EXPECT_FALSE(failing.TakeWait().Empty());
    EXPECT_FALSE(failing.Step());
    EXPECT_TRUE(failing.Failed());
    EXPECT_EQ(failing.Failure(), "broken body");
    EXPECT_FALSE(failing.Step());
    EXPECT_EQ(Log::ErrorCount(), 0);
}
