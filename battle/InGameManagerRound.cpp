// InGameManager: the round-win sequence, the end-of-level clearing and the delays.
#include "battle/InGameManager.h"
#include "battle/InGameSceneHooks.h"
#include "battle/InGameStoreStandIn.h"
#include "battle/InGameSystem.h"
#include "battle/LaneWeaponItems.h"
#include "battle/LevelConfig.h"
#include "core/App.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

using engine::GameObject;

void InGameManager::HandleStateChange(GameLevelState /*oldState*/, GameLevelState newState) {
    switch (newState) {
        case GameLevelState::ShowStore: ShowStore(); break;
        case GameLevelState::RoundFinish: RoundWinSequence(); break;
        case GameLevelState::Win: ClearLaneForEnd(); break;
        case GameLevelState::Fail:
            // Runs before ClearLaneForEnd, which empties the enemy list, so the list is still
            // untouched at this point.
            Game().GetRemainEnemyIngameMoneyCount();
            ClearLaneForEnd();
            break;
        default: break;
    }
    if (newState != GameLevelState::ShowStore)
        if (InGameStoreStandIn* standIn = storeStandIn_.get()) standIn->Close();
}

void InGameManager::ClearLaneForEnd() {
    ClearAllEnemys();
    ClearAllGearWeapons();
    ClearAllBossWheelWeapons();
    ClearAllSolidersWithEffect();
}

// The flag stays true until ContinueAfterChest hands back, across the chest flight, the dialog,
// the delay and the scroll. A level without rewards, or without a chest object, skips straight to
// ContinueAfterChest(false).
void InGameManager::RoundWinSequence() {
    roundWinRunning_ = true;
    ClearAllEnemys();
    ClearAllGearWeapons();
    ClearAllBossWheelWeapons();
    ChangeAllSolidersToWin();
    const LevelData* row = Game().GetNowLevelData();
    GameObject* chest = gameChestObj.get();
    if (!row || row->chestRewardDatas.empty() || !chest) {
        ContinueAfterChest(false);
        return;
    }
    const EnemyBaseItem* baseTemplate = enemyBaseItem.get();
    // The chest starts at the enemy base template's place, or at a fixed point if that is gone. It
    // starts at scale 0 so that it grows to full size during its one-second flight to the world
    // origin.
    chest->transform()->SetPosition(baseTemplate ? baseTemplate->transform()->position() : engine::Vector3{4.2f, -3, 0});
    chest->transform()->SetLocalScale({0, 0, 0});
    chest->SetActive(true);
    // The completion runs a second later, so it carries its own copy of the rewards and weak
    // handles, not pointers that may be dead by then.
    std::vector<RewardData> rewards = row->chestRewardDatas;
    engine::Handle<InGameManager> self(this);
    engine::Handle<GameObject> chestHandle(chest);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Move(chest->transform(), {0, 0, 0}, 1.0f))
        .Join(engine::Tweens::Scale(chest->transform(), 1.0f, 1.0f))
        .SetTarget(this)
        .OnComplete([self, chestHandle, rewards] {
            if (GameObject* c = chestHandle.get()) c->SetActive(false);
            auto onClosed = [self] {
                if (InGameManager* m = self.get()) m->ContinueAfterChest(true);
            };
            // A dialog that is hooked in has to call onClosed, or the round never continues.
            // Without a hook the sequence goes on at once.
            if (SceneHooks().showChestDialog)
                SceneHooks().showChestDialog(rewards, onClosed);
            else
                onClosed();
        });
}

void InGameManager::ContinueAfterChest(bool hadChest) {
    InGameSystem& game = Game();
    // After the last round there is no wait, scroll or soldier clearing here. The flag drops
    // before CheckAfterRoundWin, so whatever that call triggers already sees the sequence as over.
    if (game.ReachLevelRoundMax()) {
        roundWinRunning_ = false;
        game.CheckAfterRoundWin();
        onRoundWinSequenceDone.Invoke();
        return;
    }
    // The pause is 2 s when no chest was shown, and only 0.2 s after a chest, whose flight and
    // dialog already took time.
    Delay(hadChest ? 0.2f : 2.0f, [this] {
        ClearAllSolidersWithEffect();
        HandleBGAnim([this] {
            roundWinRunning_ = false;
            Game().CheckAfterRoundWin();
            // The enemy base is refreshed once the battle system has handled the win, and
            // listeners are told last.
            CheckAndRefreshEnemyBase();
            onRoundWinSequenceDone.Invoke();
        });
    });
}

// Without a background the callback runs immediately, so the round-win sequence cannot stall here.
void InGameManager::HandleBGAnim(std::function<void()> onCompleted) {
    if (InGameBGManager* bg = inGameBGManager.get())
        bg->HandleBGAnim(std::move(onCompleted));
    else if (onCompleted)
        onCompleted();
}

// On an inactive object the request is dropped and callBack never runs, so a sequence waiting on
// it stops there.
void InGameManager::Delay(float time, std::function<void()> callBack) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    StartRoutine(DelayRoutine(time, std::move(callBack)));
}

// The parameters are taken by value because the coroutine outlives the call to Delay; references
// would dangle after the wait.
engine::Routine InGameManager::DelayRoutine(float time, std::function<void()> callBack) {
    co_await engine::WaitForSeconds{time};
    if (callBack) callBack();
}

namespace {
template <class T>
void DestroyAll(std::vector<engine::Handle<T>>& list) {
    // The list is emptied before anything is destroyed, so code that runs during destruction and
    // edits the list cannot disturb this loop. Handles whose object is already gone are skipped.
    const auto items = std::move(list);
    list.clear();
    for (const auto& handle : items)
        if (T* item = handle.get()) engine::Object::Destroy(item->gameObject());
}
}  // namespace

void InGameManager::ClearAllEnemys() { DestroyAll(Game().NowLevelModel().enemyItems); }
void InGameManager::ClearAllGearWeapons() { DestroyAll(Game().NowLevelModel().gearWeaponItems); }
void InGameManager::ClearAllBossWheelWeapons() { DestroyAll(Game().NowLevelModel().bossWheelWeaponItems); }

// Empties the list first, as DestroyAll does, but each unit needs its die effect while it still
// exists, hence the separate loop.
void InGameManager::ClearAllSolidersWithEffect() {
    auto& list = Game().NowLevelModel().soliderItems;
    const auto items = std::move(list);
    list.clear();
    for (const auto& handle : items)
        if (ActorBaseItem* unit = handle.get()) {
            HandleActorDieEffect(unit);
            engine::Object::Destroy(unit->gameObject());
        }
}

// The soldiers stay in the list; ClearAllSolidersWithEffect removes them later.
void InGameManager::ChangeAllSolidersToWin() {
    for (const auto& handle : Game().NowLevelModel().soliderItems)
        if (ActorBaseItem* unit = handle.get()) unit->ChangeActionState(ActorActionStateType::Win);
}
