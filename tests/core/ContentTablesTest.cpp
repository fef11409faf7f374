/*
 * Feeds small JSON assets to the config templates and checks which rows they serve and what they
 * log. A test writes an asset with WriteTable, the first Instance() call loads it, and lookups
 * then work on the cached result until ClearCache drops it. That is why a cache is cleared before
 * another asset is written under the same name. Problems in the data show up as log lines, which
 * the tests count by level and text. One separate fixture reads the real assets instead of private
 * ones.
 */
#include "core/GameTestSupport.h"
#include "core/ScriptableConfigGroup.h"
#include "core/GameConfig.h"
#include "home/ConstDataConfig.h"
#include "home/GoodsConfig.h"
#include "home/MissionConfig.h"
#include "home/ShopSystem.h"
#include "home/WeaponUnlockSystem.h"

using namespace game_test;

namespace tables_test {

// A key missing from the JSON keeps the default given here, so {"id":1} loads as id 1 with an
// empty name.
struct SampleRow : IConfig {
    int id = 0;
    std::string name;
    int ID() const override { return id; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SampleRow, id, name)
};

// The class name doubles as the asset name: WriteTable stores under "SampleConfig", and the log
// lines quote the same word.
class SampleConfig final : public ScriptableConfigGroup<SampleRow, SampleConfig> {};

}  // namespace tables_test

using tables_test::SampleConfig;

// Works on private resources. The static caches outlive a test, so they are emptied on both sides;
// otherwise a table written here could be served to a later test.
class ContentTables : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UsePrivateResources();
        SampleConfig::ClearCache();
        ConstDataConfig::ClearCache();
    }
    void TearDown() override {
        SampleConfig::ClearCache();
        ConstDataConfig::ClearCache();
        GameTest::TearDown();
    }
};

// Four rows are written and All() keeps the four of them. The repeated id matters just for lookup,
// where id 2 stays with "b" and "c" cannot be reached by id.
TEST_F(ContentTables, DuplicateIdKeepsTheFirstRowAndReportsOnce) {
    WriteTable("SampleConfig", R"([{"id":1,"name":"a"},{"id":2,"name":"b"},{"id":2,"name":"c"},{"id":5,"name":"d"}])");
    SampleConfig& table = SampleConfig::Instance();
    ASSERT_NE(table.GetConfigByID(2), nullptr);
    EXPECT_EQ(table.GetConfigByID(2)->name, "b");
    EXPECT_EQ(table.GetConfigByID(5)->name, "d");
    EXPECT_EQ(table.All().size(), 4u);
    EXPECT_EQ(table.GetIDMax(), 5);
    // A further access, to show that the duplicate is not reported a second time.
    SampleConfig::Instance();
    EXPECT_EQ(CountLines(engine::LogType::Error, "tables_test.SampleRow config with same ID: 2"), 1);
    const tables_test::SampleRow* row = nullptr;
    EXPECT_TRUE(table.TryGetConfigByID(1, row));
    EXPECT_EQ(row->name, "a");
    // A miss resets the output pointer: row still pointed at row 1 from the call before and must
    // now be null.
    EXPECT_FALSE(table.TryGetConfigByID(3, row));
    EXPECT_EQ(row, nullptr);
    EXPECT_FALSE(table.HasConfigByID(3));
    EXPECT_EQ(engine::Log::ErrorCount(), 1);  // an absent id is not logged
}

// Rows may come as a bare array or, as here, under "_configs". The index in the message counts
// from 0, so the null in fourth place is item 3, and the row after it is still found.
TEST_F(ContentTables, NullRowIsReportedByIndexOnceAndTheOthersServe) {
    WriteTable("SampleConfig", R"({"_configs": [{"id":1},{"id":2},{"id":3},null,{"id":4}]})");
    SampleConfig::Instance();
    SampleConfig::Instance();
    EXPECT_EQ(CountLines(engine::LogType::Error, "ScriptableConfigGroup [SampleConfig]'s 3 item is null."), 1);
    EXPECT_NE(SampleConfig::Instance().GetConfigByID(4), nullptr);
}

