/*
 * Data types for one shop row and their JSON conversion. Each type lists its fields in a macro
 * that generates the reading and writing functions, and a key absent from the JSON takes the
 * default given here.
 */
#pragma once
// The purchase-catalogue row shared by the shop tables.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/RewardData.h"
#include "core/IConfig.h"

namespace Pellam::IAP {

// These enums are stored in JSON as their numbers, so ItemType 3 reads as SilverCoin. Renumbering
// an enumerator changes the meaning of existing tables.
enum class ShopItemType { Gem = 1, GreenCoin = 2, SilverCoin = 3, FreeGoods = 4 };
enum class IAPProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class IAPPriceType { Goods = 1, Cash = 2, AD = 3 };
enum class IAPTriggerType { None = 0, Coin = 1, Diamond = 2, EquipMoney = 3, PaySum = 4 };

struct IAPPriceData {
    IAPPriceType PriceType = IAPPriceType::Goods;
    int ID = 0;
    float Price = 0.0f;

    // The field names double as JSON keys, so renaming a field also means renaming it in the
    // tables.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(IAPPriceData, PriceType, ID, Price)
};

struct IAPTriggerData {
    IAPTriggerType type = IAPTriggerType::None;
    int minValue = 0;
    int maxValue = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(IAPTriggerData, type, minValue, maxValue)
};

class IAPItemData : public IConfig {
public:
    int IntID = 0;
    ShopItemType ItemType = ShopItemType::Gem;
    // A row that omits this key counts as valid.
    bool IsValid = true;
    std::string TitleName;
    std::string TitleNameTag;
    std::string DesTag;
    float OriginalPrice = 0.0f;
    int ValidTime = 0;
    std::vector<IAPTriggerData> TriggerDatas;
    IAPPriceData PriceData;
    IAPPriceData OtherPriceData;
    bool IsLimit = false;
    std::string Remarks;
    std::string StoreId;
    std::string StoreIdIOS;
    std::vector<RewardData> Reward;  // what a purchase grants
    int CoolDown = 0;  // hours between two purchases; below 0 = none
    int Type2 = 0;
    IAPProductType Type = IAPProductType::Consumable;
    std::string BG;    // sprite name
    std::string Icon;  // sprite name

    int ID() const override { return IntID; }
    const std::string& GetStoreID() const { return StoreId; }

    // A new field must be added to this list as well, or it keeps its default after loading.
    // Nested types such as RewardData need JSON conversions of their own.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(IAPItemData, IntID, ItemType, IsValid, TitleName, TitleNameTag, DesTag,
                                                OriginalPrice, ValidTime, TriggerDatas, PriceData, OtherPriceData,
                                                IsLimit, Remarks, StoreId, StoreIdIOS, Reward, CoolDown, Type2, Type, BG, Icon)
};

}  // namespace Pellam::IAP
