// Level-table lookups, the unit models' value rules, and the invariants of the
// shipped battle content.
#include <set>

#include "BattleTestSupport.h"
#include "engine/runtime/Random.h"

namespace battle_test {
namespace {

// Checks table loading and lookups, the value rules of the unit models and the consistency of the
// shipped tables. Tests on this fixture use small tables with known rows. A test that needs other
// rows writes the table as JSON, clears the config's cache and only then calls Instance(), so the
// new rows go through the loader. Mended rows are checked twice, by the value that lookups return
// and by the logged line that names the row. The shipped tables are walked row by row instead, and
// the checks there are rules, not fixed figures.
class Tables : public BattleTest {};

TEST_F(Tables, LevelLookups) {
    const LevelConfig& levels = LevelConfig::Instance();
    EXPECT_EQ(levels.GetRoundMax(1, 1), 3);
    // Rounds count from 1, so with three rounds the number 4 is the first past the end, and the
    // lookup answers null.
    EXPECT_EQ(levels.GetData(1, 1, 4), nullptr);
    ASSERT_NE(levels.GetData(1, 1, 2), nullptr);
    EXPECT_EQ(levels.GetData(1, 1, 2)->enemyBaseID, 401);
    EXPECT_EQ(levels.GetDatas(1, 1).size(), 3u);
    EXPECT_EQ(levels.GetChapterMaxLevel(1), 2);
    EXPECT_EQ(levels.GetMaxChapter(), 2);
    // The count adds the levels of all earlier chapters to the level passed in. Chapter 1 has 2
    // levels, so 2-1 gives 2 + 1 = 3. The level itself is not capped at its chapter's length: 1-4
    // gives 4.
    EXPECT_EQ(levels.GetTotalPassedLevelCount(1, 4), 4);
    EXPECT_EQ(levels.GetTotalPassedLevelCount(2, 1), 3);
    // An unknown chapter has 0 levels, so a loop from 1 to that maximum simply does not run.
    EXPECT_EQ(levels.GetMaxLevelInChapter(7), 0);
    EXPECT_FLOAT_EQ(levels.GetData(1, 1, 1)->GetEnemyBornTimeOffset(), 2.0f);
    EXPECT_EQ(levels.GetData(1, 1, 3)->GetEnemyCountSum(), 1);
    // A layout row without entries is still a row: level 1-2 has an empty list, while level 3-1
    // has no row and gives null.
    EXPECT_EQ(LevelLayoutConfig::Instance().GetData(1, 2)->layoutInfos.size(), 0u);
    EXPECT_EQ(LevelLayoutConfig::Instance().GetData(3, 1), nullptr);
}

TEST_F(Tables, BrokenLevelAndShopRowsAreMendedAsTheyLoadWithTheirRowLogged) {
    // Level 1-1 lacks its round 2 (rounds 1, 3, 4); level 1-2 has a negative count.
    WriteTable("LevelConfig", R"([
        {"id":1,"chapter":1,"level":1,"round":1,"normalEnemyIDs":[102],"normalEnemyCount":3,"timeSum":6},
        {"id":7,"chapter":1,"level":1,"round":4,"normalEnemyIDs":[102],"normalEnemyCount":4,"timeSum":6},
        {"id":3,"chapter":1,"level":1,"round":3,"normalEnemyIDs":[102],"normalEnemyCount":2,"timeSum":6},
        {"id":4,"chapter":1,"level":2,"round":1,"normalEnemyIDs":[102],"normalEnemyCount":-5,"eliteEnemyIDs":[201],
         "eliteEnemyCount":1,"timeSum":4}
    ])");
    // The cache has to go before Instance() is called, so that the rows written above are the ones
    // loaded and mended.
    LevelConfig::ClearCache();
    const LevelConfig& levels = LevelConfig::Instance();
    // The message names row 3 because, in round order 1, 3, 4, it is the first row whose number
    // has to change.
    EXPECT_EQ(CountContaining("LevelConfig row 3: level 1-1 has rounds other than 1 to 3 (1, 3, 4)"), 1);
    // Every authored round is played, in order, the level no shorter.
    ASSERT_EQ(levels.GetRoundMax(1, 1), 3);
    ASSERT_NE(levels.GetData(1, 1, 2), nullptr);
    // Rows are sorted by their authored round and then numbered from 1, whatever their order in
    // the table or their id. Authored round 3 (id 3) becomes round 2 and authored round 4 (id 7)
    // becomes round 3.
    EXPECT_EQ(levels.GetData(1, 1, 2)->id, 3);
    EXPECT_EQ(levels.GetData(1, 1, 3)->id, 7);
    EXPECT_EQ(CountContaining("LevelConfig row 4 (level 1-2 round 1): normalEnemyCount -5 is negative; 0 is used"), 1);
    // Only the bad count is replaced. The row itself stays, so level 1-2 keeps its round.
    EXPECT_EQ(levels.GetData(1, 2, 1)->normalEnemyCount, 0);

