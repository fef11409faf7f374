/*
 * Stamps the current time into one stored value on pause and on quit, and on resume turns that
 * stamp into the seconds spent away.
 */
#include "core/OfflineTimeManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/DataFormater.h"
#include "core/LDebug.h"
#include "core/OnlineTimeManager.h"

PersistenceData<int>& OfflineTimeManager::OfflineTimeData() {
    // With nothing stored yet the default is the present moment, so a resume with no earlier pause
    // measures about zero seconds.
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
        // passingTime_ keeps the result of the previous resume until the next one replaces it.
        StoreNow();
        return;
    }
    // Real seconds away: an hour skipped or repeated by a daylight-saving change between
    // the pause and now does not count.
    passingTime_ = static_cast<int>(std::clamp<int64_t>(DataFormater::SecondsSince(OfflineTime()), INT32_MIN, INT32_MAX));
    LDebug::Log("online pass " + std::to_string(passingTime_));
    OnlineTimeManager::Instance();
}

void OfflineTimeManager::HandleApplicationQuit() { StoreNow(); }
