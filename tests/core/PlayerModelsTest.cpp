/*
 * Checks the saved player state reached through App::Instance(): unlock levels, currencies, ad
 * counts and login times. Most checks pair a value in a model with the raw key in engine::Prefs,
 * so the key strings are part of what is pinned here. The fixture supplies the event sink and the
 * switch to private resources.
 */
#include "core/GameTestSupport.h"
#include "home/MissionSystem.h"

using namespace game_test;

class PlayerModels : public GameTest {};

TEST_F(PlayerModels, FreshInstallReadsDefaultsAndWritesNothing) {
    App& app = App::Instance();
    AppModel& model = app.Model();
    const std::pair<GameType, const char*> levels[] = {{GameType::PVE, "PVE"}, {GameType::PVP, "PVP"}, {GameType::NPC, "NPC"}};
    for (const auto& [type, name] : levels) {
        EXPECT_EQ(model.unlockLevels.at(type).Value(), 1) << name;
        // Reading Value() above must not create the key, so a default of 1 stays distinct from a
        // stored 1.
        EXPECT_FALSE(engine::Prefs::HasKey(std::string("PersistenceData_System.Int32_AppModel_UnlockLevel_") + name));
    }
    EXPECT_EQ(model.unlockLevels.count(GameType::EndValid), 0u);
    EXPECT_EQ(app.CurrencyModel().SilverCoin.Value(), 0);
    EXPECT_EQ(app.CurrencyModel().Diamond.Value(), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("PersistenceData_System.Int32_AppCurrencyModel_SilverCoin"));
    EXPECT_EQ(app.GameStatic().FirstLoginTime, -1);
    EXPECT_TRUE(app.GameStatic().IsFirstLoginTimeUnset());
    EXPECT_FALSE(engine::Prefs::HasKey("FirstLoginTime_GameStaticSaverKey"));
    EXPECT_EQ(model.FirstStartGameTimestamp, engine::Prefs::GetInt("FirstStartGameKey", 0));
    EXPECT_EQ(model.GetNewPlayerDay(), 0.0);
}

TEST_F(PlayerModels, NewPlayerDayCountsCalendarDates) {
    engine::Clock::Set("2026-03-10 23:58:00");
    // App is first touched after the clock is set, so the first start falls at 23:58.
    App& app = App::Instance();
    engine::Clock::Set("2026-03-10 23:59:00");
    EXPECT_EQ(app.Model().GetNewPlayerDay(), 0.0);
    // Two minutes after the last reading the date has changed, so the calendar count goes from 0
    // to 1. The elapsed-time count is still only three minutes, 3 of the 1440 in a day.
    engine::Clock::Set("2026-03-11 00:01:00");
    EXPECT_EQ(app.Model().GetNewPlayerDay(), 1.0);
    EXPECT_NEAR(app.Model().GetCurrentDay(), 3.0 / 1440.0, 1e-9);
}

TEST_F(PlayerModels, WatchedAdMilestonesAreReportedOnceEach) {
    GameStatic& stats = App::Instance().GameStatic();
    std::vector<int> reportedAt;
    // The loop runs one call past the last milestone, to show that 21 reports nothing while the
    // stored sum still grows.
    for (int call = 1; call <= 21; ++call) {
        const size_t before = sink_->events.size();
        stats.WatchADPlus();
        if (sink_->events.size() != before) reportedAt.push_back(call);
    }
    EXPECT_EQ(reportedAt, (std::vector<int>{1, 5, 10, 20}));
    EXPECT_EQ(sink_->events, (std::vector<std::string>{"WatchAd1", "WatchAd5", "WatchAd10", "WatchAd20"}));
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_GameStatic_SumWatchAD", 0), 21);
}

TEST_F(PlayerModels, CurrencyLookupsAndSpending) {
    UsePrivateResources();
    // The cache is dropped so that the next read takes the table written below, and again at the
    // end so that later tests do not see it.
    MissionConfig::ClearCache();
    WriteTable("MissionConfig", R"([{"id":1,"type":1,"finishDatas":[{"type":1,"value":50}]}])");
    App& app = App::Instance();
    AppCurrencyModel& money = app.CurrencyModel();
    EXPECT_EQ(money.GetCurrencyData(1), nullptr);
    EXPECT_EQ(money.GetCurrencyData(3), &money.GreenCoin);
    EXPECT_FALSE(AppCurrencyModel::GetCurrencyTrackName(1).has_value());
    EXPECT_EQ(AppCurrencyModel::GetCurrencyTrackName(2), "common_1");
    EXPECT_EQ(AppCurrencyModel::GetCurrencyTrackName(3), "common_2");
    EXPECT_EQ(AppCurrencyModel::GetCurrencyTrackName(4), "premium");

    MissionSystem& missions = app.GetSystem<MissionSystem>();
    // Resetting comes before the subscription, so the reset itself is not counted in changes.
    missions.ResetDailyJob();
    int changes = 0;
    auto sub = missions.onDailyMissionChange.Add([&] { ++changes; });
    std::vector<std::pair<int, int>> seen;
    auto balance = money.SilverCoin.OnValueChange.Add([&](int o, int n) { seen.emplace_back(o, n); });
    money.TestAddCurrency(10);
    money.CostSilverCoin(30);  // no balance test: the negative result is stored
    EXPECT_EQ(money.SilverCoin.Value(), -20);
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_AppCurrencyModel_SilverCoin", 0), -20);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 10}, {10, -20}}));
    // Gaining 10 did not move the mission; the spend did. Its count is the 30 spent, not the
    // balance.
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(missions.GetDailyJobModels().size(), 1u);
    EXPECT_EQ(missions.GetDailyJobModels()[0]->count.Value(), 30);
    MissionConfig::ClearCache();
}

TEST_F(PlayerModels, FirstLoginTimeIsStoredWithThePassedLevels) {
    GameStatic& stats = App::Instance().GameStatic();
    // The limit is strict: 86401 seconds back is the second day, exactly 86400 is not.
    stats.SetFirstLoginTime(1773136800 - 86401);
    EXPECT_EQ(engine::Prefs::GetInt("FirstLoginTime_GameStaticSaverKey", 0), 1773136800 - 86401);
    // The fallback of -1 differs from the expected 0, so this passes only if the key was written.
    EXPECT_EQ(engine::Prefs::GetInt("PassLevel_GameStaticSaverKey", -1), 0);
    EXPECT_TRUE(stats.IsSecondDay());
    stats.SetFirstLoginTime(1773136800 - 86400);
    EXPECT_FALSE(stats.IsSecondDay());
}
