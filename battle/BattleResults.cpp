// The results: deaths, round and level wins with the progress advance, base hits,
// failure, the one revive per level and the ways back home.
#include "battle/BattleResults.h"

#include <algorithm>

#include "battle/ActorBaseItem.h"
#include "battle/InGameSystem.h"
#include "battle/LevelConfig.h"
#include "core/App.h"
#include "core/Storage.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "home/ConstDataConfig.h"
#include "home/MissionSystem.h"
#include "home/TalentSystem.h"

namespace {
// The key of a row in the constants table, not the damage itself.
constexpr int kBossRoundBaseDamage = 11;
}  // namespace

int BattleResults::GetKillRewardValue(const ActorData* enemyRow) const {
    // Uses the current round's row, so the same enemy can be worth different amounts in different
    // rounds. A null enemy row is paid as an ordinary enemy.
    const LevelData* row = game_.Progress().GetNowLevelData();
    if (!row) return 0;
    const bool boss =
        enemyRow && (enemyRow->soliderType == SoliderType::Base || enemyRow->soliderType == SoliderType::Boss);
    return boss ? row->killBossRewardData.value : row->killEnemyRewardData.value;
}

// Payment, counting and the win check depend on finding the enemy in the live list, so a second
// call for the same enemy pays nothing. onActorDie fires for any non-null actor, found or not.
void BattleResults::HandleDie(ActorBaseItem* actorItem) {
    if (!actorItem) return;
    const ActorBaseModel* model = actorItem->Model();
    InGameNowLevelModel& m = game_.NowLevelModel();
    if (model && model->actorType == ActorType::Enemy) {
        auto& enemies = m.enemyItems;
        const auto it = std::find_if(enemies.begin(), enemies.end(),
                                     [actorItem](const auto& h) { return h.SameAs(actorItem); });
        if (it != enemies.end()) {
            // Removed before the check for remaining enemies below, so the dead unit is not
            // counted among the living.
            enemies.erase(it);
            ++m.dieEnemyCount;
            // An enemy that reached the base is paid like a kill.
            game_.Money().HandleAddGameMoney(actorItem->transform(), GetKillRewardValue(model->Data));
            game_.onEnemyDie.Invoke();
            App::Instance().GetSystem<MissionSystem>().RecordDailyJob(MissionFinishType::killEnemy, 1, true);
            const bool wasBase = model->Data && model->Data->soliderType == SoliderType::Base;
            // An empty lane is not enough: with 8 of 10 enemies spawned and killed, two are still
            // to come and the round goes on.
            const bool noneLeft = InGameSystem::LiveUnits(enemies).empty() && m.normalEnemyRemainBornCount <= 0 &&
                                  m.eliteEnemyRemainBornCount <= 0;
            // Destroying an enemy base wins at once, even with other enemies alive. Those may
            // still die and be paid afterwards, but the state is no longer Playing, so they cannot
            // win the round again.
            if (game_.GameState == GameLevelState::Playing && (wasBase || noneLeft)) HandleRoundWin();
        }
    } else if (model && model->actorType == ActorType::Solider) {
        auto& soldiers = m.soliderItems;
        const auto it = std::find_if(soldiers.begin(), soldiers.end(),
                                     [actorItem](const auto& h) { return h.SameAs(actorItem); });
        if (it != soldiers.end()) soldiers.erase(it);
    }
    game_.onActorDie.Invoke(actorItem);
}

void BattleResults::HandleRoundWin() {
    engine::Log::Warning(engine::StringFormat("游戏回合{0}胜利", game_.NowLevelModel().round));
    const LevelData* row = game_.Progress().GetNowLevelData();
    // The talent bonus comes on top of a round reward and is not paid alone: a reward of 20 with a
    // bonus of 5 pays 25, a reward of 0 pays nothing.
    if (row && row->roundWinReward.value > 0)
        game_.Money().HandleAddGameMoney(
            nullptr, row->roundWinReward.value + App::Instance().GetSystem<TalentSystem>().Model().IncomeBuff.Value());
    // Set before the event, so a listener that goes on to CheckAfterRoundWin finds the state it
    // requires.
    game_.ChangeState(GameLevelState::RoundFinish);
    game_.Hooks().PlaySound(BattleSound::RoundWin);
    game_.onRoundWin.Invoke();
}

