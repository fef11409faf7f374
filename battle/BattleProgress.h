#pragma once
// The player's lasting battle progress and what the level table says about it: the
// chapter and level being played (stored), the last won level, the queries on the
// level, layout and chapter tables for the level being played, its analytics level
// id, and the advance after a won level. Owned by InGameSystem, which offers every
// operation and stored value under the same name.
#include <string>

#include "core/PersistenceData.h"

class InGameNowLevelModel;
class LevelData;
class LevelLayoutData;

class BattleProgress {
public:
    // Reads the running round from model.
    explicit BattleProgress(const InGameNowLevelModel& model);

    // The chapter being played and the level being played within it.
    PersistenceData<int> UnlockChapter;
    PersistenceData<int> UnlockLevel;
    // Level id of the last won level.
    PersistenceData<std::string> LatestWinChapterLevel{"LatestWinChapterLevel", ""};
    // How far past the last level's number the stored level may stand (replays).
    static constexpr int kMaxReplaysPastTheLastLevel = 1000;
    // Brings a stored chapter and level that the level table cannot play (0, negative,
    // beyond the table) into its range, with a logged error.
    void ClampStoredProgress();
    // After a won level: the next level, the next chapter's first level after a
    // chapter's last, or past the last level of the last chapter (replays).
    void AdvanceAfterLevelWin();

    // ---- queries ----
    int GetNowUnlockLevelValue() const;
    const LevelData* GetNowLevelData() const;
    const LevelLayoutData* GetNowLevelLayoutData() const;
    int GetNowLevelRoundMax() const;
    bool ReachLevelRoundMax() const;
    int GetNowChapterMaxLevel() const;
    int GetMaxChapter() const;
    bool IsFinishAllLevel() const;
    int GetBeyondMaxLevelCount() const;
    int GetUnlockLevelMax() const;
    int GetNowLevelRoundImportantNodeCount() const;
    bool IsBossRound() const;
    // "{chapter}_{level}_{round}", or "Max" once every level is won.
    std::string GetChapterLevelStr() const;

private:
    const InGameNowLevelModel& model_;
};
