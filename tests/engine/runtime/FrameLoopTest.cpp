/*
 * Checks what one frame does and in which order: fixed steps, updates, hooks, posted tasks,
 * delays, pausing and quitting. Components and hooks append names to the shared Calls list, and
 * Take returns that list and empties it, so a bare Take discards what earlier frames recorded.
 * Step without a delta runs frames of 1/60 s, and a first Step usually gets start-up calls out of
 * the way before the part under test.
 */
#include "support/EngineTestSupport.h"

#include <atomic>
#include <thread>

#include "engine/runtime/MainThread.h"
#include "engine/runtime/Random.h"
#include "engine/scene/OwnedWork.h"

using namespace engine;
using namespace engine_test;
using Seq = std::vector<std::string>;

namespace {
class FixedCounter : public Component {
    GF_COMPONENT(FixedCounter, "Test.FixedCounter")
    int fixed = 0;
    int updates = 0;
    float lastDelta = -1;

protected:
    void FixedUpdate() override {
        ++fixed;
        // Inside a fixed step deltaTime must read as the fixed 0.02 s, whatever the length of the
        // frame around it.
        lastDelta = Time::deltaTime();
    }
    void Update() override { ++updates; }
};

class AppListener : public Component {
    GF_COMPONENT(AppListener, "Test.AppListener")
protected:
    void OnApplicationPause(bool p) override { Calls().push_back(p ? "pause(true)" : "pause(false)"); }
    void OnApplicationFocus(bool f) override { Calls().push_back(f ? "focus(true)" : "focus(false)"); }
    void OnApplicationQuit() override {
        // The text records whether the quitting flag was already set when the handler ran, which
        // code in a quit handler may rely on.
        Calls().push_back(Application::IsQuitting() ? "quit(quitting)" : "quit(not quitting)");
    }
};
}  // namespace

class FrameLoop : public EngineTest {};

// One row of the fixed-step table: frame length, number of frames, time scale, and the fixed steps
// they should give.
struct FixedCase {
    double dt;
    int frames;
    float timeScale;
    int expectedSteps;
};

TEST_F(FrameLoop, FixedStepAccumulatesScaledTimeCappedAtFivePerFrame) {
    const FixedCase cases[] = {
        {1.0 / 60.0, 60, 1.0f, 50},  // 1 s of frames: 50 steps of 0.02 s
        {0.1, 1, 1.0f, 5},           // 0.1 s = exactly 5
        {1.0, 3, 1.0f, 15},          // surplus dropped: 5 a frame
        {1.0 / 60.0, 60, 0.0f, 0},   // time scale 0: none
        {1.0 / 60.0, 60, 2.0f, 100},
    };
    for (const auto& c : cases) {
        // Calling the fixture's set-up and tear-down by hand gives each row a new engine, so time
        // left in the accumulator by one row cannot add a step to the next.
        SetUp();
        auto* fc = GameObject::Create("f")->AddComponent<FixedCounter>();
        Step(1);  // Start
        const int before = fc->fixed;
        Time::SetTimeScale(c.timeScale);
        Application::StepFrames(c.frames, c.dt);
        // The tolerance of 1 absorbs rounding and the 1/60 s left over from the warm-up frame,
        // which is too short for a step of its own.
        EXPECT_NEAR(fc->fixed - before, c.expectedSteps, 1) << "dt " << c.dt << " scale " << c.timeScale;
        if (c.expectedSteps > 0) {
            EXPECT_FLOAT_EQ(fc->lastDelta, 0.02f);
        }
        // The extra one is the warm-up frame, which also ran Update.
        EXPECT_EQ(fc->updates, c.frames + 1);  // Update runs even at time scale 0
        TearDown();
    }
}

