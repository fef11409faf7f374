/*
 * Runs the game frame by frame and holds the application's state. Init stores the settings and
 * runs the start hooks; Run paces the calls to StepFrame until a quit or the frame limit, then
 * calls Shutdown. StepFrame drives the scene driver, the frame hooks, the main-thread queue and
 * the routine scheduler in a fixed order. Two flags tie this together: inFrame blocks nested
 * frames and holds a quit back to the end of the frame, and quitting lets the quit notices out
 * once and stops further frames.
 */
#include "engine/runtime/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/SceneDriver.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
struct AppState {
    AppConfig config;
    bool initialized = false;
    // The wish to quit; quitting turns true when the notices go out. Between a Quit inside a frame
    // and the end of that frame, only this one is set.
    bool quitRequested = false;
    bool quitting = false;
    bool paused = false;
    bool focused = true;
    bool inFrame = false;
    FrameStep step = FrameStep::Idle;
    int targetFps = 60;
    // Scaled time not yet used up by fixed steps, carried from frame to frame.
    double fixedAccumulator = 0;
    std::vector<std::function<void()>> beforeFirstScene;
    std::function<void(double)> clockAdvance;
};
AppState& A() {
    return EngineContext::State<AppState>();
}

// Installed once by the scene graph; not part of the state a shutdown resets.
SceneDriver*& Scenes() {
    static SceneDriver* driver = nullptr;
    return driver;
}

// Installed once by the layer that owns the outside work; kept across resets.
bool (*&RealTimeWork())() {
    static bool (*inFlight)() = nullptr;
    return inFlight;
}

// The flag goes up before the broadcast, so a component that calls Quit from its notice returns at
// once instead of starting a second broadcast.
void RunQuitPath() {
    auto& a = A();
    if (a.quitting) return;
    a.quitting = true;  // set before the notices
    if (SceneDriver* scenes = Scenes()) scenes->BroadcastQuit();
}

// Limits the catch-up after a slow frame, which would otherwise make the next frame slower still.
// Five steps of 0.02 s cover 0.1 s of scaled time.
constexpr int kMaxFixedStepsPerFrame = 5;
}  // namespace

void Application::Init(const AppConfig& config) {
    auto& a = A();
    a.config = config;
    a.initialized = true;
    a.quitRequested = a.quitting = a.paused = false;
    a.focused = true;
    a.fixedAccumulator = 0;
    a.targetFps = config.targetFrameRate > 0 ? config.targetFrameRate : 60;
    MainThread::BindToCurrentThread();
    // Runs a copy, so a hook may add or clear hooks without upsetting this loop; a hook added here
    // first runs at the next Init.
    std::vector<std::function<void()>> hooks = a.beforeFirstScene;
    for (auto& h : hooks) {
        try {
            if (h) h();
        } catch (const std::exception& e) {
            Log::Exception(std::string("[App] start hook threw: ") + e.what());
        }
    }
    if (!config.firstScene.empty() && Scenes()) Scenes()->LoadFirstScene(config.firstScene);
}

