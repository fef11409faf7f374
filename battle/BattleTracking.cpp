// The battle's analytics bookkeeping: attempts, unique ids, time spent, the level's
// reports and the hub's pause listener.
#include "battle/BattleTracking.h"

#include "battle/BattleProgress.h"
#include "battle/InGameGuideSystem.h"
#include "battle/InGameHooks.h"
#include "core/App.h"
#include "core/LDebug.h"
#include "core/Storage.h"
#include "engine/clock/Clock.h"
#include "engine/formats/StringFormat.h"
#include "engine/prefs/Prefs.h"
#include "services/ADMudule.h"
#include "services/OrvaneApp.h"
#include "services/TrackingManager.h"

void BattleTracking::BeginLevel() {
    // A flag left from an earlier level would make the next resume skip its time reset.
    pauseSkippedForAd_ = false;
    const std::string levelId = progress_.GetChapterLevelStr();
    // Counted before the id and the attempts are read, so both include this attempt: a stored 2
    // becomes 3, and the id carries i3.
    IncrementAttempts(levelId);
    ResetAndStartTimeSpent();
    const std::string id = GetLevelUniqueId(levelId);
    GameMode = "Normal";
    const int attempts = GetAttempts(levelId);
    if (TrackingManager* tracking = TrackingManager::Instance())
        tracking->TrackGameStart(GameMode, id, levelId, attempts);
    // Dropping the old subscriptions first keeps one pair of listeners however many levels begin.
    UnsubscribeHub();
    SubscribeHub();
    if (progress_.UnlockChapter.Value() == 1 && progress_.UnlockLevel.Value() == 1 &&
        !App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish.Value())
        if (TrackingManager* tracking = TrackingManager::Instance()) tracking->TrackTutorial(0);
}

void BattleTracking::SubscribeHub() {
    OrvaneApp* hub = OrvaneApp::Instance();
    if (!hub) return;
    // Both callbacks capture this object, so the subscriptions must not outlive it.
    pauseSubscription_ = hub->SubscribeAppPause([this](bool paused) { HandleAppPause(paused); });
    quitSubscription_ = hub->SubscribeAppQuit([this] { HandleAppQuit(); });
}

void BattleTracking::UnsubscribeHub() {
    pauseSubscription_.Reset();
    quitSubscription_.Reset();
}

void BattleTracking::HandleAppPause(bool pausedStatus) {
    LDebug::Log(std::string("======== HandleAppPause") + (pausedStatus ? "True" : "False"));
    if (!pausedStatus) {
        // The pause that a rewarded ad caused was not reported: the round's count goes on.
        if (pauseSkippedForAd_) {
            pauseSkippedForAd_ = false;
            return;
        }
        // Counting restarts from zero on resume, so time already reported at the pause is not sent
        // again with a later report.
        ResetAndStartTimeSpent();
        return;
    }
    LDebug::Log(std::string("========= gamestate:") + GameLevelStateName(state_));
    // With the level failed and the hooks saying the game has ended, a pause sends no abandon
    // report. The hooks are read only in the Fail state and must be set by then.
    if (state_ == GameLevelState::Fail && hooks_->IsEndGame()) return;
    // A rewarded ad takes the app to the background; the player has not left the level.
    if (ADMudule::IsRewardAdShowing) {
        // The time counter is left running here, so the seconds spent in the ad stay in the
        // level's time.
        pauseSkippedForAd_ = true;
        return;
    }
    // Must come before the report, which sends _timeSpent as it stands and does not read the
    // clock.
    AccumulateTimeSpent();
    ReportGameOver(std::nullopt, 1, std::nullopt);
}

int BattleTracking::GetAttempts(const std::string& levelId) const {
    const int attempts = Storage::Instance().GetInt(levelId, 0);
    LDebug::Log(engine::StringFormat("======== Total attempts: {0}", attempts));
    return attempts;
}

void BattleTracking::IncrementAttempts(const std::string& levelId) {
    const int attempts = Storage::Instance().GetInt(levelId, 0) + 1;
    // The level id itself is the storage key, so no other value may be stored under the same
    // string.
    Storage::Instance().SetInt(levelId, attempts);
    engine::Prefs::Flush();
    LDebug::Log(engine::StringFormat("====== increase attempt - Level: {0} - Total attempts: {1}", levelId, attempts));
}

std::string BattleTracking::GetLevelUniqueId(const std::string& levelId) const {
    const engine::DateTime today = engine::Clock::UtcNow();
    // Month and day are padded to two digits, so month 3 and day 5 give 0305. The day is the UTC
    // one, and the same attempt gets a different id once that day changes.
    const std::string date = engine::StringFormat("{0}{1:00}{2:00}", today.year, today.month, today.day);
    const std::string id = engine::StringFormat("{0}i{1}a{2}d", levelId, GetAttempts(levelId), date);
    LDebug::Log("========= GetLevelUniqueId: " + id);
    return id;
}

void BattleTracking::StartCountingTimeSpent() {
    // A second start while counting keeps the first start time, so no elapsed time is lost.
    if (_isTimeSpentCounterValid) return;
    _lastTimeSpentCountStart = engine::Clock::UtcNowMs();
    _isTimeSpentCounterValid = true;
}

void BattleTracking::AccumulateTimeSpent() {
    if (!_isTimeSpentCounterValid) return;
    const int64_t elapsedMs = engine::Clock::UtcNowMs() - _lastTimeSpentCountStart;
    // Only whole seconds are added: 2900 ms counts as 2, and the remainder is dropped at each
    // call. A clock set back gives a negative span and adds nothing.
    if (elapsedMs > 0) _timeSpent += static_cast<int>(elapsedMs / 1000);
    // Counting stops here; until it is started again, further calls add nothing.
    _isTimeSpentCounterValid = false;
}

void BattleTracking::ResetAndStartTimeSpent() {
    _timeSpent = 0;
    // Without clearing the flag, StartCountingTimeSpent would return early and keep the old start
    // time.
    _isTimeSpentCounterValid = false;
    StartCountingTimeSpent();
}

// Reads the attempt count without raising it, so the id matches the one sent at the level's start
// as long as the UTC day is the same. Without a tracking manager nothing is sent.
void BattleTracking::ReportGameOver(std::optional<int> context, int levelAbandoned,
                                  std::optional<std::string> loseCause) {
    const std::string levelId = progress_.GetChapterLevelStr();
    const std::string id = GetLevelUniqueId(levelId);
    const int attempts = GetAttempts(levelId);
    if (TrackingManager* tracking = TrackingManager::Instance())
        tracking->TrackGameOver(GameMode, id, levelId, _timeSpent, context, levelAbandoned, attempts,
                                std::move(loseCause));
}
