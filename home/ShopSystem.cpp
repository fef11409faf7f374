#include "home/ShopSystem.h"

#include <cstdint>

#include "core/DataFormater.h"

ShopItem::ShopItem(const Pellam::IAP::IAPItemData& row)
    : Data(row),
      isLimit("ShopItem_" + std::to_string(row.IntID) + "_RemainPurchaseTime", row.IsLimit),
      LastPurchaseTimestamp("ShopItem_" + std::to_string(row.IntID) + "_LastPurchaseTimestamp", 0) {}

bool ShopItem::CanPurchase() const {
    if (Data.CoolDown < 0) return true;
    const int64_t elapsed = DataFormater::SecondsSince(LastPurchaseTimestamp.Value());
    return elapsed >= static_cast<int64_t>(Data.CoolDown) * 3600;
}

void ShopItem::PurchaseSuccess() { LastPurchaseTimestamp.SetValue(DataFormater::NowTimeStamp()); }

void ShopSystem::Init() {
    ShopItems.clear();
    for (const auto& row : ShopDataConfig::Instance().All()) ShopItems.push_back(std::make_unique<ShopItem>(row));
}
