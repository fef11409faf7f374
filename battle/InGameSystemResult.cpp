// InGameSystem: deaths, round and level wins with the progress advance, base hits,
// failure, the one revive per level and the ways back home.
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
// Settles deaths, base hits and the end of rounds, and moves the level state accordingly. A death
// can win the round through HandleDie and HandleRoundWin; CheckAfterRoundWin then opens the shop
// for the next round or closes the level as won. A base hit can lead to HandleGameFail, whose
// dialog answers with HandleRevive or HandleFailBackHome. All of them share nowLevelModel_, and
// the reports to tracking_ are made before the round or the stored progress moves on.
constexpr int kBossRoundBaseDamage = 11;
}  // namespace

// Enemy bases pay the boss reward too. A null enemyRow pays the ordinary kill reward, and a
// missing level row pays 0.
int InGameSystem::GetKillRewardValue(const ActorData* enemyRow) const {
    const LevelData* row = GetNowLevelData();
    if (!row) return 0;
    const bool boss =
        enemyRow && (enemyRow->soliderType == SoliderType::Base || enemyRow->soliderType == SoliderType::Boss);
    return boss ? row->killBossRewardData.value : row->killEnemyRewardData.value;
}

// Being in the list is what makes a death count: the unit is erased first, so a second call for
// the same enemy pays nothing and counts nothing, though onActorDie still fires.
void InGameSystem::HandleDie(ActorBaseItem* actorItem) {
    if (!actorItem) return;
    const ActorBaseModel* model = actorItem->Model();
    InGameNowLevelModel& m = nowLevelModel_;
    if (model && model->actorType == ActorType::Enemy) {
        auto& enemies = m.enemyItems;
        const auto it = std::find_if(enemies.begin(), enemies.end(),
                                     [actorItem](const auto& h) { return h.SameAs(actorItem); });
        if (it != enemies.end()) {
            enemies.erase(it);
            ++m.dieEnemyCount;
            // An enemy that reached the base is paid like a kill.
            HandleAddGameMoney(actorItem->transform(), GetKillRewardValue(model->Data));
            onEnemyDie.Invoke();
            App::Instance().GetSystem<MissionSystem>().RecordDailyJob(MissionFinishType::killEnemy, 1, true);
            const bool wasBase = model->Data && model->Data->soliderType == SoliderType::Base;
            // Handles left in the list by destroyed units don't hold the round open, but unborn
            // enemies do: no live enemy with one elite still to spawn isn't a win yet.
            const bool noneLeft = LiveUnits(enemies).empty() && m.normalEnemyRemainBornCount <= 0 &&
                                  m.eliteEnemyRemainBornCount <= 0;
            // Killing the enemy base wins even with other enemies alive. The state check keeps
            // later deaths from winning the same round again.
            if (GameState == GameLevelState::Playing && (wasBase || noneLeft)) HandleRoundWin();
        }
    } else if (model && model->actorType == ActorType::Solider) {
        auto& soldiers = m.soliderItems;
        const auto it = std::find_if(soldiers.begin(), soldiers.end(),
                                     [actorItem](const auto& h) { return h.SameAs(actorItem); });
        if (it != soldiers.end()) soldiers.erase(it);
    }
    onActorDie.Invoke(actorItem);
}

void InGameSystem::HandleRoundWin() {
    engine::Log::Warning(engine::StringFormat("游戏回合{0}胜利", nowLevelModel_.round));
    const LevelData* row = GetNowLevelData();
    // The income buff only tops up an existing reward: a reward of 20 with a buff of 5 pays 25,
    // while a reward of 0 pays nothing at all.
    if (row && row->roundWinReward.value > 0)
        HandleAddGameMoney(nullptr, row->roundWinReward.value +
                                        App::Instance().GetSystem<TalentSystem>().Model().IncomeBuff.Value());
    ChangeState(GameLevelState::RoundFinish);
    hooks_->PlaySound(BattleSound::RoundWin);
    onRoundWin.Invoke();
}

