/*
 * Pays out rewards one at a time and reports each to tracking once it has been paid. The goods row
 * decides whether the amount goes to the running level or to a lasting balance. Nothing here
 * remembers earlier grants, so a repeated call pays again and callers must guard against repeats.
 */
#include "battle/RewardClaimHandle.h"

#include <cstdint>
#include <optional>

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/log/Log.h"
#include "home/GoodsConfig.h"
#include "services/TrackingManager.h"

void RewardClaimHandle::ClaimReward(const RewardData& reward, const std::string& from, bool isDouble,
                                    bool isRestored, bool isNotInLevel) {
    if (isRestored) return;
    App& app = App::Instance();
    InGameSystem& game = app.GetSystem<InGameSystem>();
    std::optional<std::string> levelId;
    // The level id stays empty for shop and ad rewards, even when they are claimed during a level.
    if (from != "Shop" && from != "Ads" && !isNotInLevel) levelId = game.GetChapterLevelStr();
    const GoodsData* goods = GoodsConfig::Instance().GetConfigByID(reward.id);
    if (!goods) {
        engine::Log::Error("RewardClaimHandle: no goods row " + std::to_string(reward.id) + ", reward skipped");
        return;
    }
    const std::string currency = AppCurrencyModel::GetCurrencyTrackName(goods->intID).value_or("");
    int balance = 0;
    if (goods->intID == static_cast<int>(GoodsID::InGameMoney)) {
        // Battle money ignores isDouble, and its event carries a balance of 0.
        game.ChangeInGameMoney(reward.value);
    } else if (const auto sum = app.CurrencyModel().AddCurrency(goods->intID, int64_t{reward.value} * (isDouble ? 2 : 1))) {
        // The amount was widened before doubling: 2,000,000,000 x 2 does not fit an int.
        balance = *sum;  // saturated at the int range
    } else {
        return;
    }
    if (TrackingManager* tracking = TrackingManager::Instance())
        tracking->TrackSourceResourceEvent(from, currency, reward.value, levelId, balance);
}

void RewardClaimHandle::ClaimRewards(const std::vector<RewardData>& rewardDatas, const std::string& from,
                                     bool isDouble, bool isRestored, bool isNotInLevel) {
    for (const RewardData& reward : rewardDatas) ClaimReward(reward, from, isDouble, isRestored, isNotInLevel);
}