    // The shop: an unknown gear is left out, a negative weight counts 0, an empty slot is named.
    WriteTable("InGameStoreConfig", R"([{"id":1,"round":1,"storeType":1,
        "store1Infos":[{"gearID":999,"weight":5},{"gearID":2,"weight":1}],
        "store2Infos":[{"gearID":4,"weight":-1}],
        "store3Infos":[]}])");
    InGameStoreConfig::ClearCache();
    const InGameStoreData* row = InGameStoreConfig::Instance().GetData(1, InGameStoreType::Normal);
    ASSERT_NE(row, nullptr);
    // Slot 1 was written with two offers. Dropping gear 999 leaves one, and gear 2 moves up to
    // index 0.
    ASSERT_EQ(row->store1Infos.size(), 1u);
    EXPECT_EQ(row->store1Infos[0].gearID, 2);
    // Unlike an unknown gear, an offer with a negative weight stays in the list and just cannot be
    // drawn.
    EXPECT_EQ(row->store2Infos.at(0).weight, 0);
    EXPECT_EQ(CountContaining("InGameStoreConfig row 1: slot 1 offers gear 999, not in GearConfig; it is left out"), 1);
    EXPECT_EQ(CountContaining("InGameStoreConfig row 1: slot 2 gives gear 4 the negative weight -1; 0 is used"), 1);
    // Slot 2 still has an entry, but its weights add up to 0, so it is reported in the same way as
    // slot 3, whose list is empty.
    EXPECT_EQ(CountContaining("InGameStoreConfig row 1: slot 2 can offer nothing"), 1);
    EXPECT_EQ(CountContaining("InGameStoreConfig row 1: slot 3 can offer nothing"), 1);
    // The draw still fills the shop: the soldier gear, then the filler twice.
    App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish.SetValue(true);
    // Beginning the level draws the shop. No random seed is needed: slot 1 has a single offer with
    // weight, and slots 2 and 3 have none, so the result is certain.
    Game().HandleLevelBegin();
    EXPECT_EQ(Game().GetStoreGearIDList(), (std::vector<int>{2, InGameSystem::StoreFillerGearID, InGameSystem::StoreFillerGearID}));
}

TEST_F(Tables, ARoundWithNothingToComeAndNothingLeftIsWon) {
    // Level 1-2's only round, broken: no enemy to spawn and no base.
    WriteTable("LevelConfig", R"([
        {"id":1,"chapter":1,"level":1,"round":1,"normalEnemyIDs":[102],"normalEnemyCount":1,"timeSum":6},
        {"id":4,"chapter":1,"level":2,"round":1,"normalEnemyIDs":[102],"normalEnemyCount":0,"timeSum":4}
    ])");
    LevelConfig::ClearCache();
    // The unlocked level decides which level begins, so this selects 1-2, the one with the empty
    // round.
    Game().UnlockLevel.SetValue(2);
    Game().HandleLevelBegin();
    Game().ChangeState(GameLevelState::ShowStore);
    Game().HandleLevelRoundBegin();
    // Starting the round does not win it, even with nothing to fight. The state is Playing until a
    // frame is handled.
    ASSERT_EQ(Game().GameState, GameLevelState::Playing);
    // A single frame is enough: the win check runs with the frame and does not wait for the row's
    // timeSum of 4.
    Game().HandleFrame(1.0f / 60.0f);
    EXPECT_EQ(Game().GameState, GameLevelState::RoundFinish);
    EXPECT_EQ(CountContaining("LevelConfig row 4 (level 1-2 round 1): a normal round with no enemy left to come or to fight"), 1);
}

