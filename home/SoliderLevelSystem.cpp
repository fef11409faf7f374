#include "home/SoliderLevelSystem.h"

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
      isUnlock("Solider_isUnlock_" + SoliderTypeName(type), true) {}

void SoliderLevelSystem::Init() {
    for (SoliderType type : {SoliderType::Melee, SoliderType::Arrow, SoliderType::Spear})
        soliderLevelModels.push_back(std::make_unique<SoliderLevelModel>(type));
}

SoliderLevelModel* SoliderLevelSystem::GetSoliderLevelModel(SoliderType type) const {
    for (const auto& model : soliderLevelModels)
        if (model->GetSoliderType() == type) return model.get();
    return nullptr;
}
