#pragma once
// The board and its power networks: lookups of slots and gears, the networks of
// passive gears that touch side by side, how many power gears drive each, the
// penalty of a power gear shared with other networks, and the production rates of
// the attacker gears. Owned by InGameSystem, which offers every operation under the
// same name.
//
// The board is the running level's gear list (InGameNowLevelModel::gearItems) and
// slot list; the power counts are cached per gear until the board changes.
#include <unordered_map>
#include <vector>

#include "battle/GearConfig.h"
#include "engine/scene/Handle.h"
#include "engine/math/Vector.h"

class GearItem;
class GearPlaceItem;
class InGameNowLevelModel;
struct InGameEvents;

class BattleBoard {
public:
    // Fires onGearRateChange, onGearPosChange and onGearMerge of events.
    BattleBoard(InGameNowLevelModel& model, InGameEvents& events) : model_(model), events_(events) {}

    // ---- lookups ----
    // Live gears of the board list that have a table row, in list order.
    std::vector<GearItem*> BoardGears() const;
    GearItem* FindGearItem(Vector2Int rowCol) const;
    GearPlaceItem* FindPlaceItem(Vector2Int rowCol) const;
    // The slot of a layout position (row x 6 + column); nullptr with a logged error
    // for a position outside 0..23 or a slot not built.
    GearPlaceItem* FindPlaceItemByIndex(int pos) const;
    // The nearest slot; true when it is at most 1.72 away.
    bool FindNearestPlaceItem(engine::Vector3 pos, GearPlaceItem*& placeItem) const;
    std::vector<GearItem*> FindAllPassiveGearItems() const;
    std::vector<GearItem*> FindAllPowerGearItems() const;
    std::vector<GearItem*> GetAttackerGearList() const;
    int GetAllSoliderGearCount() const;
    int GetAllWeaponGearCount() const;
    int GetSoliderGearCountByID(int id) const;
    int GetWeaponGearCountByID(int id) const;
    std::vector<GearItem*> GetNeighborGears(const GearItem* targetGear) const;
    std::vector<GearItem*> GetDirectNeighborPowerGears(const GearItem* gearItem) const;

    // ---- networks and rates ----
    // Breadth-first layers of the gears of allGears reachable side by side from beginItem.
    std::vector<std::vector<GearItem*>> FindConnectedGears(const std::vector<GearItem*>& allGears,
                                                           const GearItem* beginItem,
                                                           std::vector<GearItem*>& allGearItems) const;
    int GetConnectPowerGearCount(const GearItem* gearItem) const;
    int GetConnectPowerGearCountCached(const GearItem* gearItem);
    void InvalidateConnectionCache();
    bool IsTargetGearConnectPowerGear(const GearItem* targetGear) const;
    bool IsConnectedToWeaponOrSoliderThroughNetwork(const GearItem* gearItem) const;
    bool OwnValidAttackerGear() const;
    float CalculateMaxPowerGearEfficiencyReduction(const std::vector<GearItem*>& gearNetwork) const;
    // Every attacker's rate from its network, then onGearRateChange.
    void RefreshConnectPowerGearInfo();
    // A gear placed or moved: cache emptied, rates refreshed, onGearPosChange.
    void HandleGearMove(GearItem* gearItem);
    // A merge: cache emptied, onGearMerge, rates refreshed.
    void HandleGearMerge(GearItem* targetGear);

private:
    InGameNowLevelModel& model_;
    InGameEvents& events_;
    std::unordered_map<engine::Handle<const GearItem>, int> gearPowerConnectionCache;
    bool connectionCacheValid = false;
};
