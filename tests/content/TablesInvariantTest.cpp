// The shipped content tables, loaded through the game's loaders, keep the rules the
// battle relies on; a broken copy of a table is reported with its table and row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "TableChecks.h"
#include "core/GameTestSupport.h"
#include "engine/device/Paths.h"
#include "ui/NumberDisplayerConfig.h"

namespace content_test {
namespace {

// Puts each problem on its own indented line for the failure message; an empty list gives an empty
// string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "  " + l + "\n";
    return out;
}

// The tables are cached in singletons that outlive a test, so the caches are cleared on both
// sides: before, so that this test reads its own files, and after, so that a later test does not
// get broken rows. NumberDisplayerConfig needs its own call in both places.
class Tables : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ClearAllTableCaches();  // every table is read again on the next access
        NumberDisplayerConfig::ClearCache();
    }
    void TearDown() override {
        // The caches go before the base class cleans up, the reverse of the order in SetUp().
        ClearAllTableCaches();
        NumberDisplayerConfig::ClearCache();
        GameTest::TearDown();
    }
};

TEST_F(Tables, TheShippedTablesKeepEveryRule) {
    engine::Paths::SetResourcesDir({});
    // The checker is a temporary, which is fine because Run() hands back its own vector and not a
    // reference into the object.
    const std::vector<std::string> problems = TableChecks().Run();
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    // What a newcomer plays: ten levels in the first chapter, five in the second.
    EXPECT_GE(LevelConfig::Instance().GetChapterMaxLevel(1), 10);
    // ASSERT and not EXPECT: without a second chapter the test ends here and does not ask for that
    // chapter's levels.
    ASSERT_GE(LevelConfig::Instance().GetMaxChapter(), 2);
    EXPECT_GE(LevelConfig::Instance().GetChapterMaxLevel(2), 5);
}

// A copy of the shipped tables with one row changed, and the line that must name it.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    const char* table;
    int rowIndex;            // index in the table's array; -1: the patch is the whole table
    // A merge patch replaces the fields it names and keeps the others. Arrays are replaced whole,
    // not element by element, and a null would remove the field.
    const char* patch;       // JSON object merged into that row
    // Has to be specific enough not to match a side effect of the patch, since any line that
    // contains it counts.
    const char* expected;    // a problem line containing this text
};

class BrokenTable : public Tables, public ::testing::WithParamInterface<BrokenCase> {
protected:
    // Writes all tables into the private folder, not just the patched one, because the checks
    // follow ids from table to table and a missing file would add problems of its own.
    void CopyShippedTablesWith(const BrokenCase& c) {
        // Taken before the switch to private resources, so the loop goes on reading the shipped
        // folder whatever directory is in use from then on.
        const std::filesystem::path shipped = engine::Paths::ResourcesDir() / "tables";
        UsePrivateResources();
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            std::ifstream in(entry.path());
            // The ordered type keeps the fields in file order, so the copy differs from the
            // shipped table by the patch and not by a reshuffle of its keys.
            nlohmann::ordered_json table = nlohmann::ordered_json::parse(in);
            const std::string name = entry.path().stem().string();
            if (name == c.table && c.rowIndex < 0) table = nlohmann::ordered_json::parse(c.patch);
            else if (name == c.table) table.at(static_cast<std::size_t>(c.rowIndex)).merge_patch(nlohmann::ordered_json::parse(c.patch));
            WriteTable(name, table.dump());
        }
    }
};

// Other problems beside the expected one are accepted, as a single patch can break several rules.
// The tables must be copied before Run(), which reads them through the caches that SetUp() has
// emptied.
TEST_P(BrokenTable, IsReportedWithItsTableAndRow) {
    const BrokenCase& c = GetParam();
    engine::Paths::SetResourcesDir({});
    CopyShippedTablesWith(c);
    const std::vector<std::string> problems = TableChecks().Run();
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.find(c.expected) != std::string::npos; });
    EXPECT_TRUE(found) << "expected \"" << c.expected << "\" among:\n" << Joined(problems);
}

