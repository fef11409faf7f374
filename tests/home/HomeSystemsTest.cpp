/*
 * Runs the systems behind the home screen directly, without opening a screen: missions, troops,
 * talents, weapons and the shop. A test that needs table rows writes them first and only then
 * fetches the system from App, because the models are built from the rows they find. It then
 * changes a model or moves the clock and checks the model, and often the preference store as well.
 * The store keys are spelled out in full, so a renamed key, which would lose a player's progress,
 * fails here.
 */
#include "battle/InGameSystem.h"
#include "core/GameTestSupport.h"
#include "home/MissionSystem.h"
#include "home/ShopSystem.h"
#include "home/SoliderLevelSystem.h"
#include "home/TalentSystem.h"
#include "home/WeaponUnlockSystem.h"

using namespace game_test;

class HomeSystems : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UsePrivateResources();
        // The caches outlive a single test. They are emptied after the switch to private
        // resources, so the next read comes from the rows this test writes.
        MissionConfig::ClearCache();
        WeaponConfig::ClearCache();
        ShopDataConfig::ClearCache();
    }
    void TearDown() override {
        GameTest::TearDown();
        // The base teardown runs first, so whatever it still does can use the tables; then this
        // test's rows are dropped before another test reads them.
        MissionConfig::ClearCache();
        WeaponConfig::ClearCache();
        ShopDataConfig::ClearCache();
    }
    // Five daily rows (the first kills two enemies), a Weekly2 login row, four weekly rows.
    void WriteMissions() {
        // There are exactly five daily rows for five slots, so a random draw must take them all
        // and row 1 is sure to be among them. The variants of a row are equal, so it does not
        // matter which one is drawn: the goal of row 1 is 2 kills either way.
        WriteTable("MissionConfig", R"([
            {"id":1,"type":1,"finishDatas":[{"type":11,"value":2},{"type":11,"value":2},{"type":11,"value":2}]},
            {"id":2,"type":1,"finishDatas":[{"type":1,"value":100},{"type":1,"value":100},{"type":1,"value":100}]},
            {"id":3,"type":1,"finishDatas":[{"type":3,"value":5},{"type":3,"value":5},{"type":3,"value":5}]},
            {"id":4,"type":1,"finishDatas":[{"type":9,"value":1},{"type":9,"value":1},{"type":9,"value":1}]},
            {"id":5,"type":1,"finishDatas":[{"type":2,"value":1},{"type":2,"value":1},{"type":2,"value":1}]},
            {"id":20,"type":3,"finishDatas":[{"type":10,"value":7}]},
            {"id":11,"type":2,"finishDatas":[{"type":11,"value":50},{"type":11,"value":50},{"type":11,"value":50}]},
            {"id":12,"type":2,"finishDatas":[{"type":1,"value":500},{"type":1,"value":500},{"type":1,"value":500}]},
            {"id":13,"type":2,"finishDatas":[{"type":3,"value":50},{"type":3,"value":50},{"type":3,"value":50}]},
            {"id":14,"type":2,"finishDatas":[{"type":9,"value":9},{"type":9,"value":9},{"type":9,"value":9}]}
        ])");
    }
    // The draw decides which slot a row lands in, so tests look the slot up by its row. The result
    // is null when the row was not drawn; the list keeps ownership, so the pointer must not be
    // used after the slots are rebuilt.
    static DailyJobModel* SlotOfRow(const std::vector<std::unique_ptr<DailyJobModel>>& list, int row) {
        for (const auto& slot : list)
            if (slot->dataId.Value() == row) return slot.get();
        return nullptr;
    }
};