void BattleResults::CheckAfterRoundWin() {
    // Only a won round moves on: a repeated call must not advance the stored progress twice.
    if (game_.GameState != GameLevelState::RoundFinish) {
        engine::Log::Warning(std::string("CheckAfterRoundWin ignored in state ") +
                             GameLevelStateName(game_.GameState));
        return;
    }
    BattleProgress& progress = game_.Progress();
    BattleTracking& tracking = game_.Tracking();
    const bool last = progress.ReachLevelRoundMax();
    tracking.AccumulateTimeSpent();
    // Taken while round and level are still those just won; it becomes the last won level's id
    // below.
    const std::string levelId = progress.GetChapterLevelStr();
    if (!last) {
        // Reported before the round number goes up, so the result belongs to the round that was
        // won.
        tracking.ReportGameOver(1, 0, std::nullopt);
        ++game_.NowLevelModel().round;
        tracking.IncrementAttempts(progress.GetChapterLevelStr());
        tracking.ResetAndStartTimeSpent();
        // Asks about the new round, since the number has already been raised. A boss is shown
        // first, and the store opens through the callback handed on with it.
        if (progress.IsBossRound()) {
            game_.Rounds().HandleGenerateBoss(
                [] { App::Instance().GetSystem<InGameSystem>().ChangeState(GameLevelState::ShowStore); });
        } else {
            game_.ChangeState(GameLevelState::ShowStore);
        }
        return;
    }
    tracking.ReportGameOver(1, 0, std::nullopt);
    // The level's results (the win, its rewards, the progress and what the win sets)
    // land in the store together: a kill at any moment leaves all of them or none.
    Storage::Batch levelResults;
    game_.LatestWinChapterLevel.SetValue(levelId);
    tracking.UnsubscribeHub();
    game_.ChangeState(GameLevelState::Win);
    engine::Log::Warning("游戏胜利");
    game_.Hooks().PlaySound(BattleSound::GameWin);
    // Needs the row of the level just won, so it has to run before the progress advances;
    // afterwards the same query would describe the next level.
    game_.Hooks().ShowWinDialog(progress.GetNowLevelData());
    // Advance the progress.
    progress.AdvanceAfterLevelWin();
}

void BattleResults::HandleAttackPlayerBase() {
    InGameNowLevelModel& m = game_.NowLevelModel();
    int damage = 1;
    if (game_.Progress().IsBossRound())
        damage = static_cast<int>(ConstDataConfig::GetNumber(kBossRoundBaseDamage, 0.0f));
    // Can go below zero when a boss round's hit exceeds what is left: 1 - 3 = -2. The failure
    // check therefore tests for zero or less.
    m.playerBaseHP -= static_cast<float>(damage);
    game_.onPlayerBaseHPChange.Invoke();
    // Several enemies can leave the lane in one frame, and late hits arrive after a
    // round or the level ended: a failure opens only while the round is played.
    if (m.playerBaseHP <= 0.0f && game_.GameState == GameLevelState::Playing) HandleGameFail();
}

void BattleResults::HandleGameFail() {
    // Leaving Playing first keeps further hits in the same frame from opening a second failure.
    game_.ChangeState(GameLevelState::Fail);
    game_.onGameFail.Invoke();
    engine::Log::Warning("游戏失败");
    const LevelData* row = game_.Progress().GetNowLevelData();
    game_.Hooks().PlaySound(BattleSound::GameFail);
    // The callbacks look the system up when the player chooses, so they hold no reference to this
    // object while the dialog is open.
    game_.Hooks().ShowFailDialog(
        row, [] { App::Instance().GetSystem<InGameSystem>().HandleRevive(); },
        [] { App::Instance().GetSystem<InGameSystem>().HandleFailBackHome(); });
}

int BattleResults::GetNotBornEnemyRewardCount() const {
    const InGameNowLevelModel& m = game_.NowLevelModel();
    const int unborn = m.normalEnemyRemainBornCount + m.eliteEnemyRemainBornCount;
    if (unborn <= 0) return 0;
    const LevelData* row = game_.Progress().GetNowLevelData();
    // Elites still to come are valued like normal enemies: 3 normal and 2 elite at 10 each give
    // 50.
    return row ? unborn * row->killEnemyRewardData.value : 0;
}

