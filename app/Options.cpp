#include "app/Options.h"

#include <CLI/CLI.hpp>

int ParseOptions(int argc, char** argv, GameOptions& options) {
    CLI::App cli{"Gearfront: a 2D gear battle game"};
    cli.add_flag("--headless", options.headless, "Run without a window, on a virtual clock");
    cli.add_flag("--fixed-step", options.fixedStep,
                 "Window runs: fixed 1/60 s frames as fast as possible, on a virtual clock (for tests)");
    cli.add_option("--data-dir", options.dataDir, "Player data folder (prefs, logs, stand-in records)");
    cli.add_option("--script", options.script, "Script of commands to play, one a line");
    cli.add_option("--clock", options.clock, "Virtual clock start, \"YYYY-MM-DD HH:MM:SS\" (headless or --fixed-step)");
    cli.add_option("--device", options.device, "Device profile INI (screen, dpi, safe area)");
    cli.add_option("--scene", options.scene, "First scene to load instead of the boot scene");
    auto* seed = cli.add_option("--seed", options.seed, "Seed of the random generator");
    cli.add_flag("--offline", options.offline, "Start with no internet reachability");
    cli.add_option("--frames", options.frames, "Stop after this many frames");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    options.hasSeed = seed->count() > 0;
    return -1;
}