TEST_F(Tables, RewardRecordsReadFromTheTable) {
    const LevelData* row = LevelConfig::Instance().GetData(1, 1, 1);
    ASSERT_EQ(row->levelWinRewardDatas.size(), 1u);
    // The fields are the reward type, the id of the goods and the amount, compared by value.
    EXPECT_EQ(row->levelWinRewardDatas[0], (RewardData{RewardType::Goods, 2, 100}));
    EXPECT_EQ(row->GetLevelWinRewardDatas(), row->levelWinRewardDatas);
}

// Building a model for an id without a row does not fail. Data stays null, HP is 0 and one line is
// logged, so code that reads Data must check it first.
TEST_F(Tables, AModelWithoutARowHasNoDataAndNoHitPoints) {
    EnemyModel model(9999, ActorType::Enemy);
    EXPECT_EQ(model.Data, nullptr);
    EXPECT_FLOAT_EQ(model.HP, 0.0f);
    EXPECT_EQ(CountContaining("ActorBaseModel Data is null, id:9999, actorType:Enemy"), 1);
}

TEST_F(Tables, SoldierValuesFollowTheTalents) {
    SoliderModel soldier(1000, ActorType::Solider);
    EXPECT_FLOAT_EQ(soldier.HP, 30.0f);
    EXPECT_EQ(soldier.moveDirection, (engine::Vector2{1.0f, 0.0f}));
    // The talents change after the soldier was built, and the checks below see the new values:
    // attack and defense are worked out at each call, not stored at construction.
    Talents().DamageBuff.SetValue(3);
    Talents().DefenseBuff.SetValue(8);
    EXPECT_FLOAT_EQ(soldier.GetATKPower(), 13.0f);
    soldier.isEatFish = true;
    // Fish doubles the power with the talent already in it: 13 becomes 26.
    EXPECT_FLOAT_EQ(soldier.GetATKPower(), 26.0f);
    EXPECT_FLOAT_EQ(soldier.GetDefense(), 8.0f);
    EnemyModel enemy(201, ActorType::Enemy);
    EXPECT_FLOAT_EQ(enemy.GetATKPower(), 9.0f);
    // DefenseBuff is still 8 here, so the 0 shows that the player's talent does not reach enemies.
    EXPECT_FLOAT_EQ(enemy.GetDefense(), 0.0f);
    // Soldiers walk towards positive x and enemies towards negative x, so the two sides meet.
    EXPECT_EQ(enemy.moveDirection, (engine::Vector2{-1.0f, 0.0f}));
    EXPECT_TRUE(enemy.OwnShortGroupSkill());
}

// A soldier dodges when a draw from 0 to 99 is not above the buff, with 0 as a special case that
// never dodges. At 99 every draw succeeds. Enemies do not dodge, whatever the player's buff is.
TEST_F(Tables, DodgeFollowsTheBuff) {
    SoliderModel soldier(1000, ActorType::Solider);
    EnemyModel enemy(102, ActorType::Enemy);
    Talents().DodgeBuff.SetValue(0);
    // Zero needs its own rule, since a plain "draw not above buff" would let a draw of 0 dodge
    // about once in a hundred tries.
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(soldier.CanDodge());
    Talents().DodgeBuff.SetValue(99);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(soldier.CanDodge());
        EXPECT_FALSE(enemy.CanDodge());
    }
    Talents().DodgeBuff.SetValue(1);  // draws 0 and 1 of 0..99 dodge
    // The seed makes the count below the same on every run. The loops above need none, because
    // their outcome does not depend on the draw.
    engine::Random::Seed(11);
    int dodged = 0;
    for (int i = 0; i < 10000; ++i) dodged += soldier.CanDodge() ? 1 : 0;
    // Two draws in a hundred give about 200 dodges in 10000 tries. If only one draw counted, the
    // average would be 100, which this bound rejects.
    EXPECT_GT(dodged, 100);
    EXPECT_LT(dodged, 320);
}

