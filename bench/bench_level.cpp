// A whole level as the player meets it: the gearfront binary started headless on
// a fresh data folder plays the first level through the tutorial by script (the
// shop, the board, four rounds, the chest, the win dialog, Collect, the home
// screen) and quits. Each iteration is one run of the process: boot, content
// loading, every frame's physics, battle, UI and draw list, and shutdown.
// Besides the wall time, the counters give the child's CPU seconds, its peak
// resident memory (MB), the game time it played (s) and the play speed: game
// seconds per wall second.
//
// The binary is GEARFRONT_BINARY when set, else ../app/gearfront beside this
// benchmark's folder in the build tree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

// Seconds of frame time the run reports in its log at the end ("[App] N frames
// run, S s of frame time"); 0 when the line is missing.
double PlayedSeconds(const fs::path& log) {
    std::ifstream in(log);
    double seconds = 0;
    for (std::string line; std::getline(in, line);) {
        long long frames = 0;
        double s = 0;
        if (std::sscanf(line.c_str(), "[App] %lld frames run, %lf s of frame time", &frames, &s) == 2) seconds = s;
    }
    return seconds;
}

}  // namespace

static void BM_HeadlessTutorialLevel(benchmark::State& state) {
    const fs::path binary = bench::GearfrontBinary();
    if (binary.empty() || !fs::exists(binary)) {
        state.SkipWithError(("gearfront binary not found: " + binary.string()).c_str());
        return;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path root = bench::FreshTempFolder("gearfront-bench-level");
    const fs::path script = bench::WriteTutorialScript(root);
    double cpu = 0, wall = 0, played = 0, peak = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dataDir = root / ("data-" + std::to_string(run++));  // a fresh install each time
        fs::create_directories(dataDir);
        state.ResumeTiming();
        const bench::ChildRun child = bench::RunChild({binary.string(), "--headless", "--seed", "3", "--data-dir",
                                                       dataDir.string(), "--script", script.string()});
        if (child.exitCode != 0) {
            state.SkipWithError(("the tutorial run exited " + std::to_string(child.exitCode) + "; see " +
                                 (dataDir / "logs" / "gearfront.log").string())
                                    .c_str());
            return;  // keeps the folder and its log
        }
        cpu += child.cpuSeconds;
        wall += child.wallSeconds;
        played += PlayedSeconds(dataDir / "logs" / "gearfront.log");
        peak = std::max(peak, child.peakMb);
    }
    state.counters["child_cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = peak;
    state.counters["game_s"] = benchmark::Counter(played, benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_wall_s"] = wall > 0 ? played / wall : 0.0;
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_HeadlessTutorialLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
