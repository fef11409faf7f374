#pragma once
// Command line of the gearfront executable.
#include <string>

struct GameOptions {
    bool headless = false;
    bool fixedStep = false;  // window run on fixed 1/60 s frames and the virtual clock (tests)
    std::string dataDir;
    std::string script;
    std::string clock;
    std::string device;
    std::string scene;  // first scene (default: the boot scene)
    int seed = 0;
    bool hasSeed = false;
    bool offline = false;
    int frames = -1;
};

// Parses argv; returns the exit code to stop with (0 for --help), or -1 to run.
int ParseOptions(int argc, char** argv, GameOptions& options);
