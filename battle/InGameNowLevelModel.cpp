/*
 * Resets the running level's state at two depths and answers whether the next enemy or boss wheel
 * is due. Reset starts a level and ends in ResetRound, which alone starts a round and leaves
 * board, units, money and base HP as they are. The timing checks only compare; recording the new
 * birth time is left to the caller.
 */
#include "battle/InGameNowLevelModel.h"

#include "battle/GearItem.h"
#include "home/ConstDataConfig.h"

void InGameNowLevelModel::Reset(float baseHP) {
    placeItems.clear();
    gearItems.clear();
    soliderItems.clear();
    enemyItems.clear();
    gearWeaponItems.clear();
    bossWheelWeaponItems.clear();
    playerBaseHP = baseHP;
    ingameMoney = StartInGameMoney;
    round = 1;
    hasRevive = false;
    // The gear list is already empty here, so the gear part of ResetRound has nothing to do.
    ResetRound();  // the selection and the round's timers and counts
}

void InGameNowLevelModel::ResetRound() {
    selectedGear.Reset();
    nowRoundPassTime = 0.0f;
    normalEnemyRemainBornCount = 0;
    eliteEnemyRemainBornCount = 0;
    lastBornEnemyTime = 0.0f;
    lastBossWheelBornTime = 0.0f;
    dieEnemyCount = 0;
    remainEnemyIngameMoneyCount = 0;
    ResetAllGears();
}

void InGameNowLevelModel::ResetAllGears() {
    for (const auto& handle : gearItems)
        if (GearItem* gear = handle.get())
            if (GearModel* model = gear->Model()) model->Reset();
}

bool InGameNowLevelModel::CheckTimeEnoughToBornEnemy() const {
    // With an offset of 2 and a last birth at 3, the next enemy is due from 5 on.
    return enemyBornTimeOffset <= nowRoundPassTime - lastBornEnemyTime;
}

bool InGameNowLevelModel::CheckTimeEnoughToBornBossWheel() const {
    // The cast drops the fraction, so 7.9 counts as 7 seconds.
    const int interval = static_cast<int>(ConstDataConfig::GetNumber(12, 0.0f));
    return nowRoundPassTime - lastBossWheelBornTime >= static_cast<float>(interval);
}
