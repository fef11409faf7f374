/*
 * Resolves gear ids to config rows and derives unlock state, movability and base rate from them.
 * Construction and a successful merge both run LoadData, which keeps Data and numValue in step
 * with id. Soldier gears take their numbers from the troop's current level through GetSoliderData,
 * whereas weapon gears use exactly the row they name. A missing row ends in false, null or a rate
 * of 0.
 */
#include "battle/GearModel.h"

#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "home/SoliderLevelSystem.h"
#include "home/WeaponUnlockSystem.h"

bool GearData::IsSoliderUnlock() const {
    const SoliderData* row = SoliderConfig::Instance().GetConfigByID(IntValue());
    if (!row) return false;
    const SoliderLevelModel* model =
        App::Instance().GetSystem<SoliderLevelSystem>().GetSoliderLevelModel(row->soliderType);
    // Unlocked takes both a level model for the troop and a config row for the level that model
    // holds.
    return model && SoliderConfig::Instance().GetLevelData(row->soliderType, model->level.Value()) != nullptr;
}

bool GearData::IsWeaponUnlock() const {
    const WeaponData* row = WeaponConfig::Instance().GetConfigByID(IntValue());
    return row && row->IsUnlock();
}

const SoliderData* GearData::GetSoliderData() const {
    // The named row supplies just the troop type. Without one the type comes from integer
    // division, so an id value of 2003 gives type 2.
    const SoliderData* named = SoliderConfig::Instance().GetConfigByID(IntValue());
    // A soldier gear names a row of its troop; its type is also the id block's.
    const SoliderType type = named ? named->soliderType : static_cast<SoliderType>(IntValue() / 1000);
    const SoliderData* now = SoliderConfig::GetCurrentLevelData(type);
    if (!now) engine::Log::Error(engine::StringFormat("SoliderData  nowData is null,soliderType:{0}", SoliderTypeName(type)));
    return now;
}

GearModel::GearModel(int id_, Vector2Int rowCol_, GearPlaceDirType dirType, engine::Vector3 nowPos_,
                     GearState state_, bool bornFromLevel_)
    : id(id_), state(state_) {
    LoadData();
    rowCol = rowCol_;
    nowPos = nowPos_;
    gearPlaceDirType = dirType;
    bornFromLevel = bornFromLevel_;
}

void GearModel::LoadData() {
    Data = GearConfig::Instance().GetConfigByID(id);
    if (!Data) engine::Log::Error("GearConfig has no row " + std::to_string(id));
    // Resetting to 0 for other types keeps a merge from carrying over the number of the former
    // row.
    numValue = (Data && Data->type == GearType::Num) ? Data->IntValue() : 0;
}

// A gear without a row reports type Num, so it stays movable unless the level placed it.
bool GearModel::CanMove() const { return Type() != GearType::Power && !bornFromLevel; }

void GearModel::RefreshPos(Vector2Int rowCol_, GearPlaceDirType dirType, engine::Vector3 nowPos_) {
    rowCol = rowCol_;
    gearPlaceDirType = dirType;
    nowPos = nowPos_;
}

bool GearModel::HandleGearMerge(int newId) {
    // Tested before anything is assigned, so a refused merge leaves id, Data and numValue as they
    // were. An accepted one keeps rate, generateProgress and the board position.
    if (!GearConfig::Instance().HasConfigByID(newId)) {
        engine::Log::Error("Gear merge target " + std::to_string(newId) + " is not in GearConfig");
        return false;
    }
    id = newId;
    LoadData();
    return true;
}

float GearModel::GetBasicRate() const {
    if (!Data) return 0.0f;
    switch (Data->type) {
        case GearType::Num:
        case GearType::Rate: return Data->gearRate;
        case GearType::Solider: {
            const SoliderData* row = Data->GetSoliderData();
            return row ? row->gearRate : 0.0f;
        }
        case GearType::Weapon: {
            const WeaponData* row = WeaponConfig::Instance().GetConfigByID(Data->IntValue());
            return row ? row->GearRate : 0.0f;
        }
        case GearType::Power: return 0.0f;
    }
    return 0.0f;
}
