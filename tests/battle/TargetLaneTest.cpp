// The lane queries answer exactly as a walk over the whole list in list order:
// a crowd of walking units with bodies (many on the same x), units without one,
// falling, fed and dead units, every query from many points, again after the
// crowd walked a step, after units were moved by code, died and were born.
#include <random>

#include "BattleTestSupport.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace battle_test {
namespace {

using Units = std::vector<ActorBaseItem*>;
using List = std::vector<engine::Handle<ActorBaseItem>>;

// The queries as one walk over a list in list order, nearest by strictly smaller
// distance: the answers the lane must keep.
struct Walk {
    static bool Grounded(const ActorBaseItem* u) {
        return u->Model() && u->Model()->placeState == ActorPlaceStateType::Ground;
    }
    static bool Ahead(ActorType attacker, float from, float x) {
        const float d = x - from;
        return attacker == ActorType::Solider ? d >= 0.0f : d <= 0.0f;
    }
    static Units Attack(const List& opposed, const ActorBaseItem* attacker) {
        const ActorBaseModel& m = *attacker->Model();
        const float from = attacker->PositionX();
        Units out;
        ActorBaseItem* nearest = nullptr;
        float best = 0.0f;
        for (const auto& h : opposed) {
            ActorBaseItem* u = h.get();
            if (!u || !Grounded(u)) continue;
            const float x = u->PositionX(), d = std::fabs(x - from);
            if (!Ahead(m.actorType, from, x) || d > m.Data->ATKDis) continue;
            if (m.OwnShortGroupSkill()) out.push_back(u);
            else if (!nearest || d < best) nearest = u, best = d;
        }
        if (nearest) out.push_back(nearest);
        return out;
    }
    static Units Group(const List& opposed, ActorType type, float from, float dis) {
        Units out;
        for (const auto& h : opposed)
            if (ActorBaseItem* u = h.get(); u && Grounded(u) && Ahead(type, from, u->PositionX()) &&
                                            std::fabs(u->PositionX() - from) <= dis)
                out.push_back(u);
        return out;
    }
    static Units Wheel(const List& list, float from, float dis) {
        Units out;
        for (const auto& h : list)
            if (ActorBaseItem* u = h.get(); u && Grounded(u) && std::fabs(u->PositionX() - from) <= dis)
                out.push_back(u);
        return out;
    }
    static ActorBaseItem* Nearest(const List& list, float from, float dis, bool hungry) {
        ActorBaseItem* nearest = nullptr;
        float best = 0.0f;
        for (const auto& h : list) {
            ActorBaseItem* u = h.get();
            if (!u || !Grounded(u) || (hungry && u->Model()->isEatFish)) continue;
            const float d = std::fabs(u->PositionX() - from);
            if (d > dis) continue;
            if (!nearest || d < best) nearest = u, best = d;
        }
        return nearest;
    }
};

class TargetLanes : public BattleTest {
protected:
    // A walking unit: a kinematic body the lane reads its x from.
    ActorBaseItem* Walker(ActorType type, int rowId, float x, bool grounded = true) {
        engine::GameObject* go = engine::GameObject::Create(type == ActorType::Enemy ? "Enemy" : "Solider");
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        ActorBaseItem* unit = type == ActorType::Enemy ? static_cast<ActorBaseItem*>(go->AddComponent<EnemyItem>())
                                                       : go->AddComponent<SoliderItem>();
        if (type == ActorType::Enemy)
            unit->Init(std::make_unique<EnemyModel>(rowId, ActorType::Enemy));
        else
            unit->Init(std::make_unique<SoliderModel>(rowId, ActorType::Solider));
        if (grounded) unit->Model()->placeState = ActorPlaceStateType::Ground;
        (type == ActorType::Enemy ? Level().enemyItems : Level().soliderItems).emplace_back(unit);
        return unit;
    }

    // Units on a grid of quarter units, so many share an x.
    void Crowd(int perSide) {
        for (int i = 0; i < perSide; ++i)
            for (ActorType type : {ActorType::Solider, ActorType::Enemy}) {
                const float x = static_cast<float>(static_cast<int>(rng_() % 41) - 20) * 0.25f;
                const bool grounded = rng_() % 6 != 0;
                const int row = type == ActorType::Solider ? (i % 3 == 0 ? 3000 : 1000) : (i % 4 == 0 ? 201 : 102);
                ActorBaseItem* u = rng_() % 9 == 0 ? AddUnit(type, row, x, grounded) : Walker(type, row, x, grounded);
                if (rng_() % 7 == 0) u->Model()->isEatFish = true;
            }
    }

