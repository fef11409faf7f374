/*
 * Turns silver into persisted troop levels, with one model per levelled troop type. A model keeps
 * pointers to the table rows of its current and next level, and they match the stored level only
 * because RefreshData follows each change of it. An upgrade enters through HandLevelUp, which asks
 * the model whether it can pay, lets it pay and advance, and only then tells the listeners.
 */
#include "home/SoliderLevelSystem.h"

#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "home/GoodsConfig.h"
#include "home/MissionSystem.h"
#include "services/TrackingManager.h"

// The result becomes part of the stored keys, so a changed name would lose touch with levels
// already saved under the old one. A value outside the enumeration yields its number, such as "7".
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
    // The order matters: RefreshData compares the level with MaxLevel, and with MaxLevel still 0
    // it would find no next row.
    SetMaxLevel();
    RefreshData();
    CheckDefaultUnlock();
}

const SoliderData* SoliderLevelModel::GetSoliderData(int atLevel) const {
    // Level 3 of Spear is row 3 * 1000 + 3 - 1 = 3002. Level 0 must stop here, since it would
    // compute 2999, an id in Arrow's range.
    if (atLevel < 1) return nullptr;
    return SoliderConfig::Instance().GetConfigByID(static_cast<int>(SoliderType_) * 1000 + atLevel - 1);
}

void SoliderLevelModel::SetMaxLevel() {
    const int first = static_cast<int>(SoliderType_) * 1000;
    MaxLevel = 0;
    // Counts the ids in the type's block, 2000 to 2999 for Arrow. The count equals the highest
    // level only while the ids run from the first without a gap.
    for (const SoliderData& row : SoliderConfig::Instance().All())
        if (row.ID() >= first && row.ID() <= first + 999) ++MaxLevel;
}

void SoliderLevelModel::RefreshData() {
    Data = GetSoliderData(level.Value());
    DataNext = level.Value() < MaxLevel ? GetSoliderData(level.Value() + 1) : nullptr;
}

void SoliderLevelModel::CheckDefaultUnlock() {
    // Only level 0 qualifies for the free start, so a saved level is not reset to 1.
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

bool SoliderLevelModel::CoinEnoughToLevelUp() const {
    return DataNext && App::Instance().CurrencyModel().SilverCoin.Value() >= DataNext->cost;
}

bool SoliderLevelModel::CanLevelUp() const { return !HasReachLevelMax() && isUnlock.Value() && CoinEnoughToLevelUp(); }

bool SoliderLevelModel::LevelUp() {
    if (!DataNext || HasReachLevelMax()) {
        engine::Log::Warning("SoliderLevelModel: " + SoliderTypeName(SoliderType_) + " has no next level");
        return false;
    }
    AppCurrencyModel& money = App::Instance().CurrencyModel();
    // Copied now because RefreshData below moves DataNext on to another row.
    const int cost = DataNext->cost;
    if (money.SilverCoin.Value() < cost) {
        engine::Log::Warning(engine::StringFormat("SoliderLevelModel: {0} level {1} costs {2} silver, {3} held",
                                                  SoliderTypeName(SoliderType_), level.Value() + 1, cost,
                                                  money.SilverCoin.Value()));
        return false;
    }
    money.CostSilverCoin(cost);
    // Tracking is optional: without a manager the upgrade still goes through unreported.
    if (TrackingManager* tracking = TrackingManager::Instance()) {
        const auto currency = AppCurrencyModel::GetCurrencyTrackName(static_cast<int>(GoodsID::SilverCoin));
        tracking->TrackSinkResourceEvent("SoliderUpgrade", currency.value_or(""), cost, std::nullopt,
                                         money.SilverCoin.Value());
    }
    level.SetValue(level.Value() + 1);
    App::Instance().GetSystem<MissionSystem>().RecordDailyJob(MissionFinishType::UpgradeSolider, 1, true);
    if (level.Value() >= MaxLevel) level.SetValue(MaxLevel);
    RefreshData();
    CheckDefaultUnlock();
    return true;
}

bool SoliderLevelModel::IsLevelUpGrade() const {
    return level.Value() > 0 && Data && DataNext && Data->grade < DataNext->grade;
}

bool SoliderLevelModel::NeedLevelUpAnimation() const {
    // A step from grade 3 to 4 is a grade-up too, but gets no animation.
    return IsLevelUpGrade() && (Data->grade == 1 || Data->grade == 2);
}

void SoliderLevelSystem::CheckRedPoint() {
    hasUpgradable_ = false;
    for (const auto& model : soliderLevelModels)
        if (model->CanLevelUp()) {
            hasUpgradable_ = true;
            break;
        }
    // Raised last, so listeners that read HasUpgradable get the new result, and raised even when
    // it did not change.
    onRedPointRefresh.Invoke();
}

void SoliderLevelSystem::HandLevelUp(SoliderType type) {
    SoliderLevelModel* model = GetSoliderLevelModel(type);
    if (!model || !model->CanLevelUp()) return;
    if (model->LevelUp()) onSoliderLevelUp.Invoke(*model);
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
