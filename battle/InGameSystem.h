#pragma once
// The application-lifetime battle system: the player's progress, the running level
// (InGameNowLevelModel), the level state machine, the battle's events and every
// battle rule. The battle scene calls into it and turns its events into objects.
//
// The rules live in one class per concern, each owned here and reached through
// this façade under the names the battle's callers use:
//   stored progress and level queries    BattleProgress     (BattleProgress.cpp)
//   analytics bookkeeping, pause report  BattleTracking     (BattleTracking.cpp)
//   board network and production rates   BattleBoard        (BattleBoard.cpp)
//   battle money and the board economy   BattleMoney        (BattleMoney.cpp)
//   rounds and spawning                  BattleRounds       (BattleRounds.cpp)
//   round and level results              BattleResults      (BattleResults.cpp)
//   lane targeting                       BattleTargeting    (BattleTargeting.cpp)
// The frame itself is InGameSystem.cpp: the level state and its changes, the
// selected gear and the drag lock, the rewards carried home, the hooks, the level
// begin and the base's hit points, which every concern reads. The events are
// InGameEvents. The rounds and the results drive the state machine and work on
// this system itself.

// Items passed in and returned as raw pointers are valid for the call only; the
// model's lists hold weak handles.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/BattleBoard.h"
#include "battle/BattleMoney.h"
#include "battle/BattleProgress.h"
#include "battle/BattleResults.h"
#include "battle/BattleRounds.h"
#include "battle/BattleTargeting.h"
#include "battle/BattleTracking.h"
#include "battle/BattleTypes.h"
#include "battle/GearConfig.h"
#include "battle/InGameEvents.h"
#include "battle/InGameHooks.h"
#include "battle/InGameNowLevelModel.h"
#include "battle/RewardData.h"
#include "core/PelSystem.h"
#include "core/PersistenceData.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "home/MissionConfig.h"

class ActorBaseItem;
class ActorBaseModel;
class ActorData;
class BossWheelWeaponItem;
class GearItem;
class GearPlaceItem;
class GearWeaponBaseItem;
class InGameStoreData;
class InGameStoreInfo;
class LevelData;
class LevelLayoutData;

class InGameSystem final : public PelSystem, public InGameEvents {
public:
    InGameSystem();
    ~InGameSystem() override;

    static std::string MakeKey(const std::string& key) { return "InGameSystem_" + key; }

    // ---- stored progress (BattleProgress) ----
    PersistenceData<int>& UnlockChapter;
    PersistenceData<int>& UnlockLevel;
    PersistenceData<std::string>& LatestWinChapterLevel;
    static constexpr int kMaxReplaysPastTheLastLevel = BattleProgress::kMaxReplaysPastTheLastLevel;
    // Run at Init.
    void ClampStoredProgress() { progress_.ClampStoredProgress(); }

    GameLevelState GameState = GameLevelState::Null;
    // Pointer id of the touch that drags a gear, -1 when none.
    int gearDragEventPointerId = -1;
    // Rewards granted by the last result dialog, kept for the home screen.
    std::vector<RewardData> BackHomeReleaseRewards;
    std::string& GameMode;

    // The events (onStateChange, onGearRateChange, ...) are the fields of InGameEvents.

    // ---- frame and state ----
    void Init() override;
    void Destroy() override {}

    InGameNowLevelModel& NowLevelModel() { return nowLevelModel_; }
    const InGameNowLevelModel& NowLevelModel() const { return nowLevelModel_; }

    // The rule classes, one per concern; every operation is also offered here under
    // its own name.
    BattleProgress& Progress() { return progress_; }
    const BattleProgress& Progress() const { return progress_; }
    BattleTracking& Tracking() { return tracking_; }
    const BattleTracking& Tracking() const { return tracking_; }
    BattleBoard& Board() { return board_; }
    const BattleBoard& Board() const { return board_; }
    BattleMoney& Money() { return money_; }
    const BattleMoney& Money() const { return money_; }
    BattleTargeting& Targeting() { return targeting_; }
    const BattleTargeting& Targeting() const { return targeting_; }
    BattleRounds& Rounds() { return rounds_; }
    const BattleRounds& Rounds() const { return rounds_; }
    BattleResults& Results() { return results_; }
    const BattleResults& Results() const { return results_; }

