#pragma once
// Shared by the render tests: a clean headless engine, a solid-colour sprite,
// and rasterising the current frame.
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
        engine::Application::Shutdown();
        engine::FrameHooks::Clear();
        engine::SceneManager::ClearRegistry();
        engine::Templates::Clear();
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

}  // namespace render_test
