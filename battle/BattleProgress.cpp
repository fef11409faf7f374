// The stored progress, read back into the range the level table allows and advanced
// by won levels, and the level table's answers for the level being played.
#include "battle/BattleProgress.h"

#include <algorithm>
#include <string>

#include "battle/InGameNowLevelModel.h"
#include "battle/InGameSystem.h"
#include "battle/LevelConfig.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"

// Keeps only a reference to the model, which must outlive this object. The round is read from it
// at each query, so a changed round shows at once.
BattleProgress::BattleProgress(const InGameNowLevelModel& model)
    : UnlockChapter(InGameSystem::MakeKey("UnlockChapter"), 1),
      UnlockLevel(InGameSystem::MakeKey("UnlockLevel"), 1),
      model_(model) {}

void BattleProgress::ClampStoredProgress() {
    const LevelConfig& levels = LevelConfig::Instance();
    if (levels.All().empty()) return;  // nothing to measure against; the table's loader has said why
    int maxChapter = 0;
    for (const LevelData& row : levels.All()) maxChapter = std::max(maxChapter, row.chapter);
    // Without a chapter of 1 or more, the clamp below would get an upper bound under its lower
    // one, which std::clamp does not allow.
    if (maxChapter < 1) return;

    const int storedChapter = UnlockChapter.Value();
    const int storedLevel = UnlockLevel.Value();
    // The chapter is settled first because the level's limit depends on it. With 4 chapters, a
    // stored chapter 9 becomes 4, and the level is then measured against chapter 4.
    const int chapter = std::clamp(storedChapter, 1, maxChapter);
    const int chapterLevels = levels.GetMaxLevelInChapter(chapter);
    // On the last chapter the level may stand past its end: every level is won and the
    // last one is replayed, stronger each time.
    const int levelCap = chapterLevels < 1 ? 1 : chapter == maxChapter ? chapterLevels + kMaxReplaysPastTheLastLevel
                                                                       : chapterLevels;
    // With 10 levels per chapter, a stored level 12 becomes 10 in an earlier chapter but stays 12
    // in the last one, where the cap is 10 + 1000 = 1010.
    const int level = std::clamp(storedLevel, 1, levelCap);
    if (chapter == storedChapter && level == storedLevel) return;
    engine::Log::Error("InGameSystem: the stored progress, chapter " + std::to_string(storedChapter) + " level " +
                       std::to_string(storedLevel) + ", is outside the level table (chapters 1 to " +
                       std::to_string(maxChapter) + "); it is set to chapter " + std::to_string(chapter) + " level " +
                       std::to_string(level));
    UnlockChapter.SetValue(chapter);
    UnlockLevel.SetValue(level);
}

void BattleProgress::AdvanceAfterLevelWin() {
    // Read before the chapter changes, so the comparison uses the chapter that was just played.
    const int chapterMaxLevel = GetNowChapterMaxLevel();
    UnlockLevel.SetValue(UnlockLevel.Value() + 1);
    // From level 5 of a 5-level chapter the level becomes 6, so the next chapter starts at level
    // 1. In the last chapter the chapter is put back and the level stays at 6, which is what
    // IsFinishAllLevel recognises.
    if (UnlockLevel.Value() > chapterMaxLevel) {
        UnlockChapter.SetValue(UnlockChapter.Value() + 1);
        const int maxChapter = GetMaxChapter();
        if (UnlockChapter.Value() <= maxChapter)
            UnlockLevel.SetValue(1);
        else
            UnlockChapter.SetValue(maxChapter);
    }
}

// ---- queries ----

int BattleProgress::GetNowUnlockLevelValue() const {
    // During replays the stored level has no rows of its own, so the table queries use the last
    // level's number instead.
    return IsFinishAllLevel() ? GetNowChapterMaxLevel() : UnlockLevel.Value();
}

const LevelData* BattleProgress::GetNowLevelData() const {
    // May be null when the table has no row for this round; callers check for that.
    return LevelConfig::Instance().GetData(UnlockChapter.Value(), GetNowUnlockLevelValue(), model_.round);
}

const LevelLayoutData* BattleProgress::GetNowLevelLayoutData() const {
    return LevelLayoutConfig::Instance().GetData(UnlockChapter.Value(), GetNowUnlockLevelValue());
}

int BattleProgress::GetNowLevelRoundMax() const {
    return LevelConfig::Instance().GetRoundMax(UnlockChapter.Value(), GetNowUnlockLevelValue());
}

bool BattleProgress::ReachLevelRoundMax() const { return model_.round >= GetNowLevelRoundMax(); }

int BattleProgress::GetNowChapterMaxLevel() const {
    return LevelConfig::Instance().GetChapterMaxLevel(UnlockChapter.Value());
}

int BattleProgress::GetMaxChapter() const { return LevelConfig::Instance().GetMaxChapter(); }

bool BattleProgress::IsFinishAllLevel() const {
    // Both parts are needed: a level past the end means "all won" only in the last chapter.
    return UnlockChapter.Value() == GetMaxChapter() && UnlockLevel.Value() > GetNowChapterMaxLevel();
}

// Above zero only during replays; at level 3 of 10 it is -7. Check IsFinishAllLevel before using
// it as a count.
int BattleProgress::GetBeyondMaxLevelCount() const { return UnlockLevel.Value() - GetNowChapterMaxLevel(); }

int BattleProgress::GetUnlockLevelMax() const {
    int total = UnlockLevel.Value();
    // Adds the lengths of the chapters already passed. Chapter 3 level 2, after chapters of 5 and
    // 10 levels, gives 2 + 5 + 10 = 17.
    for (int c = 1; c < UnlockChapter.Value(); ++c) total += LevelConfig::Instance().GetChapterMaxLevel(c);
    return total;
}

int BattleProgress::GetNowLevelRoundImportantNodeCount() const {
    int count = 0;
    // Counts rounds, not enemies: a boss round that also has an enemy base adds one.
    for (const LevelData* row : LevelConfig::Instance().GetDatas(UnlockChapter.Value(), GetNowUnlockLevelValue()))
        if (row->roundType == RoundType::Boss || row->enemyBaseID > 0) ++count;
    return count;
}

bool BattleProgress::IsBossRound() const {
    const LevelData* row = GetNowLevelData();
    return row && row->roundType == RoundType::Boss;
}

std::string BattleProgress::GetChapterLevelStr() const {
    if (IsFinishAllLevel()) return "Max";
    return engine::StringFormat("{0}_{1}_{2}", UnlockChapter.Value(), UnlockLevel.Value(), model_.round);
}