    // What the scene and its dialogs offer the rules; nullptr puts back the default.
    void SetHooks(std::unique_ptr<InGameHooks> hooks);
    InGameHooks& Hooks() const { return *hooks_; }

    // Assign first, then onStateChange(old, new), also when they are equal.
    void ChangeState(GameLevelState state);
    bool IsGameOver() const { return GameState == GameLevelState::Win || GameState == GameLevelState::Fail; }
    void ChangeSelectedGear(GearItem* selectedGear);
    // Frees the one-finger drag lock when it is held by this pointer (a drag handler
    // that is disabled mid-drag calls it).
    void ReleaseGearDrag(int pointerId);

    // Once per level, when the battle scene starts, before the board is built.
    void HandleLevelBegin();
    void HandleAppPause(bool pausedStatus) { tracking_.HandleAppPause(pausedStatus); }
    void HandleAppQuit() { tracking_.HandleAppQuit(); }

    // ---- progress queries (BattleProgress) ----
    int GetNowUnlockLevelValue() const { return progress_.GetNowUnlockLevelValue(); }
    const LevelData* GetNowLevelData() const { return progress_.GetNowLevelData(); }
    const LevelLayoutData* GetNowLevelLayoutData() const { return progress_.GetNowLevelLayoutData(); }
    int GetNowLevelRoundMax() const { return progress_.GetNowLevelRoundMax(); }
    bool ReachLevelRoundMax() const { return progress_.ReachLevelRoundMax(); }
    int GetNowChapterMaxLevel() const { return progress_.GetNowChapterMaxLevel(); }
    int GetMaxChapter() const { return progress_.GetMaxChapter(); }
    bool IsFinishAllLevel() const { return progress_.IsFinishAllLevel(); }
    int GetBeyondMaxLevelCount() const { return progress_.GetBeyondMaxLevelCount(); }
    int GetUnlockLevelMax() const { return progress_.GetUnlockLevelMax(); }
    int GetNowLevelRoundImportantNodeCount() const { return progress_.GetNowLevelRoundImportantNodeCount(); }
    bool IsBossRound() const { return progress_.IsBossRound(); }
    std::string GetChapterLevelStr() const { return progress_.GetChapterLevelStr(); }

    // ---- analytics bookkeeping and the base ----
    int GetAttempts(const std::string& levelId) const { return tracking_.GetAttempts(levelId); }
    // 10 plus the talent health buff.
    float GetBaseHP() const;

    // ---- board network and production rates (BattleBoard) ----
    GearItem* FindGearItem(Vector2Int rowCol) const { return board_.FindGearItem(rowCol); }
    GearPlaceItem* FindPlaceItem(Vector2Int rowCol) const { return board_.FindPlaceItem(rowCol); }
    GearPlaceItem* FindPlaceItemByIndex(int pos) const { return board_.FindPlaceItemByIndex(pos); }
    bool FindNearestPlaceItem(engine::Vector3 pos, GearPlaceItem*& placeItem) const {
        return board_.FindNearestPlaceItem(pos, placeItem);
    }
    std::vector<GearItem*> FindAllPassiveGearItems() const { return board_.FindAllPassiveGearItems(); }
    std::vector<GearItem*> FindAllPowerGearItems() const { return board_.FindAllPowerGearItems(); }
    std::vector<GearItem*> GetAttackerGearList() const { return board_.GetAttackerGearList(); }
    int GetAllSoliderGearCount() const { return board_.GetAllSoliderGearCount(); }
    int GetAllWeaponGearCount() const { return board_.GetAllWeaponGearCount(); }
    int GetSoliderGearCountByID(int id) const { return board_.GetSoliderGearCountByID(id); }
    int GetWeaponGearCountByID(int id) const { return board_.GetWeaponGearCountByID(id); }
    std::vector<GearItem*> GetNeighborGears(const GearItem* targetGear) const {
        return board_.GetNeighborGears(targetGear);
    }
    std::vector<GearItem*> GetDirectNeighborPowerGears(const GearItem* gearItem) const {
        return board_.GetDirectNeighborPowerGears(gearItem);
    }
    std::vector<std::vector<GearItem*>> FindConnectedGears(const std::vector<GearItem*>& allGears,
                                                           const GearItem* beginItem,
                                                           std::vector<GearItem*>& allGearItems) const {
        return board_.FindConnectedGears(allGears, beginItem, allGearItems);
    }
    int GetConnectPowerGearCount(const GearItem* gearItem) const { return board_.GetConnectPowerGearCount(gearItem); }
    int GetConnectPowerGearCountCached(const GearItem* gearItem) {
        return board_.GetConnectPowerGearCountCached(gearItem);
    }
    void InvalidateConnectionCache() { board_.InvalidateConnectionCache(); }
    bool IsTargetGearConnectPowerGear(const GearItem* targetGear) const {
        return board_.IsTargetGearConnectPowerGear(targetGear);
    }
    bool IsConnectedToWeaponOrSoliderThroughNetwork(const GearItem* gearItem) const {
        return board_.IsConnectedToWeaponOrSoliderThroughNetwork(gearItem);
    }
    bool OwnValidAttackerGear() const { return board_.OwnValidAttackerGear(); }
    float CalculateMaxPowerGearEfficiencyReduction(const std::vector<GearItem*>& gearNetwork) const {
        return board_.CalculateMaxPowerGearEfficiencyReduction(gearNetwork);
    }
    void RefreshConnectPowerGearInfo() { board_.RefreshConnectPowerGearInfo(); }
    void HandleGearMove(GearItem* gearItem) { board_.HandleGearMove(gearItem); }
    void HandleGearMerge(GearItem* targetGear) { board_.HandleGearMerge(targetGear); }

