#pragma once
// Shared by the render tests: a clean headless engine, a solid-colour sprite,
// and rasterising the current frame; or a default engine stepped by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/device/DeviceProfile.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Display.h"

namespace render_test {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        engine::AppConfig config;
        config.headless = true;
        engine::Application::Init(config);
    }
    void TearDown() override {
        engine::Display::Close();
        Clean();
    }
    static void Clean() {
        engine::Application::Reset();
        engine::DeviceProfile::Reset();
        engine::Log::SetConsoleEnabled(false);
        engine::Log::ResetCounts();
    }
    // A 100 x 100 px sprite of one colour (1 world unit square).
    static engine::SpritePtr Solid(engine::Color32 c, const std::string& name = "solid") {
        auto tex = std::make_shared<engine::Texture>(100, 100, name);
        tex->Fill(c);
        auto s = std::make_shared<engine::Sprite>();
        s->name = name;
        s->texture = tex;
        s->rect = {0, 0, 100, 100};
        return s;
    }
    static std::shared_ptr<engine::Texture> Frame() { return engine::RenderSystem::RasteriseFrame(); }
    // Pixel in draw-list coordinates (origin top-left).
    static engine::Color32 At(const engine::Texture& t, int x, int y) { return t.GetPixel(x, y); }
};

// A default engine at time scale 1, stepped by hand with a fixed delta
// (animators, particles).
class SteppedTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Shutdown();
        engine::FrameHooks::Clear();
        engine::Log::SetConsoleEnabled(false);
        engine::Application::Init(engine::AppConfig{});
        engine::Time::SetTimeScale(1.0f);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Application::Shutdown();
        engine::FrameHooks::Clear();
        engine::Log::SetConsoleEnabled(true);
    }
    static void Step(int frames = 1, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine::Application::StepFrame(dt);
    }
};

}  // namespace render_test
