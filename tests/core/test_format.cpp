/*
 * Checks the text, colour and time conversions of DataFormater and the escaping used for feedback
 * mail. Much of it is tables of input and expected text, with the input added to the failure
 * message so that a broken row can be found. The clock tests depend on the process-wide time zone,
 * which ZoneScope sets and clears again. Tests that provoke errors turn console output off but
 * still count the errors, then turn it back on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataFormater.h"
#include "core/EmailHelpler.h"
#include "core/GameConfig.h"
#include "engine/device/Device.h"
#include "engine/clock/Calendar.h"
#include "engine/clock/TimeZone.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "ui/LocalizationManager.h"

namespace {

// Installs a test zone for the fixture's lifetime.
class ZoneScope {
public:
    // The zone is global, so the destructor clears it even when a test returns early. It sets null
    // instead of the former zone, so an inner scope would not bring back an outer one.
    explicit ZoneScope(std::shared_ptr<const engine::TimeZone> zone) { engine::TimeZone::SetCurrent(std::move(zone)); }
    ~ZoneScope() { engine::TimeZone::SetCurrent(nullptr); }
};

engine::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return engine::DateTime{y, mo, d, h, mi, s, 0};
}

}  // namespace

TEST(DataFormaterNumbers, AbbreviationTable) {
    struct Case {
        int64_t num;
        const char* text;
    };
    // Numbers are shortened from 10,000 on, not from 1,000. Digits are cut, never rounded: 12,345
    // gives 12.34K, and 999,999 gives 999.99K instead of spilling over to 1000.00K.
    const Case cases[] = {
        {0, "0"},
        {9'999, "9999"},
        {10'000, "10.00K"},
        {10'050, "10.05K"},
        {12'345, "12.34K"},
        {123'456, "123.45K"},
        {999'999, "999.99K"},
        {1'000'000, "1.00M"},
        {1'050'000, "1.05M"},
        {1'500'000, "1.50M"},
        {1'999'999, "1.99M"},
        // Exact in integer arithmetic; a 32-bit float would read it as 1e9.
        {999'999'999, "999.99M"},
        {1'000'000'000, "1.00B"},
        {2'147'483'647, "2.14B"},
        {-5, "-5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFormater::GetSimpleFormatNum(c.num), c.text) << c.num;
    }
    EXPECT_EQ(DataFormater::GetFormatNum(123456, false), "123456");
    EXPECT_EQ(DataFormater::GetFormatNum(123456, true), "123.45K");
}

TEST(DataFormaterTexts, CountdownTable) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // The form changes with the size: minutes and seconds below an hour, an unpadded hour in front
    // from 3600, and days with padded hours from 86400, where minutes and seconds are dropped.
    const Case cases[] = {
        {0, "00:00"},
        {59, "00:59"},
        {249, "04:09"},
        {3600, "1:00:00"},
        {3 * 3600 + 249, "3:04:09"},
        {36000, "10:00:00"},
        {15 * 3600 + 249, "15:04:09"},
        {86400, "1d 00h"},
        {3 * 86400 + 7 * 3600 + 59, "3d 07h"},
        {864000, "10d 00h"},
        {12 * 86400 + 5 * 3600, "12d 05h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFormater::ToTimeString(c.seconds), c.text) << c.seconds;
        // TimeSpan takes milliseconds. The added 999 must be cut off, so 59.999 seconds still
        // reads 00:59.
        EXPECT_EQ(DataFormater::ToTimeString(TimeSpan(c.seconds * 1000 + 999)), c.text) << c.seconds;
    }
}

TEST(DataFormaterTexts, HourAndMinuteAndDigitalClock) {
    // Minutes are left out when they are zero, unless there are no hours either: 7230 seconds
    // gives "2h", but 59 gives "0m". Seconds are dropped.
    EXPECT_EQ(DataFormater::ToTimeHourAndMinuteString(5400), "1h 30m");
    EXPECT_EQ(DataFormater::ToTimeHourAndMinuteString(7200), "2h");
    EXPECT_EQ(DataFormater::ToTimeHourAndMinuteString(7230), "2h");
    EXPECT_EQ(DataFormater::ToTimeHourAndMinuteString(59), "0m");
    // Days are folded into the hours here: two days are 48h.
    EXPECT_EQ(DataFormater::ToTimeHourAndMinuteString(2 * 86400 + 60), "48h 1m");
    // 27 * 3600 + 46 * 60 + 40 = 100000; the hours run past 24 without turning into days.
    EXPECT_EQ(DataFormater::FormatDigitalClock(100000), "27:46:40");
    EXPECT_EQ(DataFormater::FormatDigitalClock(59), "00:00:59");
    EXPECT_EQ(DataFormater::FormatThousands(1234567), "1,234,567");
    EXPECT_EQ(DataFormater::FormatThousands(999), "999");
}

TEST(DataFormaterTexts, ANegativeSpanShowsZero) {
    // The last value is the most negative count of seconds that can be multiplied by 1000 and
    // still fit in 64 bits.
    for (int64_t seconds : {int64_t{-1}, int64_t{-61}, int64_t{-90000}, INT64_MIN / 1000}) {
        EXPECT_EQ(DataFormater::ToTimeString(seconds), "00:00") << seconds;
        EXPECT_EQ(DataFormater::ToTimeHourAndMinuteString(seconds), "0m") << seconds;
        EXPECT_EQ(DataFormater::FormatDigitalClock(seconds), "00:00:00") << seconds;
    }
    EXPECT_EQ(DataFormater::ToTimeString(TimeSpan(-500)), "00:00");
}

TEST(DataFormaterColour, HexToColor) {
    // Alpha is the last pair of digits: 80 in hex is 128, hence 128/255. Without that pair, as in
    // the next colour, alpha is 1.
    const engine::Color red = DataFormater::HexToColor("#FF000080");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.a, 128.0f / 255.0f);
    const engine::Color green = DataFormater::HexToColor("0x00FF00");
    EXPECT_FLOAT_EQ(green.g, 1.0f);
    EXPECT_FLOAT_EQ(green.r, 0.0f);
    EXPECT_FLOAT_EQ(green.a, 1.0f);

    // Too short or not hex: an error line and white instead of a crash.
    engine::Log::SetConsoleEnabled(false);
    for (const char* bad : {"#FFF", "", "0x", "zz00zz"}) {
        // Reset for each input, so that every bad string has to log exactly one error of its own.
        engine::Log::ResetCounts();
        EXPECT_EQ(DataFormater::HexToColor(bad), engine::Color::White()) << bad;
        EXPECT_EQ(engine::Log::ErrorCount(), 1) << bad;
    }
    engine::Log::SetConsoleEnabled(true);
}

TEST(DataFormaterClock, TimestampEqualsUnixTimeInAZoneWithoutDst) {
    ZoneScope zone(engine::RuleTimeZone::Fixed(8 * 3600, "UTC+8"));
    const engine::DateTime local = At(2024, 3, 7, 12, 30, 15);
    // LocalToUtc returns milliseconds while the stamps are in seconds. At UTC+8, 12:30:15 local is
    // 04:30:15 UTC.
    const int64_t unix = engine::TimeZone::Current()->LocalToUtc(local) / 1000;
    EXPECT_EQ(DataFormater::ConvertDateTimeToTimeStamp(local), unix);
    EXPECT_EQ(DataFormater::ConvertTimeStampToDateTime(DataFormater::ConvertDateTimeToTimeStamp(local)), local);
    EXPECT_EQ(DataFormater::GetUnix(local), unix * 1000);
    // The millisecond form keeps the fraction that a stamp in seconds cannot carry.
    EXPECT_EQ(DataFormater::GetDateTime(unix * 1000 + 250).millisecond, 250);
}

TEST(DataFormaterClock, TimestampIsOneHourAheadDuringSummerTime) {
    ZoneScope zone(engine::RuleTimeZone::UsStyle(-5 * 3600, "US-East"));
    const engine::DateTime summer = At(2024, 7, 1, 9, 0, 0);
    const engine::DateTime winter = At(2024, 1, 15, 9, 0, 0);
    const auto unixOf = [](const engine::DateTime& t) { return engine::TimeZone::Current()->LocalToUtc(t) / 1000; };
    // The stamp applies the winter offset all year. 09:00 on this summer day is 13:00 UTC, but the
    // stamp is worked out as 09:00 + 5 h = 14:00, hence the extra 3600 seconds.
    EXPECT_EQ(DataFormater::ConvertDateTimeToTimeStamp(summer), unixOf(summer) + 3600);
    EXPECT_EQ(DataFormater::ConvertDateTimeToTimeStamp(winter), unixOf(winter));
    // Round trip to the whole second in both seasons.
    for (const auto& t : {summer, winter}) {
        // The way back uses the same fixed offset, so the hour cancels out. A summer stamp turned
        // back by other means would be an hour off.
        EXPECT_EQ(DataFormater::ConvertTimeStampToDateTime(DataFormater::ConvertDateTimeToTimeStamp(t)), t);
    }
}

TEST(DataFormaterClock, StampsPast2038AreClampedNotWrapped) {
    ZoneScope zone(engine::RuleTimeZone::Fixed(0, "UTC"));
    engine::Log::SetConsoleEnabled(false);
    engine::Log::ResetCounts();
    // The stamp is limited to the largest signed 32-bit value and one error is logged; wrapping
    // would have given a negative stamp.
    EXPECT_EQ(DataFormater::ConvertDateTimeToTimeStamp(At(2040, 1, 1)), 2147483647);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    engine::Log::SetConsoleEnabled(true);
    // The 64-bit form stays exact.
    EXPECT_EQ(DataFormater::ToLocalEpochSeconds(At(2040, 1, 1)), 2208988800LL);
    // Adding to a stamp near the limit does not overflow before conversion.
    EXPECT_EQ(DataFormater::ConvertTimeStampToDateTime(2147483647).year, 2038);
}

TEST(DataFormaterClock, DayAndWeekBoundaries) {
    ZoneScope zone(engine::RuleTimeZone::Fixed(3600, "UTC+1"));
    // Turns local times into stamps, so that the expectations can be written as calendar dates.
    const auto stamp = [](const engine::DateTime& t) { return DataFormater::ConvertDateTimeToTimeStamp(t); };
    struct DayCase {
        engine::DateTime at;
        int hour;
        engine::DateTime boundary;
    };
    // The boundary is always later than the given time: one second before 04:00 gives that same
    // 04:00, while exactly 04:00 gives the next day's. An hour of -20 counts as 4, since -20 + 24
    // = 4.
    const DayCase dayCases[] = {
        {At(2024, 3, 7, 3, 59, 59), 4, At(2024, 3, 7, 4)},
        {At(2024, 3, 7, 4, 0, 0), 4, At(2024, 3, 8, 4)},
        {At(2024, 3, 7, 3, 59, 59), -20, At(2024, 3, 7, 4)},
        {At(2024, 12, 31, 23, 0, 0), 0, At(2025, 1, 1, 0)},
    };
    for (const DayCase& c : dayCases) {
        EXPECT_EQ(DataFormater::GetDayRefreshTime(stamp(c.at), c.hour), stamp(c.boundary)) << c.hour;
    }
    // 2024-03-10 is a Sunday, 2024-03-11 a Monday.
    EXPECT_EQ(DataFormater::GetWeekRefreshTime(stamp(At(2024, 3, 10, 15)), 0), stamp(At(2024, 3, 11)));
    // Exactly on the boundary the answer is a week ahead, just as with the daily refresh.
    EXPECT_EQ(DataFormater::GetWeekRefreshTime(stamp(At(2024, 3, 11, 0)), 0), stamp(At(2024, 3, 18)));
    // On Monday at 03:00 the 04:00 refresh is still to come, so the answer is only an hour away.
    EXPECT_EQ(DataFormater::GetWeekRefreshTime(stamp(At(2024, 3, 11, 3)), 4), stamp(At(2024, 3, 11, 4)));
    // The clock again reads earlier than 04:00, but it is Wednesday, so this week's refresh is
    // over and the next Monday counts.
    EXPECT_EQ(DataFormater::GetWeekRefreshTime(stamp(At(2024, 3, 13, 3)), 4), stamp(At(2024, 3, 18, 4)));
    EXPECT_EQ(DataFormater::GetDayTimeStamp(At(2024, 3, 7, 18, 5, 1)), stamp(At(2024, 3, 7)));
}

TEST(DataFormaterTexts, UnitTextsComeFromTheCurrentLanguage) {
    // Starts from an empty preference store, and the manager is disposed below, so that neither a
    // saved language nor one already loaded decides the units.
    engine::Prefs::OpenInMemory();
    engine::Log::SetConsoleEnabled(false);
    if (LocalizationManager::IsCreated()) LocalizationManager::Instance().Dispose();
    struct Case {
        TimeFormatType type;
        int64_t seconds;
        const char* text;
    };
    // The shipped English units are "d", "h" and "m".
    const Case cases[] = {
        {TimeFormatType::Hours, 5400, "1h30m"},
        {TimeFormatType::Hours, 2 * 86400 + 3600, "49h"},
        {TimeFormatType::Hours, 0, ""},
        {TimeFormatType::Days, 2 * 86400 + 3 * 3600 + 4 * 60, "2d3h4m"},
        {TimeFormatType::Days, 1234 * 86400LL, "1,234d"},
        {TimeFormatType::Days, 3600, "1h"},
        {TimeFormatType::Minutes, 90, "2m"},   // 1.5 rounds half to even
        {TimeFormatType::Minutes, 150, "2m"},  // 2.5 too
        {TimeFormatType::Minutes, 5400, "90m"},
    };
    // Parts that are zero are left out, so zero seconds gives an empty text. Hours takes in whole
    // days (2 * 24 + 1 = 49), and Days puts a thousands separator into large counts.
    for (const Case& c : cases)
        EXPECT_EQ(DataFormater::ToTimeString(c.type, c.seconds), c.text) << static_cast<int>(c.type) << " " << c.seconds;
    // Keeps a manager built on this test's preferences from living on into later tests.
    LocalizationManager::Instance().Dispose();
    engine::Log::SetConsoleEnabled(true);
}

TEST(EmailHelplerTest, EscapesTheFeedbackMessage) {
    EXPECT_EQ(EmailHelpler::MyEscapeURL("a b+c&d\n"), "a%20b%2Bc%26d%0A");
    // Escaping works on UTF-8 bytes, so one accented letter becomes two escapes.
    EXPECT_EQ(EmailHelpler::MyEscapeURL("über"), "%C3%BCber");

    // The test edits the shared config object in place. Clearing the cache first gives it a fresh
    // one, and clearing it at the end drops the edited values.
    GameConfig::ClearCache();
    GameConfig& config = GameConfig::Instance();
    config.SupportEmail = "help@example.org";
    config.FeedbackSubject = "Hi there";
    config.FeedbackBody = "Line one\nLine two";
    // Needed for the count of one below, which would otherwise include addresses opened earlier.
    engine::Device::ClearOpenedUrls();
    EmailHelpler::SendFeedbackEmail();
    const auto opened = engine::Device::OpenedUrls();
    ASSERT_EQ(opened.size(), 1u);
    // Only the subject and body are escaped; an unescaped & or line break in them would corrupt
    // the query part. A space has to be %20, since mail programs may show a plus sign as it is.
    EXPECT_EQ(opened[0], "mailto:help@example.org?subject=Hi%20there&body=Line%20one%0ALine%20two");
    GameConfig::ClearCache();
}
