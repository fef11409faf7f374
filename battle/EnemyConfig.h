#pragma once
// The enemy table: normal, elite and boss enemies and the enemy bases.
#include <nlohmann/json.hpp>

#include "battle/ActorData.h"
#include "core/ScriptableConfigGroup.h"
#include "engine/math/Vector.h"

class EnemyData : public ActorData {
public:
    float bloodPanelOffsetY = 0.0f;
    engine::Vector3 basePos;  // where the unit stands as an enemy base
};

void from_json(const nlohmann::json& j, EnemyData& row);

class EnemyConfig final : public ScriptableConfigGroup<EnemyData, EnemyConfig> {};
