// Battle money, the sell zone and the round shop's draw under the board limits.
#include "battle/BattleMoney.h"

#include <algorithm>

#include "battle/BattleBoard.h"
#include "battle/GearItem.h"
#include "battle/InGameEvents.h"
#include "battle/InGameHooks.h"
#include "battle/InGameNowLevelModel.h"
#include "battle/InGameRecyclePanel.h"
#include "battle/InGameStoreConfig.h"
#include "core/AppCurrencyModel.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"
#include "home/ConstDataConfig.h"

namespace {
// Board limits: soldier gears per id and in all, weapon gears per id and in all.
constexpr int kSoliderPerIdLimit = 19, kSoliderAllLimit = 20, kWeaponPerIdLimit = 21, kWeaponAllLimit = 22;

// A count is within its limit while the constant is greater than it.
bool Within(int count, int constId) { return ConstDataConfig::GetNumber(constId, 0.0f) > static_cast<float>(count); }
}  // namespace

// The sum is formed in 64 bits and saturated before it returns to int, so a large gain cannot wrap
// round to a negative amount. Spending more than there is stops at 0: 30 with a value of -50
// leaves 0, and the missing 20 are not reported, so a caller has to check the price first.
// Listeners are told even when the amount stays the same.
void BattleMoney::ChangeInGameMoney(int value) {
    model_.ingameMoney = std::max(0, AppCurrencyModel::Saturate(int64_t{model_.ingameMoney} + value));
    events_.onInGameMoneyChange.Invoke();
}

// The money is not in the model when this returns: sound and credit come with the flight's
// completion, and if that never runs, nothing is credited. The callback holds this, so the object
// has to outlive its flights.
void BattleMoney::HandleAddGameMoney(const engine::Transform* beginPoint, int value) {
    events_.onShowAddInGameMoneyAnim.Invoke(engine::Handle<const engine::Transform>(beginPoint), value,
                                            [this, value] {
                                                hooks_->PlaySound(BattleSound::GetCoin);
                                                ChangeInGameMoney(value);
                                            });
}

// Same flight, but without sound or credit of its own; whatever should happen on arrival has to be
// in callBack.
void BattleMoney::ShowAddGameMoneyAnim(const engine::Transform* beginPoint, int value,
                                        std::function<void()> callBack) {
    events_.onShowAddInGameMoneyAnim.Invoke(engine::Handle<const engine::Transform>(beginPoint), value,
                                            std::move(callBack));
}

// False without a gear, a model or a sell panel, and for a gear whose state is not InLevel.
bool BattleMoney::CanRecycleGear(const GearItem* gearItem) const {
    if (!gearItem || !gearItem->Model() || gearItem->Model()->state != GearState::InLevel) return false;
    const InGameRecyclePanel* panel = model_.gearRecyclePanel.get();
    return panel && panel->IsWorldPositionInPanel(gearItem->Position());
}

// Without a gear or its table row the panel shows a price of 0.
void BattleMoney::RefreshRecycle(RecycleType recycleType, const GearItem* gearItem) {
    InGameRecyclePanel* panel = model_.gearRecyclePanel.get();
    if (!panel) return;
    const GearData* row = gearItem ? gearItem->Data() : nullptr;
    panel->Refresh(recycleType, row ? row->sellPrice : 0);
}

// Does not test the zone itself; CanRecycleGear answers that. RemoveGear only takes the gear off
// the list, so the pointer still serves for the last refresh. The rates must be refreshed after
// the removal, or they would still count the sold gear.
void BattleMoney::HandleRecycleGear(GearItem* gearItem) {
    if (!gearItem) return;
    const GearData* row = gearItem->Data();
    const InGameRecyclePanel* panel = model_.gearRecyclePanel.get();
    HandleAddGameMoney(panel ? panel->transform() : nullptr, row ? row->sellPrice : 0);
    RemoveGear(gearItem);
    // The sold gear's network changed: the gears left behind get fresh rates, as after a move.
    board_.RefreshConnectPowerGearInfo();
    RefreshRecycle(RecycleType::Normal, gearItem);
}

// A gear that is not listed changes nothing and fires nothing. The cache is emptied before the
// event, so listeners that ask for connections get fresh counts. Rates are left to the caller.
void BattleMoney::RemoveGear(GearItem* gearItem) {
    auto& gears = model_.gearItems;
    const auto it = std::find_if(gears.begin(), gears.end(),
                                 [gearItem](const engine::Handle<GearItem>& h) { return gearItem && h.SameAs(gearItem); });
    if (it == gears.end()) return;
    gears.erase(it);
    board_.InvalidateConnectionCache();
    events_.onGearCountReduce.Invoke();
}

