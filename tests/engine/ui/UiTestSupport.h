/*
 * Starts a headless engine for each test, resets the global state before and after it, and drives
 * it by queueing input and then stepping frames. Each pointer helper steps one frame after its
 * event, so a Tap takes two frames and its press and release are seen separately.
 */
#pragma once
// Shared by the UI tests: a clean engine and input per test, helpers to step
// frames and to press pointers in screen pixels.
#include <gtest/gtest.h>

#include "engine/device/DeviceProfile.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/UiSystem.h"

namespace ui_test {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before Init as well as after the test, so state left by a test without this fixture
        // does not leak in.
        Clean();
        engine::DeviceProfile::Reset();
        engine::AppConfig config;
        config.headless = true;
        engine::Application::Init(config);
        engine::Display::Open({});
    }
    void TearDown() override {
        engine::Display::Close();
        Clean();
        engine::DeviceProfile::Reset();
    }
    static void Clean() {
        engine::Application::Reset();
        engine::Input::SetBlocked(false);
        engine::Input::Reset();
        engine::Pointers::Reset();
        // A handler set by a test may refer to objects that end with it.
        engine::Pointers::SetWorldHandler(nullptr);
        engine::Log::SetConsoleEnabled(false);
        engine::Log::ResetCounts();
    }
    static void Frame(int n = 1) { engine::Application::StepFrames(n, 1.0 / 60.0); }
    static void Down(engine::Vector2 p, int id = 0) { engine::Input::QueuePointerDown(id, p); Frame(); }
    static void Move(engine::Vector2 p, int id = 0) { engine::Input::QueuePointerMove(id, p); Frame(); }
    static void Up(engine::Vector2 p, int id = 0) { engine::Input::QueuePointerUp(id, p); Frame(); }
    static void Tap(engine::Vector2 p, int id = 0) { Down(p, id); Up(p, id); }
};

}  // namespace ui_test
