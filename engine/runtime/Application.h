#pragma once
// The frame loop and the application state.
//
// StepFrame(dt) runs one frame:
//   1 Input hooks (window events, pause/focus/quit notices)
//   2 main-thread queue, real-time delays, PostQueue hooks
//   3 Start of newly enabled components
//   4 fixed steps (0.02 s of scaled time each, at most 5 a frame):
//     FixedUpdate, Physics hooks, fixed-step routines
//   5 Pointer hooks   6 Update   7 due routines and delayed calls
//   8 Tweens then Animators hooks   9 LateUpdate   10 Render hooks
//   11 end-of-frame routines, EndOfFrame hooks   12 deferred destroys
//   13 pending scene switch
// While paused only steps 1, 2, 10, 12 and 13 run and game time stands still.
#include <functional>
#include <string>

namespace engine {

class SceneDriver;

struct AppConfig {
    bool headless = true;
    int targetFrameRate = 60;
    double headlessDelta = 1.0 / 60.0;  // fixed real delta per headless or fixed-step frame
    // Window runs only: step headlessDelta per frame, unpaced, like headless (the
    // window still opens, draws and presents). Tests drive the window this way.
    bool fixedStep = false;
    std::string firstScene;             // loaded right after the before-first-scene hooks
};

enum class FrameStep {
    Idle, Input, PostQueue, Start, Fixed, Pointer, Update, Routines, Tweens, LateUpdate, Render, EndOfFrame,
    Destroy, SceneSwitch
};

class Application {
public:
    static void Init(const AppConfig& config);
    static void StepFrame(double unscaledDelta);
    static void StepFrames(int count, double unscaledDelta = 1.0 / 60.0);
    // Runs frames until quit (or maxFrames > 0 frames), then Shutdown(). Headless
    // or fixedStep: fixed delta as fast as possible; window: measured, paced to the
    // target fps, clamped to [1 ms, 0.333 s]. Returns 0.
    static int Run(int maxFrames = -1);
    // Work that takes wall-clock time (a web request in flight) while a headless or
    // fixed-step run races its virtual clock: while `inFlight` answers true, Run keeps
    // each frame to its delta in real time, so a time-out counted in frame time means
    // what it means on a device and an answer is not outrun. Set once, kept for the
    // whole process.
    static void SetRealTimeWork(bool (*inFlight)());
    // Runs the quit path if not yet done, destroys every object, clears queues
    // and routines; Init may be called again.
    static void Shutdown();
    // Shutdown, then every engine state ends (EngineContext::Reset): the next
    // start, or the next test, begins as the process did. Outside a frame.
    static void Reset();

    // Requests quit: IsQuitting() turns true, OnApplicationQuit reaches every
    // component on active objects (at the end of the current frame when called
    // inside one, else at once); Run() then stops.
    static void Quit();
    static bool IsQuitting();
    static bool IsQuitRequested();
    static bool IsHeadless();
    static bool IsPaused();
    static bool HasFocus();
    static bool IsPlaying() { return true; }

    // Pause/focus notices to every component on active objects (only on change).
    static void SetPaused(bool paused);
    static void SetFocus(bool focused);
    // Background = focus(false) then pause(true); return = pause(false) then focus(true).
    static void EnterBackground();
    static void ReturnFromBackground();

    static void SetTargetFrameRate(int fps);
    static FrameStep CurrentStep();
    static bool InFrame();

    // Hooks run by Init, in order, before the first scene loads.
    static void AddBeforeFirstSceneHook(std::function<void()> hook);
    static void ClearBeforeFirstSceneHooks();
    // Replaces the per-frame clock advance (default: Clock::Advance).
    static void SetClockAdvance(std::function<void(double)> advance);
    // The scene side of the loop (the scene graph installs itself).
    static void SetSceneDriver(SceneDriver* driver);
};

}  // namespace engine
