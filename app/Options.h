#pragma once
// Command line of the gearfront executable.
#include <string>

struct GameOptions {
    bool headless = false;
    bool fixedStep = false;  // window run on fixed 1/60 s frames and the virtual clock (tests)
    std::string dataDir;
    std::string resources;  // resources folder instead of the installed or built-in one
    std::string script;
    std::string clock;
    std::string device;
    std::string scene;  // first scene (default: the boot scene)
    int seed = 0;
    bool hasSeed = false;
    bool offline = false;
    bool developer = false;  // the developer consoles (always on in debug builds)
    int frames = -1;  // -1: no limit
    bool hasFrames = false;
};

// What a refused command line exits with.
inline constexpr int kBadUsageExitCode = 2;

// Parses argv; returns the exit code to stop with (0 for --help and --version, 2 with
// a one-line reason for a bad option), or -1 to run.
int ParseOptions(int argc, char** argv, GameOptions& options);
// Checks what the options name on disk (script, device profile, folders); fills the
// one-line reason and returns false when one cannot be used.
bool CheckOptionPaths(const GameOptions& options, std::string& reason);
