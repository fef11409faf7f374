#pragma once
// The three lasting currency balances. Whole numbers; nothing here keeps them above 0.
#include <optional>
#include <string>

#include "core/PersistenceData.h"

class AppCurrencyModel {
public:
    static std::string MakeKey(const std::string& name) { return "AppCurrencyModel_" + name; }

    PersistenceData<int> SilverCoin{MakeKey("SilverCoin"), 0};
    PersistenceData<int> GreenCoin{MakeKey("GreenCoin"), 0};
    PersistenceData<int> Diamond{MakeKey("Diamond"), 0};

    // The balance of goods id 2, 3 or 4; nullptr for any other id.
    PersistenceData<int>* GetCurrencyData(int goodsId);
    // "common_1", "common_2" or "premium" for 2, 3, 4; none for any other id.
    static std::optional<std::string> GetCurrencyTrackName(int goodsId);

    // Subtracts the cost (stored, change event raised), then records the mission
    // progress of spending. No balance test is made here.
    void CostSilverCoin(int cost);
    void TestAddCurrency(int count);
};
