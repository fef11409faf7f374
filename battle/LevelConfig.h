#pragma once
// The level tables: one level-table row per chapter, level and round; the gears a
// level starts with; the chapters' names and backgrounds.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/RewardData.h"
#include "core/IConfig.h"
#include "core/ScriptableConfigGroup.h"

enum class RoundType { Normal = 0, Boss = 1 };

class LevelData : public IConfig {
public:
    int id = 0;
    int chapter = 0;
    int level = 0;
    int round = 0;
    RoundType roundType = RoundType::Normal;
    std::vector<int> normalEnemyIDs;
    std::vector<int> eliteEnemyIDs;
    int normalEnemyCount = 0;
    int eliteEnemyCount = 0;
    float timeSum = 0.0f;
    int bossID = 0;
    int enemyBaseID = 0;  // 0 or less: no enemy base
    std::vector<RewardData> chestRewardDatas;
    RewardData killEnemyRewardData;
    RewardData killBossRewardData;
    RewardData roundWinReward;
    std::vector<RewardData> levelWinRewardDatas;
    std::string sceneBG;  // sprite name

    int ID() const override { return id; }

    // timeSum spread over the normal and elite enemies.
    float GetEnemyBornTimeOffset() const;
    // Normal plus elite enemies, plus one for a boss.
    int GetEnemyCountSum() const;
    std::vector<RewardData> GetLevelWinRewardDatas() const { return levelWinRewardDatas; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelData, id, chapter, level, round, roundType, normalEnemyIDs,
                                                eliteEnemyIDs, normalEnemyCount, eliteEnemyCount, timeSum, bossID,
                                                enemyBaseID, chestRewardDatas, killEnemyRewardData,
                                                killBossRewardData, roundWinReward, levelWinRewardDatas, sceneBG)
};

class LevelConfig final : public ScriptableConfigGroup<LevelData, LevelConfig> {
public:
    // The first row of that chapter, level and round; nullptr when there is none.
    const LevelData* GetData(int chapter, int level, int round) const;
    // Every row of the level, in table order.
    std::vector<const LevelData*> GetDatas(int chapter, int level) const;
    // The number of rows of the level.
    int GetRoundMax(int chapter, int level) const;
    // The highest level of the chapter; 0 with a logged error when it has no rows.
    int GetChapterMaxLevel(int chapter) const;
    // The same, 0 without a log for a chapter without rows.
    int GetMaxLevelInChapter(int chapter) const;
    // The highest chapter; 0 with a logged error for an empty table.
    int GetMaxChapter() const;
    // level plus the highest level of every chapter before `chapter`.
    int GetTotalPassedLevelCount(int chapter, int level) const;

protected:
    // Broken rows are reported with their row and mended: a negative enemy count
    // counts 0; a level whose rounds are not 1 to its row count plays its rows in
    // round order as rounds 1, 2, ...; a chapter without its chapter row is named.
    void OnRowsLoaded() override;
};

enum class LevelLayoutExcelType { Gear = 0 };

class LevelLayoutInfo {
public:
    int pos = 0;  // board slot, row x 6 + column
    int gearID = 0;
    int obstacleID = 0;

    LevelLayoutInfo() = default;
    LevelLayoutInfo(int pos_, int gearID_, int obstacleID_) : pos(pos_), gearID(gearID_), obstacleID(obstacleID_) {}

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelLayoutInfo, pos, gearID, obstacleID)
};

class LevelLayoutData : public IConfig {
public:
    int id = 0;
    int chapter = 0;
    int level = 0;
    std::vector<LevelLayoutInfo> layoutInfos;

    int ID() const override { return id; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelLayoutData, id, chapter, level, layoutInfos)
};

class LevelLayoutConfig final : public ScriptableConfigGroup<LevelLayoutData, LevelLayoutConfig> {
public:
    // The first row of that chapter and level; nullptr when there is none.
    const LevelLayoutData* GetData(int chapter, int level) const;
};

class ChapterData : public IConfig {
public:
    int id = 0;  // the chapter number
    std::string TagChapterName;
    std::string background;  // sprite name

    int ID() const override { return id; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ChapterData, id, TagChapterName, background)
};

class ChapterDataConfig final : public ScriptableConfigGroup<ChapterData, ChapterDataConfig> {
protected:
    // An asset without rows is reported: chapters are then shown by their number alone.
    void OnRowsLoaded() override;
};
