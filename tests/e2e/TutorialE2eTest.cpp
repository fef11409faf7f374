// The first level as a new player meets it: the game opens straight into the
// battle, the tutorial leads through the four shop phases (buy, move, fight,
// merge, reroll) to a win, and the next start opens the home screen.
#include <gtest/gtest.h>

#include "e2e/E2e.h"
#include "e2e/TutorialScript.h"

namespace {

const std::string kTutorial = TutorialScript();

TEST(TutorialE2e, ANewPlayerIsLedThroughTheFirstLevelAndTheNextStartGoesHome) {
    E2eDataDir dir;
    const E2eRun first = RunGearfront(dir.path(), kTutorial, "--seed 3");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    for (const char* step : {"FinishNowStepGuide 0 - 0", "FinishNowStepGuide 1 - 1", "FinishNowStepGuide 2 - 1",
                             "FinishNowStepGuide 3 - 1", "TrackTutorial step: 1"})
        EXPECT_NE(first.log.find(step), std::string::npos) << step;
    const E2eRun second = RunGearfront(dir.path(), "expect-scene Home 20\nquit\n", "--seed 3");
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

}  // namespace
