// Troop levels: level-ups paid in silver, the locked start of a costly type, the
// maximum, the red point, the grade checks, and the battle reading the stored level.
#include "HomeTestSupport.h"
#include "home/MissionSystem.h"
#include "home/SoliderLevelSystem.h"

using namespace home_test;

namespace {

class TroopLevels : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // Melee: three levels, free first row, grades 1, 2, 3. Arrow: one level that
        // costs 50. Spear: grades 2, 3, 4.
        WriteTable("SoliderConfig", R"([
            {"id":1000,"soliderType":1,"cost":0,"grade":1,"level":1,"ATKPower":6},
            {"id":1001,"soliderType":1,"cost":10,"grade":2,"level":2,"ATKPower":8},
            {"id":1002,"soliderType":1,"cost":25,"grade":3,"level":3,"ATKPower":11},
            {"id":2000,"soliderType":2,"cost":50,"grade":1,"level":1},
            {"id":3000,"soliderType":3,"cost":0,"grade":2,"level":1},
            {"id":3001,"soliderType":3,"cost":5,"grade":3,"level":2},
            {"id":3002,"soliderType":3,"cost":5,"grade":4,"level":3}])");
        // One daily slot per upgrade and per spending.
        WriteTable("MissionConfig", R"([
            {"id":1,"type":1,"finishDatas":[{"type":2,"value":9}]},
            {"id":2,"type":1,"finishDatas":[{"type":1,"value":900}]}])");
    }
    static SoliderLevelSystem& Troops() { return App::Instance().GetSystem<SoliderLevelSystem>(); }
    static SoliderLevelModel& Of(SoliderType type) { return *Troops().GetSoliderLevelModel(type); }
    static int MissionCount(int row) {
        for (const auto& slot : App::Instance().GetSystem<MissionSystem>().GetDailyJobModels())
            if (slot->dataId.Value() == row) return slot->count.Value();
        return -1;
    }
};

TEST_F(TroopLevels, ALevelUpIsPaidInSilverOrRefused) {
    StartTracking();
    struct Case {
        int silver;
        bool levelled;
        int level, silverAfter;
    };
    for (const Case& c : {Case{9, false, 1, 9}, Case{10, true, 2, 0}}) {
        engine::Prefs::DeleteAll();
        DisposeApp();
        App::Instance().GetSystem<MissionSystem>().ResetDailyJob();
        Money().SilverCoin.SetValue(c.silver);
        SoliderLevelModel& melee = Of(SoliderType::Melee);
        EXPECT_EQ(melee.CoinEnoughToLevelUp(), c.levelled) << c.silver;
        EXPECT_EQ(melee.CanLevelUp(), c.levelled) << c.silver;
        EXPECT_EQ(melee.LevelUp(), c.levelled) << c.silver;
        EXPECT_EQ(StoredInt("Solider_Level_Melee"), c.level) << c.silver;
        EXPECT_EQ(Money().SilverCoin.Value(), c.silverAfter) << c.silver;
        EXPECT_EQ(MissionCount(1), c.levelled ? 1 : 0) << c.silver;   // UpgradeSolider
        EXPECT_EQ(MissionCount(2), c.levelled ? 10 : 0) << c.silver;  // SpendCoin
        EXPECT_EQ(SinkReports("SoliderUpgrade", "common_1", 10, 0), c.levelled ? 1 : 0) << c.silver;
        if (c.levelled) {
            ASSERT_NE(melee.Data, nullptr);
            EXPECT_EQ(melee.Data->ID(), 1001);
            ASSERT_NE(melee.DataNext, nullptr);
            EXPECT_EQ(melee.DataNext->ID(), 1002);
        }
    }
}

