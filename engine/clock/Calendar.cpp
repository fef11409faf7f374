/*
 * Turns civil dates into day counts, milliseconds or ticks and back, and writes or reads them by
 * pattern. Much of the arithmetic runs through DaysFromCivil and CivilFromDays, so weekdays, week
 * numbers and day shifts become integer sums on a day count. The local-time helpers ask
 * TimeZone::Current() for a zone; the other functions treat a DateTime as bare wall parts. Format
 * and Parse share Tokenize, so a pattern splits the same way in both directions.
 */
#include "engine/clock/Calendar.h"

#include "engine/clock/TimeZone.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                      "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 12> kMonthAbbr = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Floor division for negative instants.
int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division rounds toward zero, so a nonzero remainder with differing signs needs one step
    // down. FloorDiv(-1, 86400000) gives -1 instead of 0, which puts the last millisecond before
    // 1970 on day -1.
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

std::string Pad(int64_t value, int width) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
    return negative ? "-" + digits : digits;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// A pattern split into tokens: a letter run ("yyyy", "MMM") or a literal character.
struct Token {
    char letter = 0;  // 0 = literal
    int count = 0;
    char literal = 0;
};

// A run is one letter repeated, so "dMMyyyy" gives three tokens without separators. There is no
// escape: the seven pattern letters are always fields.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's' || c == 'f') {
            size_t j = i;
            while (j < pattern.size() && pattern[j] == c) ++j;
            tokens.push_back({c, static_cast<int>(j - i), 0});
            i = j;
        } else {
            tokens.push_back({0, 0, c});
            ++i;
        }
    }
    return tokens;
}

bool IsNumeric(const Token& t) { return t.letter != 0 && !(t.letter == 'M' && t.count >= 3); }

// Digits a numeric token takes when it is not the variable-width kind.
int FixedWidth(const Token& t) {
    switch (t.letter) {
        case 'y': return t.count <= 2 ? 2 : 4;
        case 'f': return t.count;
        default: return t.count >= 2 ? 2 : -1;  // -1 = one or two digits
    }
}

}  // namespace

bool Calendar::IsLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int Calendar::DaysInMonth(int64_t year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool Calendar::IsValid(const DateTime& dt) {
    return dt.month >= 1 && dt.month <= 12 && dt.day >= 1 && dt.day <= DaysInMonth(dt.year, dt.month) && dt.hour >= 0 &&
           dt.hour < 24 && dt.minute >= 0 && dt.minute < 60 && dt.second >= 0 && dt.second < 60 && dt.millisecond >= 0 &&
           dt.millisecond < 1000;
}

// Civil-date conversions after the well-known era-based algorithm (400-year cycles).
int64_t Calendar::DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as months 10 and 11 of the previous year. With the year starting
    // in March, the leap day comes last and shifts no month offset.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // With March as month 0, the 153 formula gives the days before each month: 0, 31, 61, 92. For
    // 1970-01-01, era is 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 - 719468 is
    // 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void Calendar::CivilFromDays(int64_t z, int64_t& year, int& month, int& day) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days so that dividing by 365 finds the year. On the last day
    // of an era, 146096 - 100 + 4 - 1 = 145999 gives yoe 399; without the final term it would be
    // 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2);
}

int Calendar::DayOfWeek(int64_t year, int month, int day) {
    // 1970-01-01 was a Thursday (4).
    return static_cast<int>(FloorMod(DaysFromCivil(year, month, day) + 4, 7));
}

int Calendar::DayOfYear(const DateTime& dt) {
    return static_cast<int>(DaysFromCivil(dt.year, dt.month, dt.day) - DaysFromCivil(dt.year, 1, 1) + 1);
}

int64_t Calendar::ToEpochMs(const DateTime& dt) {
    const int64_t days = DaysFromCivil(dt.year, dt.month, dt.day);
    return days * kMsPerDay + ((dt.hour * 60LL + dt.minute) * 60LL + dt.second) * 1000LL + dt.millisecond;
}

