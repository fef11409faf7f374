#pragma once
// The pooled templates of the reward flights: one currency icon per pool of
// ItemFlyAnim ("Pools/InGameMoneyFlyObject", ...) and one coin per pool of
// RewardEffect ("Pools/CoinEffectObject", ...). Register before the persistent
// "BasicComponent" is built (its pool manager resolves the paths then).
#include <string>

class FlyObjectTemplates {
public:
    static constexpr float IconSize = 72.0f;

    // Registers every path that is not registered yet.
    static void Register();
    // The sprite a currency's icon shows ("icon_cash", "icon_silver_coin", ...).
    static std::string IconSprite(const std::string& poolId);
};
