// The round flow: round begin, the round clock's spawn rules, bosses and boss
// wheels, and the spawns of the player's gears.
#include "battle/BattleRounds.h"

#include <algorithm>

#include "battle/ActorBaseItem.h"
#include "battle/EnemyConfig.h"
#include "battle/GearItem.h"
#include "battle/InGameSystem.h"
#include "battle/LaneWeaponItems.h"
#include "battle/LevelConfig.h"
#include "core/App.h"
#include "core/JobUtils.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"
#include "home/ConstDataConfig.h"
#include "home/MissionSystem.h"
#include "services/ADMudule.h"

namespace {
// Round time from which enemies spawn (round 1, later rounds) and elites may spawn.
constexpr int kFirstRoundSpawnStart = 15, kSpawnStart = 1, kEliteSpawnStart = 2;
}  // namespace

void BattleRounds::HandleLevelRoundBegin() {
    ADMudule::HideBanner();
    InGameSystem::SetBannerPlacement("Battlephase");
    ADMudule::ShowBanner();

    InGameNowLevelModel& m = game_.NowLevelModel();
    // Has to come before the row and the spawn counters are filled in below, as it resets the
    // round's values.
    m.ResetRound();

    // The row is kept for the whole round, and the frame logic reads this copy. Without a row the
    // round still starts, but HandleEnemyLogic returns early and spawns nothing.
    m.levelData = game_.Progress().GetNowLevelData();
    if (!m.levelData) {
        engine::Log::Error("LevelConfig has no row for " + game_.Progress().GetChapterLevelStr());
    } else {
        // Spreads the spawns evenly over the round: 30 seconds for 8 normal and 2 elite enemies
        // gives one every 3 seconds.
        const int count = m.levelData->normalEnemyCount + m.levelData->eliteEnemyCount;
        // A round without normal and elite enemies never uses the spacing.
        m.enemyBornTimeOffset = count > 0 ? m.levelData->timeSum / static_cast<float>(count) : 0.0f;
        m.normalEnemyRemainBornCount = m.levelData->normalEnemyCount;
        m.eliteEnemyRemainBornCount = m.levelData->eliteEnemyCount;
    }

    game_.ChangeState(GameLevelState::Playing);

    if (m.levelData && m.levelData->roundType == RoundType::Boss) {
        // A boss round entered without its boss (after a revive) gets it now.
        auto live = InGameSystem::LiveUnits(m.enemyItems);
        if (live.empty() && m.levelData->bossID > 0) {
            game_.onGenerateEnemy.Invoke(m.levelData->bossID);
            // The event's listeners make the boss, so the list is read again to find it.
            live = InGameSystem::LiveUnits(m.enemyItems);
        }
        // A boss shown before the store phase is already on the lane; it is told to move here,
        // when the round begins.
        if (!live.empty()) live.front()->ChangeActionState(ActorActionStateType::Move);
    }
    game_.onRoundBegin.Invoke();
}

void BattleRounds::HandleFrame(float deltaTime) {
    // The round clock stands still in every other state, so time in the store or in a dialog
    // brings no spawn nearer.
    if (game_.GameState != GameLevelState::Playing) return;
    game_.NowLevelModel().nowRoundPassTime += deltaTime;
    HandleEnemyLogic();
}

