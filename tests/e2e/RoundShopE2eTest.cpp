// The round shop as a player meets it: buy a soldier gear by dragging it from the
// shop onto the board, fight the first round, win it and find the next shop.
#include <gtest/gtest.h>

#include "e2e/E2e.h"

namespace {

TEST(RoundShopE2e, BuyAGearFightWinTheRoundAndSeeTheNextShop) {
    E2eDataDir dir;
    // A fresh install plays the first-level tutorial: the shop offers its slot 1
    // (a soldier gear for 8), to go right of the starting power gear; then Fight.
    const E2eRun run = RunGearfront(dir.path(),
                                    "expect-text \"Wave 1/4\" 3\n"
                                    "expect-text 8 3\n"
                                    "drag-name Slot1 Place_1_3 0.5\n"
                                    "wait 0.5\n"
                                    "expect-text 14 1\n"
                                    "expect-text Fight 1\n"
                                    "tap-name BtnFight\n"
                                    "expect-text \"Wave 2/4\" 90\n"
                                    "expect-text 8 3\n"  // the tutorial's next guided offer
                                    "quit\n",
                                    "--scene Game --seed 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.log.find("游戏回合1胜利"), std::string::npos);
}

}  // namespace
