#include "battle/LevelConfig.h"

#include <algorithm>

#include "engine/log/Log.h"

float LevelData::GetEnemyBornTimeOffset() const {
    return timeSum / static_cast<float>(normalEnemyCount + eliteEnemyCount);
}

int LevelData::GetEnemyCountSum() const { return normalEnemyCount + eliteEnemyCount + (bossID > 0 ? 1 : 0); }

const LevelData* LevelConfig::GetData(int chapter, int level, int round) const {
    for (const LevelData& row : configs_)
        if (row.chapter == chapter && row.level == level && row.round == round) return &row;
    return nullptr;
}

std::vector<const LevelData*> LevelConfig::GetDatas(int chapter, int level) const {
    std::vector<const LevelData*> rows;
    for (const LevelData& row : configs_)
        if (row.chapter == chapter && row.level == level) rows.push_back(&row);
    return rows;
}

int LevelConfig::GetRoundMax(int chapter, int level) const {
    return static_cast<int>(std::count_if(configs_.begin(), configs_.end(), [&](const LevelData& row) {
        return row.chapter == chapter && row.level == level;
    }));
}

int LevelConfig::GetChapterMaxLevel(int chapter) const {
    const int best = GetMaxLevelInChapter(chapter);
    if (best == 0) engine::Log::Error("LevelConfig has no level of chapter " + std::to_string(chapter));
    return best;
}

int LevelConfig::GetMaxLevelInChapter(int chapter) const {
    int best = 0;
    for (const LevelData& row : configs_)
        if (row.chapter == chapter) best = std::max(best, row.level);
    return best;
}

int LevelConfig::GetMaxChapter() const {
    int best = 0;
    for (const LevelData& row : configs_) best = std::max(best, row.chapter);
    if (best == 0) engine::Log::Error("LevelConfig has no rows");
    return best;
}

int LevelConfig::GetTotalPassedLevelCount(int chapter, int level) const {
    int total = level;
    for (int c = 1; c < chapter; ++c) total += GetChapterMaxLevel(c);
    return total;
}

const LevelLayoutData* LevelLayoutConfig::GetData(int chapter, int level) const {
    for (const LevelLayoutData& row : configs_)
        if (row.chapter == chapter && row.level == level) return &row;
    return nullptr;
}
