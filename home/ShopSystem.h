#pragma once
// The home shop: one item per shop-table row with its persisted last-claim time.
#include <memory>
#include <vector>

#include "core/IAPItemData.h"
#include "core/PelSystem.h"
#include "core/PersistenceData.h"
#include "core/ScriptableConfigGroup.h"

class ShopDataConfig final : public ScriptableConfigGroup<Pellam::IAP::IAPItemData, ShopDataConfig> {};

class ShopItem {
public:
    explicit ShopItem(const Pellam::IAP::IAPItemData& row);

    Pellam::IAP::IAPItemData Data;  // a copy of the row
    PersistenceData<bool> isLimit;
    // Timestamp of the last claim (whole seconds since the local epoch).
    PersistenceData<int> LastPurchaseTimestamp;

    // No cooldown, or at least CoolDown hours since the last claim.
    bool CanPurchase() const;
    bool HaveTimeInterval() const { return Data.CoolDown >= 0; }
    void PurchaseSuccess();
};

class ShopSystem final : public PelSystem {
public:
    std::vector<std::unique_ptr<ShopItem>> ShopItems;

    // One item per table row, in table order.
    void Init() override;
    void Destroy() override {}
};
