/*
 * Decides which talent cells are open, takes payment for them and adds their buffs to the stored
 * totals. The claimed flags are what counts: GetState derives a cell from the claimed flags of its
 * column, and CheckState copies the outcome into the stored unlock flags that HasUpgradableNode
 * reads. Init creates the totals and must run before Model or a paid claim. A paid claim writes
 * balance, flag and total, tells the listeners, and ends in CheckNodeState, which settles the tree
 * and refreshes the red point.
 */
#include "home/TalentSystem.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "home/GoodsConfig.h"
#include "services/TrackingManager.h"

namespace {

// Field "Reward2isClaimed" of row 7 is stored as "TalentModel_Reward2isClaimed_7". Changing a
// field string or renumbering rows detaches the progress already stored.
std::string FlagKey(const char* field, int id) {
    return std::string("TalentModel_") + field + "_" + std::to_string(id);
}

// Reports the rows the tree cannot use as authored: a gap in the ids, a buff type
// that feeds no total, a negative amount or price (claimed as 0).
void ReportBrokenRows(const TalentConfig& table, int treeRows) {
    for (const TalentData& row : table.All()) {
        // With a treeRows of 2, a row with id 4 is reported here and its cells are not looked at.
        if (row.id < 1 || row.id > treeRows) {
            engine::Log::Error(engine::StringFormat(
                "TalentConfig row {0}: the tree holds rows 1 to {1} without gaps; this row is left out", row.id,
                treeRows));
            continue;
        }
        for (int cell = 1; cell <= 3; ++cell) {
            const TalentReward& r = *row.GetReward(cell);
            // Type 0 passes because it marks an empty cell, which claims itself and feeds no
            // total.
            if (r.x < 0 || r.x > 6)
                engine::Log::Error(engine::StringFormat("TalentConfig row {0} cell {1}: buff type {2} feeds no total",
                                                        row.id, cell, r.x));
            if (r.y < 0 || r.z < 0)
                engine::Log::Error(engine::StringFormat(
                    "TalentConfig row {0} cell {1}: amount {2} and price {3} must not be negative; read as 0", row.id,
                    cell, r.y, r.z));
        }
    }
}

}  // namespace

