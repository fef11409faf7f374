#pragma once
// Calendar arithmetic on proleptic Gregorian dates, 64-bit throughout (no time_t
// limits, so dates past 2038 work). Instants are Unix milliseconds (UTC); "local"
// helpers convert through the current time zone (clock/TimeZone.h). Formats are
// fixed and culture-free: English month names, ASCII digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Wall-clock parts of a date-time. Which zone they belong to is up to the caller.
struct DateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Calendar {
public:
    static constexpr int64_t kMsPerDay = 86'400'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 864'000'000'000;
    // Days from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kDaysTo1970 = 719'162;

    // --- Pure date arithmetic ----------------------------------------------------
    static bool IsLeapYear(int64_t year);
    static int DaysInMonth(int64_t year, int month);  // 0 for a month outside 1..12
    static bool IsValid(const DateTime& dt);
    // Days since 1970-01-01 of a civil date, and back.
    static int64_t DaysFromCivil(int64_t year, int month, int day);
    static void CivilFromDays(int64_t days, int64_t& year, int& month, int& day);
    // 0 = Sunday ... 6 = Saturday.
    static int DayOfWeek(int64_t year, int month, int day);
    static int DayOfWeek(const DateTime& dt) { return DayOfWeek(dt.year, dt.month, dt.day); }
    static int DayOfYear(const DateTime& dt);  // 1..366

    // Wall parts <-> milliseconds since 1970-01-01 00:00 of the same wall clock
    // (no zone involved; for UTC parts this is the Unix time).
    static int64_t ToEpochMs(const DateTime& dt);
    static DateTime FromEpochMs(int64_t ms);

    // --- Zone-aware helpers (current TimeZone) ----------------------------------------
    static DateTime UtcParts(int64_t utcMs) { return FromEpochMs(utcMs); }
    static DateTime LocalParts(int64_t utcMs);
    // Local wall parts -> Unix ms (unmarked date-times count as local).
    static int64_t LocalToUtcMs(const DateTime& local);
    // Unix ms of the start of the local day holding utcMs.
    static int64_t LocalMidnightUtcMs(int64_t utcMs);
    // Seconds from utcMs until the next local midnight / the start of the next local
    // Monday (always in the future: from any moment on a Monday it is the Monday after).
    static int64_t SecondsToNextMidnight(int64_t utcMs);
    static int64_t SecondsToNextMonday(int64_t utcMs);

    // --- Differences and shifts on wall parts -------------------------------------------
    // Calendar days from a's date to b's date (time of day ignored); negative when b is earlier.
    static int64_t WholeDaysBetween(const DateTime& a, const DateTime& b);
    // Wall-clock difference b - a in days, fractional (a DST change does not shift it).
    static double DaysBetween(const DateTime& a, const DateTime& b);
    static DateTime AddDays(const DateTime& dt, int64_t days);
    // Adds months; the day is clamped to the target month's length (Jan 31 + 1 -> Feb 28/29).
    static DateTime AddMonths(const DateTime& dt, int64_t months);

    // 100 ns ticks since 0001-01-01 00:00 of the given wall parts, and back.
    static int64_t Ticks(const DateTime& dt);
    static DateTime FromTicks(int64_t ticks);

    // ISO 8601 week (Monday start, week 1 holds the first Thursday) and its year.
    static int IsoWeek(const DateTime& dt);
    static int IsoWeekYear(const DateTime& dt);
    // "en-US" week of year: week 1 holds 1 January, weeks start on Sunday.
    static int WeekOfYearUS(const DateTime& dt);

    // --- Fixed formats -------------------------------------------------------------------
    static const char* MonthName(int month);        // "January"; "" outside 1..12
    static const char* MonthAbbreviation(int month);  // "Jan"
    static std::optional<int> ParseMonthName(std::string_view text);  // full or 3-letter, any case

    // Pattern tokens: yyyy yyy (year, at least 4 / 3 digits), yy, MMMM MMM MM M,
    // dd d, HH H, mm m, ss s, fff; anything else is literal. E.g. "yyyy-MM-dd",
    // "yyyyMMdd", "yyyy/MM/dd", "MMM", "MMMM", "MMM yyy", "dMMyyyy" ("7032024").
    static std::string Format(const DateTime& dt, std::string_view pattern);
    // Parses text that matches the pattern exactly; nullopt on any mismatch or an
    // invalid date. Fields the pattern lacks keep DateTime's defaults (1970-01-01 00:00).
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    // "YYYY-MM-DD HH:MM:SS" (seconds optional, ".mmm" allowed), or "YYYY-MM-DD".
    static std::optional<DateTime> ParseDateTime(std::string_view text);
    static std::string FormatDateTime(const DateTime& dt, bool withMs = false);
};

}  // namespace engine
