#pragma once
// Lane targeting: the target queries of units, projectiles, gear weapons and boss
// wheels, answered from the running level's two unit lists (and the lanes that keep
// them ordered by x). Only grounded units are returned and only horizontal
// positions count. Owned by InGameSystem, which offers every query under the same
// name.
#include <vector>

#include "battle/BattleTypes.h"
#include "engine/math/Vector.h"

class ActorBaseItem;
class InGameNowLevelModel;

class BattleTargeting {
public:
    explicit BattleTargeting(const InGameNowLevelModel& model) : model_(model) {}

    bool FindCanAttackTarget(const ActorBaseItem* attackActor, std::vector<ActorBaseItem*>& beAttackedActors) const;
    bool FindCanGroupAttackTargets(ActorType actorType, engine::Vector3 beginPos, float dis,
                                   std::vector<ActorBaseItem*>& beAttackedActors) const;
    std::vector<ActorBaseItem*> FindActorInWheelAttackRange(bool targetIsEnemy, engine::Vector3 wheelPos,
                                                            float wheelDis) const;
    // The grounded enemy nearest to the player's base (the model's playerBasePos).
    ActorBaseItem* FindNearestEnemyToPlayerBase() const;
    ActorBaseItem* FindNearestSoliderCanEatFish(engine::Vector3 fishPos, float fishDis) const;

private:
    const InGameNowLevelModel& model_;
};