TEST_F(HomeSystems, DailyDrawFillsFiveStoredSlotsAndProgressReachesClaim) {
    WriteMissions();
    MissionSystem& missions = App::Instance().GetSystem<MissionSystem>();
    int changes = 0;
    auto sub = missions.onDailyMissionChange.Add([&] { ++changes; });
    missions.ResetDailyJob();
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(missions.GetDailyJobModels().size(), 5u);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_GT(engine::Prefs::GetInt("PersistenceData_System.Int32_MissionModel_DailyJobModel_dataId_" +
                                            std::to_string(slot),
                                        0),
                  0);
    DailyJobModel* kill = SlotOfRow(missions.GetDailyJobModels(), 1);
    ASSERT_NE(kill, nullptr);
    // The goal is 2, and the third kill is still counted: progress is not capped at the goal.
    for (int i = 0; i < 3; ++i) missions.RecordDailyJob(MissionFinishType::killEnemy, 1, true);
    EXPECT_EQ(kill->count.Value(), 3);
    EXPECT_EQ(missions.GetDailyJobState(*kill), DailyMissionState::CanClaim);
    EXPECT_TRUE(missions.CanClaimDailyJobReward());
    kill->claimed.SetValue(true);
    missions.RecordDailyJob(MissionFinishType::killEnemy, 1, false);
    // The claimed flag wins over the count, which is now 4 and well past the goal.
    EXPECT_EQ(missions.GetDailyJobState(*kill), DailyMissionState::Claimed);
    // One change from the draw and three from the kills recorded with true. The kill recorded with
    // false raises the count but not the event, and neither does setting the claimed flag.
    EXPECT_EQ(changes, 4);

    // A later start rebuilds the same slots from the store.
    missions.InitTodayJobModels();
    ASSERT_EQ(missions.GetDailyJobModels().size(), 5u);
    // The slot is looked up again because the rebuild may have replaced the models. Its 4 kills
    // come from the store.
    EXPECT_EQ(SlotOfRow(missions.GetDailyJobModels(), 1)->count.Value(), 4);
}

TEST_F(HomeSystems, LoginCountsOncePerDayOnTheWeeklyLoginSlot) {
    WriteMissions();
    MissionSystem& missions = App::Instance().GetSystem<MissionSystem>();
    missions.ResetWeeklyJob();
    ASSERT_EQ(missions.GetWeeklyJobModels().size(), 5u);
    DailyJobModel* login = missions.GetWeeklyJobModels()[0].get();
    // Weekly slots are numbered on from the daily ones, which use 0 to 4, so the first weekly slot
    // is 5. It holds row 20, the only row of type 3.
    EXPECT_EQ(login->id, 5);
    EXPECT_EQ(login->dataId.Value(), 20);
    missions.RecordDailyJob(MissionFinishType::Login, 5, true);  // the count argument is not used
    missions.RecordDailyJob(MissionFinishType::Login, 1, true);
    EXPECT_EQ(login->count.Value(), 1);

    // Across a restart on the same day: still once.
    DisposeApp();
    App::Instance().GetSystem<MissionSystem>().InitWeeklyJobModels();
    // The earlier reference died with the disposed app, so the system is fetched anew.
    MissionSystem& again = App::Instance().GetSystem<MissionSystem>();
    again.RecordDailyJob(MissionFinishType::Login, 1, true);
    EXPECT_EQ(again.GetWeeklyJobModels()[0]->count.Value(), 1);
    engine::Clock::Advance(86400.0);
    again.RecordDailyJob(MissionFinishType::Login, 1, true);
    EXPECT_EQ(again.GetWeeklyJobModels()[0]->count.Value(), 2);
    // The days already counted are stored as a comma-separated list. This is how a second login on
    // the same day is recognised after a restart.
    EXPECT_EQ(engine::Prefs::GetString("PersistenceData_System.String_MissionModel_WeeklyLoginDatesStr", ""),
              "2026-03-10,2026-03-11");
}

TEST_F(HomeSystems, ShortMissionTableDrawsWhatItHasWithAnError) {
    WriteTable("MissionConfig", R"([{"id":1,"type":1,"finishDatas":[{"type":11,"value":2}]}])");
    MissionSystem& missions = App::Instance().GetSystem<MissionSystem>();
    missions.ResetDailyJob();
    missions.ResetWeeklyJob();
    // One daily row gives one slot, with no repeats to fill the other four; no weekly rows give an
    // empty list.
    EXPECT_EQ(missions.GetDailyJobModels().size(), 1u);
    EXPECT_TRUE(missions.GetWeeklyJobModels().empty());
    EXPECT_EQ(CountContaining("[DailyJob] the mission table has 1 daily rows, 5 needed"), 1);
}

TEST_F(HomeSystems, TroopModelsUseTheEnumerationNamesInTheirKeys) {
    SoliderLevelSystem& troops = App::Instance().GetSystem<SoliderLevelSystem>();
    ASSERT_EQ(troops.soliderLevelModels.size(), 3u);
    EXPECT_EQ(troops.soliderLevelModels[1]->GetSoliderType(), SoliderType::Arrow);
    // Only the three playable types have a model, so callers must expect null for the others.
    EXPECT_EQ(troops.GetSoliderLevelModel(SoliderType::Base), nullptr);
    EXPECT_EQ(troops.GetSoliderLevelModel(SoliderType::Boss), nullptr);
    SoliderLevelModel* melee = troops.GetSoliderLevelModel(SoliderType::Melee);
    ASSERT_NE(melee, nullptr);
    EXPECT_EQ(melee->MaxLevel, 0);  // no soldier table here
    melee->level.SetValue(3);
    melee->isUnlock.SetValue(true);
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_Solider_Level_Melee", 0), 3);
    EXPECT_TRUE(engine::Prefs::HasKey("PersistenceData_System.Boolean_Solider_isUnlock_Melee"));
}

