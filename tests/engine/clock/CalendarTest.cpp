/*
 * Checks the calendar arithmetic behind Calendar: day numbers, epoch milliseconds, ticks, week
 * numbers, month steps, and text in both directions. The plain tests pass DateTime fields straight
 * in and involve no time zone. The tests on the fixture go through the current zone, which is
 * state shared by the whole process, so the fixture installs a zone before each test and resets it
 * afterwards. Conversions are mostly checked both against fixed numbers and by going there and
 * back, since a round trip alone would miss an error that cancels itself out.
 */
#include "engine/clock/Calendar.h"
#include "engine/clock/TimeZone.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Milliseconds are fixed at 0 here, so cases that need them spell out the whole DateTime.
DateTime D(int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return {y, m, d, h, mi, s, 0}; }

TEST(CalendarTest, CivilDaysRoundTripAcrossEras) {
    // The range runs from roughly year -221 to year 10183, so negative years and negative day
    // numbers are covered. The step of 97 shares no factor with the 146,097 days of a 400-year
    // cycle, so samples keep landing on different dates within it.
    for (int64_t days = -800'000; days <= 3'000'000; days += 97) {
        int64_t y = 0;
        int m = 0, d = 0;
        Calendar::CivilFromDays(days, y, m, d);
        ASSERT_EQ(Calendar::DaysFromCivil(y, m, d), days);
    }
    EXPECT_EQ(Calendar::DaysFromCivil(1970, 1, 1), 0);
    // 2000-01-01 is day 10957; 31 days of January and 29 of February bring 1 March to 11017. A
    // missed leap day in 2000 would give 11016.
    EXPECT_EQ(Calendar::DaysFromCivil(2000, 3, 1), 11017);
    EXPECT_EQ(Calendar::DaysFromCivil(1, 1, 1), -Calendar::kDaysTo1970);
}

