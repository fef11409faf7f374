/*
 * Gives scene-side tests a fresh engine, an empty active scene and a record of the warnings and
 * errors logged while they run. Reset wipes the engine's global state before and after a test, and
 * the Step helpers advance it by fixed frames, so timing is repeatable. Derived fixtures call this
 * SetUp before their own, since the wipe would otherwise remove the scenes, templates and hooks
 * they register.
 */
#pragma once
// A clean engine per test for the core's scene-side pieces (jobs, pools): one
// loaded scene, frames stepped at 1/60 s, console muted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/JobManager.h"
#include "core/PoolManager.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace core_test {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        engine::Log::SetConsoleEnabled(false);
        // The listener holds a pointer to this fixture, so TearDown removes it before anything
        // else; the shutdown may log, and the fixture is about to go.
        logId_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Warning) warnings_.push_back(m);
            if (t == engine::LogType::Error) errors_.push_back(m);
        });
        engine::SceneManager::Register("A", [] {});
        engine::SceneManager::Register("B", [] {});
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("A"));
    }
    void TearDown() override {
        engine::Log::RemoveListener(logId_);
        Reset();
        engine::Log::SetConsoleEnabled(true);
    }
    // The engine is shut down first and the singletons are forgotten after it, once their objects
    // are no longer running.
    static void Reset() {
        engine::Application::Shutdown();
        engine::FrameHooks::Clear();
        engine::MainThread::Clear();
        engine::SceneManager::ClearRegistry();
        engine::Templates::Clear();
        engine::Time::Reset();
        engine::Time::SetTimeScale(1.0f);
        MonoSingleton<JobManager>::ResetForNewRun();
        MonoSingleton<PoolManager>::ResetForNewRun();
    }
    static void Step(int n = 1) { engine::Application::StepFrames(n, 1.0 / 60.0); }
    // Steps until `seconds` of frame time have passed (rounded up to whole frames).
    static void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.999)); }
    // Matches part of a message, so callers need not repeat its full text.
    bool Warned(const std::string& text) const {
        for (const auto& w : warnings_)
            if (w.find(text) != std::string::npos) return true;
        return false;
    }

    int logId_ = 0;
    std::vector<std::string> warnings_, errors_;
};

}  // namespace core_test
