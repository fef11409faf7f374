/*
 * Converts between calendar times and the game's timestamps, finds the next daily or weekly
 * boundary, and turns spans, numbers and hex strings into display values. A timestamp counts
 * seconds on the local wall clock, shifted by the zone's offset at the start of 1970, so where the
 * offset changes over the year it can differ from Unix time. Boundaries are worked out on
 * wall-clock fields, while elapsed time goes through UTC. Timestamps returned as int pass through
 * ClampTimeStamp; the time texts share Split, which raises negative spans to zero.
 */
#include "core/DataFormater.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/clock/Clock.h"
#include "engine/log/Log.h"
#include "engine/formats/StringFormat.h"
#include "ui/LocalizationManager.h"

namespace {

constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

// Milliseconds that the local clock showed at 1970-01-01 00:00 UTC, read as a
// wall clock (the zone's UTC offset at that instant).
int64_t LocalEpochOffsetMs() {
    return engine::Calendar::ToEpochMs(engine::Calendar::LocalParts(0));
}

std::string Digits(int64_t value, int minWidth) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", minWidth, static_cast<long long>(value));
    return buf;
}

struct SpanParts {
    int64_t days = 0;
    int64_t hours = 0;    // 0..23
    int64_t minutes = 0;  // 0..59
    int64_t seconds = 0;  // 0..59
    int64_t totalMs = 0;
};

// Whole parts of a span, truncated toward zero like a countdown reads them. A span
// below zero (a countdown past its end, a clock set back) reads as zero.
SpanParts Split(TimeSpan span) {
    SpanParts p;
    p.totalMs = std::max<int64_t>(0, span.count());
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds; milliseconds below a full
    // second are dropped here but remain in totalMs.
    const int64_t totalSeconds = p.totalMs / kMsPerSecond;
    p.days = totalSeconds / kSecondsPerDay;
    p.hours = (totalSeconds / kSecondsPerHour) % 24;
    p.minutes = (totalSeconds / kSecondsPerMinute) % 60;
    p.seconds = totalSeconds % 60;
    return p;
}

TimeSpan SecondsSpan(int64_t seconds) { return TimeSpan(seconds * kMsPerSecond); }

}  // namespace

// --- Clock and timestamps ----------------------------------------------------------

int64_t DataFormater::ToLocalEpochSeconds(const engine::DateTime& time) {
    // Integer division truncates toward zero, as the stored form requires.
    return (engine::Calendar::ToEpochMs(time) - LocalEpochOffsetMs()) / kMsPerSecond;
}

// Logs and limits rather than just casting, since a plain cast of 2147483648 would wrap to
// -2147483648, a date in 1901.
int DataFormater::ClampTimeStamp(int64_t seconds) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    if (seconds < lo || seconds > hi) {
        engine::Log::Error("Timestamp " + std::to_string(seconds) +
                           " is outside the stored 32-bit range, clamped.");
        return static_cast<int>(seconds < lo ? lo : hi);
    }
    return static_cast<int>(seconds);
}

int DataFormater::ConvertDateTimeToTimeStamp(const engine::DateTime& time) {
    return ClampTimeStamp(ToLocalEpochSeconds(time));
}

engine::DateTime DataFormater::ConvertTimeStampToDateTime(int64_t timeStamp) {
    return engine::Calendar::FromEpochMs(LocalEpochOffsetMs() + timeStamp * kMsPerSecond);
}

// In a zone at UTC+1 in winter and in 1970 but UTC+2 in summer, a summer stamp is 3600 above Unix
// time; going back through the wall clock removes that.
int64_t DataFormater::TimeStampToUnixSeconds(int64_t timeStamp) {
    const int64_t ms = engine::Calendar::LocalToUtcMs(ConvertTimeStampToDateTime(timeStamp));
    // Rounds down below zero too: -1500 ms gives -2, where plain division would give -1.
    return ms >= 0 ? ms / kMsPerSecond : -((-ms + kMsPerSecond - 1) / kMsPerSecond);
}

// Both ends go through UTC, so a night when clocks skip from 02:00 to 03:00 counts 7200 seconds
// between 01:00 and 04:00, not 10800.
int64_t DataFormater::SecondsBetween(int64_t fromStamp, int64_t toStamp) {
    return TimeStampToUnixSeconds(toStamp) - TimeStampToUnixSeconds(fromStamp);
}

int64_t DataFormater::SecondsSince(int64_t timeStamp) { return SecondsBetween(timeStamp, NowTimeStamp()); }

int DataFormater::NowTimeStamp() { return ConvertDateTimeToTimeStamp(engine::Clock::LocalNow()); }

