/*
 * Starts a program, waits for it to end and returns its exit code, times and peak memory; the
 * other functions find the binaries and prepare the folder and script for such a run. RunChild
 * blocks until the child exits and has no time limit.
 */
#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

#include "tests/e2e/TutorialScript.h"

extern char** environ;

namespace fs = std::filesystem;

namespace bench {

ChildRun RunChild(const std::vector<std::string>& args) {
    ChildRun result;
    if (args.empty()) return result;
    std::vector<char*> argv;
    // The pointers borrow the strings in args, which outlive the spawn; the array must end with a
    // null pointer.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // argv[0] must be a path, as posix_spawn does not search PATH. Failure comes back as the
    // return value and leaves the result at its defaults.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and gives the usage of that child alone, so earlier runs do not add to
    // the figures.
    if (wait4(pid, &status, 0, &usage) != pid) return result;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return result;
}

fs::path BenchFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

fs::path GearfrontBinary() {
    if (const char* env = std::getenv("GEARFRONT_BINARY"); env && *env) return env;
    // From /build/bench this gives /build/app/gearfront; an unreadable link gives an empty path.
    const fs::path folder = BenchFolder();
    return folder.empty() ? fs::path() : folder.parent_path() / "app" / "gearfront";
}

fs::path FreshTempFolder(const std::string& stem) {
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / (stem + "-" + std::to_string(rd()));
    fs::create_directories(root);
    return root;
}

fs::path WriteTutorialScript(const fs::path& folder) {
    const fs::path script = folder / "tutorial.txt";
    std::ofstream out(script);
    out << TutorialScript();
    // The stream is closed on return, so the caller finds the text written out.
    return script;
}

}  // namespace bench
