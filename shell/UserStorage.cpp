#include "shell/UserStorage.h"

#include <algorithm>

namespace Quillet {

const Item* UserStorage::GetItem(ItemId id) const {
    auto it = Items.find(id);
    return it == Items.end() ? nullptr : &it->second;
}

int UserStorage::GetQuantity(ItemId id) const {
    const Item* item = GetItem(id);
    return item ? item->Quantity : 0;
}

ItemCategory UserStorage::GetCategory(ItemId id) const {
    const Item* item = GetItem(id);
    return item ? item->Category : ItemCategory::None;
}

void UserStorage::SetQuantity(ItemId id, int quantity, StorageAction action) {
    auto it = Items.find(id);
    if (it == Items.end()) return;
    Item& item = it->second;
    switch (action) {
        case StorageAction::Set: item.Quantity = quantity; break;
        case StorageAction::Add: item.Quantity += quantity; break;
        case StorageAction::Remove: {
            const long long old = item.Quantity;
            item.Quantity = static_cast<int>(std::max(0LL, std::min(old - quantity, old)));
            break;
        }
        case StorageAction::Delete: Items.erase(it); return;
    }
    if (item.Id == ItemId::Coin) OnCoinUpdated.Invoke(item.Quantity);
}

}  // namespace Quillet