DateTime Calendar::FromEpochMs(int64_t ms) {
    // Floor division leaves rest in 0..86399999 even for negative instants, so no time field can
    // go negative: -1 gives 1969-12-31 23:59:59.999.
    const int64_t days = FloorDiv(ms, kMsPerDay);
    int64_t rest = ms - days * kMsPerDay;
    DateTime dt;
    int64_t year = 0;
    CivilFromDays(days, year, dt.month, dt.day);
    dt.year = static_cast<int>(year);
    dt.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    dt.second = static_cast<int>(rest % 60);
    rest /= 60;
    dt.minute = static_cast<int>(rest % 60);
    dt.hour = static_cast<int>(rest / 60);
    return dt;
}

DateTime Calendar::LocalParts(int64_t utcMs) { return TimeZone::Current()->UtcToLocal(utcMs); }

int64_t Calendar::LocalToUtcMs(const DateTime& local) { return TimeZone::Current()->LocalToUtc(local); }

int64_t Calendar::LocalMidnightUtcMs(int64_t utcMs) {
    // Holding one zone keeps both conversions consistent if SetCurrent runs in between. Midnight
    // gets its own offset lookup, since the offset may change during the day.
    auto zone = TimeZone::Current();
    DateTime local = zone->UtcToLocal(utcMs);
    local.hour = local.minute = local.second = local.millisecond = 0;
    return zone->LocalToUtc(local);
}

int64_t Calendar::SecondsToNextMidnight(int64_t utcMs) {
    auto zone = TimeZone::Current();
    // The day is added to wall parts before converting, so a clock change before midnight is
    // included in the count. A partial second is dropped: 999 ms before midnight gives 0.
    DateTime next = AddDays(zone->UtcToLocal(utcMs), 1);
    next.hour = next.minute = next.second = next.millisecond = 0;
    return FloorDiv(zone->LocalToUtc(next) - utcMs, 1000);
}

int64_t Calendar::SecondsToNextMonday(int64_t utcMs) {
    auto zone = TimeZone::Current();
    const DateTime local = zone->UtcToLocal(utcMs);
    const int dow = DayOfWeek(local);           // 0 Sunday
    // Monday needs its own case because (8 - 1) % 7 is 0, which would pick the midnight that began
    // today.
    const int ahead = dow == 1 ? 7 : (8 - dow) % 7;  // Sunday -> 1, Tuesday -> 6
    DateTime next = AddDays(local, ahead);
    next.hour = next.minute = next.second = next.millisecond = 0;
    return FloorDiv(zone->LocalToUtc(next) - utcMs, 1000);
}

int64_t Calendar::WholeDaysBetween(const DateTime& a, const DateTime& b) {
    return DaysFromCivil(b.year, b.month, b.day) - DaysFromCivil(a.year, a.month, a.day);
}

double Calendar::DaysBetween(const DateTime& a, const DateTime& b) {
    return static_cast<double>(ToEpochMs(b) - ToEpochMs(a)) / static_cast<double>(kMsPerDay);
}

DateTime Calendar::AddDays(const DateTime& dt, int64_t days) { return FromEpochMs(ToEpochMs(dt) + days * kMsPerDay); }

DateTime Calendar::AddMonths(const DateTime& dt, int64_t months) {
    // One month count handles carries across years in both directions. 2024-01-31 plus one month
    // gives total 24289, hence 2024, month 2, day 29. The clamp loses the original day: going back
    // a month gives January 29.
    const int64_t total = static_cast<int64_t>(dt.year) * 12 + (dt.month - 1) + months;
    DateTime out = dt;
    out.year = static_cast<int>(FloorDiv(total, 12));
    out.month = static_cast<int>(FloorMod(total, 12)) + 1;
    const int len = DaysInMonth(out.year, out.month);
    if (out.day > len) out.day = len;
    return out;
}

int64_t Calendar::Ticks(const DateTime& dt) {
    const int64_t days = DaysFromCivil(dt.year, dt.month, dt.day) + kDaysTo1970;
    const int64_t ms = ((dt.hour * 60LL + dt.minute) * 60LL + dt.second) * 1000LL + dt.millisecond;
    return days * kTicksPerDay + ms * 10'000;
}