TEST_F(HomeSystems, TalentBuffsAddUpByType) {
    TalentSystemModel& buffs = App::Instance().GetSystem<TalentSystem>().Model();
    buffs.ClaimBuff(static_cast<int>(TalentNodeType::Damage), 5);
    buffs.ClaimBuff(static_cast<int>(TalentNodeType::Income), 3);
    buffs.ClaimBuff(0, 9);  // an empty cell adds nothing
    buffs.ClaimBuff(static_cast<int>(TalentNodeType::Damage), 2);
    // 5 + 2 = 7: a claim adds to the buff of its type and does not replace it.
    EXPECT_EQ(buffs.DamageBuff.Value(), 7);
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_TalentSystemModel_IncomeBuff", 0), 3);
    EXPECT_EQ(buffs.LuckBuff.Value(), 0);
}

TEST_F(HomeSystems, WeaponAvailabilityFollowsTheWonLevels) {
    WriteTable("WeaponConfig", R"([
        {"id":1,"UnlockChapter":{"x":1,"y":0}},
        {"id":2,"UnlockChapter":{"x":2,"y":3},"NeedClick":true}])");
    App& app = App::Instance();
    InGameSystem& game = app.GetSystem<InGameSystem>();
    const WeaponData& axe = *WeaponConfig::Instance().GetConfigByID(1);
    const WeaponData& wheel = *WeaponConfig::Instance().GetConfigByID(2);
    EXPECT_TRUE(axe.IsUnlock());
    struct Case {
        int chapter, level;
        bool unlocked;
    };
    // The weapon asks for level 3 of chapter 2 to be won, and the stored pair is the level
    // reached. At 2-3 that level is still to be won, at 2-4 it is behind, and a later chapter
    // passes whatever its level. The last case leaves chapter 1 set, which the red point check
    // below relies on.
    for (const Case& c : {Case{2, 3, false}, Case{2, 4, true}, Case{3, 1, true}, Case{1, 9, false}}) {
        game.UnlockChapter.SetValue(c.chapter);
        game.UnlockLevel.SetValue(c.level);
        EXPECT_EQ(wheel.IsUnlock(), c.unlocked) << c.chapter << "-" << c.level;
    }
    WeaponUnlockSystem& weapons = app.GetSystem<WeaponUnlockSystem>();
    weapons.CheckRedPoint();
    // The first weapon is available here, but its row does not set NeedClick, so it raises no red
    // point.
    EXPECT_FALSE(weapons.HasRedPoint());  // chapter 1: not available
    game.UnlockChapter.SetValue(3);
    weapons.CheckRedPoint();
    EXPECT_TRUE(weapons.HasRedPoint());
    weapons.Model().Weapon2Unlock.SetValue(true);
    weapons.CheckRedPoint();
    EXPECT_FALSE(weapons.HasRedPoint());
    EXPECT_EQ(weapons.Model().GetUnlockFlag(7), nullptr);
}

TEST_F(HomeSystems, ShopItemsFollowTheTableAndItsCooldowns) {
    WriteTable("ShopDataConfig", R"([
        {"IntID":1,"CoolDown":-1,"IsLimit":true},
        {"IntID":8,"CoolDown":4}])");
    ShopSystem& shop = App::Instance().GetSystem<ShopSystem>();
    ASSERT_EQ(shop.ShopItems.size(), 2u);
    EXPECT_TRUE(shop.ShopItems[0]->isLimit.Value());
    ShopItem& free = *shop.ShopItems[1];
    EXPECT_TRUE(free.CanPurchase());
    free.PurchaseSuccess();
    // The key carries the IntID, 8, and not the list position, 1, so moving a row in the table
    // keeps its cooldown. The value is the purchase time in Unix seconds.
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_ShopItem_8_LastPurchaseTimestamp", 0), 1773136800);
    EXPECT_FALSE(free.CanPurchase());
    // The limit is inclusive: 14399 s after the purchase the item is still refused, at 14400 s it
    // is allowed.
    engine::Clock::Advance(4 * 3600.0 - 1);
    EXPECT_FALSE(free.CanPurchase());
    engine::Clock::Advance(1.0);
    EXPECT_TRUE(free.CanPurchase());
    EXPECT_TRUE(shop.ShopItems[0]->CanPurchase());
}

