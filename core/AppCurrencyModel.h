#pragma once
// The three lasting currency balances. Whole numbers held within the int range: every
// change saturates at its ends instead of wrapping; nothing here keeps them above 0.
#include <cstdint>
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
    // Adds to the balance of goods id 2, 3 or 4 (stored, change event raised), saturating;
    // the new balance, or none (and nothing changed) for any other id.
    std::optional<int> AddCurrency(int goodsId, int64_t amount);
    // A sum of a balance and an amount held within the int range.
    static int Saturate(int64_t value);
    // "common_1", "common_2" or "premium" for 2, 3, 4; none for any other id.
    static std::optional<std::string> GetCurrencyTrackName(int goodsId);

    // Subtracts the cost (stored, change event raised), then records the mission
    // progress of spending. No balance test is made here.
    void CostSilverCoin(int cost);
    void TestAddCurrency(int count);
};
