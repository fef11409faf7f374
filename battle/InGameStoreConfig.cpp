/*
 * Answers which gears a round's shop may offer and cleans the offer table once its rows are in.
 * Lookups scan the rows in order, picking the tutorial or the normal variant, while the load step
 * rewrites the slot lists in place, so later readers get only gears that GearConfig knows, with
 * weights of 0 or more.
 */
#include "battle/InGameStoreConfig.h"

#include "battle/GearConfig.h"
#include "battle/InGameGuideSystem.h"
#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/log/Log.h"

#include <string>
#include <vector>

bool InGameStoreInfo::IsUnlock() const {
    const GearData* row = GearConfig::Instance().GetConfigByID(gearID);
    // An offer whose gear has no row counts as locked, so callers need no check of their own.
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
    // When two rows share a round and type, the earlier one wins.
    for (const InGameStoreData& row : configs_)
        if (row.round == round && row.storeType == type) return &row;
    return nullptr;
}

void InGameStoreConfig::OnRowsLoaded() {
    // GearConfig has to hold its rows by now; against an empty table every offer would be dropped.
    const GearConfig& gears = GearConfig::Instance();
    for (InGameStoreData& row : configs_) {
        const std::string where = "InGameStoreConfig row " + std::to_string(row.id);
        int slot = 1;
        for (std::vector<InGameStoreInfo>* list : {&row.store1Infos, &row.store2Infos, &row.store3Infos}) {
            const std::string slotName = "slot " + std::to_string(slot++);
            std::vector<InGameStoreInfo> kept;
            int weights = 0;
            // Taken by value, so a mended weight lands in the kept copy: weights -3 and 5 become 0
            // and 5, sum 5.
            for (InGameStoreInfo info : *list) {
                if (!gears.HasConfigByID(info.gearID)) {
                    engine::Log::Error(where + ": " + slotName + " offers gear " + std::to_string(info.gearID) +
                                       ", not in GearConfig; it is left out");
                    continue;
                }
                if (info.weight < 0) {
                    engine::Log::Error(where + ": " + slotName + " gives gear " + std::to_string(info.gearID) +
                                       " the negative weight " + std::to_string(info.weight) + "; 0 is used");
                    info.weight = 0;
                }
                weights += info.weight;
                kept.push_back(info);
            }
            *list = std::move(kept);
            // A slot whose gears all weigh 0 is reported too, though its list is not empty.
            if (weights <= 0)
                engine::Log::Error(where + ": " + slotName + " can offer nothing (no gear with a weight above 0); the shop fills up with gear " +
                                   std::to_string(InGameSystem::StoreFillerGearID));
        }
    }
}