int DataFormater::GetDayTimeStamp(const engine::DateTime& dateTime) {
    engine::DateTime midnight{dateTime.year, dateTime.month, dateTime.day, 0, 0, 0, 0};
    return ConvertDateTimeToTimeStamp(midnight);
}

int DataFormater::GetDayRefreshTime(int64_t timeStamp, int dayBeginHour) {
    // A negative hour counts back from the end of the day (-20 is 04:00); any
    // other out-of-range hour is brought into 0..23 the same way.
    const int hour = ((dayBeginHour % 24) + 24) % 24;
    const engine::DateTime t = ConvertTimeStampToDateTime(timeStamp);
    engine::DateTime boundary{t.year, t.month, t.day, hour, 0, 0, 0};
    // At hour 4, 03:59 gives 04:00 today and 04:00 itself gives 04:00 tomorrow, so the boundary
    // lies after the input.
    if (t.hour >= hour) boundary = engine::Calendar::AddDays(boundary, 1);
    return ConvertDateTimeToTimeStamp(boundary);
}

int DataFormater::GetWeekRefreshTime(int64_t timeStamp, int dayBeginHour) {
    const int hour = ((dayBeginHour % 24) + 24) % 24;
    const engine::DateTime t = ConvertTimeStampToDateTime(timeStamp);
    const int day = engine::Calendar::DayOfWeek(t);  // Sunday 0 .. Saturday 6
    engine::DateTime boundary{t.year, t.month, t.day, hour, 0, 0, 0};
    if (day != 1) {
        // Sunday gives 7 - 6 = 1 day and Wednesday 7 - 2 = 5 days, so both land on Monday. Monday
        // itself would give 7 and is handled apart, since its boundary may still lie ahead today.
        boundary = engine::Calendar::AddDays(boundary, 7 - ((day + 6) % 7));
    } else if (t.hour >= hour) {
        boundary = engine::Calendar::AddDays(boundary, 7);
    }
    return ConvertDateTimeToTimeStamp(boundary);
}

// Same scale as the stored timestamps but in milliseconds and without the clamp; GetUnix is its
// inverse.
engine::DateTime DataFormater::GetDateTime(int64_t timeStampMs) {
    return engine::Calendar::FromEpochMs(LocalEpochOffsetMs() + timeStampMs);
}

int64_t DataFormater::GetUnix(const engine::DateTime& time) {
    return engine::Calendar::ToEpochMs(time) - LocalEpochOffsetMs();
}

// --- Texts ----------------------------------------------------------------------------

std::string DataFormater::ToTimeString(int64_t secondSum) { return ToTimeString(SecondsSpan(secondSum)); }

// The largest unit present picks the layout, so the tests run from days down: 93784 seconds reads
// 1d 02h, 3725 reads 1:02:05 and 65 reads 01:05.
std::string DataFormater::ToTimeString(TimeSpan span) {
    const SpanParts p = Split(span);
    if (p.days >= 10) return Digits(p.days, 2) + "d " + Digits(p.hours, 2) + "h";
    if (p.days >= 1) return Digits(p.days, 1) + "d " + Digits(p.hours, 2) + "h";
    if (p.hours >= 10) return Digits(p.hours, 2) + ":" + Digits(p.minutes, 2) + ":" + Digits(p.seconds, 2);
    if (p.hours >= 1) return Digits(p.hours, 1) + ":" + Digits(p.minutes, 2) + ":" + Digits(p.seconds, 2);
    return Digits(p.minutes, 2) + ":" + Digits(p.seconds, 2);
}

std::string DataFormater::ToTimeString(TimeFormatType formatType, int64_t secondSum) {
    const SpanParts p = Split(SecondsSpan(secondSum));
    auto unit = [](const char* tag) { return LocalizationManager::Instance().GetTextByTag(tag); };
    std::string out;
    switch (formatType) {
        case TimeFormatType::Days:
            // Zero units are left out and seconds are not shown, so a span under one minute gives
            // an empty string.
            if (p.days > 0) out += FormatThousands(p.days) + unit("tag_days");
            if (p.hours > 0) out += std::to_string(p.hours) + unit("tag_hours");
            if (p.minutes > 0) out += std::to_string(p.minutes) + unit("tag_minutes");
            break;
        case TimeFormatType::Hours:
            // Hours include whole days, and 0 is printed for a shorter span: 125 seconds gives 0
            // hours and 2 minutes, while a zero span gives nothing.
            if (p.totalMs > 0) out += FormatThousands(p.totalMs / (kSecondsPerHour * kMsPerSecond)) + unit("tag_hours");
            if (p.minutes > 0) out += std::to_string(p.minutes) + unit("tag_minutes");
            break;
        case TimeFormatType::Minutes: {
            // Total minutes rounded to a whole number, half to even like every displayed number.
            const double minutes = static_cast<double>(p.totalMs) / (kSecondsPerMinute * kMsPerSecond);
            // 150 seconds is 2.5 and shows 2; 210 seconds is 3.5 and shows 4.
            out += engine::StringFormat("{0:N0}", engine::RoundHalfToEven(minutes)) + unit("tag_minutes");
            break;
        }
    }
    return out;
}

