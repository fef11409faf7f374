#pragma once
// Stored timestamps, clock arithmetic on them, countdown texts and abbreviated
// numbers. Stateless.
//
// A timestamp is the game's stored form: a signed 32-bit count of whole seconds
// from the local epoch (the local clock's reading of 1970-01-01 00:00 UTC) to a
// local clock time. All arithmetic on timestamps is done in 64 bits; only the
// stored result is narrowed, and a value outside the 32-bit range is clamped to
// it with a logged error instead of wrapping.
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/clock/Calendar.h"
#include "engine/render/Color.h"

// A time span at millisecond resolution (whole days, hours, minutes and seconds
// are read from it the way a countdown shows them).
using TimeSpan = std::chrono::milliseconds;

enum class TimeFormatType { Days = 0, Hours = 1, Minutes = 2 };

class DataFormater {
public:
    // --- Clock and timestamps (local date-times are wall parts of the device zone) ---
    static int ConvertDateTimeToTimeStamp(const engine::DateTime& time);
    static engine::DateTime ConvertTimeStampToDateTime(int64_t timeStamp);
    static int GetDayTimeStamp(const engine::DateTime& dateTime);
    static int GetDayRefreshTime(int64_t timeStamp, int dayBeginHour);
    static int GetWeekRefreshTime(int64_t timeStamp, int dayBeginHour);
    // The local epoch plus a count of milliseconds.
    static engine::DateTime GetDateTime(int64_t timeStampMs);
    // Whole milliseconds from the local epoch to a local clock time.
    static int64_t GetUnix(const engine::DateTime& time);

    // The timestamp of now on the engine clock.
    static int NowTimeStamp();
    // 64-bit seconds from the local epoch, unclamped (what the stored form narrows).
    static int64_t ToLocalEpochSeconds(const engine::DateTime& time);
    // Narrows a 64-bit count of seconds to the stored 32-bit form (clamped, logged).
    static int ClampTimeStamp(int64_t seconds);

    // Durations between stored stamps are measured on Unix time: a stamp is read back
    // as the local time it names and that time is placed in the zone, so a
    // daylight-saving change in between does not add or take away an hour.
    static int64_t TimeStampToUnixSeconds(int64_t timeStamp);
    // Real seconds from one stored stamp to another (negative when `to` is earlier).
    static int64_t SecondsBetween(int64_t fromStamp, int64_t toStamp);
    // Real seconds from a stored stamp to now.
    static int64_t SecondsSince(int64_t timeStamp);

    // --- Texts --- (a negative span or count of seconds is shown as zero)
    static std::string ToTimeString(int64_t secondSum);
    static std::string ToTimeString(TimeSpan span);
    static std::string ToTimeString(TimeFormatType formatType, int64_t secondSum);
    static std::string ToTimeHourAndMinuteString(int64_t secondSum);
    static std::string ToTimeHourAndMinuteString(TimeSpan span);
    static std::string FormatDigitalClock(int64_t timestamp);

    // Plain decimal text, or the abbreviated form when useFormat is true.
    static std::string GetFormatNum(int64_t num, bool useFormat);
    // K from 10,000, M from 1,000,000, B from 1,000,000,000, always with two
    // digits of hundredths, never rounded up. Integer arithmetic throughout, so
    // 999,999,999 is "999.99M".
    static std::string GetSimpleFormatNum(int64_t num);

    // "#RRGGBB", "0xRRGGBB", "RRGGBBAA"... A text with fewer than six hex digits,
    // or with characters that are not hex digits, logs an error and gives white.
    static engine::Color HexToColor(const std::string& hex);

    // Whole number with ',' thousands separators ("N0").
    static std::string FormatThousands(int64_t value);
};