    // ---- battle money and board economy (BattleMoney) ----
    void ChangeInGameMoney(int value) { money_.ChangeInGameMoney(value); }
    void HandleAddGameMoney(const engine::Transform* beginPoint, int value) {
        money_.HandleAddGameMoney(beginPoint, value);
    }
    void ShowAddGameMoneyAnim(const engine::Transform* beginPoint, int value, std::function<void()> callBack) {
        money_.ShowAddGameMoneyAnim(beginPoint, value, std::move(callBack));
    }
    bool CanRecycleGear(const GearItem* gearItem) const { return money_.CanRecycleGear(gearItem); }
    void RefreshRecycle(RecycleType recycleType, const GearItem* gearItem) {
        money_.RefreshRecycle(recycleType, gearItem);
    }
    void HandleRecycleGear(GearItem* gearItem) { money_.HandleRecycleGear(gearItem); }
    void RemoveGear(GearItem* gearItem) { money_.RemoveGear(gearItem); }
    const InGameStoreData* GetInGameStoreData() const { return money_.GetInGameStoreData(); }
    std::vector<int> GetStoreGearIDList() const { return money_.GetStoreGearIDList(); }
    int GetStoreGearID(const std::vector<InGameStoreInfo>& storeInfos,
                       const std::unordered_map<int, int>* selectedGearCount,
                       const std::unordered_map<GearType, int>* selectedTypeCount) const {
        return money_.GetStoreGearID(storeInfos, selectedGearCount, selectedTypeCount);
    }
    bool CanSellGear(int gearID) const { return money_.CanSellGear(gearID); }
    static constexpr int StoreFillerGearID = BattleMoney::StoreFillerGearID;

    // ---- rounds and spawning (BattleRounds) ----
    void HandleLevelRoundBegin() { rounds_.HandleLevelRoundBegin(); }
    // The scene's per-frame call while Playing: the round clock grows by deltaTime,
    // then the spawn rules run. Nothing in other states.
    void HandleFrame(float deltaTime) { rounds_.HandleFrame(deltaTime); }
    void HandleEnemyLogic() { rounds_.HandleEnemyLogic(); }
    void HandleGenerateBoss(std::function<void()> onComplete) { rounds_.HandleGenerateBoss(std::move(onComplete)); }
    float GetEnemyHP(const ActorData& actorData) const { return rounds_.GetEnemyHP(actorData); }
    // Gear spawns; ignored outside Playing.
    void HandleGenerateSolider(int id, engine::Vector3 pos) { rounds_.HandleGenerateSolider(id, pos); }
    void HandleGenerateGearWeapon(int id, engine::Vector3 pos, ActorBaseItem* enemyItem) {
        rounds_.HandleGenerateGearWeapon(id, pos, enemyItem);
    }
    // A coin gear's spawn: one battle money by flight from the gear; ignored outside Playing.
    void HandleGenerateCoin(const engine::Transform* gearTransform) { rounds_.HandleGenerateCoin(gearTransform); }
    // The daily-mission goal a gear weapon's spawn records: its own kind; none for coins.
    static std::optional<MissionFinishType> GetGearWeaponMissionType(int id) {
        return BattleRounds::GetGearWeaponMissionType(id);
    }
    void GenerateNormalEnemy() { rounds_.GenerateNormalEnemy(); }
    void GenerateEliteEnemy() { rounds_.GenerateEliteEnemy(); }
    void GenerateBossWheelWeapon() { rounds_.GenerateBossWheelWeapon(); }
    void HandleGenerateEnemy(int id) { rounds_.HandleGenerateEnemy(id); }
    void RemoveGearWeapon(const GearWeaponBaseItem* gearWeaponItem) { rounds_.RemoveGearWeapon(gearWeaponItem); }
    void RemoveBossWheelWeapon(const BossWheelWeaponItem* wheelWeapon) { rounds_.RemoveBossWheelWeapon(wheelWeapon); }

