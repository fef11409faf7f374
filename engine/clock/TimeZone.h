#pragma once
// The local time zone, injectable: the C library's zone (TZ) by default, or a
// rule-based zone for tests (a fixed standard offset plus an optional yearly
// daylight-saving window, e.g. US-style or EU-style rules).
#include "engine/clock/Calendar.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class TimeZone {
public:
    virtual ~TimeZone() = default;

    // Seconds east of UTC in effect at a Unix instant (milliseconds).
    virtual int64_t OffsetSecondsAt(int64_t utcMs) const = 0;
    virtual std::string Name() const = 0;

    int64_t OffsetSecondsAt1970() const { return OffsetSecondsAt(0); }
    DateTime UtcToLocal(int64_t utcMs) const;
    // Local wall parts -> Unix ms. A time skipped by a spring-forward change is read
    // with the offset before the change (02:30 -> 03:30 DST); a repeated hour of a
    // fall-back change is read as standard time (the later instant).
    virtual int64_t LocalToUtc(const DateTime& local) const;

    // The active zone; never null. SetCurrent(nullptr) restores the system zone.
    static std::shared_ptr<const TimeZone> Current();
    static void SetCurrent(std::shared_ptr<const TimeZone> zone);

    static std::shared_ptr<const TimeZone> System();
};

// The C library's zone (TZ / /etc/localtime) through localtime_r and mktime.
class SystemTimeZone final : public TimeZone {
public:
    int64_t OffsetSecondsAt(int64_t utcMs) const override;
    int64_t LocalToUtc(const DateTime& local) const override;
    std::string Name() const override;
};

// One yearly transition: the n-th (1..4, or 5 = last) given weekday (0 = Sunday)
// of a month, at a time of day on the wall clock in effect before the change
// (atUtc = false) or in UTC (atUtc = true).
struct DstTransition {
    int month = 3;
    int week = 2;
    int weekday = 0;
    int secondsOfDay = 2 * 3600;
    bool atUtc = false;
};

struct DstRule {
    DstTransition start;
    DstTransition end;
    int saveSeconds = 3600;
};

class RuleTimeZone final : public TimeZone {
public:
    RuleTimeZone(std::string name, int standardOffsetSeconds, std::optional<DstRule> dst = std::nullopt);

    int64_t OffsetSecondsAt(int64_t utcMs) const override;
    std::string Name() const override { return name_; }

    // Fixed offset, no daylight saving.
    static std::shared_ptr<RuleTimeZone> Fixed(int offsetSeconds, std::string name = "Fixed");
    // US rules since 2007: second Sunday of March 02:00 -> first Sunday of November 02:00 (wall time).
    static std::shared_ptr<RuleTimeZone> UsStyle(int standardOffsetSeconds, std::string name = "US");
    // EU rules: last Sunday of March 01:00 UTC -> last Sunday of October 01:00 UTC.
    static std::shared_ptr<RuleTimeZone> EuStyle(int standardOffsetSeconds, std::string name = "EU");

private:
    int64_t TransitionUtcMs(const DstTransition& t, int64_t year, int64_t offsetBeforeSeconds) const;

    std::string name_;
    int standardOffset_;
    std::optional<DstRule> dst_;
};

}  // namespace engine
