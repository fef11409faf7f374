#pragma once
// The running level's state, held by InGameSystem and reset at every level begin.
// The lists hold weak handles: the scene owns the objects.
#include <vector>

#include "battle/TargetLane.h"
#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

class ActorBaseItem;
class BossWheelWeaponItem;
class GearItem;
class GearPlaceItem;
class GearWeaponBaseItem;
class InGameRecyclePanel;
class LevelData;

class InGameNowLevelModel {
public:
    static constexpr int StartInGameMoney = 22;

    engine::Handle<InGameRecyclePanel> gearRecyclePanel;
    std::vector<engine::Handle<GearPlaceItem>> placeItems;  // row x 6 + column
    std::vector<engine::Handle<GearItem>> gearItems;         // gears on the board
    engine::Handle<GearItem> selectedGear;
    std::vector<engine::Handle<ActorBaseItem>> soliderItems;
    std::vector<engine::Handle<ActorBaseItem>> enemyItems;  // in order of creation
    // The two lists ordered by x for the target queries; each follows its list.
    mutable TargetLane soliderLane, enemyLane;
    std::vector<engine::Handle<GearWeaponBaseItem>> gearWeaponItems;
    std::vector<engine::Handle<BossWheelWeaponItem>> bossWheelWeaponItems;
    float playerBaseHP = 10.0f;
    int ingameMoney = StartInGameMoney;
    int round = 1;
    float nowRoundPassTime = 0.0f;
    const LevelData* levelData = nullptr;
    float enemyBornTimeOffset = 0.0f;
    int normalEnemyRemainBornCount = 0;
    int eliteEnemyRemainBornCount = 0;
    float lastBornEnemyTime = 0.0f;
    float lastBossWheelBornTime = 0.0f;
    int dieEnemyCount = 0;
    int remainEnemyIngameMoneyCount = 0;
    bool hasRevive = false;
    // Where the scene puts the player's base (set by the scene; kept across levels).
    engine::Vector3 playerBasePos;

    // The level-reset column: lists emptied, money 22, round 1, counters 0.
    void Reset(float baseHP);
    // Round fields to 0: the selection, the round time, spawn counts and timers, the
    // death and revive-money counts, and every gear's spawn progress (at each round's
    // begin and within Reset).
    void ResetRound();
    // Spawn progress of every board gear to 0.
    void ResetAllGears();
    bool CheckTimeEnoughToBornEnemy() const;
    // Round time since the last boss wheel reached constant 12 (whole seconds).
    bool CheckTimeEnoughToBornBossWheel() const;
};
