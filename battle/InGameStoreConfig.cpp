#include "battle/InGameStoreConfig.h"

#include "battle/GearConfig.h"
#include "battle/InGameGuideSystem.h"
#include "core/App.h"

bool InGameStoreInfo::IsUnlock() const {
    const GearData* row = GearConfig::Instance().GetConfigByID(gearID);
    if (!row) return false;
    switch (row->type) {
        case GearType::Solider: return row->IsSoliderUnlock();
        case GearType::Weapon: return row->IsWeaponUnlock();
        default: return true;
    }
}

const InGameStoreData* InGameStoreConfig::GetData(int round) const {
    const bool finished = App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish.Value();
    return GetData(round, finished ? InGameStoreType::Normal : InGameStoreType::Guide);
}

const InGameStoreData* InGameStoreConfig::GetData(int round, InGameStoreType type) const {
    for (const InGameStoreData& row : configs_)
        if (row.round == round && row.storeType == type) return &row;
    return nullptr;
}
