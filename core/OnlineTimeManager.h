#pragma once
// Counts the seconds the game runs, keeps the stored online totals and, each time
// an instance is set up, decides the day and week rollover of the missions. It
// also answers the missions' clock questions (local now, seconds to the next day
// and week).
//
// The last set-up date is stored in one fixed, culture-free form
// ("yyyy-MM-dd HH:mm:ss") and read back the same way; a stored value that does
// not read back counts as a new day.
#include <functional>
#include <memory>
#include <string>

#include "core/DataFormater.h"
#include "core/MonoSingleton.h"
#include "core/PersistenceData.h"
#include "engine/clock/Calendar.h"
#include "engine/scene/Event.h"

class OnlineTimeManager final : public MonoSingleton<OnlineTimeManager> {
    GF_COMPONENT(OnlineTimeManager, "OnlineTimeManager")

public:
    static constexpr const char* DateFormat = "yyyy-MM-dd HH:mm:ss";

    OnlineTimeManager() = default;
    OnlineTimeManager(const OnlineTimeManager& other);

    // Whole online seconds counted since this instance was made (not stored).
    int OnlineTime() const { return onlineTime_; }
    // Run once per counted second.
    std::function<void()> OnlineTimeChangeAction;

    engine::Event<> OnDailyRefresh;
    engine::Event<> OnWeeklyRefresh;

    engine::DateTime GetNowRealTime() const;
    int64_t NextDayRemainTime() const;
    int64_t NextWeekRemainTime() const;
    // Monday-first weeks; week 1 is the first week with four days in the year;
    // dates before it take the last week of the year before (52 or 53), and late
    // December keeps counting (52 or 53) instead of taking week 1.
    static int GetIso8601WeekOfYear(const engine::DateTime& time);
    // "{calendar year}_{week}" of a date: the weekly missions' key.
    static std::string WeekKey(const engine::DateTime& time);
    int GetAverageOnlineTime() const;
    TimeSpan GetNowRealPassTime(const engine::DateTime& lastTime) const;
    bool CanUseServerTime() const;

    // Hooks offered to subclasses of the game; they do nothing here.
    void HandlePassTime(int /*timeValue*/) {}
    void SetSpecialOfferTimeout() {}
    void SetOfflineTime() {}
    void HandleDateChange() {}

    // The stored values (null before set-up).
    PersistenceData<int>* onlineTimeSum() const { return onlineTimeSum_.get(); }
    PersistenceData<std::string>* lastDateStr() const { return lastDateStr_.get(); }
    PersistenceData<int>* onlineDaySum() const { return onlineDaySum_.get(); }

    // Parses "year_week"; false (both -1) unless it has exactly two parts. A part
    // that is not a whole number reads as 0.
    static bool ParseWeekKey(const std::string& text, int& year, int& week);

protected:
    void HandleAwake() override;
    void Update() override;

private:
    void CheckDaily(const engine::DateTime& today);
    void CheckWeekly(const engine::DateTime& today);
    void CountDay(const engine::DateTime& today);

    float _tick = 0.0f;
    float _lastCheckTick = 0.0f;
    int onlineTime_ = 0;
    std::unique_ptr<PersistenceData<int>> onlineTimeSum_;
    std::unique_ptr<PersistenceData<std::string>> lastDateStr_;
    std::unique_ptr<PersistenceData<int>> onlineDaySum_;
    std::unique_ptr<PersistenceData<std::string>> lastDailyRefreshDate_;
    std::unique_ptr<PersistenceData<std::string>> lastWeeklyRefreshDate_;
};
