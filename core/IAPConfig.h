#pragma once
// The purchase catalogue table "IAPConfig" (resources/tables/IAPConfig.json),
// rows looked up by IntID. Its two finders name the first- and second-purchase
// offers.
#include "core/IAPItemData.h"
#include "core/ScriptableConfigGroup.h"

namespace Pellam::IAP {

class IAPConfig final : public ScriptableConfigGroup<IAPItemData, IAPConfig> {
public:
    static constexpr int FirstPayRewardID = 501;
    static constexpr int SecondPayRewardID = 502;

    // The first row in table order with IntID 501; nullptr when there is none.
    const IAPItemData* FindFirstPayRewardData() const { return FindFirst(FirstPayRewardID); }
    // The first row with IntID 502; nullptr when there is none.
    const IAPItemData* FindSecondPayRewardData() const { return FindFirst(SecondPayRewardID); }

private:
    const IAPItemData* FindFirst(int id) const {
        for (const IAPItemData& row : All())
            if (row.IntID == id) return &row;
        return nullptr;
    }
};

}  // namespace Pellam::IAP
