// Target queries on the lane. Only grounded units are returned and
// only horizontal positions count.
//
// Every query answers as a walk over the whole list in list order would: the
// nearest fit unit (of equally near ones the earlier in the list), or every fit
// unit in list order. The lanes (TargetLane) let a query visit only the units
// near its x; from an x that is not a finite number, or where a unit read at
// the query stands at one, the query walks the list itself.
#include "battle/BattleTargeting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/ActorBaseItem.h"
#include "battle/InGameNowLevelModel.h"

namespace {

using List = TargetLane::List;

bool OnGround(const ActorBaseItem* unit) {
    return unit->Model() && unit->Model()->placeState == ActorPlaceStateType::Ground;
}

bool Hungry(const ActorBaseItem* unit) { return OnGround(unit) && !unit->Model()->isEatFish; }

// Which way a query looks from its x: ahead of a soldier (right), ahead of an
// enemy (left; the same x counts for both) or both ways.
enum class Look { Right, Left, Both };

Look AheadOf(ActorType attacker) { return attacker == ActorType::Solider ? Look::Right : Look::Left; }

// How the farthest distance counts: an attack's reach and a fish's range keep
// what is not beyond them, a group hit and a wheel what is within.
enum class Limit { NotBeyond, Within };

struct Query {
    float from;
    Look look;
    float limit;
    Limit kind;

    bool Ahead(float x) const {
        const float d = x - from;
        return look == Look::Both || (look == Look::Right ? d >= 0.0f : d <= 0.0f);
    }
    bool Reaches(float distance) const { return kind == Limit::NotBeyond ? !(distance > limit) : distance <= limit; }
};

// The nearest so far: of equal distances the earlier list position.
struct Nearest {
    bool found = false;
    float distance = 0.0f;
    uint32_t index = 0;
    void Offer(uint32_t i, float d) {
        if (!found || d < distance || (d == distance && i < index)) {
            found = true;
            distance = d;
            index = i;
        }
    }
};

// The list walked in place, in list order (every query does this where the lane
// cannot answer). Nothing here changes the list.
template <class Fits, class Take>
void WalkList(const List& list, const Query& q, Fits&& fits, Take&& take) {
    for (size_t i = 0; i < list.size(); ++i) {
        ActorBaseItem* unit = list[i].get();
        if (!unit || !fits(unit)) continue;
        const float x = unit->PositionX();
        if (q.Ahead(x) && q.Reaches(std::fabs(x - q.from))) take(static_cast<uint32_t>(i), unit, std::fabs(x - q.from));
    }
}

// Whether the lane answers `q`: the query's x and every unit read at the query
// stand at finite numbers.
bool LaneAnswers(const TargetLane& lane, const List& list, const Query& q) {
    if (!std::isfinite(q.from)) return false;
    for (uint32_t i : lane.loose())
        if (const ActorBaseItem* unit = list[i].get(); unit && !std::isfinite(unit->PositionX())) return false;
    return true;
}

// Visits the lane's sorted units the query looks at, from its x outwards, each
// side nearest first; visit(index, distance) returns false to leave that side.
// A soldier's side holds the units at x or right of it, an enemy's those at x or
// left of it; both ways, right holds those at x.
template <class Visit>
void WalkOut(const TargetLane& lane, const Query& q, Visit&& visit) {
    const auto& sorted = lane.sorted();
    const auto right = std::lower_bound(sorted.begin(), sorted.end(), q.from,
                                        [](const TargetLane::Entry& e, float x) { return e.x < x; });
    if (q.look != Look::Left)
        for (auto it = right; it != sorted.end(); ++it)
            if (!visit(it->index, std::fabs(it->x - q.from))) break;
    if (q.look == Look::Right) return;
    auto it = q.look == Look::Left ? std::upper_bound(sorted.begin(), sorted.end(), q.from,
                                                      [](float x, const TargetLane::Entry& e) { return x < e.x; })
                                   : right;
    while (it != sorted.begin()) {
        --it;
        if (!visit(it->index, std::fabs(it->x - q.from))) break;
    }
}

// The nearest fit unit `q` reaches.
template <class Fits>
ActorBaseItem* FindNearest(TargetLane& lane, const List& list, const Query& q, Fits&& fits) {
    lane.Refresh(list);
    Nearest best;
    const auto take = [&](uint32_t i, ActorBaseItem*, float d) { best.Offer(i, d); };
    if (!LaneAnswers(lane, list, q)) {
        WalkList(list, q, fits, take);
    } else {
        // Distances only grow outwards: a side ends past the reach or past the best.
        WalkOut(lane, q, [&](uint32_t i, float d) {
            if (!q.Reaches(d) || (best.found && d > best.distance)) return false;
            if (ActorBaseItem* unit = list[i].get(); unit && fits(unit)) best.Offer(i, d);
            return true;
        });
        for (uint32_t i : lane.loose())
            if (ActorBaseItem* unit = list[i].get(); unit && fits(unit)) {
                const float x = unit->PositionX();
                if (q.Ahead(x) && q.Reaches(std::fabs(x - q.from))) best.Offer(i, std::fabs(x - q.from));
            }
    }
    return best.found ? list[best.index].get() : nullptr;
}

// Every fit unit `q` reaches, in list order, into `out`.
template <class Fits>
void FindAll(TargetLane& lane, const List& list, const Query& q, Fits&& fits, std::vector<ActorBaseItem*>& out) {
    lane.Refresh(list);
    if (!LaneAnswers(lane, list, q)) {
        WalkList(list, q, fits, [&](uint32_t, ActorBaseItem* unit, float) { out.push_back(unit); });
        return;
    }
    std::vector<uint32_t> hits;
    WalkOut(lane, q, [&](uint32_t i, float d) {
        if (!q.Reaches(d)) return false;
        if (ActorBaseItem* unit = list[i].get(); unit && fits(unit)) hits.push_back(i);
        return true;
    });
    for (uint32_t i : lane.loose())
        if (ActorBaseItem* unit = list[i].get(); unit && fits(unit)) {
            const float x = unit->PositionX();
            if (q.Ahead(x) && q.Reaches(std::fabs(x - q.from))) hits.push_back(i);
        }
    std::sort(hits.begin(), hits.end());
    for (uint32_t i : hits) out.push_back(list[i].get());
}

// The lane that follows `list`, one of the level's two unit lists.
TargetLane& LaneOf(const InGameNowLevelModel& level, const List& list) {
    return &list == &level.enemyItems ? level.enemyLane : level.soliderLane;
}

}  // namespace

