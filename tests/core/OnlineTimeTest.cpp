// Online seconds and totals, the day and week rollover of the missions, the
// clock answers, the seconds away after a pause, and the 04:00 daily refresh.
#include <gtest/gtest.h>

#include <string>

#include "core/DailyRefreshManager.h"
#include "core/DataFormater.h"
#include "core/GameTestSupport.h"
#include "core/OfflineTimeManager.h"
#include "core/OnlineTimeManager.h"
#include "engine/clock/TimeZone.h"
#include "engine/runtime/Time.h"
#include "home/MissionSystem.h"

using engine::DateTime;
using engine::GameObject;

namespace {

class OnlineTimeTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The singletons' static state outlives a test, so it is reset before any manager is
        // created.
        MonoSingleton<OnlineTimeManager>::ResetForNewRun();
        MonoSingleton<OfflineTimeManager>::ResetForNewRun();
        MonoSingleton<DailyRefreshManager>::ResetForNewRun();
        // Creates the root up front, so the mission model is there when a manager starts.
        App::Instance();
    }
    void TearDown() override {
        // The time scale is global; left at 0 it would stop scaled time in later tests.
        engine::Time::SetTimeScale(1.0f);
        GameTest::TearDown();
    }

    // A new instance, set up now (the one before it, if any, is gone).
    OnlineTimeManager* StartOnline() {
        // Destroys the old instance at once, so two never exist together. Preferences and the root
        // stay as they are, which makes a second call act like a restart over the same stored
        // data.
        if (online_.get()) engine::Object::DestroyImmediate(online_->gameObject());
        MonoSingleton<OnlineTimeManager>::ResetForNewRun();
        online_ = GameObject::Create("Online")->AddComponent<OnlineTimeManager>();
        return online_.get();
    }
    static MissionModel& Missions() { return App::Instance().Model().missionModel(); }
    static std::string Stored(const std::string& key) {
        return engine::Prefs::GetString("PersistenceData_System.String_OnlineTimeManager_" + key, "<none>");
    }
    static int StoredInt(const std::string& key) {
        return engine::Prefs::GetInt("PersistenceData_System.Int32_OnlineTimeManager_" + key, -1);
    }

    engine::Handle<OnlineTimeManager> online_;
};

TEST_F(OnlineTimeTest, FirstStartDrawsBothAndCountsTheDay) {
    int daily = 0, weekly = 0;
    GameObject* go = GameObject::Create("Online");
    // An inactive object delays the component's set-up until SetActive(true), which leaves room to
    // subscribe first. On an active object the refresh events would fire before the handlers
    // exist.
    go->SetActive(false);
    OnlineTimeManager* m = go->AddComponent<OnlineTimeManager>();
    // Subscribed before the set-up, the way a listener of the boot object would.
    auto d = m->OnDailyRefresh.Add([&] { ++daily; });
    auto w = m->OnWeeklyRefresh.Add([&] { ++weekly; });
    go->SetActive(true);
    // Nothing is stored yet, so the day and the week both count as new and each event fires once.
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(weekly, 1);
    EXPECT_EQ(Stored("lastDailyRefreshDate"), "2026-03-10");
    EXPECT_EQ(Stored("lastWeeklyRefreshDate"), "2026_11");
    // The date is stored as midnight although the clock says 10:00, so later starts compare days
    // and not times.
    EXPECT_EQ(Stored("lastDateStr"), "2026-03-10 00:00:00");
    EXPECT_EQ(StoredInt("onlineDaySum"), 1);
    EXPECT_EQ(Missions().dailyJobModels.size(), 5u);
}

