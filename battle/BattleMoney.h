#pragma once
// The battle money and the board economy: the running level's money (never below
// 0), money earned by flight, the sell zone, removing a gear from the board, and
// the round shop's weighted draw under the board limits. Owned by InGameSystem,
// which offers every operation under the same name.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/GearConfig.h"

namespace engine {
class Transform;
}
class BattleBoard;
class GearItem;
class InGameHooks;
class InGameNowLevelModel;
class InGameStoreData;
class InGameStoreInfo;
struct InGameEvents;

class BattleMoney {
public:
    // Fires onInGameMoneyChange, onShowAddInGameMoneyAnim and onGearCountReduce of
    // events; hooks is the system's (the scene may replace it), for the coin sound.
    BattleMoney(InGameNowLevelModel& model, InGameEvents& events, BattleBoard& board,
                const std::unique_ptr<InGameHooks>& hooks)
        : model_(model), events_(events), board_(board), hooks_(hooks) {}

    static constexpr int StoreFillerGearID = 300;

    void ChangeInGameMoney(int value);
    // Earned money: credited when the flight's completion runs.
    void HandleAddGameMoney(const engine::Transform* beginPoint, int value);
    void ShowAddGameMoneyAnim(const engine::Transform* beginPoint, int value, std::function<void()> callBack);

    // ---- the sell zone and the board's gear list ----
    bool CanRecycleGear(const GearItem* gearItem) const;
    void RefreshRecycle(RecycleType recycleType, const GearItem* gearItem);
    // Sells a board gear dropped on the sell zone; the rates are refreshed after it.
    void HandleRecycleGear(GearItem* gearItem);
    void RemoveGear(GearItem* gearItem);

    // ---- the round shop's draw ----
    const InGameStoreData* GetInGameStoreData() const;
    std::vector<int> GetStoreGearIDList() const;
    // One weighted draw; 0 when nothing may be drawn. The tallies count the ids and
    // types drawn so far for the other slots.
    int GetStoreGearID(const std::vector<InGameStoreInfo>& storeInfos,
                       const std::unordered_map<int, int>* selectedGearCount,
                       const std::unordered_map<GearType, int>* selectedTypeCount) const;
    bool CanSellGear(int gearID) const;

private:
    InGameNowLevelModel& model_;
    InGameEvents& events_;
    BattleBoard& board_;
    const std::unique_ptr<InGameHooks>& hooks_;
};