void BattleRounds::HandleEnemyLogic() {
    InGameNowLevelModel& m = game_.NowLevelModel();
    const LevelData* row = m.levelData;
    if (!row) return;
    const float t = m.nowRoundPassTime;
    if (row->roundType == RoundType::Boss) {
        // A time of zero means no wheel has come yet, so the first one appears on the first frame
        // of the round and later ones wait for their interval.
        if (m.lastBossWheelBornTime <= 0.0f || m.CheckTimeEnoughToBornBossWheel()) {
            m.lastBossWheelBornTime = t;
            GenerateBossWheelWeapon();
        }
        return;
    }
    if (row->roundType != RoundType::Normal) return;
    // Broken content (no enemy to spawn and no enemy base, or enemies the lane could
    // not make): nothing will come and nothing is left, so the round is won.
    if (m.normalEnemyRemainBornCount <= 0 && m.eliteEnemyRemainBornCount <= 0 && row->enemyBaseID <= 0 &&
        InGameSystem::LiveUnits(m.enemyItems).empty()) {
        engine::Log::Error("LevelConfig row " + std::to_string(row->id) + " (level " + std::to_string(row->chapter) + "-" +
                           std::to_string(row->level) + " round " + std::to_string(row->round) +
                           "): a normal round with no enemy left to come or to fight; it is won");
        // Also leaves the Playing state, so the next frame does not win the round a second time.
        game_.Results().HandleRoundWin();
        return;
    }
    // Round 1 has a start time of its own in the constants table; later rounds share another.
    const float start = ConstDataConfig::GetNumber(m.round == 1 ? kFirstRoundSpawnStart : kSpawnStart, 0.0f);
    if (t < start) return;
    // Zero means nothing has spawned yet, so the first enemy does not wait for the spacing. With a
    // start of 2 and a spacing of 3, spawns fall due at about 2, 5 and 8 seconds.
    if (m.lastBornEnemyTime > 0.0f && t - m.lastBornEnemyTime < m.enemyBornTimeOffset) return;
    // Set before the kind is chosen, so the slot is used up in any case. If only elites remain and
    // the draw below picks a normal enemy, nothing spawns and the elite waits for another slot.
    m.lastBornEnemyTime = t;
    // The range excludes its upper end, so the draw gives 0 or 1: once elites are allowed and some
    // remain, about half the slots go to them.
    if (t >= ConstDataConfig::GetNumber(kEliteSpawnStart, 0.0f) && m.eliteEnemyRemainBornCount > 0 &&
        engine::Random::Range(0, 2) == 1) {
        GenerateEliteEnemy();
        return;
    }
    GenerateNormalEnemy();
}

void BattleRounds::GenerateNormalEnemy() {
    InGameNowLevelModel& m = game_.NowLevelModel();
    if (const LevelData* row = m.levelData)
        GenerateEnemyFrom(row->id, row->normalEnemyIDs, m.normalEnemyRemainBornCount, "normal");
}

void BattleRounds::GenerateEliteEnemy() {
    InGameNowLevelModel& m = game_.NowLevelModel();
    if (const LevelData* row = m.levelData)
        GenerateEnemyFrom(row->id, row->eliteEnemyIDs, m.eliteEnemyRemainBornCount, "elite");
}

// Shared by both kinds. The counter is a reference into the model, so lowering it here is what
// lets HandleDie see that no more enemies are coming.
void BattleRounds::GenerateEnemyFrom(int rowId, const std::vector<int>& ids, int& remainBornCount, const char* kind) {
    if (remainBornCount <= 0) return;
    if (ids.empty()) {
        engine::Log::Error("LevelConfig row " + std::to_string(rowId) + " has no " + kind + " enemy ids");
        // Enemies that cannot be made must not be waited for: a counter left above zero would keep
        // the round from being won by clearing the lane.
        remainBornCount = 0;
        return;
    }
    // Each entry has the same chance, so an id listed twice comes up twice as often.
    game_.onGenerateEnemy.Invoke(ids[engine::Random::Range(0, static_cast<int>(ids.size()))]);
    --remainBornCount;
}

void BattleRounds::HandleGenerateEnemy(int id) { game_.onGenerateEnemy.Invoke(id); }

void BattleRounds::GenerateBossWheelWeapon() {
    const LevelData* row = game_.NowLevelModel().levelData;
    // A missing round row and a missing boss row both end as null, so the one check below covers
    // them.
    const EnemyData* boss = row ? EnemyConfig::Instance().GetConfigByID(row->bossID) : nullptr;
    if (!boss) {
        engine::Log::Error("EnemyConfig has no boss row " + std::to_string(row ? row->bossID : 0));
        return;
    }
    game_.onGenerateBossWheelWeapon.Invoke(boss->ATKPower);
}

