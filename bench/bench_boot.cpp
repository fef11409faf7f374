// Boot to the first interactive frame, headless, as the executable starts on a
// fresh install: a new data directory and preference store, the game's scenes and
// start hooks registered, Application::Init (the kit's hub, the first scene), the
// headless display opened, then frames until the boot scene "Loading" has run its
// first frame and drawn it.
// - BM_BootToFirstInteractiveFrame: tables and resources are read cold every
//   time; sprites, animators, audio clips, fonts and text runs stay cached.
// - BM_BootToFirstInteractiveFrameCold: every cache is dropped before each boot
//   (as on a fresh install); `first_ms` is the process's first boot (also cold
//   in the operating system's file cache when the benchmark runs first).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "battle/ContentTables.h"
#include "app/GameSetup.h"
#include "battle/EnemyConfig.h"
#include "battle/GearConfig.h"
#include "battle/InGameStoreConfig.h"
#include "battle/LevelConfig.h"
#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/clock/Clock.h"
#include "engine/device/Paths.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Display.h"
#include "home/ConstDataConfig.h"
#include "home/GoodsConfig.h"
#include "home/WeaponUnlockSystem.h"

namespace {

void DropTableCaches() {
    engine::Resources::ClearCache();
    ClearAllTableCaches();
}

void DropEveryCache() {
    DropTableCaches();
    engine::Sprites::ClearCache();
    engine::AnimatorController::ClearCache();
    engine::AudioClips::ClearCache();
    engine::TextLayout::ClearCache();
    engine::Fonts::CloseAll();
}

void TearDownRun(const std::filesystem::path& dir) {
    engine::Display::Close();
    if (App::IsCreated()) App::Instance().Dispose();
    engine::Application::Shutdown();
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

double g_firstBootMs = -1;  // the first boot of this process

// Boots `state`'s iterations, dropping caches with `drop` before each.
void RunBoots(benchmark::State& state, void (*drop)()) {
    engine::Log::SetConsoleEnabled(false);
    engine::Application::Shutdown();
    RegisterGameScenes();
    RegisterBeforeFirstSceneHooks();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("gf-bench-boot-" + std::to_string(::getpid()));
    int run = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path dir = root / std::to_string(run++);
        engine::Paths::SetDataDir(dir);
        engine::Paths::MakeDirectory(dir);
        engine::Clock::UseVirtual("2026-03-10 10:00:00");
        drop();
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();

        engine::Prefs::OpenDefault();
        engine::Random::Seed(3);
        engine::AppConfig config;
        config.headless = true;
        config.firstScene = FirstSceneName();
        engine::Application::Init(config);
        engine::DisplayOptions display;
        display.headless = true;
        engine::Display::Open(display);
        frames = 0;
        do {
            engine::Application::StepFrame(1.0 / 60.0);
            ++frames;
        } while (engine::SceneManager::ActiveSceneName() != FirstSceneName() && frames < 600);
        benchmark::DoNotOptimize(engine::RenderSystem::BuildFrame());
        if (g_firstBootMs < 0)
            g_firstBootMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();

        state.PauseTiming();
        TearDownRun(dir);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    engine::Clock::UseReal();
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace

static void BM_BootToFirstInteractiveFrame(benchmark::State& state) { RunBoots(state, DropTableCaches); }
BENCHMARK(BM_BootToFirstInteractiveFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

static void BM_BootToFirstInteractiveFrameCold(benchmark::State& state) {
    RunBoots(state, DropEveryCache);
    state.counters["first_ms"] = g_firstBootMs;
}
BENCHMARK(BM_BootToFirstInteractiveFrameCold)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
