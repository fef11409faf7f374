#pragma once
// Frame time. Scaled = unscaled delta x timeScale (0 freezes game time).
// Inside FixedUpdate deltaTime() reads fixedDeltaTime().
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();                  // scaled seconds since start
    static float unscaledTime();          // unscaled seconds since start (frames run)
    static float realtimeSinceStartup();  // real seconds, also while paused
    static double realtimeSinceStartupAsDouble();
    static double timeAsDouble();
    static float timeSinceLevelLoad();    // scaled seconds since the active scene woke
    static float fixedTime();
    static int64_t frameCount();
    static float fixedDeltaTime();        // 0.02 by default
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);  // clamped to >= 0
    static bool inFixedTimeStep();
    // Number of fixed steps run so far.
    static int64_t fixedStepCount();

    // Loop bookkeeping (Application).
    static void Reset();
    static void BeginFrame(double unscaledDelta);
    static void BeginPausedFrame(double unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void ResetLevelTime();
};

}  // namespace engine