TEST_F(TroopLevels, ACostlyTypeStartsLockedAndTheLastLevelIsTheCeiling) {
    Money().SilverCoin.SetValue(100);
    SoliderLevelModel& arrow = Of(SoliderType::Arrow);
    EXPECT_EQ(arrow.level.Value(), 0);
    EXPECT_FALSE(arrow.isUnlock.Value());
    EXPECT_FALSE(StoredBool("Solider_isUnlock_Arrow"));
    EXPECT_TRUE(HasBool("Solider_isUnlock_Arrow"));
    EXPECT_FALSE(arrow.CanLevelUp());  // locked, though affordable
    EXPECT_FALSE(arrow.NeedLevelUpAnimation());
    // The strengthen strip's button buys the first level.
    EXPECT_TRUE(arrow.LevelUp());
    EXPECT_EQ(Money().SilverCoin.Value(), 50);
    EXPECT_EQ(arrow.level.Value(), 1);
    EXPECT_TRUE(StoredBool("Solider_isUnlock_Arrow"));
    ASSERT_NE(arrow.Data, nullptr);
    EXPECT_EQ(arrow.Data->ID(), 2000);
    EXPECT_TRUE(arrow.HasReachLevelMax());
    EXPECT_EQ(arrow.DataNext, nullptr);
    EXPECT_FALSE(arrow.CanLevelUp());
    EXPECT_FALSE(arrow.LevelUp());  // refused: nothing paid
    EXPECT_EQ(Money().SilverCoin.Value(), 50);
    EXPECT_EQ(arrow.level.Value(), 1);
}

TEST_F(TroopLevels, TheRedPointFollowsTheBalance) {
    SoliderLevelSystem& troops = Troops();
    int refreshes = 0;
    auto sub = troops.onRedPointRefresh.Add([&] { ++refreshes; });
    struct Case {
        int silver;
        bool upgradable;
    };
    // Melee needs 10, Spear 5; Arrow is locked whatever the balance.
    for (const Case& c : {Case{4, false}, Case{5, true}, Case{0, false}, Case{1000, true}}) {
        Money().SilverCoin.SetValue(c.silver);
        troops.CheckRedPoint();
        EXPECT_EQ(troops.HasUpgradable(), c.upgradable) << c.silver;
    }
    EXPECT_EQ(refreshes, 4);
    int levelUps = 0;
    auto up = troops.onSoliderLevelUp.Add([&](SoliderLevelModel& m) {
        ++levelUps;
        EXPECT_EQ(m.GetSoliderType(), SoliderType::Spear);
    });
    troops.HandLevelUp(SoliderType::Spear);
    troops.HandLevelUp(SoliderType::Arrow);  // locked: nothing
    troops.HandLevelUp(SoliderType::Boss);   // no model: nothing
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(Of(SoliderType::Spear).level.Value(), 2);
}

TEST_F(TroopLevels, TheGradeUpPopupComesForGradesOneAndTwoOnly) {
    struct Case {
        SoliderType type;
        int level;
        bool gradeUp, popup;
    };
    const Case cases[] = {
        {SoliderType::Melee, 1, true, true},   // 1 -> 2
        {SoliderType::Melee, 2, true, true},   // 2 -> 3
        {SoliderType::Melee, 3, false, false},  // the last level
        {SoliderType::Spear, 2, true, false},  // 3 -> 4
        {SoliderType::Arrow, 0, false, false},  // level 0
    };
    for (const Case& c : cases) {
        SoliderLevelModel& model = Of(c.type);
        model.level.SetValue(c.level);
        model.RefreshData();
        EXPECT_EQ(model.IsLevelUpGrade(), c.gradeUp) << SoliderTypeName(c.type) << c.level;
        EXPECT_EQ(model.NeedLevelUpAnimation(), c.popup) << SoliderTypeName(c.type) << c.level;
    }
}

TEST_F(TroopLevels, TheBattleSpawnsTheRowOfTheStoredLevel) {
    Money().SilverCoin.SetValue(10);
    ASSERT_TRUE(Of(SoliderType::Melee).LevelUp());
    DisposeApp();  // a restart reads the stored level
    EXPECT_EQ(Of(SoliderType::Melee).level.Value(), 2);
    const SoliderData* row = SoliderConfig::GetCurrentLevelData(SoliderType::Melee);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ID(), 1001);
    EXPECT_EQ(SoliderConfig::GetCurrentLevelData(SoliderType::Arrow), nullptr);  // not available
}

}  // namespace
