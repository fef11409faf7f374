// The board's lookups, the gear networks, power counts, the sharing penalty and the
// production rates.
#include "battle/BattleBoard.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "battle/GearItem.h"
#include "battle/GearPlaceItem.h"
#include "battle/InGameEvents.h"
#include "battle/InGameNowLevelModel.h"
#include "engine/log/Log.h"
#include "home/ConstDataConfig.h"

namespace {

// Everything but a power gear is passive, attackers included. Networks are built from passive
// gears only, so a power gear drives its neighbours but never links two networks.
bool IsPassive(const GearItem* gear) { return gear->Model()->Type() != GearType::Power; }
bool IsPower(const GearItem* gear) { return gear->Model()->Type() == GearType::Power; }
bool IsAttacker(const GearItem* gear) {
    const GearType type = gear->Model()->Type();
    return type == GearType::Solider || type == GearType::Weapon;
}
bool Contains(const std::vector<GearItem*>& list, const GearItem* gear) {
    return std::find(list.begin(), list.end(), gear) != list.end();
}

}  // namespace

// Drops handles whose gear is gone and gears without a model or row. The predicates above and most
// loops below read Model() and Data unchecked, so they must be given gears from this list.
std::vector<GearItem*> BattleBoard::BoardGears() const {
    std::vector<GearItem*> gears;
    for (const auto& handle : model_.gearItems)
        if (GearItem* gear = handle.get())
            if (gear->Model() && gear->Model()->Data) gears.push_back(gear);
    return gears;
}

// ---- lookups ----

GearItem* BattleBoard::FindGearItem(Vector2Int rowCol) const {
    // If two gears share a cell, the earlier one in gearItems wins. Each call builds the board
    // list again, so lookups inside loops have a cost.
    for (GearItem* gear : BoardGears())
        if (gear->Model()->rowCol == rowCol) return gear;
    return nullptr;
}

GearPlaceItem* BattleBoard::FindPlaceItem(Vector2Int rowCol) const {
    for (const auto& handle : model_.placeItems)
        if (GearPlaceItem* place = handle.get())
            if (place->Model().rowCol == rowCol) return place;
    return nullptr;
}

GearPlaceItem* BattleBoard::FindPlaceItemByIndex(int pos) const {
    const auto& places = model_.placeItems;
    // An index outside the list, negative ones included, gives nullptr. An index past the last
    // board cell is logged and refused too, even if the list holds a slot there.
    GearPlaceItem* place =
        pos >= 0 && pos < static_cast<int>(places.size()) ? places[static_cast<size_t>(pos)].get() : nullptr;
    if (!place || pos >= GameConst::mapRows * GameConst::mapCols)
        engine::Log::Error("Layout position " + std::to_string(pos) + " has no board slot");
    return pos < GameConst::mapRows * GameConst::mapCols ? place : nullptr;
}

// Keeps the first of equally near slots. placeItem is filled even when that slot is further away
// than PlaceOffsetX, so callers must go by the returned flag and not by the pointer.
bool BattleBoard::FindNearestPlaceItem(engine::Vector3 pos, GearPlaceItem*& placeItem) const {
    placeItem = nullptr;
    float best = 0.0f;
    for (const auto& handle : model_.placeItems) {
        GearPlaceItem* place = handle.get();
        if (!place) continue;
        const float distance = engine::Vector3::Distance(pos, place->Position());
        if (!placeItem || distance < best) {
            placeItem = place;
            best = distance;
        }
    }
    return placeItem && best <= GameConst::PlaceOffsetX;
}

std::vector<GearItem*> BattleBoard::FindAllPassiveGearItems() const {
    std::vector<GearItem*> out;
    for (GearItem* gear : BoardGears())
        if (IsPassive(gear)) out.push_back(gear);
    return out;
}

std::vector<GearItem*> BattleBoard::FindAllPowerGearItems() const {
    std::vector<GearItem*> out;
    for (GearItem* gear : BoardGears())
        if (IsPower(gear)) out.push_back(gear);
    return out;
}

