/*
 * Compares the local date with stored markers once, at set-up, and then counts running time frame
 * by frame. HandleAwake creates the stored values first and passes one date through the daily,
 * weekly and day-count checks, which use those values without testing for null. Update feeds two
 * separate accumulators: one drives the per-second counter and its callback, the other adds whole
 * minutes to the stored total. The average combines that total with the number of counted days.
 */
#include "core/OnlineTimeManager.h"

#include <charconv>

#include "accounts/LocalUserData.h"
#include "core/App.h"
#include "engine/clock/Clock.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "home/MissionSystem.h"

namespace {

// A whole number with optional surrounding blanks and sign; 0 otherwise.
int ReadWholeNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but not a plus, so the plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the parse to reach the end rejects text such as "12a"; a number too large for int
    // fails through ec. Both read as 0.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

engine::DateTime DateOnly(const engine::DateTime& t) { return {t.year, t.month, t.day, 0, 0, 0, 0}; }

}  // namespace

// Only the callback comes from the other instance here. The counters start at zero and the stored
// values stay null until HandleAwake makes them.
OnlineTimeManager::OnlineTimeManager(const OnlineTimeManager& other)
    : MonoSingleton<OnlineTimeManager>(other), OnlineTimeChangeAction(other.OnlineTimeChangeAction) {}

void OnlineTimeManager::HandleAwake() {
    onlineTimeSum_ = std::make_unique<PersistenceData<int>>("OnlineTimeManager_onlineTimeSum", 0);
    lastDateStr_ = std::make_unique<PersistenceData<std::string>>("OnlineTimeManager_lastDateStr", "");
    onlineDaySum_ = std::make_unique<PersistenceData<int>>("OnlineTimeManager_onlineDaySum", 0);
    lastDailyRefreshDate_ =
        std::make_unique<PersistenceData<std::string>>("OnlineTimeManager_lastDailyRefreshDate", "");
    lastWeeklyRefreshDate_ =
        std::make_unique<PersistenceData<std::string>>("OnlineTimeManager_lastWeeklyRefreshDate", "");
    // Read once, so that all three checks agree on the date even if midnight passes while they
    // run.
    const engine::DateTime today = GetNowRealTime();
    CheckDaily(today);
    CheckWeekly(today);
    CountDay(today);
}

void OnlineTimeManager::CheckDaily(const engine::DateTime& today) {
    const std::string date = engine::Calendar::Format(today, "yyyy-MM-dd");
    MissionSystem& missions = App::Instance().GetSystem<MissionSystem>();
    // The test is for a different date, not a later one, so a clock set back to an earlier day
    // also triggers the reset.
    if (lastDailyRefreshDate_->Value() != date) {
        lastDailyRefreshDate_->SetValue(date);
        missions.ResetDailyJob();
    } else {
        missions.InitTodayJobModels();
    }
    // Fires in both branches, after the missions are reset or loaded; handlers cannot take it as
    // proof of a new day.
    OnDailyRefresh.Invoke();
}

void OnlineTimeManager::CheckWeekly(const engine::DateTime& today) {
    const int week = GetIso8601WeekOfYear(today);
    int storedYear = -1, storedWeek = -1;
    // An empty stored value leaves both numbers at -1, which no real week matches, so the first
    // run takes the reset branch.
    ParseWeekKey(lastWeeklyRefreshDate_->Value(), storedYear, storedWeek);
    MissionSystem& missions = App::Instance().GetSystem<MissionSystem>();
    if (today.year == storedYear && week == storedWeek) {
        missions.InitWeeklyJobModels();
    } else {
        lastWeeklyRefreshDate_->SetValue(WeekKey(today));
        missions.ResetWeeklyJob();
    }
    OnWeeklyRefresh.Invoke();
}

void OnlineTimeManager::CountDay(const engine::DateTime& today) {
    const engine::DateTime midnight = DateOnly(today);
    // This reference points into lastDateStr_, so it must not be used once SetValue has replaced
    // the text.
    const std::string& stored = lastDateStr_->Value();
    if (!stored.empty()) {
        const auto read = engine::Calendar::Parse(stored, DateFormat);
        if (!read)
            engine::Log::Warning("OnlineTimeManager: the stored date \"" + stored +
                                 "\" does not read back; counted as a new day.");
        else if (DateOnly(*read) == midnight)
            return;
    }
    lastDateStr_->SetValue(engine::Calendar::Format(midnight, DateFormat));
    // Counts days on which a set-up took place: a second set-up on the same date has returned
    // above, and a session running past midnight adds nothing by itself.
    onlineDaySum_->SetValue(onlineDaySum_->Value() + 1);
}

