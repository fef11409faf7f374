// The battle as a player plays it: a gear dragged from the round shop onto the
// board beside the power gear (the cell the first-level tutorial asks for) is
// bought and stands there; after Fight, soldiers come down onto the lane.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "e2e/E2e.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BattleE2e, AGearDraggedOntoTheBoardIsPlacedAndSoldiersReachTheLane) {
    E2eDataDir dir;
    const std::string placed = (dir.path() / "placed.json").string();
    const std::string fought = (dir.path() / "fought.json").string();
    const E2eRun run = RunGearfront(dir.path(),
                                    "expect-scene Game 5\n"
                                    // The first-level tutorial: slot 1 to the cell right of the power gear.
                                    "expect-text 8 3\n"  // its price: the shop is open
                                    "dump " + (dir.path() / "before.json").string() + "\n"
                                    "drag-name Slot1/Gear Place_1_3 0.5\n"
                                    "wait 0.5\n"
                                    "dump " + placed + "\n"
                                    "tap-text Fight\n"
                                    "wait 16\n"
                                    "dump " + fought + "\n"
                                    "quit\n",
                                    "--scene Game --seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string before = ReadFile(dir.path() / "before.json");
    const std::string afterDrop = ReadFile(placed);
    const std::string afterFight = ReadFile(fought);
    EXPECT_EQ(before.find("Board/GearItemRoot/StoreGear_"), std::string::npos);
    EXPECT_EQ(before.find("Lane/SoliderItemRoot/Solider_"), std::string::npos);
    // The shop gear was bought and stands on the board (a refused one goes back and is destroyed).
    EXPECT_NE(afterDrop.find("\"Board/GearItemRoot/StoreGear_"), std::string::npos) << afterDrop.substr(0, 2000);
    EXPECT_NE(afterFight.find("\"Lane/SoliderItemRoot/Solider_"), std::string::npos);
    EXPECT_EQ(run.log.find("[Exception]"), std::string::npos);
}

}  // namespace
