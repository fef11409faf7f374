// A start without a display, a script or a frame count (./run.sh on a machine with
// no screen): the first level plays itself through the tutorial's steps, the run
// says what happened and where things are, and ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestPaths.h"
#include "e2e/E2e.h"

namespace {
namespace fs = std::filesystem;

TEST(HeadlessDemoE2e, WithoutADisplayTheFirstLevelPlaysItselfAndTheRunEnds) {
    E2eDataDir data;
    const std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                                        "timeout 300 '") +
                            GEARFRONT_BINARY + "' --data-dir '" + data.path().string() + "' 2>&1";
    const fs::path folder = data.path() / "headless-demo";
    const E2eRun run = RunCommand(cmd, folder);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("rounds: 4 of 4 played, result: won"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("data folder: " + folder.string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("screenshot of the win: " + (folder / "first-level-win.png").string()), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("xvfb-run"), std::string::npos) << run.output;
    EXPECT_GT(fs::file_size(folder / "first-level-win.png"), 1000u);
    // The level was won and the next start would go home: in the run's own folder.
    EXPECT_TRUE(fs::exists(folder / "prefs.sqlite"));
    EXPECT_FALSE(fs::exists(data.path() / "prefs.sqlite")) << "the player's own data is left alone";
}

}  // namespace
