#pragma once
// The soldier table: rows of troop type T at level L have id T x 1000 + L - 1.
#include <string>

#include <nlohmann/json.hpp>

#include "battle/ActorData.h"
#include "core/ScriptableConfigGroup.h"

class ProgressData {
public:
    int progress = 0;
    int totalProgress = 0;

    ProgressData() = default;
    ProgressData(int progress_, int totalProgress_) : progress(progress_), totalProgress(totalProgress_) {}

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ProgressData, progress, totalProgress)
};

class SoliderData : public ActorData {
public:
    int grade = 0;
    int level = 0;
    int cost = 0;  // silver coins to reach this level
    float gearRate = 0.0f;
    std::string icon2;
    std::string iconOnGear;
    ::ProgressData progressData;

    float GetAttackPerSec() const { return ATKPower / ATKSpeed; }
};

void from_json(const nlohmann::json& j, SoliderData& row);

class SoliderConfig final : public ScriptableConfigGroup<SoliderData, SoliderConfig> {
public:
    static int MakeID(SoliderType type, int level) { return static_cast<int>(type) * 1000 + level - 1; }
    // The row of that troop type and level (from 1); nullptr when there is none.
    const SoliderData* GetLevelData(SoliderType type, int level) const;
    // The number of rows in the troop type's id block.
    int GetMaxLevel(SoliderType type) const;
    // The row of the player's current level of that troop type, nullptr while the
    // type is unavailable (no level model, level 0, or no row for the level).
    static const SoliderData* GetCurrentLevelData(SoliderType type);
};