TEST_F(FrameLoop, TimeScaleZeroFreezesScaledTimeOnly) {
    Step(6);
    Time::SetTimeScale(0);
    Step(6);
    // Six frames of 1/60 s are 0.1 s. Scaled time stops there, while the unscaled clocks go on to
    // 0.2 s.
    EXPECT_NEAR(Time::time(), 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2f, 1e-5);
    EXPECT_EQ(Time::frameCount(), 12);
    // A negative scale is clamped to 0 rather than running time backwards.
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(FrameLoop, HooksRunInFrameOrder) {
    GameObject::Create("o")->AddComponent<Recorder>("c");
    Step();
    Take();
    // The phases are listed out of frame order on purpose, so the result can come from the phase
    // alone and not from the order of registration.
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::EndOfFrame, "EndOfFrame"}, {FramePhase::Render, "Render"},   {FramePhase::Animators, "Animators"},
        {FramePhase::Tweens, "Tweens"},         {FramePhase::Pointer, "Pointer"}, {FramePhase::Physics, "Physics"},
        {FramePhase::PostQueue, "PostQueue"},   {FramePhase::Input, "Input"},
    };
    for (auto& [phase, name] : phases) FrameHooks::Add(phase, [n = std::string(name)] { Calls().push_back(n); });
    MainThread::Post([] { Calls().push_back("posted"); });
    // Added last but with order -1, it has to run before the other Input hook.
    FrameHooks::Add(FramePhase::Input, [] { Calls().push_back("Input-early"); }, -1);
    // Two frames make about 0.033 s, enough for one step of 0.02 s but not for two.
    Step();  // frame 2: one fixed step
    EXPECT_EQ(Take(), (Seq{"Input-early", "Input", "posted", "PostQueue", "c.FixedUpdate", "Physics", "Pointer",
                           "c.Update", "Tweens", "Animators", "c.LateUpdate", "Render", "EndOfFrame"}));
}

TEST_F(FrameLoop, PostedTasksRunAtStepTwoOfALaterFrameNeverInline) {
    MainThread::Post([] {
        Calls().push_back("first");
        // A task posted while the queue is being emptied waits for the next frame; running it in
        // the same pass would let a task that reposts itself block the frame forever.
        MainThread::Post([] { Calls().push_back("posted-while-draining"); });
    });
    EXPECT_TRUE(Take().empty());
    Step();
    EXPECT_EQ(Take(), (Seq{"first"}));
    Step();
    EXPECT_EQ(Take(), (Seq{"posted-while-draining"}));

    std::atomic<int> ran{0};
    std::thread t([&] {
        for (int i = 0; i < 100; ++i) MainThread::Post([&] { ++ran; });
    });
    // Joining first makes sure the 100 tasks are queued before the frame, so a single Step has to
    // run them all.
    t.join();
    Step();
    EXPECT_EQ(ran.load(), 100);
}

TEST_F(FrameLoop, RealDelaysAndBackgroundContinuationsAreDroppedWithTheirOwner) {
    GameObject* owner = GameObject::Create("owner");
    GameObject* gone = GameObject::Create("gone");
    DelayReal(owner, 100, [] { Calls().push_back("kept"); });
    DelayReal(gone, 100, [] { Calls().push_back("dropped"); });
    Object::Destroy(gone);
    Time::SetTimeScale(0);  // real time still runs
    // Five frames are about 83 ms, short of the 100 ms delay; the sixth reaches it. Time scale 0
    // does not hold the delay back.
    Step(5);
    EXPECT_TRUE(Take().empty());
    Step(1);
    EXPECT_EQ(Take(), (Seq{"kept"}));

    std::atomic<bool> worked{false};
    RunInBackground([&] { worked = true; }, [] { Calls().push_back("continued"); }, owner);
    // The work runs on real time and its continuation inside a frame, so the loop has to both
    // sleep and step.
    for (int i = 0; i < 200 && Calls().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    EXPECT_TRUE(worked);
    EXPECT_EQ(Take(), (Seq{"continued"}));
}

TEST_F(FrameLoop, BackgroundAndReturnDispatchInOrderAndPauseStopsGameWork) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<AppListener>();
    auto* fc = o->AddComponent<FixedCounter>();
    auto* host = o->AddComponent<Recorder>("c");
    Step();
    Take();
    bool routineRan = false;
    // The flag is passed as a parameter because parameters are copied into the coroutine frame,
    // while captures stay in the lambda object and would dangle once that is gone.
    auto r = [](bool* flag) -> Routine {
        for (;;) {
            co_await NextFrame{};
            *flag = true;
        }
    };
    host->StartRoutine(r(&routineRan));
    int inputs = 0, tweens = 0;
    FrameHooks::Add(FramePhase::Input, [&] { ++inputs; });
    FrameHooks::Add(FramePhase::Tweens, [&] { ++tweens; });

    Application::EnterBackground();
    // Both notices arrive inside the call, without a frame. Focus goes before the pause, and the
    // return gives them in reverse.
    EXPECT_EQ(Take(), (Seq{"focus(false)", "pause(true)"}));
    EXPECT_TRUE(Application::IsPaused());
    const int fixedBefore = fc->fixed, updatesBefore = fc->updates;
    const float timeBefore = Time::time();
    bool posted = false;
    MainThread::Post([&] { posted = true; });
    // Cleared again so that a true value after the 30 frames could come just from the routine
    // having run while paused.
    routineRan = false;
    Step(30);
    EXPECT_EQ(fc->fixed, fixedBefore);
    EXPECT_EQ(fc->updates, updatesBefore);
    EXPECT_FALSE(routineRan);
    EXPECT_EQ(Time::time(), timeBefore);
    EXPECT_EQ(tweens, 0);
    EXPECT_EQ(inputs, 30);  // the loop still pumps input and the queue
    EXPECT_TRUE(posted);
    Take();

    Application::ReturnFromBackground();
    EXPECT_EQ(Take(), (Seq{"pause(false)", "focus(true)"}));
    Application::SetPaused(false);  // no change: no notice
    EXPECT_TRUE(Take().empty());
    Step();
    EXPECT_TRUE(routineRan);
    Take();

    // Outside a frame the quit notice is sent at once; called from Update, as in the next test, it
    // waits for the end of the frame.
    Application::Quit();
    EXPECT_EQ(Take(), (Seq{"quit(quitting)"}));
    EXPECT_TRUE(Application::IsQuitting());
    Step();  // no frames after quit
    EXPECT_TRUE(Take().empty());
}