bool OnlineTimeManager::ParseWeekKey(const std::string& text, int& year, int& week) {
    year = week = -1;
    const size_t split = text.find('_');
    // Exactly one underscore is allowed: "2024_5" gives 2024 and 5, while "2024" and "2024_5_1"
    // are refused with both outputs at -1.
    if (split == std::string::npos || text.find('_', split + 1) != std::string::npos) return false;
    year = ReadWholeNumber(std::string_view(text).substr(0, split));
    week = ReadWholeNumber(std::string_view(text).substr(split + 1));
    return true;
}

std::string OnlineTimeManager::WeekKey(const engine::DateTime& time) {
    // The year is the calendar year, not the year the week belongs to: 31 December 2020 gives
    // "2020_53" and 1 January 2021 gives "2021_53", although both days lie in the same week.
    return std::to_string(time.year) + "_" + std::to_string(GetIso8601WeekOfYear(time));
}

void OnlineTimeManager::Update() {
    const float dt = engine::Time::deltaTime();
    _tick += dt;
    if (_tick >= 1.0f) {
        _tick = 0.0f;
        ++onlineTime_;
        if (OnlineTimeChangeAction) OnlineTimeChangeAction();
    }
    _lastCheckTick += dt;
    // The stored total moves only in steps of 60, so a part-minute still pending when the instance
    // goes away is not in it.
    if (_lastCheckTick >= 60.0f) {
        _lastCheckTick = 0.0f;
        if (onlineTimeSum_) onlineTimeSum_->SetValue(onlineTimeSum_->Value() + 60);
    }
}

engine::DateTime OnlineTimeManager::GetNowRealTime() const { return engine::Clock::LocalNow(); }

int64_t OnlineTimeManager::NextDayRemainTime() const {
    return engine::Calendar::SecondsToNextMidnight(engine::Clock::UtcNowMs());
}

int64_t OnlineTimeManager::NextWeekRemainTime() const {
    return engine::Calendar::SecondsToNextMonday(engine::Clock::UtcNowMs());
}

int OnlineTimeManager::GetIso8601WeekOfYear(const engine::DateTime& time) {
    using engine::Calendar;
    // Monday 0 .. Sunday 6 of 1 January.
    const int jan1 = (Calendar::DayOfWeek(time.year, 1, 1) + 6) % 7;
    const int64_t jan1Days = Calendar::DaysFromCivil(time.year, 1, 1);
    // Week 1 is the week holding 1 January when four of its days are in the year,
    // else the week after.
    const int64_t week1 = jan1 <= 3 ? jan1Days - jan1 : jan1Days + (7 - jan1);
    const int64_t days = Calendar::DaysFromCivil(time.year, time.month, time.day);
    // 1 January 2021 is a Friday, so jan1 is 4 and week 1 starts on 4 January. The call moves to
    // 31 December 2020, which lies 367 days after that year's week 1 start: 367 / 7 + 1 = 53. One
    // step back is enough, since week 1 starts no later than 4 January.
    if (days < week1) return GetIso8601WeekOfYear(engine::DateTime{time.year - 1, 12, 31});
    // Late December keeps counting (52 or 53), never wrapping to week 1.
    return static_cast<int>((days - week1) / 7) + 1;
}

int OnlineTimeManager::GetAverageOnlineTime() const {
    // Covers calls before set-up and avoids dividing by zero. The division below drops the
    // fraction: 3600 seconds over 7 days give 514.
    if (!onlineDaySum_ || !onlineTimeSum_ || onlineDaySum_->Value() <= 0) return 0;
    return onlineTimeSum_->Value() / onlineDaySum_->Value();
}

TimeSpan OnlineTimeManager::GetNowRealPassTime(const engine::DateTime& lastTime) const {
    // On Unix time: a daylight-saving change since lastTime does not count.
    return TimeSpan(engine::Clock::UtcNowMs() - engine::Calendar::LocalToUtcMs(lastTime));
}

// Reports only whether the user has a login time; GetNowRealTime reads the local clock whatever
// the answer.
bool OnlineTimeManager::CanUseServerTime() const { return App::Instance().LocalUser().User.HasLoginTime(); }