TEST_F(Tables, SoldierGearsUseThePlayersTroopLevel) {
    const GearData* melee = GearConfig::Instance().GetConfigByID(gear::Solider);
    ASSERT_NE(melee, nullptr);
    EXPECT_TRUE(melee->IsSoliderUnlock());
    ASSERT_NE(melee->GetSoliderData(), nullptr);
    const GearData* arrow = GearConfig::Instance().GetConfigByID(gear::ArrowSolider);
    // For a troop the player has not unlocked, the gear row exists but its soldier data is null.
    // The two calls together log this once.
    EXPECT_FALSE(arrow->IsSoliderUnlock());
    EXPECT_EQ(arrow->GetSoliderData(), nullptr);
    EXPECT_EQ(CountContaining("SoliderData  nowData is null,soliderType:Arrow"), 1);
    EXPECT_TRUE(GearConfig::Instance().GetConfigByID(gear::Weapon)->IsWeaponUnlock());
    EXPECT_FALSE(GearConfig::Instance().GetConfigByID(gear::LockedWeapon)->IsWeaponUnlock());
}

// ---- the shipped content ----

class ShippedContent : public BattleTest {
protected:
    // Switches the base fixture from the small test tables to the shipped ones.
    bool UseShippedContent() const override { return true; }
};

TEST_F(ShippedContent, LevelTablesKeepTheirInvariants) {
    const LevelConfig& levels = LevelConfig::Instance();
    const int maxChapter = levels.GetMaxChapter();
    // Without this, an empty table would skip the loops below and pass.
    ASSERT_GE(maxChapter, 1);
    ASSERT_GE(levels.GetChapterMaxLevel(1), 5);
    std::set<int> enemies;
    // Ids are gathered once, so that each boss, enemy and base id below is a set lookup.
    for (const EnemyData& e : EnemyConfig::Instance().All()) enemies.insert(e.id);
    for (int c = 1; c <= maxChapter; ++c) {
        ASSERT_NE(ChapterDataConfig::Instance().GetConfigByID(c), nullptr) << "chapter " << c;
        const int maxLevel = levels.GetChapterMaxLevel(c);
        ASSERT_GE(maxLevel, 1);
        for (int l = 1; l <= maxLevel; ++l) {
            SCOPED_TRACE("level " + std::to_string(c) + "-" + std::to_string(l));
            const int rounds = levels.GetRoundMax(c, l);
            ASSERT_GE(rounds, 1);
            // Rounds must run from 1 to the maximum without a gap, as a level is played by
            // counting up.
            for (int r = 1; r <= rounds; ++r) ASSERT_NE(levels.GetData(c, l, r), nullptr) << "round " << r;
            EXPECT_NE(levels.GetData(c, l, 1)->roundType, RoundType::Boss);
            const LevelLayoutData* layout = LevelLayoutConfig::Instance().GetData(c, l);
            ASSERT_NE(layout, nullptr);
            for (const LevelLayoutInfo& info : layout->layoutInfos) {
                EXPECT_GE(info.pos, 0);
                // Valid positions are 0 to 23.
                EXPECT_LT(info.pos, 24);
                EXPECT_NE(GearConfig::Instance().GetConfigByID(info.gearID), nullptr);
            }
            for (const LevelData* row : levels.GetDatas(c, l)) {
                if (row->roundType == RoundType::Boss) {
                    EXPECT_TRUE(enemies.count(row->bossID));
                    // A boss round brings the boss alone, so both spawn counts must be 0.
                    EXPECT_EQ(row->normalEnemyCount + row->eliteEnemyCount, 0);
                } else {
                    // A normal round needs enemies to spawn or a base to destroy. With neither it
                    // would be won on its first frame.
                    EXPECT_TRUE(row->normalEnemyCount + row->eliteEnemyCount > 0 || row->enemyBaseID > 0);
                    // A count above 0 needs at least one id to spawn from. A count of 0 may go
                    // with an empty list.
                    EXPECT_TRUE(row->normalEnemyCount == 0 || !row->normalEnemyIDs.empty());
                    EXPECT_TRUE(row->eliteEnemyCount == 0 || !row->eliteEnemyIDs.empty());
                }
                for (int id : row->normalEnemyIDs) EXPECT_TRUE(enemies.count(id)) << id;
                for (int id : row->eliteEnemyIDs) EXPECT_TRUE(enemies.count(id)) << id;
                if (row->enemyBaseID > 0) {
                    // This has to stop the test on failure, because the next line reads through
                    // the pointer found for the same id.
                    ASSERT_TRUE(enemies.count(row->enemyBaseID));
                    EXPECT_EQ(EnemyConfig::Instance().GetConfigByID(row->enemyBaseID)->soliderType, SoliderType::Base);
                }
                for (const RewardData& reward : row->levelWinRewardDatas)
                    EXPECT_NE(GoodsConfig::Instance().GetConfigByID(reward.id), nullptr);
                for (const RewardData& reward : row->chestRewardDatas)
                    EXPECT_NE(GoodsConfig::Instance().GetConfigByID(reward.id), nullptr);
            }
            // Every round a level reaches has shop rows of both kinds.
            for (int r = 1; r <= rounds; ++r) {
                // Shop rows are found by round number and kind, not by level, so the longest level
                // decides how many rounds need rows.
                EXPECT_NE(InGameStoreConfig::Instance().GetData(r, InGameStoreType::Normal), nullptr);
                EXPECT_NE(InGameStoreConfig::Instance().GetData(r, InGameStoreType::Guide), nullptr);
            }
        }
    }
}

