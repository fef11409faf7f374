/*
 * Checks countdown timers that survive a restart. Creating a timer with an id and a duration
 * stores its start and maximum; creating it with the id alone restores it, working out the time
 * left from the stored start and the clock. While the game runs, TimeManager ticks the registered
 * timers from frame time instead. The tests therefore move two things separately: the virtual
 * clock for time spent away, and stepped frames for time spent playing.
 */
#include <memory>
#include <string>

#include "CoreTestSupport.h"
#include "core/Storage.h"
#include "core/TimeManager.h"
#include "engine/clock/Clock.h"
#include "engine/clock/TimeZone.h"
#include "engine/prefs/Prefs.h"

using Pellam::Time::TimeItem;
using Pellam::Time::TimeManager;

namespace {

class CountdownTimers : public core_test::SceneTest {
protected:
    // The base set-up loads the scene in which the manager is then created. Storage lives in
    // memory and the clock is virtual, so the results do not depend on the machine.
    void SetUp() override {
        SceneTest::SetUp();
        MonoSingleton<TimeManager>::ResetForNewRun();
        engine::Prefs::OpenInMemory();
        engine::TimeZone::SetCurrent(engine::RuleTimeZone::Fixed(0, "UTC"));
        engine::Clock::UseVirtual("2026-03-10 10:00:00");
        engine::GameObject::Create("Timers")->AddComponent<TimeManager>();
    }
    void TearDown() override {
        MonoSingleton<TimeManager>::ResetForNewRun();
        engine::Clock::UseReal();
        engine::TimeZone::SetCurrent(nullptr);
        SceneTest::TearDown();
    }
    // A restart: the manager forgets its timers, the clock has moved on.
    void Restart(double secondsLater) {
        engine::Clock::Advance(secondsLater);
        // The old object is destroyed through Instance(), so this must come before the singleton
        // is forgotten. Stored data is left alone, as in a real restart.
        engine::Object::DestroyImmediate(TimeManager::Instance()->gameObject());
        MonoSingleton<TimeManager>::ResetForNewRun();
        engine::GameObject::Create("Timers")->AddComponent<TimeManager>();
    }
    // Whole seconds in frames of a quarter second (exact in binary floats).
    static void Seconds(int n) {
        for (int i = 0; i < 4 * n; ++i) engine::Application::StepFrame(0.25);
    }
    static size_t Registered() { return TimeManager::Instance()->Items().size(); }
};

TEST_F(CountdownTimers, ANewTimerIsStoredUnderItsIdAndRegistered) {
    auto t = TimeItem::Create("chest", 60);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RemainTime, 60);
    EXPECT_TRUE(Storage::Instance().GetBool("chest_haveData"));
    EXPECT_EQ(Storage::Instance().GetInt("chest_MaxTime"), 60);
    EXPECT_EQ(Storage::Instance().GetInt("chest_StartDate"), t->StartDate);
    EXPECT_EQ(Registered(), 1u);
}

TEST_F(CountdownTimers, RestoringAfterARestartRecomputesFromTheStoredStart) {
    struct Case {
        double later;
        int remain;
        size_t registered;
    };
    // With 60 s stored, 20 s away leave 40. At exactly 60 the timer is already expired, and at 100
    // the result is held at 0 instead of -40. An expired timer is returned but not registered.
    for (const Case& c : {Case{20, 40, 1}, Case{60, 0, 0}, Case{100, 0, 0}}) {
        engine::Prefs::OpenInMemory();
        TimeItem::Create("chest", 60);
        Restart(c.later);
        auto back = TimeItem::Create("chest");
        ASSERT_TRUE(back) << c.later;
        EXPECT_EQ(back->RemainTime, c.remain) << c.later;
        EXPECT_EQ(back->IsExpire(), c.remain == 0);
        EXPECT_EQ(Registered(), c.registered) << c.later;
        // Replaces the manager, so the timer restored in this pass does not count towards the next
        // one's registered total.
        Restart(0);
    }
}