void InGameSystem::CheckAfterRoundWin() {
    // Only a won round moves on: a repeated call must not advance the stored progress twice.
    if (GameState != GameLevelState::RoundFinish) {
        engine::Log::Warning(std::string("CheckAfterRoundWin ignored in state ") + GameLevelStateName(GameState));
        return;
    }
    // Read before the round is incremented below, so it's about the round just won.
    const bool last = ReachLevelRoundMax();
    tracking_.AccumulateTimeSpent();
    const std::string levelId = GetChapterLevelStr();
    if (!last) {
        tracking_.ReportGameOver(1, 0, std::nullopt);
        ++nowLevelModel_.round;
        tracking_.IncrementAttempts(GetChapterLevelStr());
        tracking_.ResetAndStartTimeSpent();
        // The round has already moved on, so this asks about the coming round. For a boss round
        // the state stays RoundFinish until the boss generation calls back, and only then does the
        // shop open.
        if (IsBossRound()) {
            HandleGenerateBoss([] { App::Instance().GetSystem<InGameSystem>().ChangeState(GameLevelState::ShowStore); });
        } else {
            ChangeState(GameLevelState::ShowStore);
        }
        return;
    }
    tracking_.ReportGameOver(1, 0, std::nullopt);
    // The level's results (the win, its rewards, the progress and what the win sets)
    // land in the store together: a kill at any moment leaves all of them or none.
    Storage::Batch levelResults;
    // levelId was taken before the progress advances, so it names the level just won.
    LatestWinChapterLevel.SetValue(levelId);
    tracking_.UnsubscribeHub();
    ChangeState(GameLevelState::Win);
    engine::Log::Warning("游戏胜利");
    hooks_->PlaySound(BattleSound::GameWin);
    hooks_->ShowWinDialog(GetNowLevelData());
    // Advance the progress.
    progress_.AdvanceAfterLevelWin();
}

// A hit costs 1 point in ordinary rounds, so a base of 10 falls on the tenth. Hits lower the value
// and raise the event in every state, and it can drop below zero.
void InGameSystem::HandleAttackPlayerBase() {
    int damage = 1;
    // The cast drops the fraction, so a configured 2.9 costs 2 points.
    if (IsBossRound()) damage = static_cast<int>(ConstDataConfig::GetNumber(kBossRoundBaseDamage, 0.0f));
    nowLevelModel_.playerBaseHP -= static_cast<float>(damage);
    onPlayerBaseHPChange.Invoke();
    // Several enemies can leave the lane in one frame, and late hits arrive after a
    // round or the level ended: a failure opens only while the round is played.
    if (nowLevelModel_.playerBaseHP <= 0.0f && GameState == GameLevelState::Playing) HandleGameFail();
}

// The state is Fail before the event and the dialog, so further base hits can't open a second
// failure. The dialog's callbacks look the system up when they run and capture nothing.
void InGameSystem::HandleGameFail() {
    ChangeState(GameLevelState::Fail);
    onGameFail.Invoke();
    engine::Log::Warning("游戏失败");
    const LevelData* row = GetNowLevelData();
    hooks_->PlaySound(BattleSound::GameFail);
    hooks_->ShowFailDialog(
        row, [] { App::Instance().GetSystem<InGameSystem>().HandleRevive(); },
        [] { App::Instance().GetSystem<InGameSystem>().HandleFailBackHome(); });
}

// Unborn elites count at the ordinary kill reward: 3 normal and 2 elite enemies at 5 each give 25.
int InGameSystem::GetNotBornEnemyRewardCount() const {
    const InGameNowLevelModel& m = nowLevelModel_;
    const int unborn = m.normalEnemyRemainBornCount + m.eliteEnemyRemainBornCount;
    if (unborn <= 0) return 0;
    const LevelData* row = GetNowLevelData();
    return row ? unborn * row->killEnemyRewardData.value : 0;
}

