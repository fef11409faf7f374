// A whole level as the player meets it: the gearfront binary started headless on
// a fresh data folder plays the first level through the tutorial by script (the
// shop, the board, four rounds, the chest, the win dialog, Collect, the home
// screen) and quits. Each iteration is one run of the process: boot, content
// loading, every frame's physics, battle, UI and draw list, and shutdown.
// Besides the wall time, the counters give the child's CPU seconds and its peak
// resident memory (MB).
//
// The binary is GEARFRONT_BINARY when set, else ../app/gearfront beside this
// benchmark's folder in the build tree.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/e2e/TutorialScript.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

fs::path GearfrontBinary() {
    if (const char* env = std::getenv("GEARFRONT_BINARY"); env && *env) return env;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path().parent_path() / "app" / "gearfront";
}

struct ChildRun {
    int exitCode = -1;
    double cpuSeconds = 0;
    double peakMb = 0;
};

ChildRun RunHeadless(const fs::path& binary, const fs::path& dataDir, const fs::path& script) {
    ChildRun result;
    const std::vector<std::string> args = {binary.string(), "--headless", "--seed", "3", "--data-dir",
                                           dataDir.string(), "--script", script.string()};
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return result;
}

}  // namespace

static void BM_HeadlessTutorialLevel(benchmark::State& state) {
    const fs::path binary = GearfrontBinary();
    if (binary.empty() || !fs::exists(binary)) {
        state.SkipWithError(("gearfront binary not found: " + binary.string()).c_str());
        return;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / ("gearfront-bench-level-" + std::to_string(rd()));
    fs::create_directories(root);
    const fs::path script = root / "tutorial.txt";
    {
        std::ofstream out(script);
        out << TutorialScript();
    }
    double cpu = 0;
    double peak = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dataDir = root / ("data-" + std::to_string(run++));  // a fresh install each time
        fs::create_directories(dataDir);
        state.ResumeTiming();
        const ChildRun child = RunHeadless(binary, dataDir, script);
        if (child.exitCode != 0) {
            state.SkipWithError(("the tutorial run exited " + std::to_string(child.exitCode) + "; see " +
                                 (dataDir / "logs" / "gearfront.log").string())
                                    .c_str());
            return;  // keeps the folder and its log
        }
        cpu += child.cpuSeconds;
        peak = std::max(peak, child.peakMb);
    }
    state.counters["child_cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = peak;
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_HeadlessTutorialLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
