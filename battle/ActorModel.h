#pragma once
// The live state of one unit on the lane and the value rules of its row (talent
// buffs for soldiers, progress scaling for enemies).
#include <vector>

#include "battle/ActorData.h"
#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

class ActorBaseItem;

class ActorBaseModel {
public:
    ActorBaseModel(int id, ActorType actorType);
    virtual ~ActorBaseModel() = default;

    int id = 0;
    ActorType actorType = ActorType::Solider;
    ActorPlaceStateType placeState = ActorPlaceStateType::Born;
    ActorActionStateType actionState = ActorActionStateType::Idle;
    float HP = 0.0f;
    bool isEatFish = false;
    // The unit's row; nullptr when the table has none.
    const ActorData* Data = nullptr;

    // The row of this model's table; none in the base.
    virtual const ActorData* GetData() const { return nullptr; }

    // Full hit points: an enemy's grow once every level has been won.
    float GetHP() const;
    // Damage of one hit: a soldier's row value plus the damage buff, doubled after a fish.
    float GetATKPower() const;
    float GetDefense() const;
    bool CanDodge() const;
    bool OwnShortGroupSkill() const;
    float GetHPProgress() const;

protected:
    // Looks the row up and fills HP (run by the concrete model's constructor).
    void LoadData();
};

class ActorModel : public ActorBaseModel {
public:
    ActorModel(int id, ActorType actorType) : ActorBaseModel(id, actorType) {}

    engine::Vector2 moveDirection{1.0f, 0.0f};
    bool hasFirstAttack = false;
    std::vector<engine::Handle<ActorBaseItem>> canAttackActors;
    float attackTimeOffset = 0.0f;

    void ResetAttackData();
};

class SoliderModel final : public ActorModel {
public:
    SoliderModel(int id, ActorType actorType);
    const ActorData* GetData() const override;
};

class EnemyModel final : public ActorModel {
public:
    EnemyModel(int id, ActorType actorType);
    const ActorData* GetData() const override;
};
