// Cold start against its floor, measured in the same run: each iteration starts
// the gearfront binary headless on a fresh data folder for one frame
// (`--headless --frames 1`), then a minimal SDL2 program built beside this
// benchmark (gearfront_minimal_sdl: opens a hidden window, renders one frame,
// quits). The time is the game's; the counters give both and their ratio.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/ChildProcess.h"

namespace fs = std::filesystem;

static void BM_ColdStartVsMinimalSdl(benchmark::State& state) {
    const fs::path game = bench::GearfrontBinary();
    const fs::path minimal = bench::BenchFolder() / "gearfront_minimal_sdl";
    for (const fs::path& p : {game, minimal})
        if (p.empty() || !fs::exists(p)) {
            state.SkipWithError(("program not found: " + p.string()).c_str());
            return;
        }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path root = bench::FreshTempFolder("gearfront-bench-cold");
    double gameWall = 0, sdlWall = 0;
    int run = 0;
    for (auto _ : state) {
        const fs::path dataDir = root / ("data-" + std::to_string(run++));
        const bench::ChildRun g =
            bench::RunChild({game.string(), "--headless", "--frames", "1", "--data-dir", dataDir.string()});
        const bench::ChildRun m = bench::RunChild({minimal.string()});
        if (g.exitCode != 0 || m.exitCode != 0) {
            state.SkipWithError(("a cold start failed: the game exited " + std::to_string(g.exitCode) +
                                 ", the minimal program " + std::to_string(m.exitCode))
                                    .c_str());
            return;
        }
        state.SetIterationTime(g.wallSeconds);
        gameWall += g.wallSeconds;
        sdlWall += m.wallSeconds;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = 1000.0 * gameWall / n;
    state.counters["sdl_ms"] = 1000.0 * sdlWall / n;
    state.counters["ratio"] = sdlWall > 0 ? gameWall / sdlWall : 0.0;
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_ColdStartVsMinimalSdl)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