std::vector<GearItem*> BattleBoard::GetAttackerGearList() const {
    std::vector<GearItem*> out;
    for (GearItem* gear : BoardGears())
        if (IsAttacker(gear)) out.push_back(gear);
    return out;
}

int BattleBoard::GetAllSoliderGearCount() const {
    const auto gears = BoardGears();
    return static_cast<int>(std::count_if(gears.begin(), gears.end(), [](const GearItem* g) {
        return g->Model()->Type() == GearType::Solider;
    }));
}

int BattleBoard::GetAllWeaponGearCount() const {
    const auto gears = BoardGears();
    return static_cast<int>(std::count_if(gears.begin(), gears.end(), [](const GearItem* g) {
        return g->Model()->Type() == GearType::Weapon;
    }));
}

int BattleBoard::GetSoliderGearCountByID(int id) const {
    const auto gears = BoardGears();
    return static_cast<int>(std::count_if(gears.begin(), gears.end(), [id](const GearItem* g) {
        return g->Model()->Type() == GearType::Solider && g->Model()->id == id;
    }));
}

int BattleBoard::GetWeaponGearCountByID(int id) const {
    const auto gears = BoardGears();
    return static_cast<int>(std::count_if(gears.begin(), gears.end(), [id](const GearItem* g) {
        return g->Model()->Type() == GearType::Weapon && g->Model()->id == id;
    }));
}

// Returns passive neighbours only, in the order of gridDirections. The gear asked about may itself
// be a power gear, which is how the sharing penalty finds everything that one drives.
std::vector<GearItem*> BattleBoard::GetNeighborGears(const GearItem* targetGear) const {
    std::vector<GearItem*> out;
    if (!targetGear || !targetGear->Model()) return out;
    for (Vector2Int dir : GameConst::gridDirections) {
        const Vector2Int at = targetGear->Model()->rowCol + dir;
        if (!GameConst::IsOnBoard(at)) continue;
        if (GearItem* gear = FindGearItem(at); gear && IsPassive(gear)) out.push_back(gear);
    }
    return out;
}

std::vector<GearItem*> BattleBoard::GetDirectNeighborPowerGears(const GearItem* gearItem) const {
    std::vector<GearItem*> out;
    if (!gearItem || !gearItem->Model()) return out;
    for (Vector2Int dir : GameConst::gridDirections) {
        const Vector2Int at = gearItem->Model()->rowCol + dir;
        if (!GameConst::IsOnBoard(at)) continue;
        if (GearItem* gear = FindGearItem(at); gear && IsPower(gear)) out.push_back(gear);
    }
    return out;
}

// ---- networks ----

std::vector<std::vector<GearItem*>> BattleBoard::FindConnectedGears(const std::vector<GearItem*>& allGears,
                                                                     const GearItem* beginItem,
                                                                     std::vector<GearItem*>& allGearItems) const {
    // Breadth-first search from beginItem. Layer n of the result holds the gears n steps away, and
    // allGearItems receives the same gears as one flat list. For gears A, B, C in a row, starting
    // at A gives {A}, {B}, {C}, and starting at B gives {B}, {A, C}. Only gears in allGears can be
    // stepped on, so the caller's list decides what blocks a path. The output is cleared first and
    // stays empty when the start is not listed; it must not be the same vector as allGears.
    allGearItems.clear();
    std::vector<std::vector<GearItem*>> layers;
    const auto begin = std::find(allGears.begin(), allGears.end(), beginItem);
    if (!beginItem || begin == allGears.end()) {
        engine::Log::Warning("起始齿轮不在列表中");
        return layers;
    }
    // Index by position; a later gear at the same position replaces the earlier one.
    GearItem* grid[GameConst::mapRows][GameConst::mapCols] = {};
    for (GearItem* gear : allGears) {
        const Vector2Int at = gear->Model()->rowCol;
        if (GameConst::IsOnBoard(at)) grid[at.x][at.y] = gear;
    }
    // Gears are marked when queued, not when visited, so in a closed ring a gear reachable from
    // two sides still enters the queue once.
    std::unordered_set<const GearItem*> seen{beginItem};
    std::deque<std::pair<GearItem*, int>> queue{{*begin, 0}};
    while (!queue.empty()) {
        // Taken by value, since pop_front destroys the element on the next line.
        auto [gear, distance] = queue.front();
        queue.pop_front();
        while (static_cast<int>(layers.size()) <= distance) layers.emplace_back();
        layers[distance].push_back(gear);
        allGearItems.push_back(gear);
        for (Vector2Int dir : GameConst::gridDirections) {
            const Vector2Int at = gear->Model()->rowCol + dir;
            if (!GameConst::IsOnBoard(at)) continue;
            GearItem* next = grid[at.x][at.y];
            if (next && seen.insert(next).second) queue.emplace_back(next, distance + 1);
        }
    }
    return layers;
}

