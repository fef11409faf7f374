// Unit projectiles (arrow arcs, homing bullets, splash), the boss wheel and the
// gear weapons (thrown axes, spears and bars; rolling wheels; fish).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/ActorWeaponItem.h"
#include "battle/BattleTestSupport.h"
#include "battle/BossWheelWeaponItem.h"
#include "battle/GearWeaponItems.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Templates.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Tests projectiles in flight and on landing by stepping the engine a fixed number of frames and
// then reading hit points, lists and object lifetimes. The fixture writes small config tables
// whose numbers the expectations are worked out from, and registers the templates the weapons are
// built from. Launch fires a unit's shot and Throw a gear weapon. Both place the object first and
// then hand it its target, so the flight begins at the chosen point. Weapons may destroy
// themselves on landing, so tests that outlive one hold it through an engine::Handle and expect
// get() to turn null. The effects heard during a test collect in effects_.
class LaneWeapons : public battle_test::BattleTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so that the tables written below replace whatever it
        // prepared.
        BattleTest::SetUp();
        // Splash reach 8 -> 3, splash share 9 -> 50 %, bar reach 10 -> 2.
        WriteTable("ConstDataConfig", R"([{"id":8,"numberValue":3},{"id":9,"numberValue":50},
                                          {"id":10,"numberValue":2}])");
        // 501: ranged arrow enemy with splash; 502: ranged arrow enemy; 503: ranged, no weapon kind.
        WriteTable("EnemyConfig", R"([
            {"id":102,"soliderType":1,"HP":20,"ATKPower":4,"ATKDis":1},
            {"id":103,"soliderType":1,"HP":100,"ATKPower":4,"ATKDis":1},
            {"id":501,"soliderType":2,"remoteWeaponType":1,"HP":50,"ATKPower":20,"ATKDis":6,"skillTypes":[3]},
            {"id":502,"soliderType":2,"remoteWeaponType":1,"HP":50,"ATKPower":7,"ATKDis":6},
            {"id":503,"soliderType":2,"remoteWeaponType":0,"HP":50,"ATKPower":7,"ATKDis":6}
        ])");
        // ATKAdd is the extra damage for each level reached. Rows with 0 there keep their damage
        // fixed whatever the progress, which lets the wheel, bar and spear tests use plain
        // numbers.
        WriteTable("WeaponConfig", R"([
            {"id":1,"ATKPower":10,"ATKAdd":2,"Icon":"weapon_axe"},
            {"id":2,"ATKPower":5,"ATKAdd":0,"Icon":"weapon_wheel"},
            {"id":3,"ATKPower":9,"ATKAdd":0,"Icon":"weapon_bar"},
            {"id":5,"ATKPower":12,"ATKAdd":0,"Icon":"weapon_spear"},
            {"id":6,"ATKPower":15,"ATKAdd":3,"Icon":"weapon_fish"}
        ])");
        // The caches are dropped after the tables are written; rows cached earlier would otherwise
        // hide the new ones.
        ConstDataConfig::ClearCache();
        EnemyConfig::ClearCache();
        WeaponConfig::ClearCache();
        // Launch and Throw instantiate by TemplatePath, so the templates have to be registered
        // before any test body runs.
        ActorWeaponItem::RegisterTemplate();
        GearWeaponItem::RegisterTemplate();
        GearWeaponWithRigidbodyItem::RegisterTemplate();
        // The subscription is kept in a member so that it lasts through the test body. The handler
        // captures this and records only the kind of weapon, not the place.
        effectSub_ = Game().onShowGearWeaponAttackEffect.Add([this](GearWeaponType type, Vector3) {
            effects_.push_back(type);
        });
    }

    // An enemy attacker at x whose current targets are `targets`.
    ActorBaseItem* Shooter(int rowId, float x, std::vector<ActorBaseItem*> targets) {
        // A shot only takes effect on a unit in its shooter's canAttackActors. The list is
        // therefore filled by hand here, and an empty one gives the case of an untargeted unit.
        ActorBaseItem* shooter = AddUnit(ActorType::Enemy, rowId, x);
        auto* model = dynamic_cast<ActorModel*>(shooter->Model());
        for (ActorBaseItem* t : targets) model->canAttackActors.emplace_back(t);
        return shooter;
    }
    // The returned pointer is good only until the shot lands or is cleared. Callers that step
    // frames past that point wrap it in a Handle.
    ActorWeaponItem* Launch(ActorBaseItem* shooter, ActorBaseItem* target, Vector3 from) {
        GameObject* go = engine::Templates::Instantiate(ActorWeaponItem::TemplatePath);
        go->transform()->SetPosition(from);
        auto* weapon = go->GetComponent<ActorWeaponItem>();
        weapon->HandleAttack(*shooter->Model(), target);
        return weapon;
    }
    // Ids 2 and 6, the wheel and the fish, need the template with a rigidbody because they drop
    // and lie or roll on the ground. The other ids fly to their target. The rolling kinds are
    // thrown with a null enemy.
    GearWeaponBaseItem* Throw(int weaponId, Vector3 from, ActorBaseItem* enemy) {
        const char* path = weaponId == 2 || weaponId == 6 ? GearWeaponWithRigidbodyItem::TemplatePath
                                                          : GearWeaponItem::TemplatePath;
        GameObject* go = engine::Templates::Instantiate(path);
        go->transform()->SetPosition(from);
        auto* weapon = go->GetComponent<GearWeaponBaseItem>();
        // The model comes before HandleAttack, since the weapon's kind and damage are taken from
        // it.
        weapon->Init(std::make_unique<GearWeaponModel>(weaponId));
        weapon->HandleAttack(enemy);
        // The weapon is entered in the level's list by hand, so tests can check that it takes
        // itself out again when it ends.
        Level().gearWeaponItems.emplace_back(weapon);
        return weapon;
    }
    static float HP(const ActorBaseItem* unit) { return unit->Model()->HP; }
    // At the default step 60 frames make one second, so a flight of 0.5 s needs 30 frames.
    static void Frames(int n, double dt = 1.0 / 60.0) { engine::Application::StepFrames(n, dt); }

    engine::Subscription effectSub_;
    std::vector<GearWeaponType> effects_;
};

