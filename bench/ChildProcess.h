#pragma once
// Runs a program as a child process (output to /dev/null) and measures it: the
// benchmarks that start the game binary as a player would.
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    int exitCode = -1;     // -1: not started, or killed by a signal
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user + system
    double peakMb = 0;      // maximum resident set size
};

ChildRun RunChild(const std::vector<std::string>& args);

// Beside this benchmark in the build tree: ../app/gearfront, or GEARFRONT_BINARY.
std::filesystem::path GearfrontBinary();
// This benchmark's own folder in the build tree (helper programs built with it).
std::filesystem::path BenchFolder();

// A fresh, empty folder under the temporary directory, named after `stem`.
std::filesystem::path FreshTempFolder(const std::string& stem);

// The tutorial level's script written to `folder`; its path.
std::filesystem::path WriteTutorialScript(const std::filesystem::path& folder);

}  // namespace bench