// Counts the distinct power gears touching any member of the gear's network, not just the gear
// itself. If one power touches both an attacker and the Num gear beside it, and a second touches
// only the Num gear, the attacker's count is 2: the set keeps the shared one from counting twice.
// Power gears themselves get 0.
int BattleBoard::GetConnectPowerGearCount(const GearItem* gearItem) const {
    if (!gearItem || !gearItem->Model() || !gearItem->Model()->Data || IsPower(gearItem)) return 0;
    if (FindAllPowerGearItems().empty()) return 0;
    std::unordered_set<const GearItem*> powers;
    for (GearItem* p : GetDirectNeighborPowerGears(gearItem)) powers.insert(p);
    const std::vector<GearItem*> passive = FindAllPassiveGearItems();
    // A gear missing from the board list has no network to search, so only its direct power
    // neighbours count; the check also avoids the warning from FindConnectedGears.
    if (Contains(passive, gearItem)) {
        std::vector<GearItem*> network;
        FindConnectedGears(passive, gearItem, network);
        for (GearItem* member : network)
            for (GearItem* p : GetDirectNeighborPowerGears(member)) powers.insert(p);
    }
    return static_cast<int>(powers.size());
}

// Remembers the count for each gear until InvalidateConnectionCache. Nothing here notices a
// changed layout, so any move, merge or removal must invalidate before the next call or old counts
// come back.
int BattleBoard::GetConnectPowerGearCountCached(const GearItem* gearItem) {
    if (!gearItem || !gearItem->Model() || IsPower(gearItem)) return 0;
    const engine::Handle<const GearItem> key(gearItem);
    if (connectionCacheValid)
        if (auto it = gearPowerConnectionCache.find(key); it != gearPowerConnectionCache.end()) return it->second;
    const int count = GetConnectPowerGearCount(gearItem);
    gearPowerConnectionCache[key] = count;
    connectionCacheValid = true;
    return count;
}

void BattleBoard::InvalidateConnectionCache() {
    gearPowerConnectionCache.clear();
    connectionCacheValid = false;
}

bool BattleBoard::IsTargetGearConnectPowerGear(const GearItem* targetGear) const {
    return GetConnectPowerGearCount(targetGear) > 0;
}

// The network includes the gear itself, so an attacker on the board yields true even when it
// stands alone. Power plays no part in this test.
bool BattleBoard::IsConnectedToWeaponOrSoliderThroughNetwork(const GearItem* gearItem) const {
    if (!gearItem || !gearItem->Model() || !gearItem->Model()->Data || IsPower(gearItem)) return false;
    std::vector<GearItem*> network;
    FindConnectedGears(FindAllPassiveGearItems(), gearItem, network);
    return std::any_of(network.begin(), network.end(), IsAttacker);
}

bool BattleBoard::OwnValidAttackerGear() const {
    for (GearItem* gear : GetAttackerGearList())
        if (GetConnectPowerGearCount(gear) > 0) return true;
    return false;
}

