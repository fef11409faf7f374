#pragma once
// The mission table: daily and weekly missions with three goal variants each.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/RewardData.h"
#include "core/IConfig.h"
#include "core/ScriptableConfigGroup.h"

enum class MissionType { Daily = 1, Weekly = 2, Weekly2 = 3 };

enum class MissionFinishType {
    SpendCoin = 1,
    UpgradeSolider = 2,
    CallSolider = 3,
    CallStone = 4,
    CallAxe = 5,
    CallMace = 6,
    CallFish = 7,
    CallSpear = 8,
    RefreshShop = 9,
    Login = 10,
    killEnemy = 11,
};

struct MissionFinishData {
    MissionFinishType type = MissionFinishType::SpendCoin;
    int value = 0;  // target count

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MissionFinishData, type, value)
};

class MissionData : public IConfig {
public:
    int id = 0;
    MissionType type = MissionType::Daily;
    int value = 0;  // a day number
    std::vector<MissionFinishData> finishDatas;  // variants 0..2; progress matches variant 0's kind
    std::vector<RewardData> rewards;             // the reward of each variant
    std::string desTag;

    int ID() const override { return id; }
    // The description in the current language with the variant's target as {0};
    // a variant the row lacks shows target 0.
    std::string GetDes(int variant) const;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MissionData, id, type, value, finishDatas, rewards, desTag)
};

class MissionConfig final : public ScriptableConfigGroup<MissionData, MissionConfig> {
public:
    // Rows of one type, in table order.
    std::vector<const MissionData*> GetDailyDatas() const { return OfType(MissionType::Daily); }
    std::vector<const MissionData*> GetWeeklyDatas() const { return OfType(MissionType::Weekly); }
    std::vector<const MissionData*> GetWeeklyData2() const { return OfType(MissionType::Weekly2); }

private:
    std::vector<const MissionData*> OfType(MissionType type) const {
        std::vector<const MissionData*> out;
        for (const MissionData& row : All())
            if (row.type == type) out.push_back(&row);
        return out;
    }
};