// ---- the round shop's draw ----

const InGameStoreData* BattleMoney::GetInGameStoreData() const {
    return InGameStoreConfig::Instance().GetData(model_.round);
}

// Draws once per slot and carries the picks along, so a later slot counts what earlier ones took.
// An empty draw is skipped, not held open: results 5, none, 7 become 5, 7 and the filler. A
// missing row yields three fillers.
std::vector<int> BattleMoney::GetStoreGearIDList() const {
    std::vector<int> ids;
    const InGameStoreData* row = GetInGameStoreData();
    if (!row) {
        engine::Log::Error("InGameStoreConfig has no row for round " + std::to_string(model_.round));
    } else {
        std::unordered_map<int, int> pickedIds;
        std::unordered_map<GearType, int> pickedTypes;
        for (const auto& infos : row->GetAllStoreInfos()) {
            const int id = GetStoreGearID(infos, &pickedIds, &pickedTypes);
            if (id <= 0) continue;
            ids.push_back(id);
            if (const GearData* gear = GearConfig::Instance().GetConfigByID(id)) {
                ++pickedIds[id];
                ++pickedTypes[gear->type];
            }
        }
    }
    while (ids.size() < 3) ids.push_back(StoreFillerGearID);
    return ids;
}

// Filters first, then draws by weight. The picks count towards the limits only when both tallies
// are given; the board limits apply in any case through CanSellGear. With a limit of 3 and 2 such
// gears on the board, the first slot may offer one, but the next may not, since 2 + 1 is no longer
// below 3.
int BattleMoney::GetStoreGearID(const std::vector<InGameStoreInfo>& storeInfos,
                                 const std::unordered_map<int, int>* selectedGearCount,
                                 const std::unordered_map<GearType, int>* selectedTypeCount) const {
    auto tally = [](const auto* map, auto key) {
        if (!map) return 0;
        const auto it = map->find(key);
        return it == map->end() ? 0 : it->second;
    };
    std::vector<const InGameStoreInfo*> kept;
    for (const InGameStoreInfo& info : storeInfos) {
        if (!info.IsUnlock() || !CanSellGear(info.gearID)) continue;
        const GearData* row = GearConfig::Instance().GetConfigByID(info.gearID);
        if (selectedGearCount && selectedTypeCount && row) {
            const int typePicks = tally(selectedTypeCount, row->type);
            const int idPicks = tally(selectedGearCount, info.gearID);
            if (row->type == GearType::Solider &&
                !(Within(board_.GetAllSoliderGearCount() + typePicks, kSoliderAllLimit) &&
                  Within(board_.GetSoliderGearCountByID(info.gearID) + idPicks, kSoliderPerIdLimit)))
                continue;
            if (row->type == GearType::Weapon &&
                !(Within(board_.GetAllWeaponGearCount() + typePicks, kWeaponAllLimit) &&
                  Within(board_.GetWeaponGearCountByID(info.gearID) + idPicks, kWeaponPerIdLimit)))
                continue;
        }
        kept.push_back(&info);
    }
    int sum = 0;
    for (const InGameStoreInfo* info : kept) sum += info->weight;
    // Covers both an empty list and weights that add up to nothing, before a draw over an empty
    // range.
    if (sum <= 0) return 0;
    // Weights 2, 3 and 5 give a sum of 10: an r of 1 or 2 takes the first entry, 3 to 5 the
    // second, 6 to 10 the third. Starting at 1 keeps a leading entry of weight 0 from being drawn.
    const int r = engine::Random::Range(1, sum + 1);
    int running = 0;
    for (const InGameStoreInfo* info : kept) {
        running += info->weight;
        if (running >= r) return info->gearID;
    }
    return 0;
}

// Looks at the board alone, without picks for other slots. Gears that are neither soldier nor
// weapon have no limit, and an id without a table row passes too.
bool BattleMoney::CanSellGear(int gearID) const {
    const GearData* row = GearConfig::Instance().GetConfigByID(gearID);
    if (!row) return true;
    if (row->type == GearType::Solider)
        return Within(board_.GetAllSoliderGearCount(), kSoliderAllLimit) &&
               Within(board_.GetSoliderGearCountByID(gearID), kSoliderPerIdLimit);
    if (row->type == GearType::Weapon)
        return Within(board_.GetAllWeaponGearCount(), kWeaponAllLimit) &&
               Within(board_.GetWeaponGearCountByID(gearID), kWeaponPerIdLimit);
    return true;
}
