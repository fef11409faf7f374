/*
 * Keeps the game clock in one TimeState record, fetched from EngineContext on each call, with
 * double totals that most getters narrow to float. BeginFrame or BeginPausedFrame advances it once
 * per frame. BeginFixedStep and EndFixedStep must come in pairs, because the flag they set
 * switches what deltaTime() and time() return in between.
 */
#include "engine/runtime/Time.h"

#include <algorithm>

#include "engine/context/EngineContext.h"

namespace engine {

namespace {
struct TimeState {
    double delta = 0, unscaledDelta = 0;
    double time = 0, unscaledTime = 0, realtime = 0, levelStart = 0, fixedTime = 0;
    int64_t frame = 0, fixedSteps = 0;
    float fixedDelta = 0.02f;
    float scale = 1.0f;
    bool inFixed = false;
};
TimeState& S() {
    return EngineContext::State<TimeState>();
}
}  // namespace

float Time::deltaTime() { return S().inFixed ? S().fixedDelta : static_cast<float>(S().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(S().unscaledDelta); }
float Time::time() { return static_cast<float>(S().inFixed ? S().fixedTime : S().time); }
double Time::timeAsDouble() { return S().time; }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(S().realtime); }
double Time::realtimeSinceStartupAsDouble() { return S().realtime; }
float Time::timeSinceLevelLoad() { return static_cast<float>(S().time - S().levelStart); }
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
int64_t Time::frameCount() { return S().frame; }
float Time::fixedDeltaTime() { return S().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) { S().fixedDelta = std::max(0.0001f, seconds); }
float Time::timeScale() { return S().scale; }
// A negative or NaN scale fails the comparison and becomes 0, so scaled time cannot run backwards.
void Time::SetTimeScale(float scale) { S().scale = scale > 0 ? scale : 0.0f; }
bool Time::inFixedTimeStep() { return S().inFixed; }
int64_t Time::fixedStepCount() { return S().fixedSteps; }

void Time::Reset() { S() = TimeState{}; }

void Time::BeginFrame(double unscaledDelta) {
    auto& s = S();
    ++s.frame;
    s.unscaledDelta = unscaledDelta;
    // Uses the scale in force now: 0.016 s at scale 0.5 adds 0.008 s to game time.
    s.delta = unscaledDelta * s.scale;
    s.time += s.delta;
    s.unscaledTime += unscaledDelta;
    s.realtime += unscaledDelta;
}

void Time::BeginPausedFrame(double unscaledDelta) {
    auto& s = S();
    // The frame count, scaled time and unscaled time stay put; of the totals only realtime moves.
    s.unscaledDelta = unscaledDelta;
    s.delta = 0;
    s.realtime += unscaledDelta;
}

void Time::BeginFixedStep() {
    S().inFixed = true;
    // Advances before the step's work, so the first default step reads 0.02, not 0.
    S().fixedTime += S().fixedDelta;
}

void Time::EndFixedStep() {
    S().inFixed = false;
    ++S().fixedSteps;
}

void Time::ResetLevelTime() { S().levelStart = S().time; }

}  // namespace engine
