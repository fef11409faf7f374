#pragma once
// Daily and weekly missions: draws, progress and claim state. The slots live in the
// MissionModel of AppModel; the day and week rollover calls the reset/init entry points.
#include <string>

#include "core/PelSystem.h"
#include "engine/scene/Event.h"
#include "home/MissionModel.h"

class MissionSystem final : public PelSystem {
public:
    MissionSystem();

    engine::Event<DailyJobModel&> onDailyMissionClaimed;
    engine::Event<> onDailyMissionChange;
    int DailyMissionConst = 5;  // daily slots, and the first weekly slot number

    void Init() override {}
    void Destroy() override {}

    // Goal types 1..9 and 11 add count to every matching daily and weekly slot;
    // Login counts the day once per calendar day on the weekly login slots.
    void RecordDailyJob(MissionFinishType type, int count, bool triggerChange);
    void ResetDailyJob();
    void InitTodayJobModels();
    void ResetWeeklyJob();
    void InitWeeklyJobModels();

    DailyMissionState GetDailyJobState(const DailyJobModel& model) const;
    const std::vector<std::unique_ptr<DailyJobModel>>& GetDailyJobModels() const;
    const std::vector<std::unique_ptr<DailyJobModel>>& GetWeeklyJobModels() const;
    bool CanClaimDailyJobReward() const;
    bool CanClaimWeeklyJobReward() const;

private:
    static MissionModel& Model();
    static void Fill(DailyJobModel& slot, const MissionData& row, int variant);
    static std::string TodayText();
};
