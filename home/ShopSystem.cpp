/*
 * Sells and grants shop items, with a cooldown on the free ones. Init builds one ShopItem per
 * config row, and pointers from GetItem last until the next Init. A gem purchase goes through
 * UseGem, which checks price, balance and grantability, takes the gems and then calls GetReward;
 * GetReward computes the amount, grants it and starts the cooldown of a free item.
 */
#include "home/ShopSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/InGameSystem.h"
#include "battle/LevelConfig.h"
#include "battle/RewardClaimHandle.h"
#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "core/DataFormater.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "home/GoodsConfig.h"
#include "services/TrackingManager.h"

namespace {
int Saturate(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
}  // namespace

ShopItem::ShopItem(const Pellam::IAP::IAPItemData& row)
    : Data(row),
      isLimit("ShopItem_" + std::to_string(row.IntID) + "_RemainPurchaseTime", row.IsLimit),
      LastPurchaseTimestamp("ShopItem_" + std::to_string(row.IntID) + "_LastPurchaseTimestamp", 0) {}

// CoolDown is in hours and a negative value means no waiting. With 8, the item is available again
// 28800 seconds after the last purchase.
bool ShopItem::CanPurchase() const {
    if (Data.CoolDown < 0) return true;
    const int64_t elapsed = DataFormater::SecondsSince(LastPurchaseTimestamp.Value());
    return elapsed >= static_cast<int64_t>(Data.CoolDown) * 3600;
}

void ShopItem::PurchaseSuccess() { LastPurchaseTimestamp.SetValue(DataFormater::NowTimeStamp()); }

int64_t ShopItem::GetRemainTime() const {
    if (CanPurchase()) return 0;
    // With a CoolDown of 8 and a purchase two hours ago, 21600 seconds are left.
    const int64_t left = static_cast<int64_t>(LastPurchaseTimestamp.Value()) +
                         static_cast<int64_t>(Data.CoolDown) * 3600 - DataFormater::NowTimeStamp();
    return std::max<int64_t>(left, 0);
}

int ShopItem::GetGemPrice() const {
    const float price = Data.PriceData.Price;
    // Converting a float outside the int range is undefined, so NaN, infinity, negatives and
    // values from 2^31 up become -1, the mark for a broken price. Fractions are cut: 9.9 costs 9.
    if (!std::isfinite(price) || price < 0.0f || price >= 2147483648.0f) return -1;
    return static_cast<int>(price);
}

std::string ShopItem::ToCoolDownString(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return engine::StringFormat("{0:D2}:{1:D2}", static_cast<int>(seconds / 3600 % 24),
                                static_cast<int>(seconds / 60 % 60));
}

void ShopSystem::Init() {
    ShopItems.clear();
    for (const auto& row : ShopDataConfig::Instance().All()) ShopItems.push_back(std::make_unique<ShopItem>(row));
}

ShopItem* ShopSystem::GetItem(int position) const {
    if (position < 0 || position >= static_cast<int>(ShopItems.size())) {
        engine::Log::Error(engine::StringFormat("ShopSystem: the shop table has {0} rows; no row at position {1}",
                                                ShopItems.size(), position));
        return nullptr;
    }
    return ShopItems[static_cast<std::size_t>(position)].get();
}

// An item is free by its position in the list and is matched by address, so a copy of a ShopItem
// would not be recognised.
bool ShopSystem::IsFreeItem(const ShopItem& item) const {
    for (std::size_t i = FreeItemStart; i < ShopItems.size(); ++i)
        if (ShopItems[i].get() == &item) return true;
    return false;
}

// Rows 6 to 8 grow with the passed levels and ignore the table value. For 4 passed levels triangle
// is 5 * 4 * 3 / 2 = 30, giving 50, 200 and 25. The division is exact because n * (n - 1) is even.
int ShopSystem::GetRewardNum(int rowId, int passedLevels, int tableValue) {
    const int64_t n = passedLevels;
    const int64_t triangle = 5 * n * (n - 1) / 2;
    switch (rowId) {
        case 6: return Saturate(triangle + 20);
        case 7: return Saturate(triangle * 4 + 80);
        case 8: return Saturate(5 * n + 5);
        default: return tableValue;
    }
}

int ShopSystem::GetRewardNum(const ShopItem& item) const {
    const InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
    const int passed =
        LevelConfig::Instance().GetTotalPassedLevelCount(game.UnlockChapter.Value(), game.UnlockLevel.Value());
    return GetRewardNum(item.Data.IntID, passed, item.Data.Reward.empty() ? 0 : item.Data.Reward[0].value);
}

bool ShopSystem::CanAffordGem(const ShopItem& item) const {
    const int price = item.GetGemPrice();
    // The lower bound matters: a broken price of -1 would otherwise pass as affordable.
    return price >= 0 && price <= App::Instance().CurrencyModel().Diamond.Value();
}

bool ShopSystem::UseGem(ShopItem& item) {
    const int price = item.GetGemPrice();
    if (price < 0) {
        engine::Log::Error(engine::StringFormat("ShopSystem: row {0} has the broken price {1}; not sold",
                                                item.Data.IntID, item.Data.PriceData.Price));
        return false;
    }
    PersistenceData<int>& gems = App::Instance().CurrencyModel().Diamond;
    if (price > gems.Value()) return false;
    // These are the conditions on which GetReward refuses, tested before any gems are taken. They
    // must stay in step with it, or a refused grant would still be charged.
    if ((IsFreeItem(item) && !item.CanPurchase()) || item.Data.Reward.empty()) {
        GetReward(item);  // logs why nothing can be granted
        return false;
    }
    gems.SetValue(gems.Value() - price);
    GetReward(item);
    if (TrackingManager* tracking = TrackingManager::Instance()) {
        const auto currency = AppCurrencyModel::GetCurrencyTrackName(static_cast<int>(GoodsID::Diamond));
        tracking->TrackSinkResourceEvent("Shop", currency.value_or(""), price, std::nullopt, gems.Value());
    }
    return true;
}

std::optional<RewardData> ShopSystem::GetReward(ShopItem& item) {
    const bool free = IsFreeItem(item);
    if (free && !item.CanPurchase()) {
        engine::Log::Warning(
            engine::StringFormat("ShopSystem: row {0} is cooling down; nothing granted", item.Data.IntID));
        return std::nullopt;
    }
    if (item.Data.Reward.empty()) {
        engine::Log::Error(engine::StringFormat("ShopSystem: row {0} has no reward; nothing granted", item.Data.IntID));
        return std::nullopt;
    }
    RewardData& reward = item.Data.Reward[0];
    // Writing the amount back does not compound on later calls: rows 6 to 8 never read it, and
    // other rows get their own value again.
    reward.value = GetRewardNum(item);
    RewardClaimHandle::ClaimReward(reward, "Shop", false, false, true);
    // The cooldown starts only after the grant, so a refused request does not restart the wait.
    if (free) item.PurchaseSuccess();
    return reward;
}
