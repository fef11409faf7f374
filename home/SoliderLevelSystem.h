#pragma once
// Persisted troop levels, one model per troop type that has levels.
#include <memory>
#include <string>
#include <vector>

#include "core/PelSystem.h"
#include "core/PersistenceData.h"
#include "engine/scene/Event.h"

enum class SoliderType { Melee = 1, Arrow = 2, Spear = 3, Base = 4, Boss = 5 };

// "Melee", "Arrow", ...; the enumeration value's name as stored keys use it.
std::string SoliderTypeName(SoliderType type);

class SoliderLevelModel {
public:
    explicit SoliderLevelModel(SoliderType type);

    PersistenceData<int> level;  // 0 = not available
    SoliderType SoliderType_;
    PersistenceData<bool> isUnlock;
    int MaxLevel = 0;

    SoliderType GetSoliderType() const { return SoliderType_; }
    bool HasReachLevelMax() const { return level.Value() >= MaxLevel; }
};

class SoliderLevelSystem final : public PelSystem {
public:
    engine::Event<SoliderLevelModel&> onSoliderLevelUp;
    std::vector<std::unique_ptr<SoliderLevelModel>> soliderLevelModels;
    engine::Event<> onRedPointRefresh;

    // Models of Melee, Arrow and Spear, in that order.
    void Init() override;
    void Destroy() override {}

    // The first model of that type; nullptr for Base, Boss and any other value.
    SoliderLevelModel* GetSoliderLevelModel(SoliderType type) const;
};
