#pragma once
// Stores the moment the application is paused or quit and, on resume, the
// seconds spent away (PassingTime).
#include <memory>

#include "core/MonoSingleton.h"
#include "core/PersistenceData.h"

class OfflineTimeManager final : public MonoSingleton<OfflineTimeManager> {
    GF_COMPONENT(OfflineTimeManager, "OfflineTimeManager")

public:
    static constexpr const char* OfflineTimeKey = "OfflineTimeManager";

    OfflineTimeManager() = default;
    OfflineTimeManager(const OfflineTimeManager& other) : MonoSingleton<OfflineTimeManager>(other) {}

    // Seconds between the last stored pause or quit and the latest resume.
    int PassingTime() const { return passingTime_; }
    void SetPassingTime(int value) { passingTime_ = value; }

protected:
    void OnApplicationPause(bool paused) override;
    void HandleApplicationQuit() override;

private:
    // The stored timestamp of the last pause or quit; made on first use with now
    // as its default.
    int OfflineTime();
    void SetOfflineTime(int value);
    PersistenceData<int>& OfflineTimeData();
    void StoreNow();

    int passingTime_ = 0;
    std::unique_ptr<PersistenceData<int>> offlineTime_;
};
