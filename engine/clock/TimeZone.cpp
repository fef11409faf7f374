/*
 * Converts between UTC instants and local wall times. A zone reports its offset at a UTC instant,
 * and the base class derives both directions from that; SystemTimeZone asks the C library, while
 * RuleTimeZone computes the answer from yearly transition rules. The current zone sits in context
 * state behind a mutex and is handed out as a shared pointer, so a caller's zone stays alive after
 * SetCurrent replaces it.
 */
#include "engine/clock/TimeZone.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <mutex>

#include "engine/context/EngineContext.h"

namespace engine {
namespace {

int64_t FloorDivMs(int64_t ms) { return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000); }

struct ZoneState {
    std::mutex mutex;
    std::shared_ptr<const TimeZone> current;
};

ZoneState& State() {
    return EngineContext::State<ZoneState>();
}

}  // namespace

// --- TimeZone ----------------------------------------------------------------------------

DateTime TimeZone::UtcToLocal(int64_t utcMs) const {
    return Calendar::FromEpochMs(utcMs + OffsetSecondsAt(utcMs) * 1000);
}

int64_t TimeZone::LocalToUtc(const DateTime& local) const {
    const int64_t wall = Calendar::ToEpochMs(local);
    // Offsets are looked up by UTC instant, which is not yet known, so the wall time is probed a
    // day either side to bracket a nearby change.
    const int64_t early = OffsetSecondsAt(wall - Calendar::kMsPerDay);
    const int64_t late = OffsetSecondsAt(wall + Calendar::kMsPerDay);
    if (early == late) return wall - early * 1000;
    // An offset is valid if the instant it yields really has that offset. In a US-style zone at -5
    // h, 2024-11-03 01:30 passes with both -4 h and -5 h, and the smaller one gives 06:30 UTC.
    const bool earlyValid = OffsetSecondsAt(wall - early * 1000) == early;
    const bool lateValid = OffsetSecondsAt(wall - late * 1000) == late;
    if (earlyValid && lateValid) return wall - std::min(early, late) * 1000;  // repeated hour: standard time
    if (lateValid) return wall - late * 1000;
    // In that zone the skipped 2024-03-10 02:30 passes with neither; -5 h gives 07:30 UTC, which
    // reads back as 03:30.
    return wall - early * 1000;  // earlyValid, or a skipped time read with the offset before the change
}

std::shared_ptr<const TimeZone> TimeZone::System() {
    static const std::shared_ptr<const TimeZone> zone = std::make_shared<SystemTimeZone>();
    return zone;
}

std::shared_ptr<const TimeZone> TimeZone::Current() {
    ZoneState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.current) s.current = System();
    return s.current;
}

void TimeZone::SetCurrent(std::shared_ptr<const TimeZone> zone) {
    ZoneState& s = State();
    std::lock_guard lock(s.mutex);
    s.current = zone ? std::move(zone) : System();
}

// --- SystemTimeZone ------------------------------------------------------------------------

int64_t SystemTimeZone::OffsetSecondsAt(int64_t utcMs) const {
    const time_t t = static_cast<time_t>(FloorDivMs(utcMs));
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return tm.tm_gmtoff;
}

int64_t SystemTimeZone::LocalToUtc(const DateTime& local) const {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    tm.tm_isdst = -1;
    // -1 is also the valid result for 1969-12-31 23:59:59 UTC, so errno has to tell failure apart
    // and must be cleared first.
    errno = 0;
    const time_t t = mktime(&tm);
    if (t == static_cast<time_t>(-1) && errno != 0) return TimeZone::LocalToUtc(local);
    return static_cast<int64_t>(t) * 1000 + local.millisecond;
}

std::string SystemTimeZone::Name() const {
    tzset();
    return tzname[0] ? tzname[0] : "local";
}

// --- RuleTimeZone --------------------------------------------------------------------------

RuleTimeZone::RuleTimeZone(std::string name, int standardOffsetSeconds, std::optional<DstRule> dst)
    : name_(std::move(name)), standardOffset_(standardOffsetSeconds), dst_(dst) {}

int64_t RuleTimeZone::TransitionUtcMs(const DstTransition& t, int64_t year, int64_t offsetBeforeSeconds) const {
    int day = 0;
    if (t.week >= 5) {
        const int last = Calendar::DaysInMonth(year, t.month);
        const int dowLast = Calendar::DayOfWeek(year, t.month, last);
        day = last - ((dowLast - t.weekday + 7) % 7);
    } else {
        const int dowFirst = Calendar::DayOfWeek(year, t.month, 1);
        // March 1 2024 is a Friday, so the second Sunday is 1 + 2 + 7 = 10.
        day = 1 + ((t.weekday - dowFirst + 7) % 7) + (t.week - 1) * 7;
    }
    const int64_t wall = Calendar::DaysFromCivil(year, t.month, day) * Calendar::kMsPerDay + t.secondsOfDay * 1000LL;
    return t.atUtc ? wall : wall - offsetBeforeSeconds * 1000;
}

int64_t RuleTimeZone::OffsetSecondsAt(int64_t utcMs) const {
    if (!dst_) return standardOffset_;
    const int64_t year = Calendar::FromEpochMs(utcMs + standardOffset_ * 1000LL).year;
    const int64_t start = TransitionUtcMs(dst_->start, year, standardOffset_);
    // Clocks still show daylight time when it ends, so the saving belongs to the offset before the
    // change.
    const int64_t end = TransitionUtcMs(dst_->end, year, standardOffset_ + dst_->saveSeconds);
    // When start falls after end within the calendar year, as in southern zones, daylight time
    // wraps over New Year and covers both ends of the year.
    const bool inDst = start < end ? (utcMs >= start && utcMs < end) : (utcMs >= start || utcMs < end);
    return inDst ? standardOffset_ + dst_->saveSeconds : standardOffset_;
}

std::shared_ptr<RuleTimeZone> RuleTimeZone::Fixed(int offsetSeconds, std::string name) {
    return std::make_shared<RuleTimeZone>(std::move(name), offsetSeconds);
}

std::shared_ptr<RuleTimeZone> RuleTimeZone::UsStyle(int standardOffsetSeconds, std::string name) {
    DstRule rule;
    rule.start = {3, 2, 0, 2 * 3600, false};
    rule.end = {11, 1, 0, 2 * 3600, false};
    return std::make_shared<RuleTimeZone>(std::move(name), standardOffsetSeconds, rule);
}

std::shared_ptr<RuleTimeZone> RuleTimeZone::EuStyle(int standardOffsetSeconds, std::string name) {
    DstRule rule;
    // Both changes are fixed at 01:00 UTC, so zones built here switch at the same instant whatever
    // their standard offset.
    rule.start = {3, 5, 0, 3600, true};
    rule.end = {10, 5, 0, 3600, true};
    return std::make_shared<RuleTimeZone>(std::move(name), standardOffsetSeconds, rule);
}

}  // namespace engine
