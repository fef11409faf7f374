#pragma once
// The controller of the battle scene "Game": at scene start it lays out the board
// and the level's preset gears; afterwards it turns the battle system's events
// into scene objects cloned from the scene's inactive templates (soldiers,
// enemies, the enemy base, gear weapons, boss wheels, unit projectiles), shows
// hit and attack effects, opens the round shop and runs the round-win sequence
// (clearing, cheering soldiers, the chest flight, the background scroll) before
// handing back to the battle system. Each frame while Playing it advances the
// round clock and the spawn rules.
//
// Others plug in through InGameSceneHooks (the shop, dialogs, tutorial, weapons,
// sounds). InGameManager.cpp: set-up and events; InGameManagerRound.cpp: the
// round-win sequence and clearing; InGameScene.cpp: the scene and its templates.
#include <functional>
#include <string>

#include "battle/ActorBaseItem.h"
#include "battle/BattleTypes.h"
#include "battle/GearItem.h"
#include "battle/GearPlaceItem.h"
#include "battle/InGameBGManager.h"
#include "core/MonoSingleton.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

class InGameSystem;
class InGameStoreStandIn;

class InGameManager final : public MonoSingleton<InGameManager> {
    GF_COMPONENT(InGameManager, "InGameManager")

public:
    // ---- scene references (set by the scene builder) ----
    engine::Handle<InGameBGManager> inGameBGManager;
    engine::Handle<EnemyBaseItem> enemyBaseItem;
    engine::Handle<GearPlaceItem> placeItem;
    engine::Handle<engine::Transform> placeItemRoot;
    engine::Handle<GearItem> gearItem;
    engine::Handle<engine::Transform> gearItemRoot;
    engine::Handle<SoliderItem> soliderItem;
    engine::Handle<engine::Transform> soliderItemRoot;
    engine::Handle<EnemyItem> enemyItem;
    engine::Handle<engine::Transform> enemyItemRoot;
    engine::Handle<engine::Transform> enemyBornPoint;
    engine::Handle<engine::Transform> enemyBornInBasePoint;
    engine::Handle<engine::GameObject> bossWheelWeaponItem;
    engine::Handle<engine::Transform> actorWeaponRoot;
    engine::Handle<engine::GameObject> actorWeaponItem;
    engine::Handle<engine::Transform> gearWeaponRoot;
    engine::Handle<engine::GameObject> gearWeaponItem;
    engine::Handle<engine::GameObject> gearWeaponWithRigidbodyItem;
    engine::Handle<engine::GameObject> gameChestObj;
    engine::Handle<engine::GameObject> axeAttackEffectObj;
    engine::Handle<engine::GameObject> wheelAttackEffectObj;
    engine::Handle<engine::GameObject> lyBarAttackEffectObj;
    engine::Handle<engine::GameObject> spearAttackEffectObj;

    // A lost level settled without revive (set by the fail dialog); cleared when
    // the shop opens.
    bool IsEndGame = false;

    // ---- operations ----
    void ShowStore();
    bool OwnEnemyBase() const;
    void RefreshBG();
    void CheckAndRefreshEnemyBase();
    void HideAllEffect();
    void RefreshActorWeapon(bool show);
    // Waits `time` scaled seconds, then calls callBack.
    void Delay(float time, std::function<void()> callBack);
    void ClearAllEnemys();
    void ClearAllGearWeapons();
    void ClearAllBossWheelWeapons();
    void ClearAllSolidersWithEffect();
    void ChangeAllSolidersToWin();
    void HandleBGAnim(std::function<void()> onCompleted);

    // Objects made from the templates (also what the handlers use).
    GearPlaceItem* CreatePlaceItem(int row, int col);
    GearItem* CreateGearInLevel(GearPlaceItem& slot, int gearId);
    SoliderItem* CreateSolider(int id, engine::Vector3 pos);
    EnemyItem* CreateEnemy(int id);
    EnemyBaseItem* HandleGenerateEnemyBase(int id);
    void HandleActorDieEffect(ActorBaseItem* actor);
    // Whether the round-win sequence is between its steps (tests).
    bool IsRoundWinRunning() const { return roundWinRunning_; }
    // Raised when the round-win sequence hands back to the battle system.
    engine::Event<> onRoundWinSequenceDone;

    // World position of a board slot.
    static engine::Vector3 SlotPosition(int row, int col);

protected:
    void HandleAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateAllPlaceItems();
    void LoadLayout();
    void HandleStateChange(GameLevelState oldState, GameLevelState newState);
    void HandleCreateGearFromStore(const GearData& data, engine::Vector3 position);
    void HandleGenerateSolider(int id, engine::Vector3 pos);
    void HandleGenerateEnemy(int id);
    void HandleActorWeaponAttack(const ActorBaseModel& attacker, engine::Vector3 beginPos, ActorBaseItem* target);
    void HandleGenerateGearWeapon(int id, engine::Vector3 pos, ActorBaseItem* enemy);
    void HandleGenerateBossWheelWeapon(float atkPower);
    void ShowGearWeaponAttackEffect(GearWeaponType type, engine::Vector3 pos);
    void RoundWinSequence();
    void ContinueAfterChest(bool hadChest);
    void ClearLaneForEnd();
    engine::Routine DelayRoutine(float time, std::function<void()> callBack);
    static InGameSystem& Game();

    std::vector<engine::Subscription> subs_;
    engine::Handle<InGameStoreStandIn> storeStandIn_;
    bool roundWinRunning_ = false;
};

// Registers the scene "Game" and the battle's pooled templates; call before the
// placeholder scenes are registered.
void RegisterInGameScene();
// Builds the scene "Game" (the scene builder).
void BuildInGameScene();
