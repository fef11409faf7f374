#pragma once
// The home shop's rules: one item per shop-table row with its persisted last-claim
// time, the amounts that grow with the levels passed, gem payments and grants.
// Goods strip i shows row i; free strip j shows row FreeItemStart + j.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
    // Seconds until the row can be claimed again; 0 when it can.
    int64_t GetRemainTime() const;
    // The whole number of gems a Goods price charges (the price truncated), the same
    // number that is compared with the balance; -1 for a negative or non-numeric price.
    int GetGemPrice() const;

    // The free strip's countdown "HH:MM": the hours part (0 to 23) and the minutes
    // part of the remaining time, so 25 hours left read "01:00".
    static std::string ToCoolDownString(int64_t seconds);
};

class ShopSystem final : public PelSystem {
public:
    static constexpr int FreeItemStart = 7;

    std::vector<std::unique_ptr<ShopItem>> ShopItems;

    // One item per table row, in table order.
    void Init() override;
    void Destroy() override {}

    // The item of table position i; nullptr with a logged error when the table is shorter.
    ShopItem* GetItem(int position) const;
    // Rows from FreeItemStart on are the free strips' (claimed on a cooldown).
    bool IsFreeItem(const ShopItem& item) const;

    // The amount a row shows and grants: rows 6, 7 and 8 grow with the levels passed
    // (n = levels before the current chapter plus the next level to play), every
    // other row grants Reward[0].value.
    int GetRewardNum(const ShopItem& item) const;
    static int GetRewardNum(int rowId, int passedLevels, int tableValue);

    // The Diamond balance covers the row's gem price.
    bool CanAffordGem(const ShopItem& item) const;
    // Pays the gem price, grants the row (GetReward) and reports the spending (sink
    // "Shop"). False, with nothing paid, when the balance is short or the price broken.
    bool UseGem(ShopItem& item);
    // Grants Reward[0] with GetRewardNum at once (source "Shop", outside a level) and,
    // for a free row, starts its cooldown. Returns what was granted, for the currency
    // bar's display flight; nothing for a free row still cooling down or a row
    // without a reward.
    std::optional<RewardData> GetReward(ShopItem& item);
};