// Adds what the living enemies would pay to the unborn ones' share, for example 10 and 25 for 35.
// The total is also stored in the model, and HandleRevive pays that stored value without computing
// it again, so this has to run before a revive.
int InGameSystem::GetRemainEnemyIngameMoneyCount() {
    int total = 0;
    for (ActorBaseItem* enemy : LiveUnits(nowLevelModel_.enemyItems))
        total += GetKillRewardValue(enemy->Model() ? enemy->Model()->Data : nullptr);
    total += GetNotBornEnemyRewardCount();
    nowLevelModel_.remainEnemyIngameMoneyCount = total;
    return total;
}

// The comparison is strict: a GetUnlockLevelMax of 5 offers no revive, 6 does.
bool InGameSystem::CanShowRevive() const { return !nowLevelModel_.hasRevive && GetUnlockLevelMax() > 5; }

void InGameSystem::HandleTrackGameOverWin() {
    if (IsBossRound()) return;
    tracking_.AccumulateTimeSpent();
    tracking_.ReportGameOver(1, 0, std::nullopt);
}

// The failed round is reported first, while round still points at it. The increment below can then
// change what IsBossRound and GetChapterLevelStr answer.
void InGameSystem::HandleRevive() {
    HandleTrackGameOverWin();
    const LevelData* row = GetNowLevelData();
    // A negative reward counts as 0, so it can't eat into the money for the remaining enemies.
    const int roundWin = row ? std::max(row->roundWinReward.value, 0) : 0;
    // A failed normal round without an enemy base counts as passed, except the last
    // round, which has no round after it and is played again.
    if (row && row->roundType == RoundType::Normal && row->enemyBaseID <= 0 && !ReachLevelRoundMax())
        ++nowLevelModel_.round;
    if (!IsBossRound()) {
        tracking_.IncrementAttempts(GetChapterLevelStr());
        tracking_.ResetAndStartTimeSpent();
    }
    HandleAddGameMoney(nullptr, nowLevelModel_.remainEnemyIngameMoneyCount + roundWin);
    ChangeState(GameLevelState::ShowStore);
    // Refilled after the state change, so onStateChange listeners still see the spent hit points;
    // onPlayerBaseHPChange then announces the full value.
    nowLevelModel_.playerBaseHP = GetBaseHP();
    onPlayerBaseHPChange.Invoke();
    onRevive.Invoke();
}

// The failure is reported here only while a revive is still on offer. The report goes out before
// the hub subscription ends, and going home comes last.
void InGameSystem::HandleFailBackHome() {
    if (CanShowRevive()) TrackGameOverFail();
    SetBannerPlacement("banner_all");
    tracking_.UnsubscribeHub();
    App::Instance().EnterHome();
}

void InGameSystem::TrackGameOverFail() {
    tracking_.AccumulateTimeSpent();
    tracking_.ReportGameOver(0, 0, std::string("NO HP"));
}

// The first report argument is 1 for a win and 0 for a failure; it stays empty here because the
// level is left without a result. This doesn't change the scene itself.
void InGameSystem::HandGameBackToHome() {
    tracking_.AccumulateTimeSpent();
    tracking_.ReportGameOver(std::nullopt, 1, std::nullopt);
    tracking_.UnsubscribeHub();
}

void InGameSystem::HandleExitGame() {
    hooks_->HideAllDialogs();
    App::Instance().EnterHome();
}

// Pays for the living and unborn enemies as if killed, then wins the round without removing them
// from the list.
void InGameSystem::TestPassRound() {
    HandleAddGameMoney(nullptr, GetRemainEnemyIngameMoneyCount());
    HandleRoundWin();
}

// Jumps to the last round, so CheckAfterRoundWin takes its level win branch. Only the round reward
// is paid, nothing for remaining enemies.
void InGameSystem::TestPassLevel() {
    nowLevelModel_.round = GetNowLevelRoundMax();
    HandleRoundWin();
}
