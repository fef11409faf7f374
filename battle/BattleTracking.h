#pragma once
// The battle's analytics bookkeeping: one attempts counter per analytics level id,
// the level's unique id, the time spent on the current level id, the "game_start"
// and "game_over" reports, and the hub's pause and quit listeners, which count a
// pause as an abandon of the round. Owned by InGameSystem, which offers the names
// its callers use.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleTypes.h"
#include "engine/scene/Event.h"

class BattleProgress;
class InGameHooks;

class BattleTracking {
public:
    // Takes the level id from progress; reads the system's state and hooks (the scene
    // may replace them) when the app pauses.
    BattleTracking(const BattleProgress& progress, const GameLevelState& state,
                   const std::unique_ptr<InGameHooks>& hooks)
        : progress_(progress), state_(state), hooks_(hooks) {}

    // Analytics game mode; "Normal" from every level begin.
    std::string GameMode;

    // The level begin's share: the attempt counted, the time spent started, the
    // "game_start" report, the listeners subscribed, and the first tutorial step on
    // a first level whose tutorial is not finished.
    void BeginLevel();
    void HandleAppPause(bool pausedStatus);
    void HandleAppQuit() {}
    void SubscribeHub();
    void UnsubscribeHub();

    int GetAttempts(const std::string& levelId) const;
    void IncrementAttempts(const std::string& levelId);
    std::string GetLevelUniqueId(const std::string& levelId) const;
    void StartCountingTimeSpent();
    void AccumulateTimeSpent();
    void ResetAndStartTimeSpent();
    // "game_over" for the current level id with the time spent so far.
    void ReportGameOver(std::optional<int> context, int levelAbandoned, std::optional<std::string> loseCause);

private:
    const BattleProgress& progress_;
    const GameLevelState& state_;
    const std::unique_ptr<InGameHooks>& hooks_;
    int64_t _lastTimeSpentCountStart = 0;  // UTC milliseconds
    bool _isTimeSpentCounterValid = false;
    int _timeSpent = 0;
    bool pauseSkippedForAd_ = false;
    engine::Subscription pauseSubscription_;
    engine::Subscription quitSubscription_;
};
