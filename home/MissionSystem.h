#pragma once
// Daily and weekly missions: draws, progress and claim state. The slots live in the
// MissionModel of AppModel; the day and week rollover calls the reset/init entry points.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/RewardData.h"
#include "core/PelSystem.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"
#include "home/MissionModel.h"

class MissionSystem final : public PelSystem {
public:
    MissionSystem();

    engine::Event<DailyJobModel&> onDailyMissionClaimed;
    engine::Event<> onDailyMissionChange;
    // Raised by a claim once its reward is granted: the screen point where the
    // currency bar's flight starts and the reward it shows arriving. The flight is
    // display only; nothing is granted when it lands.
    engine::Event<engine::Vector2, const RewardData&> onDailyMissionRewardFly;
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
    // Some daily slot whose row's value equals day can be claimed.
    bool CanClaimDailyJobReward(int day) const;

    // Claims a CanClaim slot: stores it claimed, grants the variant's reward at once
    // (source "Reward", outside a level), then announces the flight from screenPos
    // and the claim. A slot in any other state is refused (false) and grants nothing.
    bool ClaimDailyJobReward(DailyJobModel& model, engine::Vector2 screenPos);

    // "(progress/target)", progress capped at the target.
    std::string GetDailyJobProgressStr(const DailyJobModel& model) const;
    // count / target, within [0, 1]; 0 for a target below 1.
    float GetDailyJobProgressFillAmount(const DailyJobModel& model) const;
    // "finished/slots", finished counting CanClaim and Claimed slots.
    std::string GetTotalDailyJobProgressString() const;
    std::string GetTotalWeeklyJobProgressString() const;
    float GetTotalDailyJobProgressFillAmount() const;
    float GetTotalWeeklyJobProgressFillAmount() const;
    // Seconds to the next local midnight and to the next Monday 00:00 local time.
    int64_t GetDailyMissionRemainTime() const;
    int64_t GetWeeklyMissionRemainTime() const;
    // The slots of a list as the mission strips show them: CanClaim first, then
    // Progress, then Claimed; equal states keep their slot order.
    std::vector<DailyJobModel*> GetJobModelsInStripOrder(const std::vector<std::unique_ptr<DailyJobModel>>& list) const;

private:
    // The goal of the slot's variant, or nullptr (with no log) when the row or the variant is missing.
    static const MissionFinishData* Target(const DailyJobModel& model);
    int FinishedCount(const std::vector<std::unique_ptr<DailyJobModel>>& list) const;
    static MissionModel& Model();
    static void Fill(DailyJobModel& slot, const MissionData& row, int variant);
    static std::string TodayText();
};