TEST(CalendarTest, MonthLengthAndDayOfWeek) {
    EXPECT_EQ(Calendar::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(Calendar::DaysInMonth(2023, 2), 28);
    // Century years are leap years only when divisible by 400, hence 28 days for 1900 and 29 for
    // 2000.
    EXPECT_EQ(Calendar::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(Calendar::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(Calendar::DaysInMonth(2024, 4), 30);
    // A month outside 1 to 12 has length 0 rather than wrapping into the next year.
    EXPECT_EQ(Calendar::DaysInMonth(2024, 13), 0);
    EXPECT_EQ(Calendar::DayOfWeek(1970, 1, 1), 4);   // Thursday
    EXPECT_EQ(Calendar::DayOfWeek(2024, 3, 10), 0);  // Sunday
    EXPECT_EQ(Calendar::DayOfWeek(1969, 12, 29), 1); // Monday, before the epoch
    EXPECT_EQ(Calendar::DayOfWeek(2038, 1, 19), 2);  // Tuesday
    // Day 0 of the epoch is weekday 4, so this date needs (-719162 + 4) modulo 7. C++ gives the
    // remainder -6, which must be raised by 7 to reach 1.
    EXPECT_EQ(Calendar::DayOfWeek(1, 1, 1), 1);      // Monday
}

TEST(CalendarTest, EpochConversionsAreSixtyFourBit) {
    // This is 2^31 seconds, one more than a signed 32-bit count can hold.
    EXPECT_EQ(Calendar::FromEpochMs(2'147'483'648'000LL), D(2038, 1, 19, 3, 14, 8));
    EXPECT_EQ(Calendar::ToEpochMs(D(2100, 1, 1)), 4'102'444'800'000LL);
    // Negative times must round down to the previous day. Division that truncates toward zero
    // would put -1 ms on 1970-01-01.
    EXPECT_EQ(Calendar::FromEpochMs(-1), (DateTime{1969, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ(Calendar::ToEpochMs(Calendar::FromEpochMs(253'402'300'799'999LL)), 253'402'300'799'999LL);
}

TEST(CalendarTest, TicksCountFromYearOne) {
    EXPECT_EQ(Calendar::Ticks(D(1, 1, 1)), 0);
    // A tick is 100 ns, so this is 719,162 days times 864,000,000,000 ticks. In the next case, 5
    // ms add 50,000 ticks.
    EXPECT_EQ(Calendar::Ticks(D(1970, 1, 1)), 621'355'968'000'000'000LL);
    EXPECT_EQ(Calendar::Ticks({2024, 3, 7, 10, 0, 0, 5}), 638'454'024'000'050'000LL);
    EXPECT_EQ(Calendar::FromTicks(638'454'024'000'050'000LL), (DateTime{2024, 3, 7, 10, 0, 0, 5}));
}

// An ISO week runs Monday to Sunday and belongs to the year that holds its Thursday. 2021-01-01 is
// a Friday whose Thursday is 2020-12-31, so it falls in week 53 of 2020; 2019-12-30 is a Monday
// whose Thursday is 2020-01-02, so it is already in week 1 of 2020.
TEST(CalendarTest, IsoWeekAndWeekYearAtYearBoundaries) {
    struct Case {
        DateTime date;
        int week;
        // The week's year, which can differ from date.year by one around New Year.
        int year;
    } cases[] = {
        {D(2020, 12, 31), 53, 2020}, {D(2021, 1, 1), 53, 2020}, {D(2021, 1, 3), 53, 2020},
        {D(2021, 1, 4), 1, 2021},    {D(2019, 12, 30), 1, 2020}, {D(2019, 12, 29), 52, 2019},
        {D(2024, 12, 30), 1, 2025},  {D(2026, 12, 31), 53, 2026}, {D(2027, 1, 3), 53, 2026},
        {D(2024, 3, 7), 10, 2024},   {D(2038, 1, 19), 3, 2038},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calendar::IsoWeek(c.date), c.week) << Calendar::Format(c.date, "yyyy-MM-dd");
        EXPECT_EQ(Calendar::IsoWeekYear(c.date), c.year) << Calendar::Format(c.date, "yyyy-MM-dd");
    }
}

// The expected number is (days since 1 January + weekday of 1 January) / 7 + 1, with Sunday as 0.
// 1 January 2022 is a Saturday: (0 + 6) / 7 + 1 gives 1, and the next day (1 + 6) / 7 + 1 gives 2.
// Late December stays in its own year, as week 53 here.
TEST(CalendarTest, UsWeekOfYearStartsOnSundayWithFirstJanuaryInWeekOne) {
    struct Case {
        DateTime date;
        int week;
    } cases[] = {
        {D(2022, 1, 1), 1},  // Saturday
        {D(2022, 1, 2), 2},  // Sunday starts week 2
        {D(2024, 1, 6), 1},  {D(2024, 1, 7), 2}, {D(2024, 12, 31), 53},
        {D(2023, 1, 1), 1},  {D(2023, 1, 7), 1}, {D(2023, 1, 8), 2}, {D(2022, 12, 31), 53},
        {D(2017, 12, 31), 53},  // Sunday
    };
    for (const auto& c : cases) EXPECT_EQ(Calendar::WeekOfYearUS(c.date), c.week) << Calendar::Format(c.date, "yyyy-MM-dd");
}

TEST(CalendarTest, AddMonthsClampsTheDay) {
    EXPECT_EQ(Calendar::AddMonths(D(2024, 1, 31), 1), D(2024, 2, 29));
    EXPECT_EQ(Calendar::AddMonths(D(2023, 1, 31), 1), D(2023, 2, 28));
    EXPECT_EQ(Calendar::AddMonths(D(2024, 3, 31), -1), D(2024, 2, 29));
    EXPECT_EQ(Calendar::AddMonths(D(2024, 11, 15, 9), 2), D(2025, 1, 15, 9));
    // Going back 13 months from January crosses two year boundaries, so the year has to drop by
    // two.
    EXPECT_EQ(Calendar::AddMonths(D(2024, 1, 15), -13), D(2022, 12, 15));
    EXPECT_EQ(Calendar::AddDays(D(2024, 2, 28, 23, 59, 59), 1), D(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(Calendar::AddDays(D(2024, 1, 1), -1), D(2023, 12, 31));
}

class LocalCalendarTest : public ::testing::Test {
protected:
    // US rules at UTC-5 make 2024-03-10 a 23-hour day and 2024-11-03 a 25-hour day, which the
    // tests rely on.
    void SetUp() override { TimeZone::SetCurrent(RuleTimeZone::UsStyle(-5 * 3600, "Eastern")); }
    // Null returns to the system zone; otherwise later tests in this process would inherit the
    // fixture's zone.
    void TearDown() override { TimeZone::SetCurrent(nullptr); }
    static int64_t Local(const DateTime& dt) { return Calendar::LocalToUtcMs(dt); }
};

TEST_F(LocalCalendarTest, DaysBetweenCountsWallDaysAcrossDaylightSaving) {
    const DateTime before = D(2024, 3, 9), after = D(2024, 3, 11);
    EXPECT_DOUBLE_EQ(Calendar::DaysBetween(before, after), 2.0);
    EXPECT_EQ(Calendar::WholeDaysBetween(before, after), 2);
    // Elapsed real time is an hour short of two days.
    EXPECT_EQ(Local(after) - Local(before), 47LL * 3'600'000);
    // Whole days count changes of date, so two minutes across midnight make 1, while the
    // fractional form below gives 2 of 1440 minutes.
    EXPECT_EQ(Calendar::WholeDaysBetween(D(2024, 3, 10, 23, 59), D(2024, 3, 11, 0, 1)), 1);
    EXPECT_NEAR(Calendar::DaysBetween(D(2024, 3, 10, 23, 59), D(2024, 3, 11, 0, 1)), 2.0 / 1440.0, 1e-12);
    EXPECT_EQ(Calendar::WholeDaysBetween(D(2024, 3, 11), D(2024, 3, 9)), -2);
    EXPECT_DOUBLE_EQ(Calendar::DaysBetween(D(2024, 1, 1, 12), D(2024, 1, 2)), 0.5);
}

TEST_F(LocalCalendarTest, MidnightsAndMondaysFollowTheLocalZone) {
    // Sunday 2024-03-10 loses an hour: midnight to midnight is 23 h.
    EXPECT_EQ(Calendar::SecondsToNextMidnight(Local(D(2024, 3, 10))), 23 * 3600);
    // The date is a Sunday, so the next Monday begins at the next midnight and the short day
    // counts here too.
    EXPECT_EQ(Calendar::SecondsToNextMonday(Local(D(2024, 3, 10))), 23 * 3600);
    EXPECT_EQ(Calendar::SecondsToNextMidnight(Local(D(2024, 3, 11, 22, 30))), 5400);
    // From a Monday the next Monday is a week on.
    EXPECT_EQ(Calendar::SecondsToNextMonday(Local(D(2024, 3, 11, 10))), 6 * 86400 + 14 * 3600);
    // Saturday's last second plus a full Sunday: 1 + 86400.
    EXPECT_EQ(Calendar::SecondsToNextMonday(Local(D(2024, 3, 16, 23, 59, 59))), 86401);
    EXPECT_EQ(Calendar::LocalMidnightUtcMs(Local(D(2024, 7, 4, 15, 20))), Local(D(2024, 7, 4)));
    // Noon on this day is at UTC-5 but its midnight was still at UTC-4. The offset has to be the
    // one valid at midnight; reusing noon's would land on 01:00.
    EXPECT_EQ(Calendar::LocalParts(Calendar::LocalMidnightUtcMs(Local(D(2024, 11, 3, 12)))), D(2024, 11, 3));
}

// Fields the pattern lacks come back from Parse as 1970, month 1, day 1 and time zero, so the
// dates use those values where text can't carry them. With dMMyyyy the day takes one or two
// digits, told apart by length: 7032024 is the 7th, 17032024 the 17th.
TEST(CalendarFormatTest, FixedFormatsRoundTrip) {
    struct Case {
        const char* pattern;
        DateTime date;
        const char* text;
    } cases[] = {
        {"yyyy-MM-dd", D(2024, 3, 7), "2024-03-07"},
        {"yyyyMMdd", D(2024, 3, 7), "20240307"},
        {"yyyy/MM/dd", D(2024, 12, 25), "2024/12/25"},
        {"MMM", D(1970, 3, 1), "Mar"},
        {"MMMM", D(1970, 9, 1), "September"},
        {"MMM yyy", D(2024, 5, 1), "May 2024"},
        {"dMMyyyy", D(2024, 3, 7), "7032024"},
        {"dMMyyyy", D(2024, 3, 17), "17032024"},
        {"yyyy-MM-dd HH:mm:ss", D(2038, 1, 19, 3, 14, 8), "2038-01-19 03:14:08"},
        {"yyyy-MM-dd HH:mm:ss.fff", {2024, 2, 29, 23, 59, 59, 7}, "2024-02-29 23:59:59.007"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calendar::Format(c.date, c.pattern), c.text) << c.pattern;
        const auto parsed = Calendar::Parse(c.text, c.pattern);
        // Must stop the test here, because dereferencing an empty optional is undefined.
        ASSERT_TRUE(parsed.has_value()) << c.pattern << " " << c.text;
        EXPECT_EQ(*parsed, c.date) << c.pattern;
    }
}

// Text must match the pattern from end to end, with full digit counts, and also name a real date:
// 2024-02-30 has the right shape but no such day exists. In 0132024 the seven characters split
// into day 0, month 13 and year 2024.
TEST(CalendarFormatTest, ParsersRejectWhatDoesNotMatch) {
    struct Case {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"yyyy-MM-dd", "2024-02-30"}, {"yyyy-MM-dd", "2024-3-07"},  {"yyyy-MM-dd", "2024-03-07 "},
        {"yyyyMMdd", "2024030"},      {"yyyyMMdd", "2024o307"},     {"MMM", "Mrz"},
        {"MMMM", "Sept"},             {"dMMyyyy", "0132024"},       {"dMMyyyy", "32132024"},
        {"yyyy/MM/dd", "2024-01-01"}, {"yyyy-MM-dd", ""},
    };
    for (const auto& c : cases) EXPECT_FALSE(Calendar::Parse(c.text, c.pattern).has_value()) << c.pattern << " " << c.text;
}

TEST(CalendarFormatTest, MonthNamesAndDateTimeText) {
    EXPECT_STREQ(Calendar::MonthName(1), "January");
    EXPECT_STREQ(Calendar::MonthAbbreviation(12), "Dec");
    // Out of range gives an empty string, not null; EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(Calendar::MonthName(0), "");
    EXPECT_EQ(Calendar::ParseMonthName("october"), 10);
    EXPECT_EQ(Calendar::ParseMonthName("FEB"), 2);
    // Case is ignored, but only the three-letter form or the full name counts, not a prefix in
    // between.
    EXPECT_FALSE(Calendar::ParseMonthName("Febr").has_value());
    EXPECT_EQ(Calendar::Parse("march", "MMMM")->month, 3);
    // Surrounding blanks are accepted here, whereas Parse refuses a trailing one. A date without a
    // time means midnight.
    EXPECT_EQ(Calendar::ParseDateTime(" 2024-03-07 10:00:00 "), D(2024, 3, 7, 10));
    EXPECT_EQ(Calendar::ParseDateTime("2024-03-07"), D(2024, 3, 7));
    EXPECT_FALSE(Calendar::ParseDateTime("2024-03-07T10:00:00").has_value());
    EXPECT_EQ(Calendar::FormatDateTime({2024, 3, 7, 10, 0, 0, 42}, true), "2024-03-07 10:00:00.042");
}

}  // namespace
}  // namespace engine