void Application::StepFrame(double dt) {
    auto& a = A();
    if (a.quitting || a.inFrame) return;
    // Negated because comparisons with NaN are false: "dt < 0" would let NaN through.
    if (!(dt >= 0)) dt = 0;  // negative or NaN
    a.inFrame = true;
    if (a.clockAdvance)
        a.clockAdvance(dt);
    else
        Clock::Advance(dt);

    SceneDriver* scenes = Scenes();
    auto phase = [&](FrameStep s) { a.step = s; };
    // Input hooks can change a.paused, so the value that chose the kind of time for this frame is
    // kept. A frame that began paused stays without game work even if a hook resumes it; work
    // returns with the next frame.
    const bool pausedAtStart = a.paused;
    if (pausedAtStart)
        Time::BeginPausedFrame(dt);
    else
        Time::BeginFrame(dt);

    phase(FrameStep::Input);
    FrameHooks::Run(FramePhase::Input);
    phase(FrameStep::PostQueue);
    MainThread::Drain();
    FrameHooks::Run(FramePhase::PostQueue);

    // A pause noticed in step 1 stops game work this frame already.
    if (!pausedAtStart && !a.paused) {
        phase(FrameStep::Start);
        if (scenes) scenes->RunStarts();

        phase(FrameStep::Fixed);
        const double fixed = Time::fixedDeltaTime();
        a.fixedAccumulator += Time::deltaTime();
        int steps = 0;
        // The small tolerance lets a sum that rounding left just short of a step still count. With
        // 1/60 s frames and 0.02 s steps, frame 1 holds 0.0167 and runs none, frame 2 reaches
        // 0.0333, runs one and keeps 0.0133, and frame 3 reaches 0.03, runs one and keeps 0.01.
        while (a.fixedAccumulator + 1e-9 >= fixed && steps < kMaxFixedStepsPerFrame) {
            a.fixedAccumulator -= fixed;
            ++steps;
            Time::BeginFixedStep();
            if (scenes) scenes->RunFixedUpdate();
            FrameHooks::Run(FramePhase::Physics);
            Time::EndFixedStep();
            detail::RoutineScheduler::Instance().RunFixedStep();
        }
        // Keeps only the part below one step. From 0.25 s, five steps of 0.02 leave 0.15, of which
        // 0.01 stays and 0.14 is dropped.
        if (a.fixedAccumulator + 1e-9 >= fixed) a.fixedAccumulator = std::fmod(a.fixedAccumulator, fixed);  // surplus dropped
        // A step taken within the tolerance can leave a tiny negative rest.
        if (a.fixedAccumulator < 0) a.fixedAccumulator = 0;

        phase(FrameStep::Pointer);
        FrameHooks::Run(FramePhase::Pointer);
        phase(FrameStep::Update);
        if (scenes) scenes->RunUpdate();
        phase(FrameStep::Routines);
        detail::RoutineScheduler::Instance().RunFrame();
        if (scenes) scenes->RunTimedDestroys();
        phase(FrameStep::Tweens);
        FrameHooks::Run(FramePhase::Tweens);
        FrameHooks::Run(FramePhase::Animators);
        phase(FrameStep::LateUpdate);
        if (scenes) scenes->RunLateUpdate();
        phase(FrameStep::Render);
        FrameHooks::Run(FramePhase::Render);
        phase(FrameStep::EndOfFrame);
        detail::RoutineScheduler::Instance().RunEndOfFrame();
        FrameHooks::Run(FramePhase::EndOfFrame);
    } else {
        phase(FrameStep::Render);
        FrameHooks::Run(FramePhase::Render);
    }
    phase(FrameStep::Destroy);
    // From here on paused frames do the same work as running ones. Destroys come before the
    // pending load, so objects marked during this frame are handled before the scene changes.
    if (scenes) scenes->ProcessDestroys();
    phase(FrameStep::SceneSwitch);
    if (scenes) scenes->ProcessPendingLoad();
    if (scenes) scenes->CompactRegistry();
    phase(FrameStep::Idle);
    a.inFrame = false;
    // Comes last, with inFrame already false, so a quit asked for anywhere in the frame lets the
    // frame finish and sends its notices outside it.
    if (a.quitRequested) RunQuitPath();
}

void Application::StepFrames(int count, double dt) {
    for (int i = 0; i < count && !A().quitting; ++i) StepFrame(dt);
}

