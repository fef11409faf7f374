/*
 * Decides once every 60 frames whether the daily boundary has passed, then stores the new time and
 * calls the handler through a model owned by the manager.
 */
#include "core/DailyRefreshManager.h"

#include "core/DataFormater.h"
#include "core/LDebug.h"
#include "engine/clock/Calendar.h"
#include "engine/clock/Clock.h"
#include "engine/runtime/Time.h"

bool DailyRefreshManagerModel::NeedRefresh() const {
    const int last = LastRefreshTime.Value();
    if (last == 0) return true;
    // A refresh at 03:00 has its boundary at 04:00 the same day, one at 04:00 has it the next day.
    // The comparison is strict, so the boundary second itself is not yet due.
    return DataFormater::GetDayRefreshTime(last, DailyRefreshManager::RefreshDailyHour) < DataFormater::NowTimeStamp();
}

void DailyRefreshManagerModel::DoRefresh() {
    // Stored before the handler runs, so a handler that asks NeedRefresh gets false.
    LastRefreshTime.SetValue(DataFormater::NowTimeStamp());
    AccumulationRefreshTime.SetValue(AccumulationRefreshTime.Value() + 1);
    OnRefresh();
}

DailyRefreshManager::DailyRefreshManager() : model_(std::make_unique<DailyRefreshManagerModel>()) {}

// A unique_ptr cannot be copied, so a copy starts with a new model and the empty handler.
DailyRefreshManager::DailyRefreshManager(const DailyRefreshManager& other)
    : MonoSingleton<DailyRefreshManager>(other), model_(std::make_unique<DailyRefreshManagerModel>()) {}

void DailyRefreshManager::Update() {
    if (engine::Time::frameCount() % 60 != 0 || !model_->NeedRefresh()) return;
    LDebug::Log("Refresh");
    model_->DoRefresh();
}

void DailyRefreshManagerTest::Start() {
    DailyRefreshManager* manager = DailyRefreshManager::Instance();
    if (manager == nullptr) return;
    const engine::DateTime now = engine::Clock::LocalNow();
    engine::DateTime back{now.year - 1, now.month, now.day, 0, 0, 0, 0};
    if (!engine::Calendar::IsValid(back)) back.day = engine::Calendar::DaysInMonth(back.year, back.month);
    manager->Model().LastRefreshTime.SetValue(DataFormater::ConvertDateTimeToTimeStamp(back));
}
