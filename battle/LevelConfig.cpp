/*
 * Answers questions about the level table by scanning its rows, and repairs the table once its
 * rows are loaded. The lookups lean on that repair: because each level's rounds are renumbered to
 * run from 1 without gaps, a plain row count is also the last round. Returned row pointers point
 * into the table itself, so they hold only as long as its rows stay in place.
 */
#include "battle/LevelConfig.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/log/Log.h"

// The boss is not part of the divisor, unlike in GetEnemyCountSum: a timeSum of 30 with 8 normal
// and 2 elite enemies gives 3 per enemy, boss or not.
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

// Counts rows instead of looking for the highest round; both agree after OnRowsLoaded.
int LevelConfig::GetRoundMax(int chapter, int level) const {
    return static_cast<int>(std::count_if(configs_.begin(), configs_.end(), [&](const LevelData& row) {
        return row.chapter == chapter && row.level == level;
    }));
}

int LevelConfig::GetChapterMaxLevel(int chapter) const {
    const int best = GetMaxLevelInChapter(chapter);
    // The search starts at 0, so 0 stands for a chapter without rows. Callers that may ask for
    // such a chapter use GetMaxLevelInChapter, which does not log.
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
    // With 10 levels in chapter 1 and 12 in chapter 2, level 2 of chapter 3 gives 2 + 10 + 12 =
    // 24. A missing chapter in between adds 0 and logs an error.
    int total = level;
    for (int c = 1; c < chapter; ++c) total += GetChapterMaxLevel(c);
    return total;
}

const LevelLayoutData* LevelLayoutConfig::GetData(int chapter, int level) const {
    for (const LevelLayoutData& row : configs_)
        if (row.chapter == chapter && row.level == level) return &row;
    return nullptr;
}

namespace {
std::string Where(const LevelData& r) {
    return "LevelConfig row " + std::to_string(r.id) + " (level " + std::to_string(r.chapter) + "-" +
           std::to_string(r.level) + " round " + std::to_string(r.round) + ")";
}
}  // namespace

void LevelConfig::OnRowsLoaded() {
    if (configs_.empty()) {
        engine::Log::Error("LevelConfig has no rows; no level can be played");
        return;
    }
    // The loop goes through pointers to the two counts, so the 0 is written into the row itself
    // and later sums see it.
    for (LevelData& r : configs_)
        for (auto [count, field] : {std::pair{&r.normalEnemyCount, "normalEnemyCount"}, {&r.eliteEnemyCount, "eliteEnemyCount"}})
            if (*count < 0) {
                engine::Log::Error(Where(r) + ": " + field + " " + std::to_string(*count) + " is negative; 0 is used");
                *count = 0;
            }
    // Each level's rounds are 1 to its row count; else its rows, in round order, become them.
    std::map<std::pair<int, int>, std::vector<LevelData*>> levels;
    // The groups hold pointers into configs_, so rows are renumbered in place and the table keeps
    // its order; configs_ must not grow or shrink while they are in use.
    for (LevelData& r : configs_) levels[{r.chapter, r.level}].push_back(&r);
    for (auto& [key, rows] : levels) {
        // Stable, so rows that share a round number keep their table order.
        std::stable_sort(rows.begin(), rows.end(), [](const LevelData* a, const LevelData* b) { return a->round < b->round; });
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rounds 1, 3, 4 fail at i = 1, where 2 is expected, and become 1, 2, 3. A duplicate
            // such as 1, 1, 2 fails at the same place.
            if (rows[i]->round == static_cast<int>(i) + 1) continue;
            std::string authored;
            // The authored numbers are gathered for the log before the loop below overwrites them.
            for (const LevelData* r : rows) authored += (authored.empty() ? "" : ", ") + std::to_string(r->round);
            engine::Log::Error("LevelConfig row " + std::to_string(rows[i]->id) + ": level " + std::to_string(key.first) + "-" +
                               std::to_string(key.second) + " has rounds other than 1 to " + std::to_string(rows.size()) +
                               " (" + authored + "); its rows are played in round order as rounds 1 to " +
                               std::to_string(rows.size()));
            for (std::size_t k = 0; k < rows.size(); ++k) rows[k]->round = static_cast<int>(k) + 1;
            // The whole level is renumbered by now, so one report per level is enough.
            break;
        }
    }
    // Every chapter played has its chapter row (name and picture).
    int lastChapter = 0;
    for (const LevelData& r : configs_) lastChapter = std::max(lastChapter, r.chapter);
    const ChapterDataConfig& chapters = ChapterDataConfig::Instance();
    // An empty chapter table is passed over here, since ChapterDataConfig reports that itself and
    // each chapter would only repeat it.
    for (int c = 1; c <= lastChapter; ++c)
        if (!chapters.All().empty() && !chapters.GetConfigByID(c))
            engine::Log::Error("ChapterDataConfig has no row for chapter " + std::to_string(c) +
                               "; the chapter is shown by its number alone");
}

void ChapterDataConfig::OnRowsLoaded() {
    if (configs_.empty()) engine::Log::Error("ChapterDataConfig has no rows; chapters are shown by their number alone");
}
