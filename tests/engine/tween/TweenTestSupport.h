/*
 * Each test gets a newly initialised engine whose time moves only when Step feeds a fixed frame
 * length to the application. Rec makes callbacks that append a label to the shared log, so a test
 * can compare the order of events with one list.
 */
#pragma once
// A clean engine per tween test, frames stepped by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears away whatever an earlier test left in the global engine state before Init.
        engine::Application::Shutdown();
        engine::FrameHooks::Clear();
        engine::Tweens::Clear();
        engine::Log::SetConsoleEnabled(false);
        engine::Application::Init(engine::AppConfig{});
        engine::Time::SetTimeScale(1.0f);
    }
    void TearDown() override {
        // Tweens may hold Rec callbacks that point into this fixture, so they are dropped while it
        // still exists.
        engine::Tweens::Clear();
        // The scale is global and some tests set it to zero.
        engine::Time::SetTimeScale(1.0f);
        engine::Application::Shutdown();
        engine::FrameHooks::Clear();
        engine::Log::SetConsoleEnabled(true);
    }
    // Frames of 0.1 s real time (exact enough for the timings below).
    static void Step(int frames = 1, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine::Application::StepFrame(dt);
    }
    engine::Transform* NewTransform(const char* name = "T") { return engine::GameObject::Create(name)->transform(); }
    std::vector<std::string> log;
    std::function<void()> Rec(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

}  // namespace tween_test