int Application::Run(int maxFrames) {
    auto& a = A();
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    for (int frame = 0; !a.quitRequested && !a.quitting && (maxFrames <= 0 || frame < maxFrames); ++frame) {
        if (a.config.headless || a.config.fixedStep) {
            // The first pair of parentheses fetches the installed function and the second calls
            // it.
            if (RealTimeWork() && RealTimeWork()()) {
                const auto next =
                    last + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(a.config.headlessDelta));
                if (clock::now() < next) std::this_thread::sleep_until(next);
                last = clock::now();
            } else {
                // A default time_point is the clock's epoch, normally long past, so the first
                // frame with work in flight does not sleep and pacing starts from there.
                last = clock::time_point{};
            }
            StepFrame(a.config.headlessDelta);
            continue;
        }
        // Read anew each frame, so SetTargetFrameRate takes effect while the loop runs.
        const auto target = std::chrono::duration<double>(1.0 / std::max(1, a.targetFps));
        const auto next = last + std::chrono::duration_cast<clock::duration>(target);
        if (clock::now() < next) std::this_thread::sleep_until(next);
        const auto now = clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        // Taken after the sleep, so the work of a frame counts towards its interval: at 60 fps, 10
        // ms of work leaves about 6.7 ms to sleep.
        last = now;
        // After a stall of 2 s the game sees one frame of 0.333 s and the rest is lost to it.
        StepFrame(std::clamp(dt, 0.001, 0.333));
    }
    Log::Info("[App] " + std::to_string(Time::frameCount()) + " frames run, " +
              std::to_string(Time::unscaledTime()) + " s of frame time");
    Shutdown();
    return 0;
}

void Application::SetRealTimeWork(bool (*inFlight)()) { RealTimeWork() = inFlight; }

void Application::Shutdown() {
    auto& a = A();
    if (a.inFrame) {
        Log::Error("[App] Shutdown inside a frame ignored");
        return;
    }
    SceneDriver* scenes = Scenes();
    // Objects can exist without Init, and they get their quit notice too. If the notices already
    // went out, RunQuitPath returns at once.
    if (a.initialized || (scenes && scenes->RegistrySize() > 0)) RunQuitPath();
    detail::RoutineScheduler::Instance().Clear();
    if (scenes) scenes->UnloadAll();
    // Cleared a second time because unloading may run code that starts new routines.
    detail::RoutineScheduler::Instance().Clear();
    MainThread::Clear();
    Time::Reset();
    // The start hooks and the clock replacement are left in place, so a later Init runs the same
    // hooks again.
    a.initialized = false;
    a.quitRequested = a.quitting = a.paused = false;
    a.focused = true;
    a.fixedAccumulator = 0;
    a.step = FrameStep::Idle;
}

void Application::Reset() {
    // Checked here as well because Shutdown would merely return, and the context reset would then
    // pull the state from under the running frame.
    if (A().inFrame) {
        Log::Error("[App] Reset inside a frame ignored");
        return;
    }
    Shutdown();
    EngineContext::Reset();
}

void Application::Quit() {
    auto& a = A();
    if (a.quitting) return;
    a.quitRequested = true;
    if (!a.inFrame) RunQuitPath();
}

bool Application::IsQuitting() { return A().quitting; }
bool Application::IsQuitRequested() { return A().quitRequested || A().quitting; }
bool Application::IsHeadless() { return A().config.headless; }
bool Application::IsPaused() { return A().paused; }
bool Application::HasFocus() { return A().focused; }

void Application::SetPaused(bool paused) {
    if (A().paused == paused) return;
    // Set before the broadcast, so a handler that asks IsPaused sees the new value and one that
    // sets the same value again ends at the check above.
    A().paused = paused;
    if (SceneDriver* scenes = Scenes()) scenes->BroadcastPause(paused);
}

void Application::SetFocus(bool focused) {
    if (A().focused == focused) return;
    A().focused = focused;
    if (SceneDriver* scenes = Scenes()) scenes->BroadcastFocus(focused);
}

void Application::EnterBackground() {
    SetFocus(false);
    SetPaused(true);
}

void Application::ReturnFromBackground() {
    SetPaused(false);
    SetFocus(true);
}

void Application::SetTargetFrameRate(int fps) { A().targetFps = fps > 0 ? fps : 60; }
FrameStep Application::CurrentStep() { return A().step; }
bool Application::InFrame() { return A().inFrame; }

void Application::AddBeforeFirstSceneHook(std::function<void()> hook) { A().beforeFirstScene.push_back(std::move(hook)); }
void Application::ClearBeforeFirstSceneHooks() { A().beforeFirstScene.clear(); }
void Application::SetClockAdvance(std::function<void(double)> advance) { A().clockAdvance = std::move(advance); }
void Application::SetSceneDriver(SceneDriver* driver) { Scenes() = driver; }

}  // namespace engine
