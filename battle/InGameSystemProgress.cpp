// Stored progress read back into the range the level table allows.
#include <algorithm>
#include <string>

#include "battle/InGameSystem.h"
#include "battle/LevelConfig.h"
#include "engine/log/Log.h"

void InGameSystem::ClampStoredProgress() {
    const LevelConfig& levels = LevelConfig::Instance();
    if (levels.All().empty()) return;  // nothing to measure against; the table's loader has said why
    int maxChapter = 0;
    for (const LevelData& row : levels.All()) maxChapter = std::max(maxChapter, row.chapter);
    if (maxChapter < 1) return;

    const int storedChapter = UnlockChapter.Value();
    const int storedLevel = UnlockLevel.Value();
    const int chapter = std::clamp(storedChapter, 1, maxChapter);
    const int chapterLevels = levels.GetMaxLevelInChapter(chapter);
    // On the last chapter the level may stand past its end: every level is won and the
    // last one is replayed, stronger each time.
    const int levelCap = chapterLevels < 1 ? 1 : chapter == maxChapter ? chapterLevels + kMaxReplaysPastTheLastLevel
                                                                       : chapterLevels;
    const int level = std::clamp(storedLevel, 1, levelCap);
    if (chapter == storedChapter && level == storedLevel) return;
    engine::Log::Error("InGameSystem: the stored progress, chapter " + std::to_string(storedChapter) + " level " +
                       std::to_string(storedLevel) + ", is outside the level table (chapters 1 to " +
                       std::to_string(maxChapter) + "); it is set to chapter " + std::to_string(chapter) + " level " +
                       std::to_string(level));
    UnlockChapter.SetValue(chapter);
    UnlockLevel.SetValue(level);
}