bool BattleTargeting::FindCanAttackTarget(const ActorBaseItem* attackActor,
                                       std::vector<ActorBaseItem*>& beAttackedActors) const {
    beAttackedActors.clear();
    if (!attackActor || !attackActor->Model() || !attackActor->Model()->Data) return false;
    const ActorBaseModel& attacker = *attackActor->Model();
    const auto& opposed =
        attacker.actorType == ActorType::Solider ? model_.enemyItems : model_.soliderItems;
    const Query q{attackActor->PositionX(), AheadOf(attacker.actorType), attacker.Data->ATKDis, Limit::NotBeyond};
    if (attacker.OwnShortGroupSkill())
        FindAll(LaneOf(model_, opposed), opposed, q, OnGround, beAttackedActors);
    else if (ActorBaseItem* nearest = FindNearest(LaneOf(model_, opposed), opposed, q, OnGround))
        beAttackedActors.push_back(nearest);
    return !beAttackedActors.empty();
}

bool BattleTargeting::FindCanGroupAttackTargets(ActorType actorType, engine::Vector3 beginPos, float dis,
                                             std::vector<ActorBaseItem*>& beAttackedActors) const {
    beAttackedActors.clear();
    const auto& opposed = actorType == ActorType::Solider ? model_.enemyItems : model_.soliderItems;
    FindAll(LaneOf(model_, opposed), opposed, {beginPos.x, AheadOf(actorType), dis, Limit::Within}, OnGround,
            beAttackedActors);
    return !beAttackedActors.empty();
}

std::vector<ActorBaseItem*> BattleTargeting::FindActorInWheelAttackRange(bool targetIsEnemy, engine::Vector3 wheelPos,
                                                                      float wheelDis) const {
    std::vector<ActorBaseItem*> out;
    const auto& list = targetIsEnemy ? model_.enemyItems : model_.soliderItems;
    FindAll(LaneOf(model_, list), list, {wheelPos.x, Look::Both, wheelDis, Limit::Within}, OnGround, out);
    return out;
}

ActorBaseItem* BattleTargeting::FindNearestEnemyToPlayerBase() const {
    const auto& enemies = model_.enemyItems;
    return FindNearest(LaneOf(model_, enemies), enemies,
                       {model_.playerBasePos.x, Look::Both, std::numeric_limits<float>::infinity(),
                        Limit::NotBeyond},
                       OnGround);
}

ActorBaseItem* BattleTargeting::FindNearestSoliderCanEatFish(engine::Vector3 fishPos, float fishDis) const {
    const auto& soldiers = model_.soliderItems;
    return FindNearest(LaneOf(model_, soldiers), soldiers, {fishPos.x, Look::Both, fishDis, Limit::NotBeyond}, Hungry);
}