TEST_F(ShippedContent, GearAndTroopTablesKeepTheirInvariants) {
    const GearConfig& gears = GearConfig::Instance();
    // The shop puts this gear in a slot that can offer nothing, so it has to exist.
    ASSERT_NE(gears.GetConfigByID(InGameSystem::StoreFillerGearID), nullptr);
    for (const GearData& g : gears.All()) {
        // The limit is 7 because the check looks one step ahead: 7 must lead to 8, and 8 needs no
        // successor. Number gears therefore need consecutive ids as well as consecutive values.
        if (g.type == GearType::Num && g.IntValue() <= 7) {
            // Merging two equal number gears gives the next id, the next number.
            const GearData* next = gears.GetConfigByID(g.id + 1);
            ASSERT_NE(next, nullptr) << g.id;
            EXPECT_EQ(next->type, GearType::Num);
            EXPECT_EQ(next->IntValue(), g.IntValue() + 1);
        }
        // What IntValue means depends on the gear type: the number itself for a number gear, a
        // SoliderConfig id here and a WeaponConfig id below.
        if (g.type == GearType::Solider) {
            EXPECT_NE(SoliderConfig::Instance().GetConfigByID(g.IntValue()), nullptr);
        }
        if (g.type == GearType::Weapon) {
            EXPECT_NE(WeaponConfig::Instance().GetConfigByID(g.IntValue()), nullptr);
        }
    }
    for (SoliderType t : {SoliderType::Melee, SoliderType::Arrow, SoliderType::Spear}) {
        const int max = SoliderConfig::Instance().GetMaxLevel(t);
        ASSERT_GE(max, 1);
        // Each troop type needs a row for every level from 1 to its maximum, because a gap would
        // leave a gear of that type without soldier data.
        for (int level = 1; level <= max; ++level) EXPECT_NE(SoliderConfig::Instance().GetLevelData(t, level), nullptr);
    }
    EXPECT_EQ(SoliderConfig::Instance().GetLevelData(SoliderType::Melee, 1)->cost, 0);  // the first troop is free
    for (const InGameStoreData& row : InGameStoreConfig::Instance().All())
        for (const auto& infos : row.GetAllStoreInfos())
            for (const InGameStoreInfo& info : infos) EXPECT_NE(gears.GetConfigByID(info.gearID), nullptr) << info.gearID;
    for (int id : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 19, 20, 21, 22})
        EXPECT_NE(ConstDataConfig::Instance().GetConfigByID(id), nullptr) << "constant " << id;
}

}  // namespace
}  // namespace battle_test
