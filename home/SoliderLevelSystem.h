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
    // Unlocked, below the maximum and affordable.
    bool CanLevelUp() const;
    // The silver balance covers the next level's cost (false without a next level).
    bool CoinEnoughToLevelUp() const;
    // Pays the next level's cost in silver (sink report, spending mission), raises the
    // level by one (never past MaxLevel), records the upgrade mission and refreshes
    // the rows. A locked type is unlocked by it. Refused (false, nothing paid) without
    // a next level or when the balance does not cover its cost.
    bool LevelUp();
    // The next level raises the grade.
    bool IsLevelUpGrade() const;
    // The next level raises grade 1 or 2: the strip shows the grade-up popup.
    bool NeedLevelUpAnimation() const;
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
    // Some troop type can be upgraded now (as of the last CheckRedPoint).
    bool HasUpgradable() const { return hasUpgradable_; }
    // Recomputes HasUpgradable, then raises onRedPointRefresh.
    void CheckRedPoint();
    // Levels the type up when it can, then raises onSoliderLevelUp.
    void HandLevelUp(SoliderType type);

private:
    bool hasUpgradable_ = false;
};
