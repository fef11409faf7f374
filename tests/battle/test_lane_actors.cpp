// Units on the lane of the loaded scene: landing, walking, meeting, the attack
// cycle with its damage, knockback, the base losing hit points to an enemy that
// gets through, and hit loops that outlive their targets.
#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "battle/BattleWeaponSetup.h"
#include "battle/ConveyerItem.h"
#include "battle/GearWeaponItems.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layers.h"
#include "TestPaths.h"

namespace battle_test {
namespace {

class LaneTest : public SceneTest {
protected:
    void BeforeSceneLoad() override {
        // An empty board, and rounds whose enemies never come by themselves (constant 15 is 100).
        WriteTable("LevelLayoutConfig", R"([{"id":1,"chapter":1,"level":1,"layoutInfos":[]}])");
        WriteTable("LevelConfig", LevelRows());
        LevelLayoutConfig::ClearCache();
        LevelConfig::ClearCache();
        AddSoldierRows();
    }
    virtual std::string LevelRows() const {
        return R"([
            {"id":1,"chapter":1,"level":1,"round":1,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":3,
             "timeSum":6,"killEnemyRewardData":{"id":1,"value":2},"roundWinReward":{"id":1,"value":8}},
            {"id":2,"chapter":1,"level":1,"round":2,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":2,
             "timeSum":4,"killEnemyRewardData":{"id":1,"value":2},"roundWinReward":{"id":1,"value":9}}
        ])";
    }
    void AddSoldierRows() {
        WriteTable("SoliderConfig", R"([
            {"id":1000,"soliderType":1,"HP":30,"moveSpeed":2,"ATKSpeed":1,"ATKPower":10,"ATKDis":1,"ATKAnimTime":0.2,
             "gearRate":0.3,"level":1,"icon":"solider_melee"},
            {"id":3000,"soliderType":3,"HP":40,"moveSpeed":2,"ATKSpeed":1,"ATKPower":8,"ATKDis":1,"ATKAnimTime":0.2,
             "skillTypes":[1],"gearRate":0.18,"level":1,"icon":"solider_spear"},
            {"id":1001,"soliderType":1,"HP":30,"moveSpeed":2,"ATKSpeed":1,"ATKPower":1000,"ATKDis":5,"ATKAnimTime":0.1,
             "skillTypes":[2],"level":2,"icon":"solider_melee"}
        ])");
        SoliderConfig::ClearCache();
    }

    std::vector<std::pair<int, DamageDir>> hits_;
    engine::Subscription hitSub_;
    void RecordHits() {
        hitSub_ = Game().onShowDamageNum.Add([this](int n, engine::Vector3, DamageDir d) { hits_.emplace_back(n, d); });
    }
};

TEST_F(LaneTest, UnitsLandWalkMeetAndFightUntilTheEnemyFallsWithTheRightDamage) {
    BeginRound();
    RecordHits();
    SoliderItem* soldier = LandSolider(1000, -3.0f);
    EnemyItem* enemy = LandEnemy(102, 2.0f);
    const engine::Handle<EnemyItem> enemyHandle(enemy);
    Step(25);
    EXPECT_EQ(soldier->Model()->placeState, ActorPlaceStateType::Ground);
    EXPECT_EQ(enemy->Model()->placeState, ActorPlaceStateType::Ground);
    EXPECT_EQ(soldier->Model()->actionState, ActorActionStateType::Move);
    EXPECT_GT(soldier->rb()->velocity().x, 0.0f);
    EXPECT_LT(enemy->rb()->velocity().x, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return enemyHandle.get() == nullptr; }, 10.0f));
    // Soldier 10 a hit (immediate first swing, 0.2 s wind-up), enemy 4 a hit: the
    // enemy falls to the soldier's second hit after taking one swing back.
    const std::vector<std::pair<int, DamageDir>> want{{10, DamageDir::Left}, {4, DamageDir::Right}, {10, DamageDir::Left}};
    EXPECT_EQ(hits_, want);
    EXPECT_FLOAT_EQ(soldier->Model()->HP, 26.0f);
    EXPECT_EQ(Level().enemyItems.size(), 0u);
    EXPECT_EQ(Level().dieEnemyCount, 1);
    EXPECT_EQ(Game().GameState, GameLevelState::Playing);  // two enemies are still to come
    Step(5);
    EXPECT_EQ(soldier->Model()->actionState, ActorActionStateType::Move);
}

TEST_F(LaneTest, AUnitThatLandsInTheShopPhaseWaitsIdle) {
    SoliderItem* soldier = LandSolider(1000, -3.0f);
    Step(30);
    EXPECT_EQ(soldier->Model()->placeState, ActorPlaceStateType::Ground);
    EXPECT_EQ(soldier->Model()->actionState, ActorActionStateType::Idle);
}

