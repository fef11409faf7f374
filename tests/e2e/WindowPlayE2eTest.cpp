// The first level played through the tutorial in the window, under Xvfb: the same
// script as the headless play, on fixed 1/60 s frames (--fixed-step) so the
// level takes seconds, with screenshots of the shop, a round and the win dialog
// kept in the build folder's e2e-artefacts/ for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/E2e.h"
#include "e2e/TutorialScript.h"
#include "TestPaths.h"

namespace fs = std::filesystem;

namespace {

TEST(WindowPlayE2e, TheTutorialLevelIsWonInTheWindowWithScreenshotsOfTheShopARoundAndTheWin) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path artefacts = GEARFRONT_ARTEFACT_DIR;
    fs::create_directories(artefacts);
    const TutorialShots shots{(artefacts / "window-shop.png").string(), (artefacts / "window-round.png").string(),
                              (artefacts / "window-win.png").string()};
    for (const auto& path : {shots.shop, shots.midRound, shots.winDialog}) fs::remove(path);

    E2eDataDir dir;
    const E2eRun run = RunGearfrontInWindow(dir.path(), TutorialScript(shots));
    ASSERT_EQ(run.exitCode, 0) << Tail(run.output);
    // The window back end drew the run, not the null one.
    EXPECT_NE(run.log.find("[Render] window 540x960"), std::string::npos) << Tail(run.log);
    EXPECT_EQ(run.log.find("[Render] no window"), std::string::npos);
    EXPECT_NE(run.log.find("FinishNowStepGuide 3 - 1"), std::string::npos);
    for (const auto& path : {shots.shop, shots.midRound, shots.winDialog}) ExpectAPicture(path);
}

}  // namespace
