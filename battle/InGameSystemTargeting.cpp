// InGameSystem: target queries on the lane. Only grounded units are returned and
// only horizontal positions count.
#include <cmath>

#include "battle/ActorBaseItem.h"
#include "battle/InGameSystem.h"

namespace {

// A unit without a model fails this test, so callbacks run through ForEachGrounded may use Model()
// without a null check of their own.
bool OnGround(const ActorBaseItem* unit) {
    return unit->Model() && unit->Model()->placeState == ActorPlaceStateType::Ground;
}

// Every live, grounded unit of a list, in list order. These queries run every
// frame for every walking unit and rolling wheel, so the list is walked in place
// rather than copied; nothing here changes it.
template <class Fn>
void ForEachGrounded(const std::vector<engine::Handle<ActorBaseItem>>& list, Fn&& fn) {
    // A handle that yields no unit is skipped. The range loop holds iterators into the list
    // itself, so a callback must not add or remove entries.
    for (const auto& handle : list)
        if (ActorBaseItem* unit = handle.get(); unit && OnGround(unit)) fn(unit);
}

// A soldier looks to the right, an enemy to the left; the same x counts for both.
bool IsAhead(ActorType attacker, float fromX, float candidateX) {
    // Walking from x 5, a candidate at 7 gives d = 2: ahead for a soldier, behind for an enemy.
    // With d = 0 it is ahead for both sides.
    const float d = candidateX - fromX;
    return attacker == ActorType::Solider ? d >= 0.0f : d <= 0.0f;
}

}  // namespace

bool InGameSystem::FindCanAttackTarget(const ActorBaseItem* attackActor,
                                       std::vector<ActorBaseItem*>& beAttackedActors) const {
    // Cleared before the early return, so a false result leaves no targets from an earlier call in
    // the caller's list.
    beAttackedActors.clear();
    if (!attackActor || !attackActor->Model() || !attackActor->Model()->Data) return false;
    const ActorBaseModel& attacker = *attackActor->Model();
    // With the group skill every unit in reach is returned, in list order; without it, only the
    // nearest one.
    const bool group = attacker.OwnShortGroupSkill();
    const float x = attackActor->PositionX();
    const float reach = attacker.Data->ATKDis;
    const auto& opposed =
        attacker.actorType == ActorType::Solider ? nowLevelModel_.enemyItems : nowLevelModel_.soliderItems;
    ActorBaseItem* nearest = nullptr;
    // Has a meaning only once nearest is set; the null test on nearest guards the first
    // comparison.
    float nearestDistance = 0.0f;
    ForEachGrounded(opposed, [&](ActorBaseItem* candidate) {
        const float cx = candidate->PositionX();
        const float distance = std::fabs(cx - x);
        // The distance has lost its sign, so direction is tested separately. A unit exactly at
        // reach still counts.
        if (!IsAhead(attacker.actorType, x, cx) || distance > reach) return;
        if (group) {
            // On equal distances the strict comparison below keeps the unit that stands first in
            // the list.
            beAttackedActors.push_back(candidate);
        } else if (!nearest || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    });
    // In group mode nearest stays null, so nobody is added twice.
    if (nearest) beAttackedActors.push_back(nearest);
    return !beAttackedActors.empty();
}

// Works from a point instead of a unit, so it needs no model and takes its range from the caller;
// every unit ahead within dis is hit.
bool InGameSystem::FindCanGroupAttackTargets(ActorType actorType, engine::Vector3 beginPos, float dis,
                                             std::vector<ActorBaseItem*>& beAttackedActors) const {
    beAttackedActors.clear();
    const auto& opposed = actorType == ActorType::Solider ? nowLevelModel_.enemyItems : nowLevelModel_.soliderItems;
    ForEachGrounded(opposed, [&](ActorBaseItem* candidate) {
        const float cx = candidate->PositionX();
        if (IsAhead(actorType, beginPos.x, cx) && std::fabs(cx - beginPos.x) <= dis)
            beAttackedActors.push_back(candidate);
    });
    return !beAttackedActors.empty();
}

// Reaches to both sides, with no look direction: a wheel at x 4 with wheelDis 1.5 hits units from
// 2.5 to 5.5.
std::vector<ActorBaseItem*> InGameSystem::FindActorInWheelAttackRange(bool targetIsEnemy, engine::Vector3 wheelPos,
                                                                      float wheelDis) const {
    std::vector<ActorBaseItem*> out;
    const auto& list = targetIsEnemy ? nowLevelModel_.enemyItems : nowLevelModel_.soliderItems;
    ForEachGrounded(list, [&](ActorBaseItem* unit) {
        if (std::fabs(unit->PositionX() - wheelPos.x) <= wheelDis) out.push_back(unit);
    });
    return out;
}

// There is no range limit here; null means that no enemy is on the ground.
ActorBaseItem* InGameSystem::FindNearestEnemyToPlayerBase() const {
    const float baseX = nowLevelModel_.playerBasePos.x;
    ActorBaseItem* nearest = nullptr;
    float best = 0.0f;
    ForEachGrounded(nowLevelModel_.enemyItems, [&](ActorBaseItem* enemy) {
        const float distance = std::fabs(enemy->PositionX() - baseX);
        if (!nearest || distance < best) {
            nearest = enemy;
            best = distance;
        }
    });
    return nearest;
}

ActorBaseItem* InGameSystem::FindNearestSoliderCanEatFish(engine::Vector3 fishPos, float fishDis) const {
    ActorBaseItem* nearest = nullptr;
    float best = 0.0f;
    ForEachGrounded(nowLevelModel_.soliderItems, [&](ActorBaseItem* soldier) {
        // A soldier that has already eaten is passed over, so a fish goes to the nearest one still
        // unfed, or to nobody.
        if (soldier->Model()->isEatFish) return;
        const float distance = std::fabs(soldier->PositionX() - fishPos.x);
        if (distance > fishDis) return;
        if (!nearest || distance < best) {
            nearest = soldier;
            best = distance;
        }
    });
    return nearest;
}
