/*
 * Gives a test a freshly reset engine and a component that writes its callbacks to one shared
 * list. A test adds Recorder components, moves the engine with Step and compares what Take returns
 * with the order it expects. The list is static and outlives a test, so the fixture empties it on
 * both sides.
 */
#pragma once
// Shared by the scene and runtime tests: a clean engine per test and a component that
// records its callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace engine_test {

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records "<name>.<Callback>" for every lifecycle call.
class Recorder : public engine::Component {
    GF_COMPONENT(Recorder, "Test.Recorder")
    explicit Recorder(std::string l = "") : label(std::move(l)) {}
    std::string label;
    // Optional extra work, run after the callback has been recorded, so whatever it sets off is
    // listed later. An empty one is skipped, since calling an empty std::function throws. Each
    // must be set before its callback is due.
    std::function<void(Recorder*)> onAwake, onUpdate, onEnable;

    void Rec(const char* what) const { Calls().push_back(label + "." + what); }

protected:
    void Awake() override { Rec("Awake"); if (onAwake) onAwake(this); }
    void OnEnable() override { Rec("OnEnable"); if (onEnable) onEnable(this); }
    void Start() override { Rec("Start"); }
    void Update() override { Rec("Update"); if (onUpdate) onUpdate(this); }
    void LateUpdate() override { Rec("LateUpdate"); }
    void FixedUpdate() override { Rec("FixedUpdate"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::Log::SetConsoleEnabled(false);
        engine::Log::ResetCounts();
        Calls().clear();
    }
    void TearDown() override {
        // The reset comes before the list is cleared, so callbacks recorded while the engine is
        // taken down do not reach the next test.
        engine::Application::Reset();
        engine::Log::SetConsoleEnabled(true);
        Calls().clear();
    }
    // The fixed step of 1/60 second keeps results independent of how fast the machine runs.
    static void Step(int n = 1) { engine::Application::StepFrames(n, 1.0 / 60.0); }
    static std::vector<std::string> Take() {
        auto c = Calls();
        Calls().clear();
        return c;
    }
};

}  // namespace engine_test