TEST_F(FrameLoop, QuitInsideAFrameRunsAtItsEnd) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<AppListener>();
    auto* r = o->AddComponent<Recorder>("c");
    r->onUpdate = [](Recorder*) { Application::Quit(); };
    Step();
    const Seq s = Take();
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back(), "quit(quitting)");
    // LateUpdate comes after the Update that asked to quit, so finding it shows that the frame was
    // finished first.
    EXPECT_NE(std::find(s.begin(), s.end(), "c.LateUpdate"), s.end());
}

TEST_F(FrameLoop, BeforeFirstSceneHooksRunInOrderThenTheFirstSceneLoads) {
    SceneManager::Register("Loading", [] { Calls().push_back("build Loading"); });
    Application::AddBeforeFirstSceneHook([] { Calls().push_back("hook1"); });
    Application::AddBeforeFirstSceneHook([] { Calls().push_back("hook2"); });
    AppConfig cfg;
    cfg.firstScene = "Loading";
    Application::Init(cfg);
    // The hooks would otherwise stay registered and run again at the next Init that has a first
    // scene.
    Application::ClearBeforeFirstSceneHooks();
    EXPECT_EQ(Take(), (Seq{"hook1", "hook2", "build Loading"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
    EXPECT_EQ(Application::Run(3), 0);  // headless: three frames then shutdown
}

TEST_F(FrameLoop, RandomIsDeterministicPerSeedAndInRange) {
    Random::Seed(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 10));
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 10), a[static_cast<size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(-3, 3);
        EXPECT_GE(v, -3);
        // The integer range leaves out its upper bound and the float range may return it. An empty
        // or reversed integer range gives the lower argument, as the last two checks show.
        EXPECT_LT(v, 3);
        const float f = Random::Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
        EXPECT_LE(Random::InsideUnitSphere().sqrMagnitude(), 1.0f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST_F(FrameLoop, AFixedSeedOutlivesLaterSeedsFromTheClock) {
    Random::FixSeed(7);
    const int first = Random::Range(0, 1000000);
    Random::Seed(123456);  // game code seeding from the clock
    // Seeding restarts the sequence from the fixed seed and ignores the value passed, so the first
    // number drawn comes back.
    EXPECT_EQ(Random::Range(0, 1000000), first);
    Random::ClearFixedSeed();
    Random::Seed(123456);
    const int other = Random::Range(0, 1000000);
    Random::Seed(123456);
    EXPECT_EQ(Random::Range(0, 1000000), other);
    EXPECT_FALSE(Random::HasFixedSeed());
}
