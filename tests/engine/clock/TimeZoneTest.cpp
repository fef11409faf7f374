/*
 * Checks offsets from UTC and local-to-UTC conversion, for zones built from daylight saving rules
 * and for the C library's zone. Most tests give a zone exact UTC instants on both sides of a
 * change and compare the offset in seconds. The system zone is then held against a rule zone with
 * the same rules. The current zone and the TZ variable are shared by the process, so tests that
 * change them put them back.
 */
#include "engine/clock/Calendar.h"
#include "engine/clock/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace engine {
namespace {

// Treats the fields as UTC, so expected instants don't depend on any zone under test.
int64_t Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) { return Calendar::ToEpochMs({y, mo, d, h, mi, s, 0}); }

struct OffsetCase {
    const char* label;
    int64_t utcMs;
    // Seconds added to UTC to get local time, negative west of Greenwich.
    int64_t offset;
};

// The wall time is 02:00 for both changes, but the UTC instant differs with the offset in force
// just before: 02:00 at UTC-5 is 07:00 UTC in spring, 02:00 at UTC-4 is 06:00 UTC in autumn.
TEST(TimeZoneTest, UsStyleRulesSwitchAtTwoInTheMorningWallTime) {
    const auto zone = RuleTimeZone::UsStyle(-5 * 3600, "Eastern");
    const OffsetCase cases[] = {
        {"winter", Utc(2024, 1, 15, 12), -5 * 3600},
        {"just before spring change", Utc(2024, 3, 10, 6, 59, 59), -5 * 3600},
        {"spring change", Utc(2024, 3, 10, 7), -4 * 3600},
        {"summer", Utc(2024, 7, 1, 0), -4 * 3600},
        {"just before fall change", Utc(2024, 11, 3, 5, 59, 59), -4 * 3600},
        {"fall change", Utc(2024, 11, 3, 6), -5 * 3600},
        {"1970-01-01", 0, -5 * 3600},
        {"summer 2040", Utc(2040, 7, 1, 0), -4 * 3600},
    };
    for (const auto& c : cases) EXPECT_EQ(zone->OffsetSecondsAt(c.utcMs), c.offset) << c.label;
}

// Both changes happen at 01:00 UTC, whatever the zone's own offset, so the wall clock reads 02:00
// in spring and 03:00 in autumn.
TEST(TimeZoneTest, EuStyleRulesSwitchAtOneUtc) {
    const auto zone = RuleTimeZone::EuStyle(3600, "Central");
    const OffsetCase cases[] = {
        {"before spring change", Utc(2024, 3, 31, 0, 59, 59), 3600},
        {"spring change", Utc(2024, 3, 31, 1), 7200},
        {"before fall change", Utc(2024, 10, 27, 0, 59, 59), 7200},
        {"fall change", Utc(2024, 10, 27, 1), 3600},
        {"1970-01-01", 0, 3600},
    };
    for (const auto& c : cases) EXPECT_EQ(zone->OffsetSecondsAt(c.utcMs), c.offset) << c.label;
    EXPECT_EQ(zone->OffsetSecondsAt1970(), 3600);
}

// Daylight time starts in October and ends in April, so it covers both ends of the calendar year.
// A plain test for start <= t < end could never hold; January and December must both get the extra
// hour.
TEST(TimeZoneTest, SouthernHemisphereDaylightSavingWrapsTheYear) {
    DstRule rule;
    rule.start = {10, 1, 0, 2 * 3600, false};  // first Sunday of October
    rule.end = {4, 1, 0, 3 * 3600, false};     // first Sunday of April
    const RuleTimeZone zone("Southern", 10 * 3600, rule);
    EXPECT_EQ(zone.OffsetSecondsAt(Utc(2024, 1, 10, 0)), 11 * 3600);
    EXPECT_EQ(zone.OffsetSecondsAt(Utc(2024, 6, 10, 0)), 10 * 3600);
    EXPECT_EQ(zone.OffsetSecondsAt(Utc(2024, 12, 10, 0)), 11 * 3600);
}