TEST_F(OnlineTimeTest, SecondStartOnTheSameDayRebuildsAndKeepsTheDayCount) {
    StartOnline();
    ASSERT_FALSE(Missions().dailyJobModels.empty());
    // Marks the current draw: a rebuild from storage keeps the 7, while a new draw starts at 0.
    Missions().dailyJobModels[0]->count.SetValue(7);
    Missions().weeklyLoginDatesStr.SetValue("2026-03-10");

    engine::Clock::Set("2026-03-10 22:30:00");
    StartOnline();
    EXPECT_EQ(StoredInt("onlineDaySum"), 1);
    EXPECT_EQ(Missions().dailyJobModels[0]->count.Value(), 7);  // rebuilt from storage
    EXPECT_EQ(Missions().weeklyLoginDatesStr.Value(), "2026-03-10");

    // One second past midnight is enough for a new day. The daily jobs are drawn again, but 11
    // March is still in week 11, so the weekly dates stay.
    engine::Clock::Set("2026-03-11 00:00:01");  // a new day of the same week
    StartOnline();
    EXPECT_EQ(StoredInt("onlineDaySum"), 2);
    EXPECT_EQ(Missions().dailyJobModels[0]->count.Value(), 0);  // drawn again
    EXPECT_EQ(Missions().weeklyLoginDatesStr.Value(), "2026-03-10");

    engine::Clock::Set("2026-03-16 09:00:00");  // Monday: a new week
    StartOnline();
    EXPECT_EQ(Stored("lastWeeklyRefreshDate"), "2026_12");
    EXPECT_EQ(Missions().weeklyLoginDatesStr.Value(), "");
}

