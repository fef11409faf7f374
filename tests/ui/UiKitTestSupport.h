/*
 * Brings the process-wide engine state to a known starting point around each UI test. SetUp wipes
 * what an earlier test left, opens in-memory preferences, starts a headless application with a
 * display and then listens to the log; TearDown detaches and wipes again. In between, a test moves
 * time by stepping frames, swaps the simulated device and searches the captured lines. Because
 * that state is static, two of these fixtures cannot be live at once in a process.
 */
#pragma once
// Shared by the UI kit tests: a headless engine with a display, an in-memory
// preference store, the shipped string tables, fresh localisation and device
// state per test, and captured log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/JobManager.h"
#include "core/MonoSingleton.h"
#include "engine/device/DeviceProfile.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointers.h"
#include "ui/LocalizationConfig.h"
#include "ui/LocalizationManager.h"
#include "ui/ScreenSizeFitter.h"

namespace uikit_test {

class UiKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        engine::Prefs::OpenInMemory();
        engine::AppConfig config;
        config.headless = true;
        engine::Application::Init(config);
        engine::Display::Open({});
        // Attached last, so messages from the start-up above are not captured. An error or warning
        // lands in lines_ as well as in its own list.
        logId_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
            lines_.push_back(m);
            if (t == engine::LogType::Error) errors_.push_back(m);
            if (t == engine::LogType::Warning) warnings_.push_back(m);
        });
    }
    void TearDown() override {
        // The listener captures this, so it must be gone before the fixture is destroyed.
        engine::Log::RemoveListener(logId_);
        engine::Display::Close();
        Clean();
        engine::Log::SetConsoleEnabled(true);
    }
    static void Clean() {
        engine::Application::Shutdown();
        engine::FrameHooks::Clear();
        engine::MainThread::Clear();
        engine::SceneManager::ClearRegistry();
        engine::Templates::Clear();
        engine::Tweens::Clear();
        engine::Input::SetBlocked(false);
        engine::Input::Reset();
        engine::Pointers::Reset();
        engine::Time::SetTimeScale(1.0f);
        engine::DeviceProfile::Reset();
        engine::Log::SetConsoleEnabled(false);
        engine::Log::ResetCounts();
        MonoSingleton<JobManager>::ResetForNewRun();
        // Instance() creates the manager on first use, so the check avoids building one only to
        // dispose of it.
        if (LocalizationManager::IsCreated()) LocalizationManager::Instance().Dispose();
        LocalizationConfig::ClearCache();
        engine::Resources::ClearCache();
        ScreenSizeFitter::ResetCache();
    }
    static void Frame(int n = 1) { engine::Application::StepFrames(n, 1.0 / 60.0); }
    // Rounds to the nearest whole frame at 60 per second: 0.25 s gives 15.5, cut to 15 frames,
    // while 0.005 s gives 0.8 and steps none.
    static void Seconds(double s) { Frame(static_cast<int>(s * 60.0 + 0.5)); }
    static void SetDevice(int w, int h, float dpi, const std::string& model) {
        engine::DeviceProfileData d = engine::DeviceProfile::Defaults();
        d.screenWidth = w;
        d.screenHeight = h;
        d.dpi = dpi;
        d.model = model;
        // The safe area covers the whole screen here; a test that needs a notch has to set its own
        // profile.
        d.safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        engine::DeviceProfile::Set(d);
        ScreenSizeFitter::ResetCache();
    }
    bool Logged(const std::string& part) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    int logId_ = 0;
    std::vector<std::string> lines_, errors_, warnings_;
};

}  // namespace uikit_test