TEST_F(LaneTest, AKnockBackSkillPushesTheTargetBackByAtMostTheDistanceToTheScreenEdge) {
    BeginRound();
    SoliderItem* spear = LandSolider(3000, -1.0f);
    EnemyItem* enemy = LandEnemy(101, 1.0f);
    float pushed = 0.0f;
    auto sub = Game().onShowDamageNum.Add([&](int, engine::Vector3, DamageDir d) {
        if (d == DamageDir::Left) pushed = 1.0f;
    });
    ASSERT_TRUE(StepUntil([&] { return pushed > 0.0f; }, 5.0f));
    // The hit was dealt this frame; the push follows it at once.
    EXPECT_GT(enemy->rb()->velocity().x, 0.0f);
    EXPECT_NEAR(enemy->rb()->velocity().x, 0.6f, 1e-4f);  // speed 1 x constant 7
    EXPECT_TRUE(static_cast<ActorModel*>(spear->Model())->canAttackActors.empty());

    struct Case {
        const char* name;
        float x, backDis, want;
    };
    const float edge = spear->GetScreenEdgeX(1.0f);
    for (const Case& c : {Case{"far from the edge", 0.0f, 0.6f, 0.6f}, Case{"one unit from the edge", edge - 1.0f, 3.0f, 1.0f}}) {
        SCOPED_TRACE(c.name);
        EnemyItem* e = LandEnemy(101, c.x);
        e->HandleBeAttackBack(c.backDis);
        EXPECT_NEAR(e->rb()->velocity().x, c.want, 1e-3f);
    }
}

TEST_F(LaneTest, AnEnemyThatGetsThroughCostsTheBaseAHitPointAndCountsAsADeath) {
    BeginRound();
    LandEnemy(103, -4.0f);
    const float before = Level().playerBaseHP;
    int baseChanges = 0;
    auto sub = Game().onPlayerBaseHPChange.Add([&] { ++baseChanges; });
    ASSERT_TRUE(StepUntil([&] { return Level().enemyItems.empty(); }, 5.0f));
    EXPECT_FLOAT_EQ(Level().playerBaseHP, before - 1.0f);
    EXPECT_EQ(baseChanges, 1);
    EXPECT_EQ(Level().dieEnemyCount, 1);
}

TEST_F(LaneTest, GearWeaponsAimAtTheEnemyAboutToReachTheBaseNotTheOneInTheMiddle) {
    // The scene puts the base just beyond the lane's left screen edge.
    const float leftEdge = engine::Camera::main()->ViewportToWorldPoint({0.0f, 0.5f, 10.0f}).x;
    EXPECT_NEAR(Level().playerBasePos.x, leftEdge, 0.01f);
    BeginRound();
    EnemyItem* middle = LandEnemy(102, 0.3f);
    EnemyItem* leaking = LandEnemy(102, leftEdge + 1.2f);
    ASSERT_TRUE(StepUntil([&] {
        return middle->Model()->placeState == ActorPlaceStateType::Ground &&
               leaking->Model()->placeState == ActorPlaceStateType::Ground;
    }, 3.0f));
    EXPECT_EQ(Game().FindNearestEnemyToPlayerBase(), leaking);
    // An axe gear that completes its production throws at it.
    GearItem* axe = PlaceMovable(2, 0, gear::Weapon);
    ActorBaseItem* target = nullptr;
    auto sub = Game().onGenerateGearWeapon.Add([&](int, engine::Vector3, ActorBaseItem* t) { target = t; });
    axe->HandleGenerateWeapon();
    EXPECT_EQ(target, leaking);
}

TEST_F(LaneTest, ASoldierThatWalksOffTheFarEdgeSimplyDies) {
    BeginRound();
    SoliderItem* soldier = LandSolider(1000, 4.5f);
    const engine::Handle<SoliderItem> handle(soldier);
    ASSERT_TRUE(StepUntil([&] { return handle.get() == nullptr; }, 5.0f));
    EXPECT_TRUE(Level().soliderItems.empty());
    EXPECT_FLOAT_EQ(Level().playerBaseHP, Game().GetBaseHP());
}

// The lane with the shipped physics layers: four unit layers that meet the ground
// and the default layer but not each other.
class BeltTest : public LaneTest {
protected:
    void SetUp() override {
        std::ifstream file(std::string(GEARFRONT_TEST_DIR) + "/../resources/physics/Physics2DSettings.json");
        ASSERT_TRUE(engine::Physics2D::LoadSettings(nlohmann::ordered_json::parse(file)));
        LaneTest::SetUp();
    }
    void TearDown() override {
        LaneTest::TearDown();
        engine::Physics2D::ResetSettings();
        engine::Layers::ResetDefaults();
    }
    void BeforeSceneLoad() override {
        LaneTest::BeforeSceneLoad();
        BattleWeaponSetup::Register();  // the gear weapon views
    }
};

