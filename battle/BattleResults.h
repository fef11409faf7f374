#pragma once
// How a round and a level end: a unit's death and the round win it may cause, the
// step to the next round or the level win with the advance of the stored progress,
// the hits on the player's base and the failure they cause, the one revive per
// level and the ways back home, with the money the enemies were worth. Owned by
// InGameSystem, which offers every operation under the same name.
//
// It drives the level's state machine and fires the battle's events, so it works
// on the system itself: the state and its changes, the running level's model, the
// stored progress, the analytics bookkeeping, the money and the hooks stay there.
class ActorBaseItem;
class ActorData;
class InGameSystem;

class BattleResults {
public:
    explicit BattleResults(InGameSystem& game) : game_(game) {}

    // A unit died: an enemy in the list is paid and counted, and may win the round.
    void HandleDie(ActorBaseItem* actorItem);
    void HandleRoundWin();
    // After the scene's round-win sequence: the next round (its boss first) or the
    // level win; only in RoundFinish.
    void CheckAfterRoundWin();
    void HandleAttackPlayerBase();
    void HandleGameFail();
    // The money of the living and the unborn enemies, kept for the revive.
    int GetRemainEnemyIngameMoneyCount();
    int GetNotBornEnemyRewardCount() const;
    // The kill reward of a dead enemy's row: boss reward for bases and bosses.
    int GetKillRewardValue(const ActorData* enemyRow) const;

    // ---- the revive and the ways home ----
    bool CanShowRevive() const;
    void HandleRevive();
    void HandleFailBackHome();
    void TrackGameOverFail();
    void HandleTrackGameOverWin();
    void HandGameBackToHome();
    void HandleExitGame();

    // ---- the developer page's passes ----
    void TestPassRound();
    void TestPassLevel();

private:
    InGameSystem& game_;
};