void BattleRounds::HandleGenerateBoss(std::function<void()> onComplete) {
    const LevelData* row = game_.Progress().GetNowLevelData();
    if (!row) {
        engine::Log::Error("LevelConfig has no row for " + game_.Progress().GetChapterLevelStr());
        // The callback runs even without a row; CheckAfterRoundWin opens the store through it, and
        // the game would otherwise stop between rounds.
        if (onComplete) onComplete();
        return;
    }
    game_.onGenerateEnemy.Invoke(row->bossID);
    // Copied because the delayed function runs after this method has returned. For the same reason
    // it looks the system up again and does not capture this object.
    const int bossID = row->bossID;
    JobUtils::Delay(1.0f, [bossID, onComplete = std::move(onComplete)] {
        InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
        // The callback is handed on to the hook, so the store does not open at the moment the boss
        // is spawned.
        game.Hooks().ShowBossInfo(EnemyConfig::Instance().GetConfigByID(bossID), onComplete);
    });
}

float BattleRounds::GetEnemyHP(const ActorData& actorData) const {
    if (!game_.Progress().IsFinishAllLevel()) return actorData.HP;
    // Each level past the end adds a fifth of the table's health: the first replay gives 100 * 1.2
    // = 120, the third 100 * 1.6 = 160.
    return actorData.HP * (1.0f + 0.2f * static_cast<float>(game_.Progress().GetBeyondMaxLevelCount()));
}

void BattleRounds::HandleGenerateSolider(int id, engine::Vector3 pos) {
    // A spawn whose progress animation ends after the round is over does not count.
    if (game_.GameState != GameLevelState::Playing) return;
    game_.Hooks().PlaySound(BattleSound::SoldierBorn);
    game_.onGenerateSolider.Invoke(id, pos);
}

void BattleRounds::HandleGenerateGearWeapon(int id, engine::Vector3 pos, ActorBaseItem* enemyItem) {
    // As with soldiers, a weapon that arrives after the round has ended is dropped, and it does
    // not count towards the daily mission either.
    if (game_.GameState != GameLevelState::Playing) return;
    game_.onGenerateGearWeapon.Invoke(id, pos, enemyItem);
    const std::optional<MissionFinishType> goal = GetGearWeaponMissionType(id);
    if (goal) App::Instance().GetSystem<MissionSystem>().RecordDailyJob(*goal, 1, true);
}

std::optional<MissionFinishType> BattleRounds::GetGearWeaponMissionType(int id) {
    switch (id) {
        case static_cast<int>(GearWeaponType::Axe): return MissionFinishType::CallAxe;
        case static_cast<int>(GearWeaponType::Wheel): return MissionFinishType::CallStone;
        case static_cast<int>(GearWeaponType::LYBar): return MissionFinishType::CallMace;
        case static_cast<int>(GearWeaponType::Spear): return MissionFinishType::CallSpear;
        case static_cast<int>(GearWeaponType::Fish): return MissionFinishType::CallFish;
        default: return std::nullopt;  // the coin gear and unknown ids record nothing
    }
}

// Each call is worth one coin, paid at the gear's position and only while the round is being
// played.
void BattleRounds::HandleGenerateCoin(const engine::Transform* gearTransform) {
    if (game_.GameState != GameLevelState::Playing) return;
    game_.Money().HandleAddGameMoney(gearTransform, 1);
}

// A null pointer matches no entry, and a weapon that is not in the list is ignored, so a repeated
// call does no harm.
void BattleRounds::RemoveGearWeapon(const GearWeaponBaseItem* gearWeaponItem) {
    auto& list = game_.NowLevelModel().gearWeaponItems;
    const auto it = std::find_if(list.begin(), list.end(), [gearWeaponItem](const auto& h) {
        return gearWeaponItem && h.SameAs(gearWeaponItem);
    });
    if (it != list.end()) list.erase(it);
}

void BattleRounds::RemoveBossWheelWeapon(const BossWheelWeaponItem* wheelWeapon) {
    auto& list = game_.NowLevelModel().bossWheelWeaponItems;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [wheelWeapon](const auto& h) { return wheelWeapon && h.SameAs(wheelWeapon); });
    // Only the list entry goes; the wheel object itself is not destroyed here.
    if (it != list.end()) list.erase(it);
}