    // ---- round win, level win, failure and revive (BattleResults) ----
    void HandleDie(ActorBaseItem* actorItem) { results_.HandleDie(actorItem); }
    void HandleRoundWin() { results_.HandleRoundWin(); }
    void CheckAfterRoundWin() { results_.CheckAfterRoundWin(); }
    void HandleAttackPlayerBase() { results_.HandleAttackPlayerBase(); }
    void HandleGameFail() { results_.HandleGameFail(); }
    int GetRemainEnemyIngameMoneyCount() { return results_.GetRemainEnemyIngameMoneyCount(); }
    int GetNotBornEnemyRewardCount() const { return results_.GetNotBornEnemyRewardCount(); }
    bool CanShowRevive() const { return results_.CanShowRevive(); }
    void HandleRevive() { results_.HandleRevive(); }
    void HandleFailBackHome() { results_.HandleFailBackHome(); }
    void TrackGameOverFail() { results_.TrackGameOverFail(); }
    void HandleTrackGameOverWin() { results_.HandleTrackGameOverWin(); }
    void HandGameBackToHome() { results_.HandGameBackToHome(); }
    void HandleExitGame() { results_.HandleExitGame(); }
    void HandleGameRestart() { HandGameBackToHome(); }
    void TestPassRound() { results_.TestPassRound(); }
    void TestPassLevel() { results_.TestPassLevel(); }
    // The kill reward of a dead enemy's row: boss reward for bases and bosses.
    int GetKillRewardValue(const ActorData* enemyRow) const { return results_.GetKillRewardValue(enemyRow); }

    // ---- lane targeting (BattleTargeting) ----
    bool FindCanAttackTarget(const ActorBaseItem* attackActor, std::vector<ActorBaseItem*>& beAttackedActors) const {
        return targeting_.FindCanAttackTarget(attackActor, beAttackedActors);
    }
    bool FindCanGroupAttackTargets(ActorType actorType, engine::Vector3 beginPos, float dis,
                                   std::vector<ActorBaseItem*>& beAttackedActors) const {
        return targeting_.FindCanGroupAttackTargets(actorType, beginPos, dis, beAttackedActors);
    }
    std::vector<ActorBaseItem*> FindActorInWheelAttackRange(bool targetIsEnemy, engine::Vector3 wheelPos,
                                                            float wheelDis) const {
        return targeting_.FindActorInWheelAttackRange(targetIsEnemy, wheelPos, wheelDis);
    }
    ActorBaseItem* FindNearestEnemyToPlayerBase() const { return targeting_.FindNearestEnemyToPlayerBase(); }
    ActorBaseItem* FindNearestSoliderCanEatFish(engine::Vector3 fishPos, float fishDis) const {
        return targeting_.FindNearestSoliderCanEatFish(fishPos, fishDis);
    }

    // Helpers of the round flow and the results alike: the hub's banner placement
    // (the round begin and the way home after a failure set it) and the units of a
    // list that still exist, in list order.
    static void SetBannerPlacement(const std::string& placement);
    static std::vector<ActorBaseItem*> LiveUnits(const std::vector<engine::Handle<ActorBaseItem>>& list);

private:
    // The model first: the rule classes hold it.
    InGameNowLevelModel nowLevelModel_;
    std::unique_ptr<InGameHooks> hooks_;
    BattleProgress progress_;
    BattleTracking tracking_;
    BattleBoard board_;
    BattleMoney money_;
    BattleTargeting targeting_;
    BattleRounds rounds_;
    BattleResults results_;
};
