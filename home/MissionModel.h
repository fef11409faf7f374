#pragma once
// The persisted mission slots: 0..4 daily, 5..9 weekly.
#include <memory>
#include <string>
#include <vector>

#include "core/PersistenceData.h"
#include "home/MissionConfig.h"

enum class DailyMissionState { Progress = 0, CanClaim = 1, Claimed = 2 };

class DailyJobModel {
public:
    explicit DailyJobModel(int slot);

    int id;  // the slot number, not stored
    PersistenceData<int> dataId;    // mission row id; 0 = empty slot
    PersistenceData<int> RandomId;  // variant 0..2
    PersistenceData<int> count;     // progress so far
    PersistenceData<bool> claimed;

    // The mission row of dataId, or nullptr.
    const MissionData* GetData() const;
};

class MissionModel {
public:
    MissionModel();

    std::string lastLoginDate;  // memory only
    PersistenceData<std::string> weeklyLoginDatesStr;  // "yyyy-MM-dd" dates joined with ","
    std::vector<std::unique_ptr<DailyJobModel>> dailyJobModels;
    std::vector<std::unique_ptr<DailyJobModel>> weeklyJobModels;
};
