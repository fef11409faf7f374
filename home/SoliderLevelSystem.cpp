#include "home/SoliderLevelSystem.h"

#include "battle/SoliderConfig.h"

std::string SoliderTypeName(SoliderType type) {
    switch (type) {
        case SoliderType::Melee: return "Melee";
        case SoliderType::Arrow: return "Arrow";
        case SoliderType::Spear: return "Spear";
        case SoliderType::Base: return "Base";
        case SoliderType::Boss: return "Boss";
    }
    return std::to_string(static_cast<int>(type));
}

SoliderLevelModel::SoliderLevelModel(SoliderType type)
    : level("Solider_Level_" + SoliderTypeName(type), 0),
      SoliderType_(type),
      isUnlock("Solider_isUnlock_" + SoliderTypeName(type), true) {
    SetMaxLevel();
    RefreshData();
    CheckDefaultUnlock();
}

const SoliderData* SoliderLevelModel::GetSoliderData(int atLevel) const {
    if (atLevel < 1) return nullptr;
    return SoliderConfig::Instance().GetConfigByID(static_cast<int>(SoliderType_) * 1000 + atLevel - 1);
}

void SoliderLevelModel::SetMaxLevel() {
    const int first = static_cast<int>(SoliderType_) * 1000;
    MaxLevel = 0;
    for (const SoliderData& row : SoliderConfig::Instance().All())
        if (row.ID() >= first && row.ID() <= first + 999) ++MaxLevel;
}

void SoliderLevelModel::RefreshData() {
    Data = GetSoliderData(level.Value());
    DataNext = level.Value() < MaxLevel ? GetSoliderData(level.Value() + 1) : nullptr;
}

void SoliderLevelModel::CheckDefaultUnlock() {
    if (level.Value() == 0) {
        const SoliderData* first = SoliderConfig::Instance().GetConfigByID(static_cast<int>(SoliderType_) * 1000);
        if (first && first->cost == 0) DefaultLevelUp();
    }
    isUnlock.SetValue(level.Value() > 0);
}

void SoliderLevelModel::DefaultLevelUp() {
    level.SetValue(1);
    RefreshData();
}

void SoliderLevelSystem::Init() {
    for (SoliderType type : {SoliderType::Melee, SoliderType::Arrow, SoliderType::Spear})
        soliderLevelModels.push_back(std::make_unique<SoliderLevelModel>(type));
}

SoliderLevelModel* SoliderLevelSystem::GetSoliderLevelModel(SoliderType type) const {
    for (const auto& model : soliderLevelModels)
        if (model->GetSoliderType() == type) return model.get();
    return nullptr;
}