// Row indexes count from 0 in array order while expected texts name ids, so inserting a row into a
// shipped table can shift the cases after it. Many patches work through a second table or a gap
// they leave. Giving the layout row at index 1 the level 40 leaves level 1-2 without a layout, and
// that is the line expected. Moving a level row to chapter 9 leaves rounds 1, 3 and 4 behind in
// level 1-1, three rows that should be 1 to 3. The lambda turns the name field into the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTable,
    ::testing::Values(
        // Level rows in table order: the first is level 1-1 round 1 (id 1), the fifteenth the boss round of 1-4 (id 14).
        BrokenCase{"BossRoundWithEnemies", "LevelConfig", 14, R"({"normalEnemyCount":2,"normalEnemyIDs":[1001]})",
                   "LevelConfig row 14: a boss round spawns 2"},
        BrokenCase{"FirstRoundIsBoss", "LevelConfig", 0, R"({"roundType":1,"bossID":3001,"normalEnemyCount":0})",
                   "LevelConfig row 1: a level's first round is a boss round"},
        BrokenCase{"RoundGap", "LevelConfig", 1, R"({"round":7})", "level 1-1 has rounds other than 1 to 4"},
        BrokenCase{"UnknownEnemy", "LevelConfig", 0, R"({"normalEnemyIDs":[999]})",
                   "LevelConfig row 1: normal enemy 999 is not in EnemyConfig"},
        BrokenCase{"EmptyRound", "LevelConfig", 0, R"({"normalEnemyCount":0})",
                   "LevelConfig row 1: a normal round with no enemy"},
        BrokenCase{"LastChestOfBattleMoney", "LevelConfig", 6, R"({"chestRewardDatas":[{"type":0,"id":1,"value":6}]})",
                   "LevelConfig row 6: level 1-2 ends with a chest of battle money"},
        BrokenCase{"UnknownGoods", "LevelConfig", 0, R"({"levelWinRewardDatas":[{"type":0,"id":9,"value":5}]})",
                   "LevelConfig row 1: level reward names goods 9"},
        BrokenCase{"LayoutOffTheBoard", "LevelLayoutConfig", 0, R"({"layoutInfos":[{"pos":24,"gearID":100}]})",
                   "LevelLayoutConfig row 1: slot 24 is off the board"},
        BrokenCase{"LevelWithoutLayout", "LevelLayoutConfig", 1, R"({"level":40})", "LevelLayoutConfig: no row for level 1-2"},
        BrokenCase{"SoldierOutOfItsBlock", "SoliderConfig", 1, R"({"id":1005})", "SoliderConfig row 1005: level 2"},
        BrokenCase{"ArcherWithoutArrow", "SoliderConfig", 10, R"({"remoteWeaponType":0})",
                   "SoliderConfig row 2000: a ranged unit without a projectile"},
        BrokenCase{"EnemyWithoutHitPoints", "EnemyConfig", 0, R"({"HP":0})", "EnemyConfig row 1001: no hit points"},
        BrokenCase{"GearNamesNoSoldier", "GearConfig", 1, R"({"value":1234})",
                   "GearConfig row 201: soldier row 1234 is not in SoliderConfig"},
        BrokenCase{"BrokenMergeChain", "GearConfig", 11, R"({"value":5})", "GearConfig row 300: a merge gives gear 301"},
        BrokenCase{"ShopOffersUnknownGear", "InGameStoreConfig", 5, R"({"store2Infos":[{"gearID":999,"weight":1}]})",
                   "InGameStoreConfig row 6: slot 2 offers gear 999"},
        BrokenCase{"ShopRoundMissing", "InGameStoreConfig", 9, R"({"round":9})", "no normal row for round 5"},
        BrokenCase{"ConstantOutOfRange", "ConstDataConfig", 2, R"({"numberValue":3})",
                   "ConstDataConfig row 3: must lie between 0 and 1"},
        // Broken content the game itself mends, reporting table and row as it loads them.
        BrokenCase{"NegativeEnemyCount", "LevelConfig", 0, R"({"normalEnemyCount":-3})",
                   "LevelConfig row 1 (level 1-1 round 1): normalEnemyCount -3 is negative; 0 is used"},
        BrokenCase{"MissingRoundRow", "LevelConfig", 1, R"({"chapter":9})",
                   "LevelConfig row 3: level 1-1 has rounds other than 1 to 3 (1, 3, 4)"},
        BrokenCase{"ShopSlotWithoutWeights", "InGameStoreConfig", 5, R"({"store2Infos":[{"gearID":300,"weight":0}]})",
                   "InGameStoreConfig row 6: slot 2 can offer nothing"},
        BrokenCase{"ShopNegativeWeight", "InGameStoreConfig", 5, R"({"store2Infos":[{"gearID":300,"weight":-2},{"gearID":301,"weight":1}]})",
                   "InGameStoreConfig row 6: slot 2 gives gear 300 the negative weight -2; 0 is used"},
        BrokenCase{"EmptyChapterTable", "ChapterDataConfig", -1, "[]", "ChapterDataConfig has no rows"},
        BrokenCase{"EmptyNumberDisplayTable", "NumberDisplayerConfig", -1, R"({"IntSpeedDatas":[],"FloatSpeedDatas":[]})",
                   "NumberDisplayerConfig: IntSpeedDatas has no row of speed type 0"},
        BrokenCase{"WeaponNeverUnlocks", "WeaponConfig", 5, R"({"UnlockChapter":{"x":9,"y":1}})",
                   "WeaponConfig row 6: unlocks after level 9-1"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content_test