// ---- arrows and bullets ----

TEST_F(LaneWeapons, ArrowTimeAndArcGrowWithDistanceWithinTheirBounds) {
    struct Case {
        float distance, seconds, height;
    };
    // The values fit 0.25 s and 0.8 of height per unit, held within 0.2 to 0.5 s and 0.1 to 2.0. A
    // distance of 2 gives 0.5 s and 1.6; 10 would give 2.5 s and 8, cut to 0.5 and 2.0; 0.1 would
    // give 0.025 s and 0.08, raised to 0.2 and 0.1.
    const Case cases[] = {{1.0f, 0.25f, 0.8f}, {10.0f, 0.5f, 2.0f}, {0.1f, 0.2f, 0.1f}, {2.0f, 0.5f, 1.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetPosition({c.distance, 0.0f, 0.0f});
        GameObject* go = GameObject::Create("Arrow");
        auto* arrow = go->AddComponent<ArrowProjectile>();
        int arrived = 0;
        arrow->ShootAtTarget(target->transform(), [&] { ++arrived; });
        EXPECT_FLOAT_EQ(arrow->flightDuration, c.seconds);
        EXPECT_FLOAT_EQ(arrow->maxArcHeight, c.height);
        // Stops about two frames short of landing, then steps past it. For 0.25 s that is 13
        // frames, then 17 against the 15 needed; the margin absorbs rounding in the frame count.
        Frames(static_cast<int>(c.seconds * 60.0f) - 2);
        EXPECT_EQ(arrived, 0);
        Frames(4);
        EXPECT_EQ(arrived, 1);
        // It lands 0.5 above the target's origin.
        EXPECT_NEAR(go->transform()->position().x, c.distance, 1e-4);
        EXPECT_NEAR(go->transform()->position().y, 0.5f, 1e-4);
        // Both objects go before the next case, so no earlier arrow is stepped along with the new
        // one.
        engine::Object::DestroyImmediate(go);
        engine::Object::DestroyImmediate(target);
    }
}

TEST_F(LaneWeapons, ArrowFollowsAMovingTargetAndKeepsTheLastAimOnceItIsGone) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    auto* arrow = GameObject::Create("Arrow")->AddComponent<ArrowProjectile>();
    int arrived = 0;
    arrow->ShootAtTarget(target->transform(), [&] { ++arrived; });
    // The flight over 4 units takes 0.5 s or 30 frames, so the target moves while the arrow is a
    // third of the way along.
    Frames(10);
    target->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    // These frames let the arrow take in the new position before the target is destroyed. Without
    // them it could only remember the old aim.
    Frames(2);
    engine::Object::DestroyImmediate(target);
    Frames(30);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(arrow->transform()->position().x, 3.0f, 1e-4);
    // The last aim was at height 1, and the landing offset of 0.5 is added to it, which gives 1.5.
    EXPECT_NEAR(arrow->transform()->position().y, 1.5f, 1e-4);
}