// The table above, with four usable rows, reports its null once for several accesses. Here nothing
// usable is left, so the rows are gone through again on each access: two accesses, two lines.
TEST_F(ContentTables, TableWithoutUsableRowsReportsItsNullRowsOnEveryAccess) {
    WriteTable("SampleConfig", R"([null])");
    SampleConfig::Instance();
    SampleConfig::Instance();
    EXPECT_EQ(CountLines(engine::LogType::Error, "ScriptableConfigGroup [SampleConfig]'s 0 item is null."), 2);
}

// No table is written. Both accesses must return the same empty object, with one warning between
// them, and the largest id of an empty table is 0.
TEST_F(ContentTables, MissingAssetWarnsOnceAndGivesOneEmptyTable) {
    SampleConfig& first = SampleConfig::Instance();
    SampleConfig& second = SampleConfig::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(first.All().empty());
    EXPECT_EQ(first.GetConfigByID(1), nullptr);
    EXPECT_EQ(first.GetIDMax(), 0);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "No instance of SampleConfig found, using default values"), 1);
}

// The three rows fail at different depths. A bad id type costs just its own row, so one of two
// remains; an object without "_configs" is no table; JSON that does not parse is treated like an
// absent asset.
TEST_F(ContentTables, BrokenAssetsAndRowsAreReportedAndNeverCrash) {
    struct Case {
        const char* json;
        size_t rows;
        const char* line;
    };
    const Case cases[] = {
        {"[{\"id\":1}, {\"id\":\"two\"}]", 1, "ScriptableConfigGroup [SampleConfig]'s 1 item is broken"},
        {"{\"rows\": []}", 0, "ScriptableConfigGroup [SampleConfig] is not a table of rows."},
        {"[{\"id\":1}", 0, "No instance of SampleConfig found, using default values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Cache and captured lines are emptied for each case, otherwise the table and the messages
        // of the case before would be counted again.
        SampleConfig::ClearCache();
        lines_.clear();
        WriteTable("SampleConfig", c.json);
        EXPECT_EQ(SampleConfig::Instance().All().size(), c.rows);
        EXPECT_EQ(CountContaining(c.line), 1);
    }
}

TEST_F(ContentTables, ConstantsFallBackToTheCallersDefault) {
    WriteTable("ConstDataConfig", R"([{"id":3,"numberValue":4.9},{"id":99,"numberValue":2.5,"stringValue":"s"}])");
    EXPECT_EQ(ConstDataConfig::GetNumber(99, 0), 2.5f);
    EXPECT_EQ(ConstDataConfig::GetNumber(7, 0), 0.0f);
    EXPECT_EQ(ConstDataConfig::GetString(99, "d"), "s");
    EXPECT_EQ(ConstDataConfig::GetString(7, "d"), "d");
    // The count is read from id 3 and cut towards zero: 4.9 gives 4, and further down -4.9 gives
    // -4, where rounding down would give -5.
    EXPECT_EQ(ConstDataConfig::GetHeroRecruitNeedPieceCount(), 4);
    // Without this the table already loaded would go on being served and the new one would not be
    // read.
    ConstDataConfig::ClearCache();
    WriteTable("ConstDataConfig", R"([{"id":3,"numberValue":-4.9}])");
    EXPECT_EQ(ConstDataConfig::GetHeroRecruitNeedPieceCount(), -4);
}

// The assets shipped in resources/ load cleanly.
class ShippedAssets : public GameTest {};

// This fixture does not switch to private resources, so the real files are read. The log counts
// are checked after the last table has been touched, because loading happens on first access.
// Lists checked with GE may grow without breaking the test; the EQ ones are fixed in size.
TEST_F(ShippedAssets, LoadWithoutWarningsOrErrors) {
    GameConfig::ClearCache();
    EXPECT_FALSE(GameConfig::Instance().SupportEmail.empty());
    EXPECT_TRUE(LogSwitcher::Instance().Open);
    EXPECT_EQ(GoodsConfig::Instance().All().size(), 4u);
    EXPECT_GE(MissionConfig::Instance().GetDailyDatas().size(), 5u);
    EXPECT_GE(MissionConfig::Instance().GetWeeklyDatas().size(), 4u);
    EXPECT_EQ(MissionConfig::Instance().GetWeeklyData2().size(), 1u);
    EXPECT_EQ(WeaponConfig::Instance().All().size(), 6u);
    EXPECT_GE(ShopDataConfig::Instance().All().size(), 8u);
    EXPECT_EQ(engine::Log::WarningCount(), 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    GameConfig::ClearCache();
    GoodsConfig::ClearCache();
    MissionConfig::ClearCache();
    WeaponConfig::ClearCache();
    ShopDataConfig::ClearCache();
}

namespace tables_test {

// The template for an asset that must exist: its absence is logged as an error. The enables field
// is left out of the JSON macro, so it changes through the hook alone.
struct RequiredAsset final : ScriptableResSingleton<RequiredAsset> {
    int value = 3;
    int enables = 0;
    void HandleOnEnable() override { ++enables; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RequiredAsset, value)
};

// The same shape on the other template, where a missing asset is just a warning.
struct OptionalAsset final : ScriptableSingleton<OptionalAsset> {
    int value = 3;
    int enables = 0;
    void HandleOnEnable() override { ++enables; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(OptionalAsset, value)
};

}  // namespace tables_test

TEST_F(ContentTables, SingleAssetsLoadOnceAndRunTheirHook) {
    using tables_test::OptionalAsset;
    using tables_test::RequiredAsset;
    RequiredAsset::ClearCache();
    OptionalAsset::ClearCache();
    WriteTable("OptionalAsset", R"({"value": 8})");
    EXPECT_EQ(OptionalAsset::Instance().value, 8);
    EXPECT_EQ(OptionalAsset::Instance().enables, 1);  // once, for the asset kept

    // A required asset that is missing: an error, then a stand-in with the defaults.
    EXPECT_EQ(RequiredAsset::Instance().value, 3);
    EXPECT_EQ(RequiredAsset::Instance().enables, 2);  // on every access
    EXPECT_EQ(CountLines(engine::LogType::Error, "No instance of RequiredAsset found, using default values"), 1);
    RequiredAsset::ClearCache();
    OptionalAsset::ClearCache();
}

TEST_F(ContentTables, AMissingSingleAssetIsReportedOnceAtItsTemplatesLevel) {
    using tables_test::OptionalAsset;
    using tables_test::RequiredAsset;
    // Plain function pointers let two unrelated asset types share one table of cases; the lambdas
    // convert to them because they capture nothing.
    struct Case {
        const char* name;
        int (*accessTwice)();  // the value seen, after two accesses
        void (*clear)();
        engine::LogType level, otherLevel;
    };
    const Case cases[] = {
        {"OptionalAsset", [] { OptionalAsset::Instance(); return OptionalAsset::Instance().value; },
         &OptionalAsset::ClearCache, engine::LogType::Warning, engine::LogType::Error},
        {"RequiredAsset", [] { RequiredAsset::Instance(); return RequiredAsset::Instance().value; },
         &RequiredAsset::ClearCache, engine::LogType::Error, engine::LogType::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.clear();
        lines_.clear();
        EXPECT_EQ(c.accessTwice(), 3);  // the type's own default
        const std::string line = std::string("No instance of ") + c.name + " found, using default values";
        EXPECT_EQ(CountLines(c.level, line), 1);
        // The same text must be absent at the other level, so swapping the two templates' levels
        // would fail here.
        EXPECT_EQ(CountLines(c.otherLevel, line), 0);
        c.clear();
    }
}

namespace tables_test {

// A row that reads itself from plain nlohmann::json only.
struct PlainJsonRow : IConfig {
    int id = 0;
    int ID() const override { return id; }
};
// Must stay in the namespace of PlainJsonRow, because the JSON library finds it by argument
// lookup. It accepts plain nlohmann::json and no other JSON type, so the table loader has to hand
// it exactly that.
void from_json(const nlohmann::json& j, PlainJsonRow& row) { row.id = j.value("id", 0); }

class PlainJsonConfig final : public ScriptableConfigGroup<PlainJsonRow, PlainJsonConfig> {};

}  // namespace tables_test

TEST_F(ContentTables, RowsReadingPlainJsonLoadToo) {
    using tables_test::PlainJsonConfig;
    PlainJsonConfig::ClearCache();
    WriteTable("PlainJsonConfig", R"([{"id":4},{"id":9}])");
    EXPECT_NE(PlainJsonConfig::Instance().GetConfigByID(9), nullptr);
    EXPECT_EQ(PlainJsonConfig::Instance().All().size(), 2u);
    PlainJsonConfig::ClearCache();
}
