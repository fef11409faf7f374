#pragma once
// The round flow: the round begin, the round clock's spawn rules (normal and elite
// enemies spread over the round's time, the boss wheels of a boss round), the boss
// of a boss round with its notice, the enemies' hit points once every level is won,
// and the spawns of the player's gears (soldiers, gear weapons, coins). Owned by
// InGameSystem, which offers every operation under the same name.
//
// It drives the level's state machine and fires the battle's events, so it works
// on the system itself: the state and its changes, the running level's model, the
// stored progress, the money and the hooks stay there.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "home/MissionConfig.h"

namespace engine {
class Transform;
}
class ActorBaseItem;
class ActorData;
class BossWheelWeaponItem;
class GearWeaponBaseItem;
class InGameSystem;

class BattleRounds {
public:
    explicit BattleRounds(InGameSystem& game) : game_(game) {}

    // Starts the round: banner, round fields, the row's spawn counts and spacing,
    // Playing, the boss set moving (generated first when a revive left none).
    void HandleLevelRoundBegin();
    // The round clock grows by deltaTime, then the spawn rules run; only while Playing.
    void HandleFrame(float deltaTime);
    // The spawn rules of one frame; a normal round with nothing left to come or to
    // fight is won.
    void HandleEnemyLogic();
    // The next round's boss on the lane at once, its notice one second later.
    void HandleGenerateBoss(std::function<void()> onComplete);
    float GetEnemyHP(const ActorData& actorData) const;

    // ---- the player's gears' spawns; ignored outside Playing ----
    void HandleGenerateSolider(int id, engine::Vector3 pos);
    void HandleGenerateGearWeapon(int id, engine::Vector3 pos, ActorBaseItem* enemyItem);
    void HandleGenerateCoin(const engine::Transform* gearTransform);
    static std::optional<MissionFinishType> GetGearWeaponMissionType(int id);

    // ---- generators ----
    void GenerateNormalEnemy();
    void GenerateEliteEnemy();
    void GenerateBossWheelWeapon();
    void HandleGenerateEnemy(int id);
    void RemoveGearWeapon(const GearWeaponBaseItem* gearWeaponItem);
    void RemoveBossWheelWeapon(const BossWheelWeaponItem* wheelWeapon);

private:
    // One enemy of row rowId's list while its remaining count is above 0; an empty
    // list is a content error and spends the count.
    void GenerateEnemyFrom(int rowId, const std::vector<int>& ids, int& remainBornCount, const char* kind);

    InGameSystem& game_;
};
