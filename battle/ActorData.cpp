/*
 * Fills soldier and enemy rows from JSON tables and answers questions about them: display name,
 * skills and soldier levels. Both from_json overloads run ReadFields for the shared fields, then
 * add their own; nlohmann::json finds them by argument type. A missing key gives the default
 * written here, but a present key of the wrong type, such as text for a number, throws. The level
 * look-ups rely on soldier ids grouped in blocks of a thousand per type.
 */
#include "battle/ActorData.h"

#include <algorithm>

#include "battle/EnemyConfig.h"
#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "ui/LocalizationManager.h"

const char* ActorTypeName(ActorType type) {
    switch (type) {
        case ActorType::Solider: return "Solider";
        case ActorType::Enemy: return "Enemy";
    }
    return "Unknown";
}

std::string ActorData::GetName() const { return LocalizationManager::Instance().GetTextByTag(nameTag); }

bool ActorData::HasSkill(ActorSkillType skill) const {
    return std::find(skillTypes.begin(), skillTypes.end(), skill) != skillTypes.end();
}

// Enum fields are plain casts from the table's integers, so a number without an enumerator is kept
// as it is.
void ActorData::ReadFields(const nlohmann::json& j, ActorData& row) {
    row.id = j.value("id", 0);
    row.soliderType = static_cast<SoliderType>(j.value("soliderType", 1));
    row.remoteWeaponType = static_cast<ActorRemoteWeaponType>(j.value("remoteWeaponType", 0));
    row.nameTag = j.value("nameTag", std::string());
    row.HP = j.value("HP", 0.0f);
    row.moveSpeed = j.value("moveSpeed", 0.0f);
    row.ATKSpeed = j.value("ATKSpeed", 0.0f);
    row.ATKPower = j.value("ATKPower", 0.0f);
    row.ATKDis = j.value("ATKDis", 0.0f);
    row.ATKAnimTime = j.value("ATKAnimTime", 0.0f);
    // The list is appended to below, so a row that is read twice would otherwise hold its skills
    // twice.
    row.skillTypes.clear();
    if (auto it = j.find("skillTypes"); it != j.end() && it->is_array())
        for (const auto& s : *it) row.skillTypes.push_back(static_cast<ActorSkillType>(s.get<int>()));
    row.icon = j.value("icon", std::string());
    row.template_ = j.value("template", std::string());
}

void from_json(const nlohmann::json& j, SoliderData& row) {
    ActorData::ReadFields(j, row);
    row.grade = j.value("grade", 0);
    row.level = j.value("level", 0);
    row.cost = j.value("cost", 0);
    row.gearRate = j.value("gearRate", 0.0f);
    row.icon2 = j.value("icon2", std::string());
    row.iconOnGear = j.value("iconOnGear", std::string());
    if (auto it = j.find("progressData"); it != j.end() && it->is_object()) row.progressData = it->get<ProgressData>();
}

void from_json(const nlohmann::json& j, EnemyData& row) {
    ActorData::ReadFields(j, row);
    row.bloodPanelOffsetY = j.value("bloodPanelOffsetY", 0.0f);
    if (auto it = j.find("basePos"); it != j.end() && it->is_object())
        row.basePos = engine::Vector3(it->value("x", 0.0f), it->value("y", 0.0f), it->value("z", 0.0f));
}

const SoliderData* SoliderConfig::GetLevelData(SoliderType type, int level) const {
    if (level < 1) return nullptr;
    return GetConfigByID(MakeID(type, level));
}

// Counts rows instead of finding the highest level, so the levels of a type must run from 1
// without gaps. For type value 2 the ids 2001 to 2005 give 5.
int SoliderConfig::GetMaxLevel(SoliderType type) const {
    const int first = static_cast<int>(type) * 1000;
    return static_cast<int>(std::count_if(configs_.begin(), configs_.end(), [&](const SoliderData& row) {
        return row.id >= first && row.id <= first + 999;
    }));
}

// Null when the type has no level model, so callers must check the result.
const SoliderData* SoliderConfig::GetCurrentLevelData(SoliderType type) {
    const SoliderLevelModel* model = App::Instance().GetSystem<SoliderLevelSystem>().GetSoliderLevelModel(type);
    if (!model) return nullptr;
    return Instance().GetLevelData(type, model->level.Value());
}
