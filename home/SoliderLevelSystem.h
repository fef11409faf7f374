#pragma once
// Persisted troop levels, one model per troop type that has levels.
#include <memory>
#include <string>
#include <vector>

#include "core/PelSystem.h"
#include "core/PersistenceData.h"
#include "engine/scene/Event.h"

enum class SoliderType { Melee = 1, Arrow = 2, Spear = 3, Base = 4, Boss = 5 };

class SoliderData;

// "Melee", "Arrow", ...; the enumeration value's name as stored keys use it.
std::string SoliderTypeName(SoliderType type);

// One troop type's level. Level L is the soldier-table row type x 1000 + L - 1.
class SoliderLevelModel {
public:
    // Binds the stored values, counts the type's rows, picks the rows of the current
    // and the next level, and unlocks a type whose first row costs nothing.
    explicit SoliderLevelModel(SoliderType type);

    PersistenceData<int> level;  // 0 = not available
    SoliderType SoliderType_;
    PersistenceData<bool> isUnlock;  // level > 0, rewritten at construction
    int MaxLevel = 0;
    const SoliderData* Data = nullptr;      // row of the current level; none at level 0
    const SoliderData* DataNext = nullptr;  // row of level + 1; none at the maximum

    SoliderType GetSoliderType() const { return SoliderType_; }
    bool HasReachLevelMax() const { return level.Value() >= MaxLevel; }
    // The row of that level of this type, or nullptr.
    const SoliderData* GetSoliderData(int atLevel) const;

    void SetMaxLevel();
    void RefreshData();
    void CheckDefaultUnlock();
    void DefaultLevelUp();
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