TEST_F(CountdownTimers, ARestoredCountdownCountsRealSecondsAndNeverExceedsItsMaximum) {
    // Started before the spring-forward change, read back an hour of real time later
    // (the wall clock moved two hours).
    engine::TimeZone::SetCurrent(engine::RuleTimeZone::UsStyle(-5 * 3600, "US-East"));
    // From 01:30 to 03:30 the wall clock jumps over an hour, so one real hour has passed and 3 h -
    // 1 h = 2 h are left.
    engine::Clock::Set("2024-03-10 01:30:00");
    TimeItem::Create("chest", 3 * 3600);
    engine::Clock::Set("2024-03-10 03:30:00");
    EXPECT_EQ(TimeItem::Create("chest")->RemainTime, 2 * 3600);

    // The clock set back before the start: the whole duration is left, not more.
    engine::Clock::Set("2024-03-09 12:00:00");
    // The start now lies in the future, so plain subtraction would leave more than 3 h; the result
    // is capped at MaxTime.
    auto back = TimeItem::Create("chest");
    EXPECT_EQ(back->RemainTime, 3 * 3600);
    EXPECT_EQ(back->MaxTime, 3 * 3600);
}

TEST_F(CountdownTimers, AnIdNeverStoredRestoresAsNull) { EXPECT_EQ(TimeItem::Create("nothing"), nullptr); }

// 60 s less 57 s away leave 3, so three ticks reach zero. At that tick OnExpire runs once and the
// timer is taken off the list, so further seconds change nothing.
TEST_F(CountdownTimers, TicksOncePerSecondAndExpiresOnce) {
    TimeItem::Create("chest", 60);
    Restart(57);
    auto t = TimeItem::Create("chest");
    ASSERT_EQ(t->RemainTime, 3);
    int expired = 0;
    t->OnExpire = [&] { ++expired; };
    Seconds(1);
    EXPECT_EQ(t->RemainTime, 2);
    Seconds(2);
    EXPECT_EQ(t->RemainTime, 0);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(Registered(), 0u);
    Seconds(3);
    EXPECT_EQ(expired, 1);
}

TEST_F(CountdownTimers, FrameTimeAddsUpToOneTickAndTheExcessIsDropped) {
    auto t = TimeItem::Create("t", 10);
    // Frames of 0.75 s: 1.5 s give one tick and the half second above it is lost,
    // so the third frame (0.75 s after the tick) gives none.
    engine::Application::StepFrame(0.75);
    EXPECT_EQ(t->RemainTime, 10);
    engine::Application::StepFrame(0.75);
    EXPECT_EQ(t->RemainTime, 9);
    // Had the half second been carried over, 0.5 + 0.75 = 1.25 would have ticked here. Counting
    // from zero, 0.75 is too little and the fourth frame makes it 1.5.
    engine::Application::StepFrame(0.75);
    EXPECT_EQ(t->RemainTime, 9);
    engine::Application::StepFrame(0.75);
    EXPECT_EQ(t->RemainTime, 8);
}

// Ticks follow scaled time, so at scale 0 three seconds of frames take nothing off.
TEST_F(CountdownTimers, APausedGameStopsTheCountdown) {
    auto t = TimeItem::Create("t", 10);
    engine::Time::SetTimeScale(0.0f);
    Seconds(3);
    EXPECT_EQ(t->RemainTime, 10);
}

// A new timer is registered even with no time left. The first tick removes it, but since it did
// not count down to zero there, OnExpire is not run.
TEST_F(CountdownTimers, AZeroSecondTimerLeavesAtTheFirstTickWithoutExpiring) {
    auto t = TimeItem::Create("zero", 0);
    int expired = 0;
    t->OnExpire = [&] { ++expired; };
    EXPECT_EQ(Registered(), 1u);
    Seconds(1);
    EXPECT_EQ(Registered(), 0u);
    EXPECT_EQ(expired, 0);
}

// RemainTime may rise above the original duration, but the stored maximum stays 10, so a restore
// would not bring the extra 5 s back.
TEST_F(CountdownTimers, AddedTimeStaysInMemory) {
    auto t = TimeItem::Create("t", 10);
    t->AddRemainTime(5);
    EXPECT_EQ(t->RemainTime, 15);
    EXPECT_EQ(Storage::Instance().GetInt("t_MaxTime"), 10);
}

}  // namespace