    // Every query from every unit and from points along the lane, both ways.
    void ExpectEveryAnswerAsTheWalk() {
        const List& soldiers = Level().soliderItems;
        const List& enemies = Level().enemyItems;
        Units got;
        for (const List* side : {&soldiers, &enemies})
            for (const auto& h : *side)
                if (ActorBaseItem* u = h.get(); u && u->Model()) {
                    SCOPED_TRACE(u->PositionX());
                    Game().FindCanAttackTarget(u, got);
                    EXPECT_EQ(got, Walk::Attack(side == &soldiers ? enemies : soldiers, u));
                }
        for (float from = -6.0f; from <= 6.0f; from += 0.125f) {
            SCOPED_TRACE(from);
            for (float dis : {0.0f, 0.25f, 0.6f, 1.2f, 3.0f}) {
                for (ActorType type : {ActorType::Solider, ActorType::Enemy}) {
                    Game().FindCanGroupAttackTargets(type, {from, 0.0f, 0.0f}, dis, got);
                    EXPECT_EQ(got, Walk::Group(type == ActorType::Solider ? enemies : soldiers, type, from, dis));
                }
                EXPECT_EQ(Game().FindActorInWheelAttackRange(true, {from, 0.0f, 0.0f}, dis), Walk::Wheel(enemies, from, dis));
                EXPECT_EQ(Game().FindActorInWheelAttackRange(false, {from, 0.0f, 0.0f}, dis),
                          Walk::Wheel(soldiers, from, dis));
                EXPECT_EQ(Game().FindNearestSoliderCanEatFish({from, 0.0f, 0.0f}, dis),
                          Walk::Nearest(soldiers, from, dis, true));
            }
            Level().playerBasePos = {from, 0.0f, 0.0f};
            EXPECT_EQ(Game().FindNearestEnemyToPlayerBase(),
                      Walk::Nearest(enemies, from, std::numeric_limits<float>::infinity(), false));
        }
    }

    std::mt19937 rng_{29};
};

TEST_F(TargetLanes, EveryQueryAnswersAsAWalkOverTheWholeList) {
    Crowd(60);
    ExpectEveryAnswerAsTheWalk();
    // Nothing moved: the lanes were built once for all those queries.
    EXPECT_EQ(Level().enemyLane.builds(), 1u);
    EXPECT_EQ(Level().soliderLane.builds(), 1u);

    // The crowd walks a step, each at its own speed.
    for (const List* side : {&Level().soliderItems, &Level().enemyItems})
        for (const auto& h : *side)
            if (auto* body = h->GetComponent<engine::Rigidbody2D>())
                body->SetVelocity({static_cast<float>(static_cast<int>(rng_() % 5) - 2), 0.0f});
    engine::Physics2D::Simulate(0.125f);
    ExpectEveryAnswerAsTheWalk();

    // Moved by code, died, born: the lanes follow.
    Level().enemyItems[3]->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Level().soliderItems[5]->transform()->SetPosition({-1.0f, 0.0f, 0.0f});
    engine::Physics2D::SyncTransforms();
    ExpectEveryAnswerAsTheWalk();
    for (int i : {0, 7, 8, 20}) {
        engine::Object::Destroy(Level().enemyItems[i]->gameObject());
        engine::Object::Destroy(Level().soliderItems[i + 1]->gameObject());
    }
    ExpectEveryAnswerAsTheWalk();
    Crowd(5);
    ExpectEveryAnswerAsTheWalk();
}

TEST_F(TargetLanes, AUnitAtAnOddXIsAnsweredByTheWalk) {
    Crowd(10);
    AddUnit(ActorType::Enemy, 102, std::numeric_limits<float>::quiet_NaN());
    AddUnit(ActorType::Enemy, 102, std::numeric_limits<float>::infinity());
    ExpectEveryAnswerAsTheWalk();
    Level().playerBasePos = {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f};
    EXPECT_EQ(Game().FindNearestEnemyToPlayerBase(),
              Walk::Nearest(Level().enemyItems, Level().playerBasePos.x, std::numeric_limits<float>::infinity(), false));
}

}  // namespace
}  // namespace battle_test
