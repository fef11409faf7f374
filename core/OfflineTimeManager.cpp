#include "core/OfflineTimeManager.h"

#include <string>

#include "core/DataFormater.h"
#include "core/LDebug.h"
#include "core/OnlineTimeManager.h"

PersistenceData<int>& OfflineTimeManager::OfflineTimeData() {
    if (!offlineTime_) offlineTime_ = std::make_unique<PersistenceData<int>>(OfflineTimeKey, DataFormater::NowTimeStamp());
    return *offlineTime_;
}

int OfflineTimeManager::OfflineTime() { return OfflineTimeData().Value(); }
void OfflineTimeManager::SetOfflineTime(int value) { OfflineTimeData().SetValue(value); }

void OfflineTimeManager::StoreNow() {
    SetOfflineTime(DataFormater::NowTimeStamp());
    LDebug::Log("onoffline");
}

void OfflineTimeManager::OnApplicationPause(bool paused) {
    if (paused) {
        StoreNow();
        return;
    }
    passingTime_ = DataFormater::NowTimeStamp() - OfflineTime();
    LDebug::Log("online pass " + std::to_string(passingTime_));
    OnlineTimeManager::Instance();
}

void OfflineTimeManager::HandleApplicationQuit() { StoreNow(); }
