#pragma once
// The talent tree's six persisted buff totals, read by the battle at each use.
#include <memory>

#include "core/PelSystem.h"
#include "core/PersistenceData.h"
#include "engine/scene/Event.h"

enum class TalentNodeType { Damage = 1, Defense = 2, HP = 3, Dodge = 4, Luck = 5, Income = 6 };
enum class TalentNodeState { Lock = 0, Unlock = 1, Claimed = 2 };

class TalentSystemModel {
public:
    PersistenceData<int> DamageBuff{"TalentSystemModel_DamageBuff", 0};
    PersistenceData<int> IncomeBuff{"TalentSystemModel_IncomeBuff", 0};
    PersistenceData<int> HealthBuff{"TalentSystemModel_HealthBuff", 0};
    PersistenceData<int> DefenseBuff{"TalentSystemModel_DefenseBuff", 0};
    PersistenceData<int> DodgeBuff{"TalentSystemModel_DodgeBuff", 0};
    PersistenceData<int> LuckBuff{"TalentSystemModel_LuckBuff", 0};

    // Adds value to the total fed by that TalentNodeType; other types change nothing.
    void ClaimBuff(int type, int value);
};

class TalentSystem final : public PelSystem {
public:
    engine::Event<> onRedPointRefresh;

    // Creates the buff totals; no rows.
    void Init() override { model_ = std::make_unique<TalentSystemModel>(); }
    void Destroy() override {}

    TalentSystemModel& Model() const { return *model_; }

private:
    std::unique_ptr<TalentSystemModel> model_;
};