// Finds the penalty for power gears that also drive gears outside this network. Each power starts
// at 1 and gains 1 for every passive neighbour not in the network; the highest figure decides, and
// penalties are not added up. A power with two neighbours inside and one outside reaches 2 and
// reads config number 3. A figure of 1 means nothing is shared and costs nothing.
float BattleBoard::CalculateMaxPowerGearEfficiencyReduction(const std::vector<GearItem*>& gearNetwork) const {
    if (gearNetwork.empty()) return 0.0f;
    std::vector<GearItem*> powers;  // distinct, in the order first met
    for (GearItem* member : gearNetwork)
        for (GearItem* p : GetDirectNeighborPowerGears(member))
            if (!Contains(powers, p)) powers.push_back(p);
    int bestI = 0;
    for (GearItem* p : powers) {
        int i = 1;
        for (GearItem* neighbour : GetNeighborGears(p))
            if (!Contains(gearNetwork, neighbour)) ++i;
        bestI = std::max(bestI, i);
    }
    return bestI >= 2 ? ConstDataConfig::GetNumber(bestI + 1, 0.0f) : 0.0f;
}

// Recomputes the production rate of every attacker gear, one network at a time. Sums and reduction
// are shared by the whole network, so they are worked out once and applied to all its attackers.
// Power counts come from the cache, so after a layout change the cache must be invalidated before
// this runs.
void BattleBoard::RefreshConnectPowerGearInfo() {
    const std::vector<GearItem*> powers = FindAllPowerGearItems();
    const std::vector<GearItem*> passive = FindAllPassiveGearItems();
    std::vector<GearItem*> attackers;
    for (GearItem* gear : passive)
        if (IsAttacker(gear)) attackers.push_back(gear);

    for (GearItem* power : powers) power->RefreshPowerGearSpeed();

    std::unordered_set<const GearItem*> done;
    for (GearItem* a : attackers) {
        // An attacker already rated as part of an earlier attacker's network is skipped, which
        // saves searching the same network again.
        if (done.count(a)) continue;
        std::vector<GearItem*> network;
        FindConnectedGears(passive, a, network);
        if (network.empty()) continue;
        float sumNum = 0.0f;
        float sumRate = 0.0f;
        for (GearItem* member : network) {
            if (member->Model()->Type() == GearType::Num) sumNum += member->Model()->Data->gearRate;
            if (member->Model()->Type() == GearType::Rate) sumRate += member->Model()->Data->gearRate;
        }
        const float reduction = CalculateMaxPowerGearEfficiencyReduction(network);
        for (GearItem* b : network) {
            if (!IsAttacker(b) || done.count(b)) continue;
            const int count = GetConnectPowerGearCountCached(b);
            // Num gears add to the basic rate, while Rate gears multiply the result, by at least 1
            // so that a network without them keeps its output. With sumNum 2, basic rate 1,
            // reduction 0.25, two powers and sumRate 3 the rate is 3 * (0.75 * 3 * 2) = 13.5.
            // Without a connected power it is 0.
            b->Model()->rate =
                count == 0 ? 0.0f
                           : std::max(sumRate, 1.0f) * ((1.0f - reduction) * (sumNum + b->Model()->GetBasicRate()) *
                                                        static_cast<float>(count));
            done.insert(b);
        }
    }
    for (GearItem* a : attackers)
        if (!done.count(a)) a->Model()->rate = 0.0f;
    // Sent once, after all rates are written, so listeners never read a half-updated board.
    events_.onGearRateChange.Invoke();
}

void BattleBoard::HandleGearMove(GearItem* gearItem) {
    // Must come first: the refresh reads the cached power counts, which still describe the layout
    // before the move. Listeners of the move event then find the new rates in place.
    InvalidateConnectionCache();
    RefreshConnectPowerGearInfo();
    events_.onGearPosChange.Invoke(gearItem);
}

void BattleBoard::HandleGearMerge(GearItem* targetGear) {
    InvalidateConnectionCache();
    // Unlike a move, the merge is announced before the refresh, so its listeners still read the
    // old rates; the new ones are announced by onGearRateChange.
    events_.onGearMerge.Invoke(targetGear);
    RefreshConnectPowerGearInfo();
}
