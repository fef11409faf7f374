// One frame of 2,000 sprites and 300 UI elements: building the draw list, and
// rasterising it in software (the screenshot path).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// Starts from an empty headless application and fills it with the camera, the sprites and the UI
// that the three benchmarks share.
void BuildScene() {
    Log::SetConsoleEnabled(false);
    Application::Shutdown();
    AppConfig config;
    config.headless = true;
    Application::Init(config);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    const char* sprites[] = {"gear_power", "solider_archer_1", "enemy_melee_1", "coin", "arrow", "bullet", "diamond"};
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = GameObject::Create("Sprite" + std::to_string(i));
        // Fifty columns and forty rows: x runs from -5 to 4.8 and y from -9 to 8.55.
        o->transform()->SetPosition({-5.0f + (i % 50) * 0.2f, -9.0f + (i / 50) * 0.45f, 0});
        o->transform()->SetLocalScale({0.5f, 0.5f, 1});
        auto* sr = o->AddComponent<SpriteRenderer>();
        // Seven sprites against five sorting orders give all 35 pairings, and neighbouring objects
        // differ in both, so creation order is neither draw order nor grouped by sprite.
        sr->SetSprite(sprites[i % 7]);
        sr->SetSortingOrder(i % 5);
    }
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0);
    for (int i = 0; i < 300; ++i) {
        // Ten columns 100 apart and thirty rows 60 apart: x runs from -450 to 450 and y from -900
        // to 840.
        const Vector2 pos{-450.0f + (i % 10) * 100, -900.0f + (i / 10) * 60};
        // Every third element is a text, giving 100 texts and 200 images. The texts share 20
        // different labels.
        if (i % 3 == 0)
            UiFactory::CreateText("T" + std::to_string(i), canvas->gameObject(), "Label " + std::to_string(i % 20), 24, pos,
                                  {96, 40});
        else
            UiFactory::CreateImage("I" + std::to_string(i), canvas->gameObject(), i % 2 ? "panel_white" : "coin", pos,
                                   {90, 50});
    }
}

struct SceneOnce {
    SceneOnce() { BuildScene(); }
};

void EnsureScene() {
    // A function-local static is constructed on the first call only. The library may call a
    // benchmark function several times while it settles on an iteration count, and those calls
    // then reuse the scene instead of rebuilding it.
    static SceneOnce once;
    (void)once;
}

void BM_RenderBuildDrawList(benchmark::State& state) {
    EnsureScene();
    for (auto _ : state) {
        const DrawList& list = RenderSystem::BuildFrame();
        benchmark::DoNotOptimize(list.QuadCount());
    }
}
BENCHMARK(BM_RenderBuildDrawList)->Unit(benchmark::kMillisecond);

void BM_RenderRasterise(benchmark::State& state) {
    EnsureScene();
    // Built once, ahead of the loop, so that only the rasterising is timed. The same list and
    // target serve every iteration.
    const DrawList& list = RenderSystem::BuildFrame();
    Texture target(Screen::width(), Screen::height());
    for (auto _ : state) {
        SoftwareRasterizer::Draw(list, target, true);
        // Makes the compiler treat the pixels as read, so the writes to the target cannot be
        // optimised away.
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = static_cast<double>(list.QuadCount());
}
BENCHMARK(BM_RenderRasterise)->Unit(benchmark::kMillisecond);

void BM_RenderFullFrame(benchmark::State& state) {
    EnsureScene();
    for (auto _ : state) {
        // Here the image comes back from the call, so obtaining it is part of the measured time,
        // unlike the target above.
        auto image = RenderSystem::RasteriseFrame();
        benchmark::DoNotOptimize(image->Data());
    }
}
BENCHMARK(BM_RenderFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace
