#pragma once
// The shell's item records and an in-memory item store: quantities by item id,
// with an event whenever the coin quantity is set, added to or taken from.
#include <map>

#include "engine/formats/JsonRecord.h"
#include "engine/scene/Event.h"

namespace Quillet {

enum class ItemId {
    Coin = 1000,
    Star = 1001,
    Heart = 1002,
    Rotate = 2000,
    Hammer = 2001,
    Magnet = 2002,
    Filler = 2003,
    RemoveAds = 10000,
};

enum class ItemCategory { None = -1, Item = 0, Currency = 1, Booster = 2 };

enum class StorageAction { Set = 0, Add = 1, Remove = 2, Delete = 3 };

struct Item {
    ItemId Id = ItemId::Coin;
    ItemCategory Category = ItemCategory::None;
    int Quantity = 0;
    GF_JSON_FIELDS(Id, Category, Quantity)
};

class UserStorage {
public:
    std::map<ItemId, Item> Items;
    // The coin quantity after a change.
    engine::Event<int> OnCoinUpdated;

    const Item* GetItem(ItemId id) const;
    int GetQuantity(ItemId id) const;
    ItemCategory GetCategory(ItemId id) const;
    // Nothing for an id without an entry. Remove never goes below 0 nor above the
    // old quantity; Delete drops the entry.
    void SetQuantity(ItemId id, int quantity, StorageAction action);
};

}  // namespace Quillet