// Ambiguous or missing wall times use the standard offset. 02:30 on 10 March doesn't exist and
// becomes 07:30 UTC, which reads back as 03:30. 01:30 on 3 November occurs at 05:30 and 06:30 UTC,
// and the later one is chosen.
TEST(TimeZoneTest, LocalToUtcHandlesSkippedAndRepeatedHours) {
    const auto zone = RuleTimeZone::UsStyle(-5 * 3600);
    struct Case {
        const char* label;
        DateTime local;
        int64_t utcMs;
    } cases[] = {
        {"ordinary winter time", {2024, 1, 15, 7, 0, 0, 0}, Utc(2024, 1, 15, 12)},
        {"ordinary summer time", {2024, 7, 1, 20, 0, 0, 0}, Utc(2024, 7, 2, 0)},
        {"skipped 02:30 reads as standard", {2024, 3, 10, 2, 30, 0, 0}, Utc(2024, 3, 10, 7, 30)},
        {"repeated 01:30 reads as standard", {2024, 11, 3, 1, 30, 0, 0}, Utc(2024, 11, 3, 6, 30)},
        {"milliseconds kept", {2024, 1, 15, 7, 0, 0, 250}, Utc(2024, 1, 15, 12) + 250},
    };
    for (const auto& c : cases) EXPECT_EQ(zone->LocalToUtc(c.local), c.utcMs) << c.label;
    // Round trip away from the changes.
    for (int64_t t = Utc(2023, 12, 30, 0); t < Utc(2025, 1, 2, 0); t += 3'600'000 * 7 + 1234) {
        // Leaves out samples whose offset differs from three hours earlier, that is, those just
        // after a change. The step of 7 h 1.234 s varies the hour, second and millisecond.
        if (zone->OffsetSecondsAt(t) == zone->OffsetSecondsAt(t - 3'600'000 * 3)) {
            ASSERT_EQ(zone->LocalToUtc(zone->UtcToLocal(t)), t);
        }
    }
}

TEST(TimeZoneTest, CurrentZoneIsInjectableAndResets) {
    TimeZone::SetCurrent(RuleTimeZone::Fixed(19800, "IST"));
    EXPECT_EQ(TimeZone::Current()->OffsetSecondsAt1970(), 19800);
    // 19800 s is 5 h 30 min, which shows that offsets needn't be whole hours.
    EXPECT_EQ(Calendar::LocalParts(0), (DateTime{1970, 1, 1, 5, 30, 0, 0}));
    EXPECT_EQ(Calendar::LocalToUtcMs({1970, 1, 1, 5, 30, 0, 0}), 0);
    TimeZone::SetCurrent(nullptr);
    // Compares pointers, so System has to hand out the same object each time.
    EXPECT_EQ(TimeZone::Current().get(), TimeZone::System().get());
}

// The C library zone follows TZ; a POSIX rule string needs no zone database.
class SystemZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadTz_ = old != nullptr;
        // Copied before setenv, which may invalidate the pointer from getenv.
        if (old) oldTz_ = old;
        // POSIX counts hours west as positive, so EST5 is UTC-5. Daylight time runs from the
        // second Sunday of March to the first Sunday of November, by default at 02:00.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        // Makes the C library read TZ again after the change.
        tzset();
    }
    void TearDown() override {
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // Keeps an unset TZ apart from an empty one, because teardown must remove the variable in the
    // first case.
    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(SystemZoneTest, MatchesTheEquivalentRuleZone) {
    SystemTimeZone system;
    const auto rules = RuleTimeZone::UsStyle(-5 * 3600);
    // The 2040 instants lie beyond signed 32-bit seconds, so this needs a 64-bit time_t.
    for (int64_t t : {Utc(2024, 3, 10, 6, 59, 59), Utc(2024, 3, 10, 7), Utc(2024, 11, 3, 6), Utc(2024, 8, 8, 8),
                      Utc(2040, 7, 4, 12), Utc(2040, 12, 25, 0)})
        EXPECT_EQ(system.OffsetSecondsAt(t), rules->OffsetSecondsAt(t)) << t;
    // 20:00 at UTC-4 is midnight UTC on the next day; the January case below uses UTC-5 and lands
    // on 05:00.
    EXPECT_EQ(system.LocalToUtc({2024, 7, 1, 20, 0, 0, 0}), Utc(2024, 7, 2, 0));
    EXPECT_EQ(system.LocalToUtc({2040, 1, 1, 0, 0, 0, 0}), Utc(2040, 1, 1, 5));
    EXPECT_EQ(system.OffsetSecondsAt1970(), -5 * 3600);
}

}  // namespace
}  // namespace engine