TEST_F(LaneWeapons, BulletFliesLevelAndLandsWithinOneStepEvenAtALowFrameRate) {
    struct Case {
        double frameSeconds;
        float targetX;
    };
    // A step of 6 or 3 units against a target 4 units away: without landing on
    // the aim the bullet would pass it and turn back every frame.
    const Case cases[] = {{1.0, 4.0f}, {0.5, 4.0f}, {1.0 / 60.0, 4.0f}, {0.25, -2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameSeconds);
        GameObject* target = GameObject::Create("Target");
        // The target lies 4 units lower than the bullet, so a bullet that aimed at the target's
        // height would fail the height check below.
        target->transform()->SetPosition({c.targetX, -3.0f, 0.0f});
        GameObject* go = GameObject::Create("Bullet");
        go->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        auto* bullet = go->AddComponent<BulletMove>();
        int arrived = 0;
        bullet->ShootAtTarget(target->transform(), [&] { ++arrived; });
        // The limit of 200 frames ends the loop if the bullet never arrives. At 6 units a second
        // and 60 frames it covers 0.1 a frame, so 4 units need about 40.
        for (int i = 0; i < 200 && arrived == 0; ++i) Frames(1, c.frameSeconds);
        EXPECT_EQ(arrived, 1);
        EXPECT_FALSE(bullet->isShooting);
        EXPECT_NEAR(go->transform()->position().x, c.targetX, 0.1);
        EXPECT_FLOAT_EQ(go->transform()->position().y, 1.0f);  // its own height
        // Further frames show that the arrival callback does not run a second time.
        Frames(3, c.frameSeconds);
        EXPECT_EQ(arrived, 1);
        engine::Object::DestroyImmediate(go);
        engine::Object::DestroyImmediate(target);
    }
}

TEST_F(LaneWeapons, BulletWhoseTargetIsGoneEndsAtOnce) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    auto* bullet = GameObject::Create("Bullet")->AddComponent<BulletMove>();
    int arrived = 0;
    bullet->ShootAtTarget(target->transform(), [&] { ++arrived; });
    // Five frames cover about 0.5 of the 5 units, so the arrival seen after one more frame can
    // only come from the loss of the target. An arrow, by contrast, flies on to its last aim.
    Frames(5);
    engine::Object::DestroyImmediate(target);
    Frames(1);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(bullet->isShooting);
}

