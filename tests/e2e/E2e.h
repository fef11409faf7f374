#pragma once
// Runs the built gearfront binary headless with a script in a fresh data folder.
#include <filesystem>
#include <string>

struct E2eRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
    std::string log;     // DATA_DIR/logs/gearfront.log
};

class E2eDataDir {
public:
    E2eDataDir();
    ~E2eDataDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// `extraArgs` is appended to the command line as given (tests control it).
E2eRun RunGearfront(const std::filesystem::path& dataDir, const std::string& script,
                    const std::string& extraArgs = "");
