/*
 * Empties the caches of ten content tables in one call; a new cached table needs its own line
 * here, or it would keep serving old rows after the resources are swapped.
 */
#include "battle/ContentTables.h"

#include "battle/EnemyConfig.h"
#include "battle/GearConfig.h"
#include "battle/InGameStoreConfig.h"
#include "battle/LevelConfig.h"
#include "battle/SoliderConfig.h"
#include "home/ConstDataConfig.h"
#include "home/GoodsConfig.h"
#include "home/WeaponUnlockSystem.h"

void ClearAllTableCaches() {
    LevelConfig::ClearCache();
    LevelLayoutConfig::ClearCache();
    ChapterDataConfig::ClearCache();
    GearConfig::ClearCache();
    SoliderConfig::ClearCache();
    EnemyConfig::ClearCache();
    InGameStoreConfig::ClearCache();
    ConstDataConfig::ClearCache();
    GoodsConfig::ClearCache();
    WeaponConfig::ClearCache();
}
