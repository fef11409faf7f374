#pragma once
// The one place that grants rewards: battle money to the running level, lasting
// currencies to the player's balances; each grant reported with its source.
#include <string>
#include <vector>

#include "battle/RewardData.h"

class RewardClaimHandle {
public:
    // from: the source name ("Level", "Ads", "Shop", "Reward", ...). isDouble doubles
    // a lasting currency; isRestored grants nothing; isNotInLevel reports no level id.
    // A reward naming no goods row is refused with a logged error.
    static void ClaimReward(const RewardData& reward, const std::string& from, bool isDouble = false,
                            bool isRestored = false, bool isNotInLevel = false);
    static void ClaimRewards(const std::vector<RewardData>& rewardDatas, const std::string& from, bool isDouble = false,
                             bool isRestored = false, bool isNotInLevel = false);
};
