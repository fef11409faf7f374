#pragma once
// The talent table: one row per tree row (id 1 = bottom), three cells a row, each
// offering one buff for a price in green coins.
#include <nlohmann/json.hpp>

#include "core/IConfig.h"
#include "core/ScriptableConfigGroup.h"

// The buff of a cell; 0 is an empty cell.
enum class TalentNodeType { Damage = 1, Defense = 2, HP = 3, Dodge = 4, Luck = 5, Income = 6 };
enum class TalentNodeState { Lock = 0, Unlock = 1, Claimed = 2 };

// One cell: x the TalentNodeType (0 = empty), y the amount added to that buff, z the price.
struct TalentReward {
    int x = 0;
    int y = 0;
    int z = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TalentReward, x, y, z)
};

class TalentData : public IConfig {
public:
    int id = 0;
    TalentReward Reward1;
    TalentReward Reward2;
    TalentReward Reward3;

    int ID() const override { return id; }
    // Cell 1..3, or nullptr.
    const TalentReward* GetReward(int nodeNum) const {
        switch (nodeNum) {
            case 1: return &Reward1;
            case 2: return &Reward2;
            case 3: return &Reward3;
            default: return nullptr;
        }
    }
    // The state of cell nodeNum of row id as the registered talent system keeps it:
    // Lock unless every cell below it in its column is claimed.
    static TalentNodeState GetState(int id, int nodeNum);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TalentData, id, Reward1, Reward2, Reward3)
};

class TalentConfig final : public ScriptableConfigGroup<TalentData, TalentConfig> {
public:
    // N: rows 1..N are all present. Rows past a gap cannot be reached from the bottom
    // row, so the tree ends at the first missing id.
    int GetTreeRowCount() const {
        int n = 0;
        while (HasConfigByID(n + 1)) ++n;
        return n;
    }
};
