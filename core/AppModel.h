#pragma once
// Persisted player flags and counters, the first-start time, the unlock levels and
// the mission model. Built once by the application root.
#include <map>
#include <memory>

#include "core/GameType.h"
#include "core/PersistenceData.h"
#include "home/MissionModel.h"

class AppModel {
public:
    // Reads its persisted values and starts the new-player check (2 s later).
    AppModel();
    ~AppModel();
    AppModel(const AppModel&) = delete;
    AppModel& operator=(const AppModel&) = delete;

    PersistenceData<bool> IsAdRemoved{"AppModel_IsAdRemoved", false};
    PersistenceData<int> StarNum{"AppModel_StarNum", 0};
    PersistenceData<bool> IsOtherPay{"AppModel_IsOtherPay", false};
    PersistenceData<float> PaySum{"AppModel_PaySum", 0.0f};
    PersistenceData<int> NewPlayerOpenAppCount{"AppModel_NewPlayerOpenAppCount", 0};
    int FirstStartGameTimestamp = 0;
    int DailyPassStage = 0;
    int DailyFailStage = 0;
    int BackHomeCount = 0;
    std::map<GameType, PersistenceData<int>> unlockLevels;

    MissionModel& missionModel() const { return *missionModel_; }

    // Calendar days from the first start's date to today's (local): 0 on the first day.
    double GetNewPlayerDay() const;
    // Days with fraction since the first start.
    double GetCurrentDay() const;
    void SetAdRemoved();
    void SetOtherPay() { IsOtherPay.SetValue(true); }

    // The check itself: on the first calendar day one more launch is counted and reported.
    void CheckNewPlayerOpenApp();

private:
    void InitUnlockLevel();

    std::unique_ptr<MissionModel> missionModel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // guards the delayed check
};