void TalentSystemModel::ClaimBuff(int type, int value) {
    PersistenceData<int>* total = nullptr;
    switch (static_cast<TalentNodeType>(type)) {
        case TalentNodeType::Damage: total = &DamageBuff; break;
        case TalentNodeType::Income: total = &IncomeBuff; break;
        case TalentNodeType::HP: total = &HealthBuff; break;
        case TalentNodeType::Defense: total = &DefenseBuff; break;
        case TalentNodeType::Dodge: total = &DodgeBuff; break;
        case TalentNodeType::Luck: total = &LuckBuff; break;
        default: return;
    }
    // Added in 64 bits so the sum cannot overflow before it is clamped: 2147483000 + 1000 is
    // stored as 2147483647.
    const int64_t sum = static_cast<int64_t>(total->Value()) + value;
    total->SetValue(static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

TalentNodeState TalentData::GetState(int id, int nodeNum) {
    return App::Instance().GetSystem<TalentSystem>().GetState(id, nodeNum);
}

// ---- TalentModel ----

TalentModel::TalentModel(int id, const TalentSystem& owner)
    : Reward1isUnlock(FlagKey("Reward1isUnlock", id), false),
      Reward1isClaimed(FlagKey("Reward1isClaimed", id), false),
      Reward2isUnlock(FlagKey("Reward2isUnlock", id), false),
      Reward2isClaimed(FlagKey("Reward2isClaimed", id), false),
      Reward3isUnlock(FlagKey("Reward3isUnlock", id), false),
      Reward3isClaimed(FlagKey("Reward3isClaimed", id), false),
      ID(id),
      owner_(&owner) {
    // Asks the owner about row id - 1, so that row must already be in the owner's list; otherwise
    // it reads as Lock and this row's cells are stored as closed.
    CheckState();
}

// Templated on Self so that the const and the mutable accessors share one switch; a const model
// yields pointers to const flags.
template <class Self>
auto* TalentModel::FlagOf(Self& self, int nodeNum, bool claimed) {
    switch (nodeNum) {
        case 1: return claimed ? &self.Reward1isClaimed : &self.Reward1isUnlock;
        case 2: return claimed ? &self.Reward2isClaimed : &self.Reward2isUnlock;
        case 3: return claimed ? &self.Reward3isClaimed : &self.Reward3isUnlock;
        // The null is given the flag pointer's type because all returns must deduce the same type;
        // a plain nullptr would not compile.
        default: return decltype(&self.Reward1isUnlock){nullptr};
    }
}

PersistenceData<bool>* TalentModel::UnlockFlag(int nodeNum) { return FlagOf(*this, nodeNum, false); }
PersistenceData<bool>* TalentModel::ClaimedFlag(int nodeNum) { return FlagOf(*this, nodeNum, true); }

bool TalentModel::IsUnlocked(int nodeNum) const {
    const auto* flag = FlagOf(*this, nodeNum, false);
    return flag && flag->Value();
}

bool TalentModel::IsClaimed(int nodeNum) const {
    const auto* flag = FlagOf(*this, nodeNum, true);
    return flag && flag->Value();
}

bool TalentModel::SafeSet(PersistenceData<bool>& flag, bool value) {
    if (flag.Value() == value) return false;
    flag.SetValue(value);
    return true;
}

bool TalentModel::CheckState() {
    bool wrote = false;
    for (int cell = 1; cell <= 3; ++cell) {
        // The test for row 1 comes first, as there is no row below it to ask. False is written
        // too, so a stored unlock flag that the claims no longer support is closed again.
        const bool open = ID == 1 || owner_->GetState(ID - 1, cell) == TalentNodeState::Claimed;
        // SafeSet stands left of the || so that it runs for every cell; the other way round, the
        // first write would skip the cells after it.
        wrote = SafeSet(*UnlockFlag(cell), open) || wrote;
    }
    return wrote;
}

void TalentModel::ClaimeTalentReward(int nodeNum) {
    if (PersistenceData<bool>* flag = ClaimedFlag(nodeNum)) flag->SetValue(true);
}

// ---- TalentSystem ----

void TalentSystem::Init() {
    // Created before CheckNodeState, whose events can reach listeners that read the totals through
    // Model.
    model_ = std::make_unique<TalentSystemModel>();
    InitTalentModel();
    CheckNodeState();
}

void TalentSystem::InitTalentModel() {
    // Keeps repeated calls, such as the panel's on waking, from adding the rows twice.
    if (!talentModels.empty()) return;
    const TalentConfig& table = TalentConfig::Instance();
    const int rows = table.GetTreeRowCount();
    ReportBrokenRows(table, rows);
    // Ascending order matters twice: each row's constructor reads the row before it, and
    // GetTalentNodeModelByID finds id n at index n - 1.
    for (int id = 1; id <= rows; ++id) talentModels.push_back(std::make_unique<TalentModel>(id, *this));
}

TalentModel* TalentSystem::GetTalentNodeModelByID(int id) const {
    // Rows are ids 1..N in order.
    if (id < 1 || id > static_cast<int>(talentModels.size())) return nullptr;
    return talentModels[static_cast<std::size_t>(id - 1)].get();
}

// For row 3, cell 2, cell 2 of rows 1 and 2 must both be claimed. Every row below is checked, so a
// claimed cell above an unclaimed one still reads as Lock. An id just past the last row reads as
// Unlock once its column is fully claimed, so the claiming methods test for the row themselves.
TalentNodeState TalentSystem::GetState(int id, int nodeNum) const {
    if (id < 1) return TalentNodeState::Lock;
    for (int below = 1; below < id; ++below) {
        const TalentModel* row = GetTalentNodeModelByID(below);
        if (!row || !row->IsClaimed(nodeNum)) return TalentNodeState::Lock;
    }
    const TalentModel* row = GetTalentNodeModelByID(id);
    return row && row->IsClaimed(nodeNum) ? TalentNodeState::Claimed : TalentNodeState::Unlock;
}

void TalentSystem::CheckNodeState() {
    // One pass can claim a whole run of empty cells, because GetState reads the claimed flags
    // directly. If column 1 is empty in rows 1 to 3, the first pass claims all three and the
    // second writes row 4's unlock flag. The loop ends because each repeat needs a new claim and a
    // cell is claimed at most once.
    do {
        for (const auto& row : talentModels) row->CheckState();
    } while (SelfClaimOpenEmptyNodes());
    // Comes last because HasUpgradableNode relies on unlock flags that are up to date.
    RefreshRedPoint();
}

bool TalentSystem::SelfClaimOpenEmptyNodes() {
    bool claimed = false;
    for (const auto& row : talentModels)
        for (int cell = 1; cell <= 3; ++cell) claimed = SelfClaimEmptyNode(row->ID, cell) || claimed;
    return claimed;
}

bool TalentSystem::SelfClaimEmptyNode(int rowId, int nodeNum) {
    TalentModel* row = GetTalentNodeModelByID(rowId);
    const TalentData* data = TalentConfig::Instance().GetConfigByID(rowId);
    const TalentReward* cell = data ? data->GetReward(nodeNum) : nullptr;
    if (!row || !cell || cell->x != 0 || GetState(rowId, nodeNum) != TalentNodeState::Unlock) return false;
    row->ClaimeTalentReward(nodeNum);
    // Listeners run before CheckState has stored the unlock flag of the cell above; GetState
    // already reports that cell as open.
    onTalentNodeClaimed.Invoke(rowId, nodeNum);
    return true;
}

bool TalentSystem::HasUpgradableNode() const {
    // Reads the stored unlock flags instead of walking the columns, so the answer is as fresh as
    // the last CheckNodeState. That call has also claimed the open empty cells, which therefore do
    // not count as affordable.
    const int balance = App::Instance().CurrencyModel().GreenCoin.Value();
    const TalentConfig& table = TalentConfig::Instance();
    for (const auto& row : talentModels) {
        const TalentData* data = table.GetConfigByID(row->ID);
        if (!data) continue;
        for (int cell = 1; cell <= 3; ++cell)
            if (row->IsUnlocked(cell) && !row->IsClaimed(cell) && std::max(data->GetReward(cell)->z, 0) <= balance)
                return true;
    }
    return false;
}

bool TalentSystem::ClaimTalentReward(int rowId, int nodeNum) {
    TalentModel* row = GetTalentNodeModelByID(rowId);
    const TalentData* data = TalentConfig::Instance().GetConfigByID(rowId);
    const TalentReward* cell = data ? data->GetReward(nodeNum) : nullptr;
    if (!row || !cell || cell->x == 0 || GetState(rowId, nodeNum) != TalentNodeState::Unlock) {
        engine::Log::Warning(
            engine::StringFormat("TalentSystem: cell {1} of row {0} cannot be claimed", rowId, nodeNum));
        return false;
    }
    // A negative price counts as 0; subtracting it as it stands would add coins.
    const int price = std::max(cell->z, 0);
    PersistenceData<int>& green = App::Instance().CurrencyModel().GreenCoin;
    // Returns before anything is written, and without the warning above. A balance equal to the
    // price is enough: 100 coins pay a price of 100 and leave 0.
    if (green.Value() < price) return false;
    green.SetValue(green.Value() - price);
    if (TrackingManager* tracking = TrackingManager::Instance()) {
        const auto currency = AppCurrencyModel::GetCurrencyTrackName(static_cast<int>(GoodsID::GreenCoin));
        // The balance is read after the payment: a price of 30 from 100 coins reports 30 spent and
        // 70 left.
        tracking->TrackSinkResourceEvent("Skills", currency.value_or(""), price, std::nullopt, green.Value());
    }
    // Flag and total are written before the event, so listeners that redraw find the claim
    // complete. The cells it opens get their stored unlock flags in CheckNodeState afterwards.
    row->ClaimeTalentReward(nodeNum);
    model_->ClaimBuff(cell->x, std::max(cell->y, 0));
    onTalentNodeClaimed.Invoke(rowId, nodeNum);
    CheckNodeState();
    return true;
}