TEST_F(OnlineTimeTest, WeekNumbersAndKeys) {
    struct Case {
        DateTime date;
        int week;
        const char* key;
    };
    // The key joins the calendar year to the week number. 2026-12-31 and 2027-01-01 lie in the
    // same Monday-to-Sunday week, yet their keys are 2026_53 and 2027_53.
    const Case cases[] = {
        {{2024, 12, 30}, 53, "2024_53"},  // Monday: late December keeps counting
        {{2024, 12, 29}, 52, "2024_52"},
        {{2025, 1, 1}, 1, "2025_1"},
        {{2025, 1, 5}, 1, "2025_1"},
        {{2025, 1, 6}, 2, "2025_2"},
        {{2026, 12, 31}, 53, "2026_53"},
        {{2027, 1, 1}, 53, "2027_53"},  // before week 1: the last week of 2026
        {{2027, 1, 3}, 53, "2027_53"},
        {{2027, 1, 4}, 1, "2027_1"},
        {{2021, 1, 1}, 53, "2021_53"},  // 2020 had 53 weeks
        {{2022, 1, 2}, 52, "2022_52"},
        {{2026, 3, 10}, 11, "2026_11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Calendar::Format(c.date, "yyyy-MM-dd"));
        EXPECT_EQ(OnlineTimeManager::GetIso8601WeekOfYear(c.date), c.week);
        EXPECT_EQ(OnlineTimeManager::WeekKey(c.date), c.key);
    }
}

TEST_F(OnlineTimeTest, NewYearThatIsNotAMondayIsANewWeeklyDraw) {
    engine::Clock::Set("2026-12-31 12:00:00");
    StartOnline();
    EXPECT_EQ(Stored("lastWeeklyRefreshDate"), "2026_53");
    Missions().weeklyLoginDatesStr.SetValue("2026-12-31");
    // A Friday in the same week as the day before. The year part of the key changes, and that
    // alone clears the weekly dates.
    engine::Clock::Set("2027-01-01 08:00:00");
    StartOnline();
    EXPECT_EQ(Stored("lastWeeklyRefreshDate"), "2027_53");
    EXPECT_EQ(Missions().weeklyLoginDatesStr.Value(), "");
    Missions().weeklyLoginDatesStr.SetValue("2027-01-01");
    // Sunday still gives 2027_53, so the dates written on Friday survive this start.
    engine::Clock::Set("2027-01-03 08:00:00");
    StartOnline();
    EXPECT_EQ(Missions().weeklyLoginDatesStr.Value(), "2027-01-01");  // same key: rebuilt
}

TEST_F(OnlineTimeTest, StoredWeekKeysThatDoNotReadLeadToANewDraw) {
    struct Case {
        const char* stored;
        bool parsed;
        int year, week;
    };
    // A key must split into exactly two parts at the underscore; otherwise the result is false and
    // both numbers are -1. A part that is no number reads as 0 and still counts as parsed, as in
    // "2026_x". Leading spaces and a plus sign are accepted.
    const Case cases[] = {{"2026_11", true, 2026, 11}, {"", false, -1, -1},        {"2026", false, -1, -1},
                          {"2026_11_3", false, -1, -1}, {"abc_11", true, 0, 11},  {" 2026_+11", true, 2026, 11},
                          {"2026_x", true, 2026, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Starting from 0 shows that the -1 values are written by the call itself.
        int y = 0, w = 0;
        EXPECT_EQ(OnlineTimeManager::ParseWeekKey(c.stored, y, w), c.parsed);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(w, c.week);
    }
    // Without an underscore this key cannot be parsed, so the start draws the week again, stores
    // 2026_11 and clears the dates.
    engine::Prefs::SetString("PersistenceData_System.String_OnlineTimeManager_lastWeeklyRefreshDate", "garbage");
    Missions().weeklyLoginDatesStr.SetValue("x");
    StartOnline();
    EXPECT_EQ(Stored("lastWeeklyRefreshDate"), "2026_11");
    EXPECT_EQ(Missions().weeklyLoginDatesStr.Value(), "");
}

TEST_F(OnlineTimeTest, UnreadableStoredDateCountsAsANewDay) {
    // The text names the current day, but in another form than the stored one. It does not read
    // back, so the day count goes from 4 to 5 and the date is rewritten.
    engine::Prefs::SetString("PersistenceData_System.String_OnlineTimeManager_lastDateStr", "10/03/2026 00:00:00");
    engine::Prefs::SetInt("PersistenceData_System.Int32_OnlineTimeManager_onlineDaySum", 4);
    StartOnline();
    EXPECT_EQ(StoredInt("onlineDaySum"), 5);
    EXPECT_EQ(Stored("lastDateStr"), "2026-03-10 00:00:00");
    EXPECT_EQ(CountContaining("does not read back"), 1);
    StartOnline();  // the fixed form reads back: the same day
    EXPECT_EQ(StoredInt("onlineDaySum"), 5);
}

TEST_F(OnlineTimeTest, OnlineSecondsFollowScaledTimeAndTheTotalGrowsBySixtyAMinute) {
    OnlineTimeManager* m = StartOnline();
    int ticks = 0;
    m->OnlineTimeChangeAction = [&] { ++ticks; };
    // Quarter-second frames add up exactly, so whole seconds land on frame edges.
    const auto seconds = [](int s) { engine::Application::StepFrames(s * 4, 0.25); };
    // Ten seconds are 40 frames of 0.25, and the callback runs once per counted second.
    seconds(10);
    EXPECT_EQ(m->OnlineTime(), 10);
    EXPECT_EQ(ticks, 10);

    // With a scale of 0 the frames still run but add no scaled time, so the count stays at 10.
    engine::Time::SetTimeScale(0.0f);
    seconds(5);
    EXPECT_EQ(m->OnlineTime(), 10);
    engine::Time::SetTimeScale(1.0f);

    // 10 + 50 completes the first minute and adds 60 to the stored total. At 119 seconds the total
    // is still 60; second 120 raises it to 120.
    seconds(50);
    EXPECT_EQ(m->OnlineTime(), 60);
    EXPECT_EQ(StoredInt("onlineTimeSum"), 60);
    seconds(59);
    EXPECT_EQ(StoredInt("onlineTimeSum"), 60);  // a partial minute adds nothing
    seconds(1);
    EXPECT_EQ(StoredInt("onlineTimeSum"), 120);
}

TEST_F(OnlineTimeTest, ALongFrameCountsOneSecondAndDropsTheRest) {
    OnlineTimeManager* m = StartOnline();
    engine::Application::StepFrames(1, 1.5);
    EXPECT_EQ(m->OnlineTime(), 1);
    // If the half second were kept, 0.5 + 0.5 would complete another second and the count would be
    // 2.
    Run(0.5);  // the dropped half second is not carried over
    EXPECT_EQ(m->OnlineTime(), 1);
}

TEST_F(OnlineTimeTest, ClockAnswers) {
    OnlineTimeManager* m = StartOnline();
    struct Case {
        const char* now;
        int64_t nextDay, nextWeek;
    };
    // Both answers are seconds to a midnight: the next one, and the one that starts Monday. From
    // Wednesday 23:59:30 that is 30 seconds, and 30 more than the four full days from Thursday to
    // Sunday.
    const Case cases[] = {
        {"2026-03-15 23:00:00", 3600, 3600},               // Sunday
        {"2026-03-16 00:00:00", 86400, 7 * 86400},         // Monday midnight: a full week
        {"2026-03-11 23:59:30", 30, 4 * 86400 + 30},       // Wednesday
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        engine::Clock::Set(c.now);
        EXPECT_EQ(m->NextDayRemainTime(), c.nextDay);
        EXPECT_EQ(m->NextWeekRemainTime(), c.nextWeek);
    }
    engine::Clock::Set("2026-03-11 12:00:00");
    // From 11:59:00 to 12:00:00 is one minute, given to TimeSpan as 60,000 milliseconds.
    EXPECT_EQ(m->GetNowRealPassTime(DateTime{2026, 3, 11, 11, 59, 0}), TimeSpan(60'000));
    EXPECT_FALSE(m->CanUseServerTime());
}

TEST_F(OnlineTimeTest, AverageOnlineTimeDropsTheRemainder) {
    OnlineTimeManager* m = StartOnline();
    struct Case {
        int sum, days, average;
    };
    // 300 / 7 is 42.86 and gives 42. A day count of zero or below gives 0 instead of a division.
    const Case cases[] = {{300, 4, 75}, {300, 7, 42}, {300, 0, 0}, {300, -2, 0}};
    for (const Case& c : cases) {
        m->onlineTimeSum()->SetValue(c.sum);
        m->onlineDaySum()->SetValue(c.days);
        EXPECT_EQ(m->GetAverageOnlineTime(), c.average);
    }
}

TEST_F(OnlineTimeTest, SecondsAwayAreMeasuredFromTheLastPauseOrQuit) {
    OfflineTimeManager* off = GameObject::Create("Offline")->AddComponent<OfflineTimeManager>();
    // A resume with nothing ever stored measures from now.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(off->PassingTime(), 0);

    engine::Application::SetPaused(true);
    // The pause writes the current timestamp to preferences, which lets a later run measure from
    // it.
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_OfflineTimeManager", 0), DataFormater::NowTimeStamp());
    // Moves the clock 125 seconds without running frames, as time passes while the game is
    // suspended.
    engine::Clock::Jump(125);
    engine::Application::SetPaused(false);
    EXPECT_EQ(off->PassingTime(), 125);
    EXPECT_EQ(CountContaining("online pass 125"), 1);
    EXPECT_GE(CountContaining("onoffline"), 2);
    EXPECT_TRUE(OnlineTimeManager::IsInited());  // the resume sets the online manager up

}

TEST_F(OnlineTimeTest, TimeAwayAcrossADaylightSavingChangeIsRealTime) {
    engine::TimeZone::SetCurrent(engine::RuleTimeZone::UsStyle(-5 * 3600, "US-East"));
    OfflineTimeManager* off = GameObject::Create("Offline")->AddComponent<OfflineTimeManager>();
    // Pause and resume are local wall times, while seconds is the real time between them. In March
    // the clocks show two hours, but one of them is skipped, leaving 3600. In November they show
    // three hours and one repeats, making four. Subtracting local timestamps would get both wrong.
    struct Case {
        const char* pause;
        const char* resume;
        int seconds;
    };
    // Spring forward (02:00 -> 03:00) and fall back (02:00 -> 01:00) of 2024.
    for (const Case& c : {Case{"2024-03-10 01:30:00", "2024-03-10 03:30:00", 3600},
                          Case{"2024-11-03 00:30:00", "2024-11-03 03:30:00", 4 * 3600},
                          Case{"2024-07-01 10:00:00", "2024-07-01 10:05:00", 300}}) {
        engine::Clock::Set(c.pause);
        engine::Application::SetPaused(true);
        engine::Clock::Set(c.resume);
        engine::Application::SetPaused(false);
        EXPECT_EQ(off->PassingTime(), c.seconds) << c.pause << " -> " << c.resume;
    }
    // The stored form is unchanged: the local clock's seconds.
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_OfflineTimeManager", 0),
              DataFormater::ConvertDateTimeToTimeStamp(DateTime{2024, 7, 1, 10, 0, 0}));
}

TEST_F(OnlineTimeTest, AResumeWithoutAPauseInThisRunMeasuresFromTheEarlierRunsPause) {
    // Stands for a pause stored by an earlier run, five minutes before the current time.
    engine::Prefs::SetInt("PersistenceData_System.Int32_OfflineTimeManager", DataFormater::NowTimeStamp() - 300);
    // The manager must not exist yet, or this pause would overwrite the stored time and the result
    // would be 0 instead of 300.
    engine::Application::SetPaused(true);  // before the manager exists: it hears only the resume
    OfflineTimeManager* off = GameObject::Create("Offline")->AddComponent<OfflineTimeManager>();
    engine::Application::SetPaused(false);
    EXPECT_EQ(off->PassingTime(), 300);
}

TEST_F(OnlineTimeTest, DailyRefreshAtFourInTheMorning) {
    struct Case {
        const char* last;  // "" = never
        const char* now;
        bool refresh;
    };
    // A refresh is due once the time is later than the first 04:00 after the last refresh. After
    // 03:59 that is 04:00 on the same day; after exactly 04:00 it is 04:00 on the next day.
    const Case cases[] = {
        {"", "2026-03-10 10:00:00", true},
        {"2026-03-10 03:59:00", "2026-03-10 04:00:01", true},
        {"2026-03-10 03:59:00", "2026-03-10 03:59:59", false},
        {"2026-03-10 04:00:00", "2026-03-10 23:00:00", false},
        {"2026-03-10 04:00:00", "2026-03-11 04:00:01", true},
        {"2026-03-10 04:00:00", "2026-03-11 04:00:00", false},  // strictly later only
    };
    DailyRefreshManagerModel model;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.last) + " -> " + c.now);
        const auto last = engine::Calendar::ParseDateTime(c.last);
        // The empty text does not parse and becomes 0, the value for a refresh that never
        // happened.
        model.LastRefreshTime.SetValue(last ? DataFormater::ConvertDateTimeToTimeStamp(*last) : 0);
        engine::Clock::Set(c.now);
        EXPECT_EQ(model.NeedRefresh(), c.refresh);
    }
}

TEST_F(OnlineTimeTest, DailyRefreshManagerChecksEverySixtiethFrame) {
    DailyRefreshManager* manager = GameObject::Create("Daily")->AddComponent<DailyRefreshManager>();
    int refreshes = 0;
    manager->Model().OnRefresh = [&] { ++refreshes; };
    // 63 frames, enough to reach one check. Nothing was refreshed before, so that check refreshes.
    Run(1.05);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(manager->Model().AccumulationRefreshTime.Value(), 1);
    EXPECT_EQ(manager->Model().LastRefreshTime.Value(), DataFormater::NowTimeStamp());
    EXPECT_EQ(engine::Prefs::GetInt("PersistenceData_System.Int32_AccumulationRefreshTime", 0), 1);
    // 300 more frames bring further checks, but the next 04:00 has not come, so the count stays at
    // 1.
    Run(5.0);
    EXPECT_EQ(refreshes, 1);

    // With this component in the scene one more refresh follows on the same day, without waiting
    // for 04:00.
    GameObject::Create("DevTest")->AddComponent<DailyRefreshManagerTest>();
    Run(1.05);
    EXPECT_EQ(refreshes, 2);
}

}  // namespace