DateTime Calendar::FromTicks(int64_t ticks) {
    const int64_t days = FloorDiv(ticks, kTicksPerDay);
    // Ticks below a millisecond are dropped: 19,999 ticks past midnight become 1 ms. Since days is
    // floored, this rounds down for negative tick counts too.
    const int64_t msOfDay = (ticks - days * kTicksPerDay) / 10'000;
    return FromEpochMs((days - kDaysTo1970) * kMsPerDay + msOfDay);
}

int Calendar::IsoWeekYear(const DateTime& dt) {
    // The ISO year is the year of this week's Thursday.
    const int64_t days = DaysFromCivil(dt.year, dt.month, dt.day);
    const int isoDow = (DayOfWeek(dt) + 6) % 7;  // Monday 0 .. Sunday 6
    int64_t year = 0;
    int m = 0, d = 0;
    // Friday 2021-01-01 has isoDow 4, so its Thursday is 2020-12-31 and the ISO year is 2020.
    CivilFromDays(days - isoDow + 3, year, m, d);
    return static_cast<int>(year);
}

int Calendar::IsoWeek(const DateTime& dt) {
    const int64_t days = DaysFromCivil(dt.year, dt.month, dt.day);
    const int isoDow = (DayOfWeek(dt) + 6) % 7;
    const int64_t thursday = days - isoDow + 3;
    int64_t year = 0;
    int m = 0, d = 0;
    CivilFromDays(thursday, year, m, d);
    // Whole weeks from 1 January to the Thursday give the number. For 2021-01-01 the Thursday lies
    // 365 days after 2020-01-01, so 365 / 7 + 1 makes week 53.
    return static_cast<int>((thursday - DaysFromCivil(year, 1, 1)) / 7 + 1);
}

int Calendar::WeekOfYearUS(const DateTime& dt) {
    const int jan1 = DayOfWeek(dt.year, 1, 1);
    // Adding jan1 extends the first week back to its Sunday. In 2021 jan1 is 5: January 2 gives 6
    // / 7 + 1 = 1 and Sunday January 3 gives 7 / 7 + 1 = 2.
    return (DayOfYear(dt) - 1 + jan1) / 7 + 1;
}

const char* Calendar::MonthName(int month) { return month >= 1 && month <= 12 ? kMonthNames[month - 1] : ""; }

const char* Calendar::MonthAbbreviation(int month) { return month >= 1 && month <= 12 ? kMonthAbbr[month - 1] : ""; }

std::optional<int> Calendar::ParseMonthName(std::string_view text) {
    for (int i = 0; i < 12; ++i)
        if (EqualsIgnoreCase(text, kMonthNames[i]) || EqualsIgnoreCase(text, kMonthAbbr[i])) return i + 1;
    return std::nullopt;
}

std::string Calendar::Format(const DateTime& dt, std::string_view pattern) {
    std::string out;
    for (const Token& t : Tokenize(pattern)) {
        switch (t.letter) {
            case 0: out += t.literal; break;
            case 'y':
                if (t.count <= 2) out += Pad(((dt.year % 100) + 100) % 100, 2);
                else out += Pad(dt.year, t.count);
                break;
            case 'M':
                if (t.count >= 4) out += MonthName(dt.month);
                else if (t.count == 3) out += MonthAbbreviation(dt.month);
                else out += Pad(dt.month, t.count);
                break;
            case 'd': out += Pad(dt.day, t.count > 2 ? 2 : t.count); break;
            case 'H': out += Pad(dt.hour, t.count > 2 ? 2 : t.count); break;
            case 'm': out += Pad(dt.minute, t.count > 2 ? 2 : t.count); break;
            case 's': out += Pad(dt.second, t.count > 2 ? 2 : t.count); break;
            case 'f': {
                std::string ms = Pad(dt.millisecond, 3);
                // Fractions are cut, not rounded: 987 ms as ff gives "98". Beyond three places the
                // text is filled with zeros.
                out += t.count <= 3 ? ms.substr(0, t.count) : ms + std::string(t.count - 3, '0');
                break;
            }
        }
    }
    return out;
}