TEST_F(HomeSystems, TroopModelsPickTheirRowsAndUnlockFreeTypes) {
    WriteTable("SoliderConfig", R"([
        {"id":1000,"soliderType":1,"cost":0,"grade":1},
        {"id":1001,"soliderType":1,"cost":10,"grade":1},
        {"id":2000,"soliderType":2,"cost":50,"grade":1},
        {"id":3000,"soliderType":3,"cost":0,"grade":1}])");
    SoliderLevelSystem& troops = App::Instance().GetSystem<SoliderLevelSystem>();
    const SoliderLevelModel& melee = *troops.GetSoliderLevelModel(SoliderType::Melee);
    // The first melee row costs 0, so the type starts unlocked at level 1, and this is stored as
    // soon as the models are built.
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_Solider_Level_Melee", 0), 1);
    EXPECT_TRUE(melee.isUnlock.Value());
    EXPECT_EQ(melee.MaxLevel, 2);
    ASSERT_NE(melee.Data, nullptr);
    // Levels count from 1 through the rows of the type: level 1 is row 1000 and the next is 1001.
    // Two rows make a MaxLevel of 2.
    EXPECT_EQ(melee.Data->ID(), 1000);
    ASSERT_NE(melee.DataNext, nullptr);
    EXPECT_EQ(melee.DataNext->ID(), 1001);

    const SoliderLevelModel& arrow = *troops.GetSoliderLevelModel(SoliderType::Arrow);
    // The first arrow row costs 50, so the type starts locked at level 0. It then has no current
    // row, and its next row is the first one.
    EXPECT_EQ(arrow.level.Value(), 0);
    EXPECT_FALSE(arrow.isUnlock.Value());
    EXPECT_TRUE(engine::Prefs::HasKey("PersistenceData_System.Boolean_Solider_isUnlock_Arrow"));
    EXPECT_EQ(arrow.Data, nullptr);
    ASSERT_NE(arrow.DataNext, nullptr);
    EXPECT_EQ(arrow.DataNext->ID(), 2000);
    EXPECT_EQ(arrow.GetSoliderData(0), nullptr);

    const SoliderLevelModel& spear = *troops.GetSoliderLevelModel(SoliderType::Spear);
    EXPECT_EQ(spear.level.Value(), 1);
    // A single row makes level 1 the highest as well, so there is no next row.
    EXPECT_TRUE(spear.HasReachLevelMax());
    EXPECT_EQ(spear.DataNext, nullptr);
}

TEST_F(HomeSystems, AWeaponClaimStoresItsFlagAndAnUnknownWeaponIsRefused) {
    WriteTable("WeaponConfig", R"([
        {"id":1,"UnlockChapter":{"x":1,"y":0},"NeedClick":true},
        {"id":7,"UnlockChapter":{"x":1,"y":0},"NeedClick":true}])");
    WeaponUnlockSystem& weapons = App::Instance().GetSystem<WeaponUnlockSystem>();
    weapons.CheckRedPoint();
    EXPECT_TRUE(weapons.HasRedPoint());  // row 1 is available and unclaimed; row 7 has no flag
    int refreshes = 0;
    auto sub = weapons.onRedPointRefresh.Add([&] { ++refreshes; });
    EXPECT_TRUE(weapons.ClaimWeapon(1));
    EXPECT_TRUE(engine::Prefs::GetInt("PersistenceData_System.Boolean_WeaponModel_Weapon1Unlock", 0));
    // The claim updates the red point itself; no call to CheckRedPoint is needed.
    EXPECT_FALSE(weapons.HasRedPoint());
    EXPECT_EQ(refreshes, 1);
    // Weapon 7 has a row but no flag, 2 has a flag but no row here, and 0 has neither. A refused
    // claim raises no refresh.
    for (int id : {7, 2, 0}) EXPECT_FALSE(weapons.ClaimWeapon(id)) << id;
    EXPECT_EQ(CountContaining("WeaponUnlockSystem: no weapon 7 to claim"), 1);
    EXPECT_EQ(refreshes, 1);
}