TEST_F(LaneWeapons, AShotAtAnUntargetedUnitRemovesItselfWithoutEffect) {
    ActorBaseItem* soldier = AddUnit(ActorType::Solider, 1000, 0.0f);
    // The empty target list is the point of this test: the soldier is alive and in range, yet the
    // shooter does not count it among its targets.
    ActorBaseItem* shooter = Shooter(502, 4.0f, {});
    const float hp = HP(soldier);
    engine::Handle<ActorWeaponItem> shot = Launch(shooter, soldier, {4.0f, 1.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(shot.get(), nullptr);
    // A second is longer than the longest arrow flight of 0.5 s, so late damage would show up
    // here.
    Frames(60);
    EXPECT_FLOAT_EQ(HP(soldier), hp);
}

TEST_F(LaneWeapons, ArrowOrBulletByTroopAndWeaponKind) {
    ActorBaseItem* soldier = AddUnit(ActorType::Solider, 1000, 0.0f);
    // Row 502 has remoteWeaponType 1 and gives an arrow at half scale; row 503 has 0 and gives a
    // bullet at full scale.
    ActorWeaponItem* arrow = Launch(Shooter(502, 4.0f, {soldier}), soldier, {4.0f, 1.0f, 0.0f});
    EXPECT_TRUE(arrow->IsArrow());
    EXPECT_TRUE(arrow->arrowProjectile->isFlying);
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, 0.5f);
    ActorWeaponItem* bullet = Launch(Shooter(503, 4.0f, {soldier}), soldier, {4.0f, 1.0f, 0.0f});
    EXPECT_FALSE(bullet->IsArrow());
    EXPECT_TRUE(bullet->bulletMove->isShooting);
    // The item carries both movers, and only the one that was chosen may run. Two at once would
    // both move the same transform.
    EXPECT_FALSE(bullet->arrowProjectile->isFlying);
    EXPECT_FLOAT_EQ(bullet->transform()->localScale().x, 1.0f);
}

TEST_F(LaneWeapons, DamageIsFixedAtLaunch) {
    ActorBaseItem* soldier = AddUnit(ActorType::Solider, 1000, 0.0f);
    ActorBaseItem* shooter = Shooter(502, 4.0f, {soldier});
    const float hp = HP(soldier);
    engine::Handle<ActorWeaponItem> shot = Launch(shooter, soldier, {4.0f, 1.0f, 0.0f});
    // Row 502 deals 7. Reading the shooter again on landing would make it 14, so the expected loss
    // of 7 proves that the value was stored at launch.
    shooter->Model()->isEatFish = true;  // would double a later shot's damage
    Frames(60);
    EXPECT_EQ(shot.get(), nullptr);
    EXPECT_FLOAT_EQ(HP(soldier), hp - 7.0f);
}

TEST_F(LaneWeapons, SplashDealsItsShareToEveryGroundedOpponentAheadOfTheTarget) {
    // Row 501 has an attack of 20, and the 50 % share makes 10 for each unit struck, the target
    // included. The reach of 3 is measured from the target at 1 away from the shooter at 5, so it
    // ends at -2.
    ActorBaseItem* target = AddUnit(ActorType::Solider, 1000, 1.0f);
    ActorBaseItem* near = AddUnit(ActorType::Solider, 1000, -1.5f);     // 2.5 beyond the target
    ActorBaseItem* far = AddUnit(ActorType::Solider, 1000, -2.5f);      // 3.5 beyond: out of reach
    ActorBaseItem* behind = AddUnit(ActorType::Solider, 1000, 2.0f);    // on the shooter's side
    // This unit stands only 1 beyond the target and so within reach; being off the ground is all
    // that spares it.
    ActorBaseItem* falling = AddUnit(ActorType::Solider, 1000, 0.0f, false);
    const float hp = HP(target);
    Launch(Shooter(501, 5.0f, {target}), target, {5.0f, 1.0f, 0.0f});
    Frames(60);
    EXPECT_FLOAT_EQ(HP(target), hp - 10.0f);
    EXPECT_FLOAT_EQ(HP(near), hp - 10.0f);
    EXPECT_FLOAT_EQ(HP(far), hp);
    EXPECT_FLOAT_EQ(HP(behind), hp);
    EXPECT_FLOAT_EQ(HP(falling), hp);
}

TEST_F(LaneWeapons, SplashOnATargetThatDiedInFlightHitsNobody) {
    ActorBaseItem* target = AddUnit(ActorType::Solider, 1000, 1.0f);
    // One unit beyond the target is well inside the splash reach, so only the target's death keeps
    // this soldier unharmed.
    ActorBaseItem* near = AddUnit(ActorType::Solider, 1000, 0.0f);
    const float hp = HP(near);
    Launch(Shooter(501, 5.0f, {target}), target, {5.0f, 1.0f, 0.0f});
    // The flight over 4 units takes 30 frames, so the target dies while the arrow is still under
    // way.
    Frames(5);
    Kill(target);
    Frames(60);
    EXPECT_FLOAT_EQ(HP(near), hp);
}

TEST_F(LaneWeapons, ShotsStillFlyingAreClearedWhenTheRoundEnds) {
    ActorBaseItem* soldier = AddUnit(ActorType::Solider, 1000, -6.0f);
    const float hp = HP(soldier);
    Game().ChangeState(GameLevelState::Playing);
    // The bullet has 12 units to cover at 6 a second, which takes 2 s. It is therefore still in
    // the air after three frames, and the 120 frames at the end span the whole flight it would
    // have had.
    engine::Handle<ActorWeaponItem> bullet = Launch(Shooter(503, 6.0f, {soldier}), soldier, {6.0f, 1.0f, 0.0f});
    Frames(3);
    ASSERT_NE(bullet.get(), nullptr);
    Game().ChangeState(GameLevelState::RoundFinish);
    Frames(1);
    EXPECT_EQ(bullet.get(), nullptr);
    Frames(120);
    EXPECT_FLOAT_EQ(HP(soldier), hp);
}

// ---- boss wheel ----

class BossWheel : public LaneWeapons {
protected:
    // A grounded wheel without a body: the test moves it by hand.
    BossWheelWeaponItem* Wheel(float x, float atk) {
        // The collider is added before Init, and isGround is set by hand because nothing here can
        // report a landing. The wheel also joins the level's list, from which it must remove
        // itself when it leaves.
        GameObject* go = GameObject::Create("Wheel");
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
        auto* wheel = go->AddComponent<BossWheelWeaponItem>();
        wheel->Init(atk);
        wheel->isGround = true;
        Level().bossWheelWeaponItems.emplace_back(wheel);
        return wheel;
    }
    // Moves the wheel to the left only; a toX at or right of it does nothing. Each small step is
    // followed by a frame so the wheel's own check runs at that place. A step wider than the wheel
    // could jump over a soldier.
    static void RollTo(BossWheelWeaponItem* wheel, float toX, float step = 0.1f) {
        while (wheel->transform()->position().x > toX) {
            Vector3 p = wheel->transform()->position();
            p.x -= step;
            wheel->transform()->SetPosition(p);
            Frames(1);
        }
    }
};

TEST_F(BossWheel, HitsEachSoldierItPassesOnceAndNeverAnEnemy) {
    // The soldiers stand within 0.8 of each other, less than the wheel's width of 1, so it can
    // touch several in the same frame. The enemy at 2.1 is among them and is rolled over too.
    std::vector<ActorBaseItem*> soldiers = {AddUnit(ActorType::Solider, 1000, 2.0f),
                                            AddUnit(ActorType::Solider, 1000, 2.3f),
                                            AddUnit(ActorType::Solider, 1000, 1.5f)};
    ActorBaseItem* enemy = AddUnit(ActorType::Enemy, 103, 2.1f);
    const float hp = HP(soldiers[0]), enemyHp = HP(enemy);
    BossWheelWeaponItem* wheel = Wheel(4.0f, 6.0f);
    RollTo(wheel, 0.0f);
    for (ActorBaseItem* s : soldiers) EXPECT_FLOAT_EQ(HP(s), hp - 6.0f);
    // The wheel overlaps a soldier for many frames at 0.1 a step. This list of units already
    // struck is what limits each one to a single loss of 6.
    EXPECT_EQ(wheel->beAttackedActorItems.size(), 3u);
    EXPECT_FLOAT_EQ(HP(enemy), enemyHp);
}

TEST_F(BossWheel, LeavesOnlyOffScreenOnThePlayersSide) {
    // Both wheels are far off screen, and only the one on the left may go. The check of the list's
    // size is an ASSERT because the next line indexes into it.
    BossWheelWeaponItem* right = Wheel(80.0f, 1.0f);
    engine::Handle<BossWheelWeaponItem> rightHandle(right);
    engine::Handle<BossWheelWeaponItem> left(Wheel(-80.0f, 1.0f));
    Frames(2);
    EXPECT_EQ(left.get(), nullptr);
    EXPECT_NE(rightHandle.get(), nullptr);
    ASSERT_EQ(Level().bossWheelWeaponItems.size(), 1u);
    EXPECT_TRUE(Level().bossWheelWeaponItems[0].SameAs(right));
}

TEST_F(BossWheel, WaitsForTheGroundBeforeItRollsOrHits) {
    ActorBaseItem* soldier = AddUnit(ActorType::Solider, 1000, 0.0f);
    const float hp = HP(soldier);
    // The wheel is placed right on the soldier, so the ground flag is the only thing that holds
    // back the hit. It then lands on the first grounded frame.
    BossWheelWeaponItem* wheel = Wheel(0.0f, 5.0f);
    wheel->isGround = false;
    Frames(5);
    EXPECT_FLOAT_EQ(HP(soldier), hp);
    wheel->isGround = true;
    Frames(1);
    EXPECT_FLOAT_EQ(HP(soldier), hp - 5.0f);
}

// ---- gear weapons ----

TEST_F(LaneWeapons, ThrownWeaponsArriveAfterTheirFlightTime) {
    struct Case {
        GearWeaponType type;
        float seconds;
    };
    // The flight time depends on the weapon kind, not on the distance, unlike an arrow's. All
    // cases fly the same path.
    const Case cases[] = {{GearWeaponType::Axe, 1.0f}, {GearWeaponType::LYBar, 1.0f},
                          {GearWeaponType::Spear, 2.0f / 3.0f}, {GearWeaponType::Coin, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetPosition({3.0f, -3.0f, 0.0f});
        GameObject* go = GameObject::Create("Weapon");
        auto* flight = go->AddComponent<GearWeaponProjectile>();
        int arrived = 0;
        flight->Initialize({-2.0f, 4.0f}, target->transform(), c.type, [&] { ++arrived; });
        EXPECT_NEAR(flight->FlightDuration(), c.seconds, 1e-5);
        // For a coin 0.8 s is 48 frames: 47 must not be enough, and 50 must be.
        Frames(static_cast<int>(c.seconds * 60.0f) - 1);
        EXPECT_EQ(arrived, 0);
        Frames(3);
        EXPECT_EQ(arrived, 1);
        EXPECT_NEAR(go->transform()->position().x, 3.0f, 1e-4);
        // A thrown weapon lands on the target's origin itself, without the 0.5 an arrow adds.
        EXPECT_NEAR(go->transform()->position().y, -3.0f, 1e-4);
        engine::Object::DestroyImmediate(go);
        engine::Object::DestroyImmediate(target);
    }
}

TEST_F(LaneWeapons, AnAxeLandsOnAWalkingEnemyAndShowsItsEffect) {
    ActorBaseItem* enemy = AddUnit(ActorType::Enemy, 103, 4.0f);
    engine::Handle<GearWeaponBaseItem> axe = Throw(1, {-3.0f, 5.0f, 0.0f}, enemy);
    // The enemy walks 40 times 0.05, from 4 to 2, while the axe is in the air. With the 25 frames
    // after it that makes 65, just past the axe's 60.
    for (int i = 0; i < 40; ++i) {
        Vector3 p = enemy->transform()->position();
        p.x -= 0.05f;
        enemy->transform()->SetPosition(p);
        Frames(1);
    }
    Frames(25);
    EXPECT_EQ(axe.get(), nullptr);
    // The axe row adds 2 per level reached, so the expected damage is worked out from the current
    // progress instead of being fixed.
    const float atk = 10.0f + 2.0f * static_cast<float>(Game().GetUnlockLevelMax());
    EXPECT_FLOAT_EQ(HP(enemy), 100.0f - atk);
    ASSERT_EQ(effects_.size(), 1u);
    EXPECT_EQ(effects_[0], GearWeaponType::Axe);
    EXPECT_TRUE(Level().gearWeaponItems.empty());
}

TEST_F(LaneWeapons, ABarStrikesTheEnemiesBehindItsTargetAtFullDamage) {
    // The bar's reach is 2 and counts away from the thrower. From the target at 2 it takes in 3
    // and also 4, exactly on the edge, while 4.5 is too far and 1 lies on the near side.
    ActorBaseItem* target = AddUnit(ActorType::Enemy, 103, 2.0f);
    ActorBaseItem* behind1 = AddUnit(ActorType::Enemy, 103, 3.0f);
    ActorBaseItem* behind2 = AddUnit(ActorType::Enemy, 103, 4.0f);
    ActorBaseItem* tooFar = AddUnit(ActorType::Enemy, 103, 4.5f);
    ActorBaseItem* ahead = AddUnit(ActorType::Enemy, 103, 1.0f);
    Throw(3, {-3.0f, 5.0f, 0.0f}, target);
    Frames(70);
    for (ActorBaseItem* hit : {target, behind1, behind2}) EXPECT_FLOAT_EQ(HP(hit), 91.0f);
    EXPECT_FLOAT_EQ(HP(tooFar), 100.0f);
    EXPECT_FLOAT_EQ(HP(ahead), 100.0f);
    // One strike shows one effect, however many enemies it hits.
    EXPECT_EQ(effects_.size(), 1u);
}

TEST_F(LaneWeapons, ABarOnAFallingEnemyHitsOnlyGroundedOnesButStillShowsItsEffect) {
    ActorBaseItem* target = AddUnit(ActorType::Enemy, 103, 2.0f, false);
    Throw(3, {-3.0f, 5.0f, 0.0f}, target);
    Frames(70);
    EXPECT_FLOAT_EQ(HP(target), 100.0f);  // nobody grounded near it: nobody hit
    EXPECT_EQ(effects_.size(), 1u);

    // An enemy on the ground within the reach of 2 now stands behind the falling one, so the same
    // throw finds somebody to hit.
    ActorBaseItem* behind = AddUnit(ActorType::Enemy, 103, 3.0f);
    Throw(3, {-3.0f, 5.0f, 0.0f}, target);
    Frames(70);
    EXPECT_FLOAT_EQ(HP(target), 100.0f);  // the falling target itself is never in the list
    EXPECT_FLOAT_EQ(HP(behind), 91.0f);
}

TEST_F(LaneWeapons, AWeaponWhoseEnemyDiedLandsOnTheLastAimAndHitsNobody) {
    ActorBaseItem* target = AddUnit(ActorType::Enemy, 103, 2.0f);
    engine::Handle<GearWeaponBaseItem> spear = Throw(5, {-3.0f, 5.0f, 0.0f}, target);
    // The spear needs 40 frames, so its enemy dies a quarter of the way along. Unlike a throw at a
    // falling enemy, one at a dead enemy shows no effect.
    Frames(10);
    Kill(target);
    Frames(40);
    EXPECT_EQ(spear.get(), nullptr);
    EXPECT_TRUE(effects_.empty());
}

TEST_F(LaneWeapons, ARollingWheelHitsEachEnemyItPassesOnceThenLeavesTheScreen) {
    std::vector<ActorBaseItem*> enemies;
    for (float x : {1.0f, 1.2f, 2.0f, 3.0f}) enemies.push_back(AddUnit(ActorType::Enemy, 103, x));
    // The cast holds because Throw builds id 2 from the rigidbody template. The raw pointer may be
    // used only while the handle on the next line still reports the wheel alive.
    auto* wheel = static_cast<GearWeaponWithRigidbodyItem*>(Throw(2, {0.0f, 0.0f, 0.0f}, nullptr));
    engine::Handle<GearWeaponWithRigidbodyItem> alive(wheel);
    Frames(3);
    for (ActorBaseItem* e : enemies) EXPECT_FLOAT_EQ(HP(e), 100.0f);  // still falling: nothing
    // Landing is set by hand, as the scene has no ground. Enemies are hit only in this state.
    wheel->Model()->placeStateType = GearWeaponPlaceStateType::Ground;
    wheel->rb->SetIsKinematic(true);  // no ground here: it rolls on its velocity alone
    Frames(45);                       // 5 units a second: past every enemy
    ASSERT_NE(alive.get(), nullptr);
    EXPECT_GT(wheel->transform()->position().x, 3.5f);
    for (ActorBaseItem* e : enemies) EXPECT_FLOAT_EQ(HP(e), 95.0f);
    // The wheel shows an effect for each enemy it hits, where the bar shows one for the whole
    // strike.
    EXPECT_EQ(effects_.size(), 4u);
    EXPECT_EQ(wheel->beAttackedEnemyItems.size(), 4u);
    // Ten seconds at 5 units a second is 50 units, enough to leave the screen.
    Frames(600);
    EXPECT_EQ(alive.get(), nullptr);  // off screen: gone and out of the battle's list
    EXPECT_TRUE(Level().gearWeaponItems.empty());
}

TEST_F(LaneWeapons, AFishFeedsTheFirstSpawnedOfTwoEquallyNearSoldiersOnce) {
    // All three soldiers are 0.5 away from the fish. The first in spawn order has already eaten
    // and is passed over, so the tie falls to the next one spawned and not to the last.
    ActorBaseItem* fed = AddUnit(ActorType::Solider, 1000, -0.5f);
    ActorBaseItem* first = AddUnit(ActorType::Solider, 1000, 0.5f);
    ActorBaseItem* second = AddUnit(ActorType::Solider, 1000, -0.5f);
    fed->Model()->isEatFish = true;
    auto* fish = static_cast<GearWeaponWithRigidbodyItem*>(Throw(6, {0.0f, 0.0f, 0.0f}, nullptr));
    EXPECT_TRUE(fish->fishEffect->activeSelf());
    engine::Handle<GearWeaponWithRigidbodyItem> fishHandle(fish);
    fish->Model()->placeStateType = GearWeaponPlaceStateType::Ground;
    Frames(2);
    EXPECT_EQ(fishHandle.get(), nullptr);
    EXPECT_TRUE(first->Model()->isEatFish);
    EXPECT_FALSE(second->Model()->isEatFish);
    EXPECT_FLOAT_EQ(first->Model()->HP, 60.0f);  // double hit points
}

TEST_F(LaneWeapons, WeaponDamageGrowsWithTheLevelsReached) {
    Game().UnlockChapter.SetValue(2);
    Game().UnlockLevel.SetValue(1);
    // Chapter 1 has two levels, so level 1 of chapter 2 counts as the third reached. The axe then
    // deals 16 and the fish 24.
    ASSERT_EQ(Game().GetUnlockLevelMax(), 3);
    EXPECT_FLOAT_EQ(GearWeaponModel(1).GetATKPower(), 10.0f + 2.0f * 3.0f);
    EXPECT_FLOAT_EQ(GearWeaponModel(6).GetATKPower(), 15.0f + 3.0f * 3.0f);
    EXPECT_FLOAT_EQ(GearWeaponModel(42).GetATKPower(), 0.0f);  // no row: logged, harmless
}

}  // namespace