std::string DataFormater::ToTimeHourAndMinuteString(int64_t secondSum) {
    return ToTimeHourAndMinuteString(SecondsSpan(secondSum));
}

std::string DataFormater::ToTimeHourAndMinuteString(TimeSpan span) {
    const SpanParts p = Split(span);
    // Days are folded into the hours: 93784 seconds gives 26h 3m, 7200 gives 2h, and anything
    // under a minute gives 0m.
    const int64_t totalHours = p.totalMs / (kSecondsPerHour * kMsPerSecond);
    if (totalHours >= 1) {
        if (p.minutes == 0) return std::to_string(totalHours) + "h";
        return std::to_string(totalHours) + "h " + std::to_string(p.minutes) + "m";
    }
    return std::to_string(p.minutes) + "m";
}

std::string DataFormater::FormatDigitalClock(int64_t timestamp) {
    timestamp = std::max<int64_t>(0, timestamp);
    const SpanParts p = Split(SecondsSpan(timestamp));
    // Whole hours, days included, read through single precision.
    const float hoursF = static_cast<float>(static_cast<double>(timestamp) / kSecondsPerHour);
    const auto hours = static_cast<int64_t>(std::floor(hoursF));
    // Hours do not wrap at 24 and can grow past two digits: 93784 gives 26:03:04 and 360000 gives
    // 100:00:00.
    return Digits(hours, 2) + ":" + Digits(p.minutes, 2) + ":" + Digits(p.seconds, 2);
}

std::string DataFormater::FormatThousands(int64_t value) {
    const bool negative = value < 0;
    // Work on the magnitude as unsigned so INT64_MIN does not overflow.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in when the digits still to come number a multiple of three: 1234567 gets
        // one before 2 and one before 5.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string DataFormater::GetFormatNum(int64_t num, bool useFormat) {
    return useFormat ? GetSimpleFormatNum(num) : std::to_string(num);
}

std::string DataFormater::GetSimpleFormatNum(int64_t num) {
    struct Unit {
        int64_t threshold;
        int64_t unit;
        const char* suffix;
    };
    // Searched in order, so the largest must stay first. Thousands start at 10000, which keeps
    // 9999 in full, and negative numbers match no row.
    static constexpr Unit kUnits[] = {
        {1'000'000'000, 1'000'000'000, "B"},
        {1'000'000, 1'000'000, "M"},
        {10'000, 1'000, "K"},
    };
    for (const Unit& u : kUnits) {
        if (num >= u.threshold) {
            const int64_t whole = num / u.unit;
            // Cuts off instead of rounding: 12345 leaves 345, 345 / 10 is 34, and the text is
            // 12.34K.
            const int64_t hundredths = (num - whole * u.unit) / (u.unit / 100);
            return std::to_string(whole) + "." + Digits(hundredths, 2) + u.suffix;
        }
    }
    return std::to_string(num);
}

engine::Color DataFormater::HexToColor(const std::string& hex) {
    std::string text;
    text.reserve(hex.size());
    // Drops # and 0x wherever they stand, so #FF8000 and 0xFF8000 both become FF8000.
    for (size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == '#') continue;
        if (hex[i] == '0' && i + 1 < hex.size() && hex[i + 1] == 'x') {
            ++i;
            continue;
        }
        text += hex[i];
    }
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Only exactly eight digits carry alpha; other lengths from six up use the first three pairs
    // and stay opaque.
    const size_t pairs = text.size() == 8 ? 4 : 3;
    if (text.size() < 6) {
        engine::Log::Error("HexToColor: \"" + hex + "\" holds fewer than six hex digits.");
        return engine::Color::White();
    }
    float channel[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < pairs; ++i) {
        const int hi = nibble(text[2 * i]);
        const int lo = nibble(text[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            engine::Log::Error("HexToColor: \"" + hex + "\" is not a hexadecimal colour.");
            return engine::Color::White();
        }
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color{channel[0], channel[1], channel[2], channel[3]};
}
