/*
 * Turns the command line into a GameOptions and checks the files and folders it names. main calls
 * ParseOptions first, which fills the struct, prints its own one-line reason and returns an exit
 * code or -1. CheckOptionPaths then looks at the disk and hands its reason back for the caller to
 * report. An empty string in the struct means that the option was not given.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "engine/clock/Calendar.h"
#include "engine/device/Device.h"

namespace fs = std::filesystem;

namespace {

int Refuse(const std::string& reason) {
    std::fprintf(stderr, "gearfront: %s (see --help)\n", reason.c_str());
    return kBadUsageExitCode;
}

// A file the game can read: present and not a folder.
bool CheckFile(const std::string& path, const char* what, std::string& reason) {
    std::error_code ec;
    // Tested first only to give a clearer reason, since the next check would turn a folder down
    // too. The error_code overloads do not throw, so a path that cannot be examined ends in the
    // second message.
    if (fs::is_directory(path, ec)) {
        reason = std::string(what) + " " + path + " is a folder, not a file";
        return false;
    }
    if (!fs::is_regular_file(path, ec)) {
        reason = std::string(what) + " " + path + " does not exist or is not a regular file";
        return false;
    }
    return true;
}

}  // namespace

int ParseOptions(int argc, char** argv, GameOptions& options) {
    CLI::App cli{"Gearfront: a 2D gear battle game"};
    cli.set_version_flag("--version", std::string("gearfront ") + engine::Device::AppVersion());
    cli.add_flag("--headless", options.headless, "Run without a window, on a virtual clock");
    cli.add_flag("--fixed-step", options.fixedStep,
                 "Window runs: fixed 1/60 s frames as fast as possible, on a virtual clock (for tests)");
    cli.add_option("--data-dir", options.dataDir, "Player data folder (prefs, logs, stand-in records)");
    cli.add_option("--resources", options.resources, "Resources folder to load the game's content from");
    cli.add_option("--script", options.script, "Script of commands to play, one a line");
    cli.add_option("--clock", options.clock, "Virtual clock start, \"YYYY-MM-DD HH:MM:SS\" (headless or --fixed-step)");
    cli.add_option("--device", options.device, "Device profile INI (screen, dpi, safe area)");
    cli.add_option("--scene", options.scene, "First scene to load instead of the boot scene");
    // The option pointers are kept because the value alone cannot tell whether it was given:
    // --seed 0 equals the default.
    auto* seed = cli.add_option("--seed", options.seed, "Seed of the random generator");
    cli.add_flag("--offline", options.offline, "Start with no internet reachability");
    cli.add_flag("--developer", options.developer, "Show the developer consoles (debug and log) over the game");
    auto* frames = cli.add_option("--frames", options.frames, "Stop after this many frames (1 or more)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // Success derives from ParseError, so its handler has to come first, or --help would be
        // refused with code 2.
        return cli.exit(e);  // --help, --version
    } catch (const CLI::ParseError& e) {
        return Refuse(e.what());
    }
    options.hasSeed = seed->count() > 0;
    options.hasFrames = frames->count() > 0;
    // Checked only when given, because the default -1 means no limit: --frames 0 and --frames -1
    // are refused, --frames 1 passes.
    if (options.hasFrames && options.frames < 1)
        return Refuse("--frames takes a number of frames of 1 or more, got " + std::to_string(options.frames));
    if (!options.clock.empty() && !engine::Calendar::ParseDateTime(options.clock))
        return Refuse("bad --clock value \"" + options.clock + "\", expected \"YYYY-MM-DD HH:MM:SS\"");
    // An explicit empty value would otherwise look like a missing option and quietly select the
    // default folder.
    if (cli.get_option("--data-dir")->count() > 0 && options.dataDir.empty()) return Refuse("--data-dir is empty");
    return -1;
}

bool CheckOptionPaths(const GameOptions& options, std::string& reason) {
    std::error_code ec;
    if (!options.script.empty() && !CheckFile(options.script, "script", reason)) return false;
    if (!options.device.empty() && !CheckFile(options.device, "device profile", reason)) return false;
    if (!options.resources.empty() && !fs::is_directory(options.resources, ec)) {
        reason = "resources folder " + options.resources + " does not exist";
        return false;
    }
    // A data folder that does not exist yet passes, as main creates it later.
    if (!options.dataDir.empty() && fs::exists(options.dataDir, ec) && !fs::is_directory(options.dataDir, ec)) {
        reason = "data folder " + options.dataDir + " is a file, not a folder";
        return false;
    }
    return true;
}
