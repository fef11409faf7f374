/*
 * Builds the storage keys that tie each mission slot to its persisted fields, and resolves a
 * slot's row and description text from the mission config.
 */
#include "home/MissionModel.h"

#include "ui/LocalizationManager.h"

namespace {
std::string SlotKey(const char* field, int slot) {
    return std::string("MissionModel_DailyJobModel_") + field + "_" + std::to_string(slot);
}
}  // namespace

// The stored key is spelled RandonId, unlike the member; changing it would leave saved variants
// unread and fall back to 0.
DailyJobModel::DailyJobModel(int slot)
    : id(slot),
      dataId(SlotKey("dataId", slot), 0),
      RandomId(SlotKey("RandonId", slot), 0),
      count(SlotKey("count", slot), 0),
      claimed(SlotKey("claimed", slot), false) {}

const MissionData* DailyJobModel::GetData() const { return MissionConfig::Instance().GetConfigByID(dataId.Value()); }

MissionModel::MissionModel() : weeklyLoginDatesStr("MissionModel_WeeklyLoginDatesStr", "") {}

std::string MissionData::GetDes(int variant) const {
    const bool known = variant >= 0 && variant < static_cast<int>(finishDatas.size());
    const int target = known ? finishDatas[static_cast<size_t>(variant)].value : 0;
    return LocalizationManager::Instance().GetTextByTag(desTag, target);
}
