// Gear networks, power counts, the sharing penalty and production rates on boards
// drawn as text.
#include <cmath>

#include "BattleTestSupport.h"

namespace battle_test {
namespace {

// One board with the figures expected of its attacker gears. The name ends up in the test name, so
// it has to stay unique once its spaces and punctuation have become underscores.
struct RateCase {
    const char* name;
    // One string per row and one character per slot: P power, S soldier, W weapon, 1 and 2 number
    // gears, R and r the rate gears of 1.5 and 0.5, a dot for an empty slot.
    std::vector<std::string> board;
    // Expected (row, column, rate) of attacker gears, and their power counts.
    struct Expect {
        int row, col;
        // Worked out as (base + number gears) x rate gear x power count x (1 - constant), with a
        // rate factor below 1 taken as 1. "PSR1" gives (0.3 + 0.1) x 1.5 = 0.6. In "PSP" over
        // "..S" the upper soldier gets 0.3 x 2 x 0.8 = 0.48: the penalty falls on both its power
        // gears although only one is shared.
        float rate;
        // Counts distinct power gears touching the attacker's whole network, not only the
        // attacker's own sides.
        int powerCount;
    };
    std::vector<Expect> expected;
};

// Constants: 3 = 0.2, 4 = 0.3, 5 = 0.4. Soldier base 0.3, weapon base 0.5, number
// gear 1 adds 0.1, rate gears multiply by 1.5 or 0.5.
const RateCase kRateCases[] = {
    {"lone soldier beside one power gear", {"PS"}, {{0, 1, 0.3f, 1}}},
    {"two power gears touching only the network double it", {"PSP"}, {{0, 1, 0.6f, 2}}},
    {"one power gear on two sides of the network counts once", {"PS", "S1"}, {{0, 1, 0.4f, 1}, {1, 0, 0.4f, 1}}},
    {"power gear between two networks: constant 3", {"SPS"}, {{0, 0, 0.24f, 1}, {0, 2, 0.24f, 1}}},
    {"power gear between three networks: constant 4", {".S", "SPS"}, {{0, 1, 0.21f, 1}, {1, 0, 0.21f, 1}, {1, 2, 0.21f, 1}}},
    {"power gear between four networks: constant 5",
     {".S.", "SPS", ".S."},
     {{0, 1, 0.18f, 1}, {1, 0, 0.18f, 1}, {1, 2, 0.18f, 1}, {2, 1, 0.18f, 1}}},
    {"a rate sum below 1 does not lower the rate", {"PSr"}, {{0, 1, 0.3f, 1}}},
    {"rate gear multiplies number and base", {"PSR1"}, {{0, 1, 0.6f, 1}}},
    {"two attackers of one network share the number gears", {"PS1W"}, {{0, 1, 0.4f, 1}, {0, 3, 0.6f, 1}}},
    {"attackers split by a power gear are refreshed apart", {"SPW"}, {{0, 0, 0.24f, 1}, {0, 2, 0.4f, 1}}},
    {"network without a power gear", {"P.S1"}, {{0, 2, 0.0f, 0}}},
    {"no power gear on the board", {"S1W"}, {{0, 0, 0.0f, 0}, {0, 2, 0.0f, 0}}},
    {"weapon gear takes its weapon row's rate", {"PW"}, {{0, 1, 0.5f, 1}}},
    {"the worst shared power gear sets the penalty", {"PSP", "..S"}, {{0, 1, 0.48f, 2}, {1, 2, 0.24f, 1}}},
};

// Each row of the table runs as a test of its own with a newly built fixture, so one failing board
// does not stop the others.
class PowerNetwork : public BattleTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(PowerNetwork, RatesAndPowerCounts) {
    const RateCase& c = GetParam();
    PlaceBoard(c.board);
    int rateEvents = 0;
    // Subscribed after the board is placed, so that only the refresh below is counted.
    auto sub = Game().onGearRateChange.Add([&] { ++rateEvents; });
    Game().RefreshConnectPowerGearInfo();
    // One event covers the whole refresh, however many attackers and networks were recomputed.
    EXPECT_EQ(rateEvents, 1);
    for (const auto& e : c.expected) {
        GearItem* gear = Game().FindGearItem({e.row, e.col});
        // Ends the case when the expected slot is empty, because the checks below go through the
        // pointer.
        ASSERT_NE(gear, nullptr) << e.row << "," << e.col;
        EXPECT_NEAR(gear->Model()->rate, e.rate, 1e-5f) << "gear at " << e.row << "," << e.col;
        EXPECT_EQ(Game().GetConnectPowerGearCount(gear), e.powerCount) << "gear at " << e.row << "," << e.col;
        EXPECT_EQ(Game().GetConnectPowerGearCountCached(gear), e.powerCount);
    }
}

// gtest accepts only letters, digits and underscores in a parameterised test's name, so every
// other character is replaced.
INSTANTIATE_TEST_SUITE_P(Boards, PowerNetwork, ::testing::ValuesIn(kRateCases),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                             std::string name;
                             // The cast matters because isalnum is undefined for a negative char.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

class Board : public BattleTest {};

// Layer n holds the gears n side steps from the start. The path runs along row 0 and then down to
// (1,2), so four gears give four layers of one gear each.
TEST_F(Board, NetworkSearchGivesLayersBySideSteps) {
    PlaceBoard({"S12", "..1", "PW."});
    std::vector<GearItem*> all;
    const auto layers = Game().FindConnectedGears(Game().FindAllPassiveGearItems(), Game().FindGearItem({0, 0}), all);
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[0], std::vector<GearItem*>{Game().FindGearItem({0, 0})});
    EXPECT_EQ(layers[1], std::vector<GearItem*>{Game().FindGearItem({0, 1})});
    EXPECT_EQ(layers[2], std::vector<GearItem*>{Game().FindGearItem({0, 2})});
    EXPECT_EQ(layers[3], std::vector<GearItem*>{Game().FindGearItem({1, 2})});
    EXPECT_EQ(all.size(), 4u);  // the weapon gear lies across an empty slot
}

// A power gear is not among the passive gears, so it cannot be the start of this search.
TEST_F(Board, SearchFromAGearOutsideTheListWarnsAndYieldsNothing) {
    PlaceBoard({"PS"});
    // Filled beforehand to show that the output list is emptied even when the search is refused.
    std::vector<GearItem*> all{nullptr};
    const auto layers = Game().FindConnectedGears(Game().FindAllPassiveGearItems(), Game().FindGearItem({0, 0}), all);
    EXPECT_TRUE(layers.empty());
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(CountLines(engine::LogType::Warning, "起始齿轮不在列表中"), 1);
}

// The board is six slots wide, so in row order (1,0) comes straight after (0,5). A search stepping
// by index alone would wrap round the edge and find two power gears for the soldier at (0,5)
// instead of one.
TEST_F(Board, NeighbourSearchesStayOnTheBoard) {
    PlaceBoard({"1....S", "P....P"});
    EXPECT_EQ(Game().GetNeighborGears(Game().FindGearItem({0, 0})).size(), 0u);  // power at (1,0) is not passive
    EXPECT_EQ(Game().GetDirectNeighborPowerGears(Game().FindGearItem({0, 5})).size(), 1u);
    EXPECT_EQ(Game().GetNeighborGears(Game().FindGearItem({1, 5})).size(), 1u);
}

// The power gear has three passive gears at its sides, which gives 360 / 2.5 = 144.
TEST_F(Board, PowerGearSpeedFollowsItsPassiveNeighbours) {
    PlaceBoard({"1P1", ".S."});
    Game().RefreshConnectPowerGearInfo();
    EXPECT_FLOAT_EQ(Game().FindGearItem({0, 1})->rotationAngle, 360.0f / 2.5f);
}

// The number gear at (0,1) has a soldier in its network, while the rate gear at (2,2) has only
// empty slots beside it. The gear at (1,1) touches a power gear directly.
TEST_F(Board, LitQueriesOfModifierGears) {
    PlaceBoard({"P1S", "P2.", "..R"});
    EXPECT_TRUE(Game().IsConnectedToWeaponOrSoliderThroughNetwork(Game().FindGearItem({0, 1})));
    EXPECT_FALSE(Game().IsConnectedToWeaponOrSoliderThroughNetwork(Game().FindGearItem({2, 2})));
    EXPECT_TRUE(Game().IsTargetGearConnectPowerGear(Game().FindGearItem({1, 1})));
    EXPECT_TRUE(Game().OwnValidAttackerGear());
}

TEST_F(Board, NoValidAttackerWithoutPower) {
    PlaceBoard({"S1W"});
    EXPECT_FALSE(Game().OwnValidAttackerGear());
    Level().gearItems.clear();
    EXPECT_FALSE(Game().OwnValidAttackerGear());  // an empty board is fine too
    // Nothing is checked afterwards: the refresh only has to get through a board without gears.
    Game().RefreshConnectPowerGearInfo();
}

TEST_F(Board, CachedCountsAreDroppedByEveryBoardChange) {
    PlaceBoard({"PS"});
    GearItem* soldier = Game().FindGearItem({0, 1});
    // This first query fills the cache that the rest of the test relies on.
    EXPECT_EQ(Game().GetConnectPowerGearCountCached(soldier), 1);
    GearItem* power = Game().FindGearItem({0, 0});
    // Moved away without telling the system: the cache still answers the old count.
    power->Model()->RefreshPos({3, 0}, GearPlaceDirType::Flank, SlotPosition(3, 0));
    EXPECT_EQ(Game().GetConnectPowerGearCountCached(soldier), 1);
    std::vector<GearItem*> moved;
    auto sub = Game().onGearPosChange.Add([&](GearItem* g) { moved.push_back(g); });
    // Reporting the move drops the cached count, recomputes the rates and passes the moved gear to
    // the subscribers. The power gear now stands at (3,0), away from the soldier at (0,1), so both
    // count and rate fall to 0.
    Game().HandleGearMove(power);
    EXPECT_EQ(Game().GetConnectPowerGearCountCached(soldier), 0);
    EXPECT_FLOAT_EQ(soldier->Model()->rate, 0.0f);
    EXPECT_EQ(moved, std::vector<GearItem*>{power});
}

TEST_F(Board, MergeRemovesTheDraggedGearThenRefreshes) {
    PlaceBoard({"PS1", "..1"});
    Game().RefreshConnectPowerGearInfo();
    GearItem* target = Game().FindGearItem({0, 2});
    GearItem* dragged = Game().FindGearItem({1, 2});
    std::vector<std::string> order;
    auto s1 = Game().onGearCountReduce.Add([&] { order.push_back("reduce"); });
    auto s2 = Game().onGearMerge.Add([&](GearItem* g) { order.push_back(g == target ? "merge" : "merge?"); });
    auto s3 = Game().onGearRateChange.Add([&] { order.push_back("rates"); });
    // A merge takes three steps in this order: the target's model takes the next id, the dragged
    // gear leaves the board, and the system is told of the merge. If the dragged gear stayed, its
    // 0.1 would still count and the soldier would reach 0.6.
    ASSERT_TRUE(target->Model()->HandleGearMerge(target->Model()->id + 1));
    Game().RemoveGear(dragged);
    Game().HandleGearMerge(target);
    // Removing the gear raises no rate event of its own; the single one comes at the end, when the
    // board is final.
    EXPECT_EQ(order, (std::vector<std::string>{"reduce", "merge", "rates"}));
    EXPECT_EQ(target->Model()->numValue, 2);
    EXPECT_NEAR(Game().FindGearItem({0, 1})->Model()->rate, 0.5f, 1e-5f);  // 0.2 + 0.3
}

// A refused merge must leave id and value as they were, so the caller can go by the returned bool.
TEST_F(Board, MergeIntoAMissingRowIsRefused) {
    GearItem* gear = PlaceGear(0, 0, gear::Num2);
    EXPECT_FALSE(gear->Model()->HandleGearMerge(gear::Num2 + 1000));
    EXPECT_EQ(gear->Model()->id, gear::Num2);
    EXPECT_EQ(gear->Model()->numValue, 2);
    EXPECT_GE(CountContaining("is not in GearConfig"), 1);
}

TEST_F(Board, NumberGearTruncatesItsValue) {
    EXPECT_EQ(PlaceGear(0, 0, gear::Num1)->Model()->numValue, 1);  // 1.9 reads as 1
}

TEST_F(Board, PowerAndLayoutGearsNeverMove) {
    EXPECT_FALSE(PlaceGear(0, 0, gear::Power)->Model()->CanMove());
    // The same number gear can move when it was not born from the level, as the last check shows.
    EXPECT_FALSE(PlaceGear(0, 1, gear::Num1, /*bornFromLevel=*/true)->Model()->CanMove());
    EXPECT_TRUE(PlaceGear(0, 2, gear::Num1)->Model()->CanMove());
}

// In these three slots an even sum of row and column gives Tip and an odd one Flank, as on a
// chequerboard.
TEST_F(Board, SlotsAlternateTipAndFlank) {
    EXPECT_EQ(GameConst::DirTypeOf({1, 0}), GearPlaceDirType::Flank);
    EXPECT_EQ(GameConst::DirTypeOf({0, 0}), GearPlaceDirType::Tip);
    EXPECT_EQ(GameConst::DirTypeOf({1, 1}), GearPlaceDirType::Tip);
}

TEST_F(Board, NearestSlotAcceptsExactlyTheSpacing) {
    // Builds the slots by hand, since the distances below depend on chosen world positions.
    auto addSlot = [&](Vector2Int rowCol, engine::Vector3 pos) {
        engine::GameObject* go = engine::GameObject::Create("Place");
        auto* place = go->AddComponent<GearPlaceItem>();
        place->Init(GearPlaceModel(rowCol, GameConst::DirTypeOf(rowCol)));
        go->transform()->SetPosition(pos);
        Level().placeItems.emplace_back(place);
    };
    addSlot({0, 0}, {0.0f, 0.0f, 0.0f});
    addSlot({0, 1}, {1.72f, 0.0f, 0.0f});
    GearPlaceItem* place = nullptr;
    // Exactly 1.72 from the first slot is still accepted; 1.75 below is too far. The second slot
    // is about 2.43 away and does not compete.
    EXPECT_TRUE(Game().FindNearestPlaceItem({0.0f, 1.72f, 0.0f}, place));
    EXPECT_EQ(place->Model().rowCol, (Vector2Int{0, 0}));
    EXPECT_FALSE(Game().FindNearestPlaceItem({0.0f, 1.75f, 0.0f}, place));
    // Half way between two slots the earlier slot wins.
    EXPECT_TRUE(Game().FindNearestPlaceItem({0.86f, 0.0f, 0.0f}, place));
    EXPECT_EQ(place->Model().rowCol, (Vector2Int{0, 0}));
    EXPECT_EQ(Game().FindPlaceItem({0, 1}), Level().placeItems.back().get());
    EXPECT_EQ(Game().FindPlaceItem({3, 5}), nullptr);
}

// The index is row x 6 + column: 9 is 1 x 6 + 3, and 23 is 3 x 6 + 5, the last slot. 24 and -1
// yield null with one logged line each.
TEST_F(Board, LayoutPositionsOffTheBoardAreRefused) {
    BuildSlots();
    EXPECT_EQ(Game().FindPlaceItemByIndex(9)->Model().rowCol, (Vector2Int{1, 3}));
    EXPECT_EQ(Game().FindPlaceItemByIndex(23)->Model().rowCol, (Vector2Int{3, 5}));
    EXPECT_EQ(Game().FindPlaceItemByIndex(24), nullptr);
    EXPECT_EQ(Game().FindPlaceItemByIndex(-1), nullptr);
    EXPECT_EQ(CountContaining("has no board slot"), 2);
}

TEST_F(Board, BoardCountsByTypeAndId) {
    PlaceBoard({"SSW", "P1."});
    // A second kind of soldier, so the count of all soldiers (3) differs from the count by id (2).
    PlaceGear(2, 0, gear::ArrowSolider);
    EXPECT_EQ(Game().GetAllSoliderGearCount(), 3);
    EXPECT_EQ(Game().GetSoliderGearCountByID(gear::Solider), 2);
    EXPECT_EQ(Game().GetAllWeaponGearCount(), 1);
    EXPECT_EQ(Game().GetWeaponGearCountByID(gear::Weapon), 1);
    EXPECT_EQ(Game().GetAttackerGearList().size(), 4u);
    EXPECT_EQ(Game().FindAllPowerGearItems().size(), 1u);
    // The four attackers and the number gear; the power gear is not passive.
    EXPECT_EQ(Game().FindAllPassiveGearItems().size(), 5u);
}

// The destroyed power gear must no longer count: the soldier gets 0.3 from the remaining one, not
// the 0.6 of two.
TEST_F(Board, DestroyedGearsLeftInTheListAreSkipped) {
    PlaceBoard({"PSP"});
    engine::Object::Destroy(Game().FindGearItem({0, 2})->gameObject());
    Game().RefreshConnectPowerGearInfo();
    EXPECT_NEAR(Game().FindGearItem({0, 1})->Model()->rate, 0.3f, 1e-5f);
}

}  // namespace
}  // namespace battle_test