std::optional<DateTime> Calendar::Parse(std::string_view text, std::string_view pattern) {
    const std::vector<Token> tokens = Tokenize(pattern);
    DateTime dt;
    size_t pos = 0;
    for (size_t ti = 0; ti < tokens.size(); ++ti) {
        const Token& t = tokens[ti];
        if (t.letter == 0) {
            if (pos >= text.size() || text[pos] != t.literal) return std::nullopt;
            ++pos;
            continue;
        }
        if (t.letter == 'M' && t.count >= 3) {
            // The word runs to the first non-letter, so "Mar2024" splits without a separator. MMM
            // accepts only the short name and MMMM only the long one; an empty word matches
            // neither.
            size_t end = pos;
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
            const std::string_view word = text.substr(pos, end - pos);
            int month = 0;
            for (int i = 0; i < 12 && month == 0; ++i)
                if (EqualsIgnoreCase(word, t.count == 3 ? kMonthAbbr[i] : kMonthNames[i])) month = i + 1;
            if (month == 0) return std::nullopt;
            dt.month = month;
            pos = end;
            continue;
        }
        size_t run = 0;
        while (pos + run < text.size() && std::isdigit(static_cast<unsigned char>(text[pos + run]))) ++run;
        int width = FixedWidth(t);
        if (width < 0) {
            // One or two digits: leave what the following adjacent numeric tokens need.
            int needed = 0;
            // With dMMyyyy and "7032024" the run is 7 and the later fields need 2 + 4, which
            // leaves one digit for the day; "17032024" leaves two. A later one-or-two-digit field
            // reserves just one.
            for (size_t k = ti + 1; k < tokens.size() && IsNumeric(tokens[k]); ++k)
                needed += std::max(FixedWidth(tokens[k]), 1);
            const int avail = static_cast<int>(run) - needed;
            width = avail >= 2 ? 2 : 1;
            // Before another numeric field the leftover must be used exactly, or digits would
            // shift into the wrong field; fewer than one or more than two means no match.
            if (ti + 1 < tokens.size() && IsNumeric(tokens[ti + 1])) width = avail;
            if (width < 1 || width > 2) return std::nullopt;
        }
        if (static_cast<int>(run) < width) return std::nullopt;
        int value = 0;
        for (int k = 0; k < width; ++k) value = value * 10 + (text[pos + k] - '0');
        pos += width;
        switch (t.letter) {
            // Two-digit years land in 2000..2099, so "99" reads as 2099.
            case 'y': dt.year = t.count <= 2 ? 2000 + value : value; break;
            case 'M': dt.month = value; break;
            case 'd': dt.day = value; break;
            case 'H': dt.hour = value; break;
            case 'm': dt.minute = value; break;
            case 's': dt.second = value; break;
            case 'f': {
                int ms = value;
                // The digits are a decimal fraction of a second: "5" under f becomes 500, and
                // "1234" under ffff becomes 123.
                for (int k = t.count; k < 3; ++k) ms *= 10;
                for (int k = 3; k < t.count; ++k) ms /= 10;
                dt.millisecond = ms;
                break;
            }
        }
    }
    // Leftover text fails, as do impossible dates such as February 30. Without a year in the
    // pattern 1970 applies, which is no leap year, so February 29 is rejected.
    if (pos != text.size() || !IsValid(dt)) return std::nullopt;
    return dt;
}

std::optional<DateTime> Calendar::ParseDateTime(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // Parse demands a full match and these patterns differ in length, so at most one fits and
    // their order does not affect the result.
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.fff", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"})
        if (auto dt = Parse(text, pattern)) return dt;
    return std::nullopt;
}

std::string Calendar::FormatDateTime(const DateTime& dt, bool withMs) {
    return Format(dt, withMs ? "yyyy-MM-dd HH:mm:ss.fff" : "yyyy-MM-dd HH:mm:ss");
}

}  // namespace engine
