// The first level as a new player meets it: the game opens straight into the
// battle, the tutorial leads through the four shop phases (buy, move, fight,
// merge, reroll) to a win, and the next start opens the home screen.
#include <gtest/gtest.h>

#include "e2e/E2e.h"

namespace {

// Cell centres on the 1080 x 1920 screen: x = 110 + 172 col, y = 531 + 172 (row - 1);
// the shop's guided slot 1 at (420, 1610).
constexpr const char* kTutorial =
    "expect-scene Game 15\n"
    "wait 2\n"
    "drag 420 1610 626 531 0.6\n"  // guide 0: slot 1 to (1, 3)
    "wait 0.6\n"
    "expect-text Fight 2\n"
    "tap-name BtnFight\n"
    "expect-text \"Wave 2/4\" 120\n"
    "wait 4\n"
    "drag 420 1610 798 531 0.6\n"  // guide 1: slot 1 to (1, 4)
    "wait 0.6\n"
    "drag 798 531 626 531 0.6\n"  // (1, 4) to (1, 3): an exchange
    "wait 0.6\n"
    "tap-name BtnFight\n"
    "expect-text \"Wave 3/4\" 120\n"
    "wait 4\n"
    "drag 420 1610 454 703 0.6\n"  // guide 2: slot 1 to (2, 2)
    "wait 0.6\n"
    "drag 798 531 626 703 0.6\n"  // (1, 4) to (2, 3)
    "wait 0.6\n"
    "tap-name BtnFight\n"
    "expect-text Claim 120\n"  // the third round has a chest
    "wait 1\n"
    "tap-name BtnClaim\n"
    "expect-text \"Wave 4/4\" 60\n"
    "wait 4\n"
    "drag 420 1610 454 703 0.6\n"  // guide 3: slot 1 onto (2, 2): a merge
    "wait 0.6\n"
    "expect-text Reroll 2\n"
    "tap-name BtnReroll\n"
    "wait 0.5\n"
    "expect-text Fight 2\n"  // the tutorial is over: the whole shop again
    "tap-name BtnFight\n"
    "expect-text Victory! 120\n"
    "wait 1\n"
    "tap-text Collect\n"
    "expect-scene Home 20\n"
    "quit\n";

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