// What falls from the board lands on the belt, rides it to its open left end at the
// belt's speed, and drops off onto the lane, where it lands on a unit layer.
TEST_F(BeltTest, ASoldierFromTheBoardRidesTheBeltOffItsLeftEndOntoTheLane) {
    engine::GameObject* belt = engine::GameObject::Find("Conveyer");
    ASSERT_NE(belt, nullptr);
    ASSERT_NE(belt->GetComponent<ConveyerItem>(), nullptr);
    const engine::Bounds area = belt->GetComponent<engine::BoxCollider2D>()->bounds();
    ASSERT_LT(area.max().y, 0.5f);   // under the board
    ASSERT_GT(area.min().y, -3.0f);  // above the lane's units
    BeginRound();
    SoliderItem* soldier = Manager().CreateSolider(1000, {2.0f, 0.5f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return std::abs(soldier->rb()->velocity().x + 2.5f) < 1e-3f; }, 3.0f));
    EXPECT_NE(soldier->Model()->placeState, ActorPlaceStateType::Ground);
    EXPECT_GT(soldier->transform()->position().y, area.max().y - 0.1f);  // riding on top of it
    ASSERT_TRUE(StepUntil([&] { return soldier->Model()->placeState == ActorPlaceStateType::Ground; }, 8.0f));
    EXPECT_LT(soldier->transform()->position().x, area.min().x);
    const std::string layer = engine::Layers::LayerToName(soldier->gameObject()->layer());
    EXPECT_TRUE(layer == "Solider1" || layer == "Solider2" || layer == "Solider3" || layer == "Solider4") << layer;
}

TEST_F(BeltTest, AWheelFromTheBoardRidesTheBeltThenRollsBackAlongTheLane) {
    const engine::Bounds area = engine::GameObject::Find("Conveyer")->GetComponent<engine::BoxCollider2D>()->bounds();
    BeginRound();
    Game().onGenerateGearWeapon.Invoke(static_cast<int>(GearWeaponType::Wheel), {2.0f, 0.5f, 0.0f}, nullptr);
    ASSERT_EQ(Level().gearWeaponItems.size(), 1u);
    auto* wheel = dynamic_cast<GearWeaponWithRigidbodyItem*>(Level().gearWeaponItems[0].get());
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return std::abs(wheel->rb->velocity().x + 2.5f) < 1e-3f; }, 3.0f));
    ASSERT_TRUE(StepUntil([&] { return wheel->Model()->placeStateType == GearWeaponPlaceStateType::Ground; }, 8.0f));
    const float landedX = wheel->transform()->position().x;
    EXPECT_LT(landedX, area.min().x);
    StepSeconds(0.5f);
    EXPECT_GT(wheel->transform()->position().x, landedX + 1.0f);  // rolling towards the enemies
}

// Round 1 has an enemy base: killing it wins the round although a grunt still lives.
class BaseRound : public LaneTest {
    std::string LevelRows() const override {
        return R"([
            {"id":1,"chapter":1,"level":1,"round":1,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":3,
             "timeSum":6,"enemyBaseID":401,"killEnemyRewardData":{"id":1,"value":2},
             "killBossRewardData":{"id":1,"value":10},"roundWinReward":{"id":1,"value":8}},
            {"id":2,"chapter":1,"level":1,"round":2,"roundType":0,"normalEnemyIDs":[102],"normalEnemyCount":2,
             "timeSum":4,"killEnemyRewardData":{"id":1,"value":2},"roundWinReward":{"id":1,"value":9}}
        ])";
    }
};

TEST_F(BaseRound, AGroupHitThatEndsTheRoundSkipsTheTargetsTheRoundCleared) {
    ASSERT_EQ(Level().enemyItems.size(), 1u);  // the base, made at scene start
    EXPECT_FLOAT_EQ(Level().enemyItems[0]->PositionX(), 4.0f);
    BeginRound();
    RecordHits();
    EnemyItem* grunt = LandEnemy(102, 3.0f);
    Step(10);
    SoliderItem* soldier = LandSolider(1001, 0.0f);
    const engine::Handle<EnemyItem> gruntHandle(grunt);
    ASSERT_TRUE(StepUntil([&] { return Game().GameState == GameLevelState::RoundFinish; }, 5.0f));
    // One hit only: the base fell, the round was won and the grunt cleared before its turn.
    ASSERT_EQ(hits_.size(), 1u);
    EXPECT_EQ(hits_[0].first, 1000);  // all of the hit is shown, not just what the base had left
    EXPECT_EQ(gruntHandle.get(), nullptr);
    EXPECT_EQ(soldier->Model()->actionState, ActorActionStateType::Win);
}

}  // namespace
}  // namespace battle_test