// Also stores the sum in the model, where HandleRevive reads it. It has to be called before the
// revive for the money to reflect the enemies that were left.
int BattleResults::GetRemainEnemyIngameMoneyCount() {
    InGameNowLevelModel& m = game_.NowLevelModel();
    int total = 0;
    for (ActorBaseItem* enemy : InGameSystem::LiveUnits(m.enemyItems))
        total += GetKillRewardValue(enemy->Model() ? enemy->Model()->Data : nullptr);
    total += GetNotBornEnemyRewardCount();
    m.remainEnemyIngameMoneyCount = total;
    return total;
}

bool BattleResults::CanShowRevive() const {
    // The level number counts across chapters. If chapter 1 has 5 levels, the first level that
    // offers a revive is chapter 2 level 1, which is 5 + 1 = 6.
    return !game_.NowLevelModel().hasRevive && game_.Progress().GetUnlockLevelMax() > 5;
}

void BattleResults::HandleTrackGameOverWin() {
    // A boss round reports nothing here, because a revive plays the same boss round again.
    if (game_.Progress().IsBossRound()) return;
    game_.Tracking().AccumulateTimeSpent();
    game_.Tracking().ReportGameOver(1, 0, std::nullopt);
}

void BattleResults::HandleRevive() {
    // Must come before the round number can change, so that the report names the round that
    // failed.
    HandleTrackGameOverWin();
    const BattleProgress& progress = game_.Progress();
    InGameNowLevelModel& m = game_.NowLevelModel();
    // Also read before the round moves on: the reward and the conditions below belong to the
    // failed round. Failing round 3 of 5 continues at round 4, while failing round 5 repeats it.
    const LevelData* row = progress.GetNowLevelData();
    const int roundWin = row ? std::max(row->roundWinReward.value, 0) : 0;
    // A failed normal round without an enemy base counts as passed, except the last
    // round, which has no round after it and is played again.
    if (row && row->roundType == RoundType::Normal && row->enemyBaseID <= 0 && !progress.ReachLevelRoundMax())
        ++m.round;
    if (!progress.IsBossRound()) {
        game_.Tracking().IncrementAttempts(progress.GetChapterLevelStr());
        game_.Tracking().ResetAndStartTimeSpent();
    }
    // Pays what the remaining enemies were worth plus the round reward, such as 50 + 20 = 70, so
    // the player reaches the store as if the round had been won. The talent bonus is not added.
    game_.Money().HandleAddGameMoney(nullptr, m.remainEnemyIngameMoneyCount + roundWin);
    game_.ChangeState(GameLevelState::ShowStore);
    // Health is restored before the event, so listeners read the full value.
    m.playerBaseHP = game_.GetBaseHP();
    game_.onPlayerBaseHPChange.Invoke();
    game_.onRevive.Invoke();
}

void BattleResults::HandleFailBackHome() {
    if (CanShowRevive()) TrackGameOverFail();
    InGameSystem::SetBannerPlacement("banner_all");
    game_.Tracking().UnsubscribeHub();
    App::Instance().EnterHome();
}

void BattleResults::TrackGameOverFail() {
    game_.Tracking().AccumulateTimeSpent();
    game_.Tracking().ReportGameOver(0, 0, std::string("NO HP"));
}

void BattleResults::HandGameBackToHome() {
    game_.Tracking().AccumulateTimeSpent();
    // Neither a win nor a loss: the result is left empty, and the second argument is 1 where the
    // other reports pass 0. Going home or restarting is left to the caller.
    game_.Tracking().ReportGameOver(std::nullopt, 1, std::nullopt);
    game_.Tracking().UnsubscribeHub();
}

void BattleResults::HandleExitGame() {
    game_.Hooks().HideAllDialogs();
    App::Instance().EnterHome();
}

void BattleResults::TestPassRound() {
    // Pays for the living and unborn enemies as if each had been killed, then wins the round.
    game_.Money().HandleAddGameMoney(nullptr, GetRemainEnemyIngameMoneyCount());
    HandleRoundWin();
}

void BattleResults::TestPassLevel() {
    // With the round at its maximum, CheckAfterRoundWin takes the level win branch, and the round
    // reward paid is the last round's.
    game_.NowLevelModel().round = game_.Progress().GetNowLevelRoundMax();
    HandleRoundWin();
}
