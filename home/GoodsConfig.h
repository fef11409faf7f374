#pragma once
// The goods table: which currency a reward pays and which icons show it.
#include <string>

#include <nlohmann/json.hpp>

#include "core/IConfig.h"
#include "core/ScriptableConfigGroup.h"

enum class GoodsID { InGameMoney = 1, SilverCoin = 2, GreenCoin = 3, Diamond = 4 };
enum class GoodsType { Currency = 0, Prop = 1 };

class GoodsData : public IConfig {
public:
    int intID = 0;  // also the GoodsID of the currency the row stands for
    GoodsType type = GoodsType::Currency;
    std::string icon;    // sprite name
    std::string iconBG;  // sprite name

    int ID() const override { return intID; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GoodsData, intID, type, icon, iconBG)
};

class GoodsConfig final : public ScriptableConfigGroup<GoodsData, GoodsConfig> {};
