/*
 * Drives the process-wide Clock in its virtual and real modes and checks how Advance, Jump and Set
 * affect wall time and monotonic time. A test picks a mode first, then moves time and reads it
 * back as UTC milliseconds or local fields. Text times pass through the current time zone, so the
 * fixture fixes that to UTC, and teardown restores both the real clock and the system zone for
 * later tests.
 */
#include "engine/clock/Calendar.h"
#include "engine/clock/Clock.h"
#include "engine/clock/TimeZone.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::SetCurrent(RuleTimeZone::Fixed(0, "UTC")); }
    void TearDown() override {
        Clock::UseReal();
        TimeZone::SetCurrent(nullptr);
    }
};

TEST_F(ClockTest, VirtualClockStartsAtLocalTimeAndMovesOnlyWhenAdvanced) {
    // The zone must be in place before the start text is read, since the text is local time: 10:00
    // at two hours ahead is 08:00 UTC.
    TimeZone::SetCurrent(RuleTimeZone::Fixed(2 * 3600, "UTC+2"));
    ASSERT_TRUE(Clock::UseVirtual("2024-03-07 10:00:00"));
    EXPECT_TRUE(Clock::IsVirtual());
    const int64_t start = Calendar::ToEpochMs({2024, 3, 7, 8, 0, 0, 0});
    EXPECT_EQ(Clock::UtcNowMs(), start);
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2024, 3, 7, 10, 0, 0, 0}));
    EXPECT_EQ(Clock::UtcNowMs(), start) << "virtual time must not follow the system clock";

    // A frame is 16.67 ms. Dropping the fraction each time would total 960 ms and rounding it 1020
    // ms, so the clock has to carry the remainder between calls.
    for (int i = 0; i < 60; ++i) Clock::Advance(1.0 / 60.0);
    EXPECT_EQ(Clock::UtcNowMs(), start + 1000) << "sixty 1/60 s frames make exactly one second";
    Clock::Advance(300.0);
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2024, 3, 7, 10, 5, 1, 0}));
}

TEST_F(ClockTest, AdvanceIgnoresNonPositiveAndNonFiniteSteps) {
    Clock::UseVirtualUtcMs(1'000'000);
    // NaN needs its own check, because every ordered comparison with it is false and a test for
    // step <= 0 would let it through.
    for (double bad : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        Clock::Advance(bad);
    EXPECT_EQ(Clock::UtcNowMs(), 1'000'000);
}

TEST_F(ClockTest, JumpAndSetMoveTheWallClockButNotTheMonotonicOne) {
    ASSERT_TRUE(Clock::UseVirtual("2024-01-01 00:00:00"));
    Clock::Advance(2.0);
    const double mono = Clock::RealSeconds();
    // Jump takes signed seconds, unlike Advance: 00:00:02 on 1 January less an hour is 23:00:02 on
    // 31 December.
    Clock::Jump(-3600.0);
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2023, 12, 31, 23, 0, 2, 0}));
    Clock::Jump(86400.0 * 2);
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2024, 1, 2, 23, 0, 2, 0}));
    ASSERT_TRUE(Clock::Set("2030-06-15 12:30:00"));
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2030, 6, 15, 12, 30, 0, 0}));
    // Monotonic time may move only through Advance, so measured intervals survive a change of wall
    // time.
    EXPECT_DOUBLE_EQ(Clock::RealSeconds(), mono);
    Clock::Advance(0.5);
    EXPECT_DOUBLE_EQ(Clock::RealSeconds(), mono + 0.5);
}

TEST_F(ClockTest, AHugeJumpStopsAtTheEdgeInsteadOfWrappingRound) {
    ASSERT_TRUE(Clock::UseVirtual("2024-01-01 00:00:00"));
    const int64_t start = Clock::UtcNowMs();
    // This is far outside int64_t, and converting such a double is undefined, so the value has to
    // be limited before the conversion.
    Clock::Jump(1e300);
    const int64_t far = Clock::UtcNowMs();
    EXPECT_GT(far, start) << "forward stays forward";
    Clock::Jump(1e300);
    EXPECT_EQ(Clock::UtcNowMs(), far) << "the edge holds";
    Clock::Jump(-1e300);
    EXPECT_LT(Clock::UtcNowMs(), start);
    // Returns from the edge to a known time, so the exact 1500 ms below can be checked.
    ASSERT_TRUE(Clock::Set("2024-01-01 00:00:00"));
    Clock::Jump(1.5);
    EXPECT_EQ(Clock::UtcNowMs(), start + 1500) << "ordinary jumps stay exact";
}

TEST_F(ClockTest, MalformedStartTimeIsRejectedAndLogged) {
    // A recognisable start value shows at the end that no rejected call moved the clock.
    Clock::UseVirtualUtcMs(5000);
    Log::ResetCounts();
    for (const char* bad : {"", "2024-13-01 00:00:00", "2024-02-30 10:00:00", "tomorrow", "2024-01-01 25:00:00"}) {
        EXPECT_FALSE(Clock::UseVirtual(bad)) << bad;
        EXPECT_FALSE(Clock::Set(bad)) << bad;
    }
    // Five bad strings, each given to two functions, log one error per call.
    EXPECT_EQ(Log::ErrorCount(), 10);
    EXPECT_EQ(Clock::UtcNowMs(), 5000);
}

TEST_F(ClockTest, RealClockFollowsTheSystemAndHonoursJumps) {
    Clock::UseReal();
    const int64_t before = Clock::UtcNowMs();
    Clock::Advance(1000.0);  // no-op on the real clock
    // The 500 ms allow for time that really passes between the two reads.
    EXPECT_LT(Clock::UtcNowMs() - before, 500);
    Clock::Jump(-86400.0);
    const int64_t shifted = Clock::UtcNowMs();
    EXPECT_NEAR(static_cast<double>(before - shifted), 86'400'000.0, 500.0);
    const double a = Clock::RealSeconds();
    EXPECT_GE(Clock::RealSeconds(), a);
}

TEST_F(ClockTest, ValuesBeyond2038StayExact) {
    ASSERT_TRUE(Clock::UseVirtual("2038-01-19 03:14:07"));
    // 2^31 - 1 seconds, the last value a signed 32-bit count can hold; the Advance below steps
    // past it.
    EXPECT_EQ(Clock::UtcNowSeconds(), 2'147'483'647LL);
    Clock::Advance(1.0);
    EXPECT_EQ(Clock::UtcNowSeconds(), 2'147'483'648LL);
    ASSERT_TRUE(Clock::Set("2106-02-07 06:28:16"));
    // 2^32 seconds, where an unsigned 32-bit count would wrap to 0.
    EXPECT_EQ(Clock::UtcNowSeconds(), 4'294'967'296LL);
    EXPECT_EQ(Clock::LocalNow().year, 2106);
}

}  // namespace
}  // namespace engine
