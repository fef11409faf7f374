// Lane targeting: own attacks, group hits, wheels, the gear weapons' target and the
// fish taker. Soldiers walk right, enemies left; only grounded units count.
#include "BattleTestSupport.h"

namespace battle_test {
namespace {

using Units = std::vector<ActorBaseItem*>;

// The lane is tested along x alone: a soldier looks towards larger x, an enemy towards smaller x,
// and what matters is the distance in that direction.
class Targeting : public BattleTest {
protected:
    // A soldier of reach 2 (row 1000); enemy 201 has the group attack skill and reach 1.
    ActorBaseItem* Soldier(float x = 0.0f) { return AddUnit(ActorType::Solider, 1000, x); }
};

TEST_F(Targeting, ASingleAttackerTakesTheNearestInReachAGroupAttackerAll) {
    ActorBaseItem* soldier = Soldier();
    ActorBaseItem* spear = AddUnit(ActorType::Solider, 3000, 0.0f);  // reach 2 with the knock-back skill
    AddUnit(ActorType::Enemy, 102, 2.5f);                            // out of reach
    ActorBaseItem* second = AddUnit(ActorType::Enemy, 102, 1.5f);
    ActorBaseItem* third = AddUnit(ActorType::Enemy, 102, 1.0f);
    Units targets;
    // The enemies stand 2.5, 1.5 and 1.0 ahead with a reach of 2, so two qualify. The one at 1.0
    // wins although it was created last.
    EXPECT_TRUE(Game().FindCanAttackTarget(soldier, targets));
    EXPECT_EQ(targets, Units{third});
    ASSERT_TRUE(spear->Model()->OwnShortGroupSkill());
    EXPECT_TRUE(Game().FindCanAttackTarget(spear, targets));
    // The list still held third from the search before. Finding it here only once shows that a
    // search replaces the contents and does not append.
    EXPECT_EQ(targets, (Units{second, third}));
}

TEST_F(Targeting, GroupAttackersTakeEveryoneInReachInCreationOrder) {
    ActorBaseItem* knight = AddUnit(ActorType::Enemy, 201, 0.0f);  // reach 1, group attack
    ActorBaseItem* a = Soldier(-0.9f);
    ActorBaseItem* b = Soldier(-0.2f);
    Soldier(-1.5f);
    Soldier(0.5f);  // behind the enemy
    Units targets;
    EXPECT_TRUE(Game().FindCanAttackTarget(knight, targets));
    // The enemy looks left, so a is 0.9 and b 0.2 ahead, both within 1. b is nearer yet comes
    // second: a group result isn't sorted by distance.
    EXPECT_EQ(targets, (Units{a, b}));
}

TEST_F(Targeting, EqualDistanceKeepsTheEarlierUnit) {
    ActorBaseItem* soldier = Soldier();
    ActorBaseItem* first = AddUnit(ActorType::Enemy, 102, 1.0f);
    AddUnit(ActorType::Enemy, 102, 1.0f);
    Units targets;
    Game().FindCanAttackTarget(soldier, targets);
    // Only a strictly nearer unit may replace the one already found; a "not farther" comparison
    // would return the second enemy here.
    EXPECT_EQ(targets, Units{first});
}

TEST_F(Targeting, FallingUnitsAndUnitsBehindAreNoTargets) {
    ActorBaseItem* soldier = Soldier();
    AddUnit(ActorType::Enemy, 102, 1.0f, /*grounded=*/false);
    AddUnit(ActorType::Enemy, 102, -0.5f);
    // Starts with an entry in the list, so the check for empty proves that a failed search also
    // clears it.
    Units targets{soldier};
    EXPECT_FALSE(Game().FindCanAttackTarget(soldier, targets));
    EXPECT_TRUE(targets.empty());
}

TEST_F(Targeting, AUnitAtTheSameXCountsForBothSides) {
    ActorBaseItem* soldier = Soldier(1.0f);
    ActorBaseItem* enemy = AddUnit(ActorType::Enemy, 102, 1.0f);
    Units targets;
    EXPECT_TRUE(Game().FindCanAttackTarget(soldier, targets));
    EXPECT_TRUE(Game().FindCanAttackTarget(enemy, targets));
    // Distance 0 counts as ahead in both directions. The list holds the soldier because the
    // enemy's search ran last.
    EXPECT_EQ(targets, Units{soldier});
}

TEST_F(Targeting, GroupHitsLookAheadOfTheGivenPoint) {
    ActorBaseItem* e1 = AddUnit(ActorType::Enemy, 102, 2.0f);
    ActorBaseItem* e2 = AddUnit(ActorType::Enemy, 102, 3.2f);
    AddUnit(ActorType::Enemy, 102, 1.9f);
    AddUnit(ActorType::Enemy, 102, 3.6f);
    Units hit;
    // The first argument is the attacking side. The range runs from 2.0 to 2.0 + 1.2 = 3.2 with
    // both ends included, so 1.9 lies behind it and 3.6 beyond it.
    EXPECT_TRUE(Game().FindCanGroupAttackTargets(ActorType::Solider, {2.0f, 0.0f, 0.0f}, 1.2f, hit));
    EXPECT_EQ(hit, (Units{e1, e2}));
    EXPECT_FALSE(Game().FindCanGroupAttackTargets(ActorType::Enemy, {2.0f, 0.0f, 0.0f}, 1.2f, hit));
}

TEST_F(Targeting, WheelsHitBothSides) {
    ActorBaseItem* left = Soldier(-0.7f);
    ActorBaseItem* right = Soldier(0.6f);
    Soldier(0.8f);
    AddUnit(ActorType::Enemy, 102, 0.1f);
    // The flag picks the side that is hit: false for soldiers, true for enemies. The point's
    // height of 5 changes nothing, and -0.7 lies exactly on the edge and still counts, while 0.8
    // doesn't.
    EXPECT_EQ(Game().FindActorInWheelAttackRange(false, {0.0f, 5.0f, 0.0f}, 0.7f), (Units{left, right}));
    EXPECT_EQ(Game().FindActorInWheelAttackRange(true, {0.0f, 0.0f, 0.0f}, 0.7f).size(), 1u);
}

TEST_F(Targeting, GearWeaponsAimAtTheEnemyNearestTheBase) {
    EXPECT_EQ(Game().FindNearestEnemyToPlayerBase(), nullptr);
    ActorBaseItem* far = AddUnit(ActorType::Enemy, 102, 6.0f);
    ActorBaseItem* near = AddUnit(ActorType::Enemy, 102, 2.0f);
    AddUnit(ActorType::Enemy, 102, 1.0f, /*grounded=*/false);
    EXPECT_EQ(Game().FindNearestEnemyToPlayerBase(), near);
    // The base beyond the left edge: distances count from it, wherever the lane lies.
    Level().playerBasePos = {-8.0f, 0.0f, 0.0f};
    AddUnit(ActorType::Enemy, 102, -3.0f);
    // From -8 the distances are 5 for the new enemy, 10 and 14 for the grounded others.
    EXPECT_EQ(Game().FindNearestEnemyToPlayerBase(), Level().enemyItems.back().get());
    Level().playerBasePos = {10.0f, 0.0f, 0.0f};
    // From 10 the order turns round: 4 for the enemy at 6, 8 for the one at 2, 13 for the one at
    // -3. The distance is therefore taken without its sign.
    EXPECT_EQ(Game().FindNearestEnemyToPlayerBase(), far);
}

TEST_F(Targeting, AFishGoesToTheNearestSoldierNotYetFed) {
    ActorBaseItem* fed = Soldier(0.1f);
    fed->Model()->isEatFish = true;
    ActorBaseItem* hungry = Soldier(0.5f);
    Soldier(1.0f);
    // The fed soldier at 0.1 is nearer but passed over, and the one at 1.0 is beyond the range of
    // 0.8.
    EXPECT_EQ(Game().FindNearestSoliderCanEatFish({0.0f, 0.0f, 0.0f}, 0.8f), hungry);
    EXPECT_EQ(Game().FindNearestSoliderCanEatFish({5.0f, 0.0f, 0.0f}, 0.8f), nullptr);
}

TEST_F(Targeting, DeadObjectsLeftInTheListsAreSkipped) {
    ActorBaseItem* soldier = Soldier();
    ActorBaseItem* gone = AddUnit(ActorType::Enemy, 102, 1.0f);
    // Only the object is destroyed, the list entry isn't taken out, so the search meets an entry
    // whose object is gone.
    engine::Object::Destroy(gone->gameObject());
    Units targets;
    EXPECT_FALSE(Game().FindCanAttackTarget(soldier, targets));
}

}  // namespace
}  // namespace battle_test
