/*
 * Changes the stored balances in 64-bit arithmetic and clamps the result back to int, with goods
 * ids 2, 3 and 4 selecting the balance; spending also feeds the daily missions.
 */
#include "core/AppCurrencyModel.h"

#include <algorithm>
#include <cstdint>

#include "core/App.h"
#include "home/MissionSystem.h"

// Balances stay within int; a sum past the range saturates instead of wrapping.
int AppCurrencyModel::Saturate(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

std::optional<int> AppCurrencyModel::AddCurrency(int goodsId, int64_t amount) {
    PersistenceData<int>* balance = GetCurrencyData(goodsId);
    if (!balance) return std::nullopt;
    // Widening comes before the addition, so 2147483000 plus 1000 reaches Saturate as 2147484000
    // and is stored as 2147483647.
    balance->SetValue(Saturate(static_cast<int64_t>(balance->Value()) + amount));
    return balance->Value();
}

PersistenceData<int>* AppCurrencyModel::GetCurrencyData(int goodsId) {
    switch (goodsId) {
        case 2: return &SilverCoin;
        case 3: return &GreenCoin;
        case 4: return &Diamond;
        default: return nullptr;
    }
}

std::optional<std::string> AppCurrencyModel::GetCurrencyTrackName(int goodsId) {
    switch (goodsId) {
        case 2: return "common_1";
        case 3: return "common_2";
        case 4: return "premium";
        default: return std::nullopt;
    }
}

void AppCurrencyModel::CostSilverCoin(int cost) {
    // A cost above the balance leaves it negative: 30 minus 50 stores -20, and the mission still
    // records 50.
    SilverCoin.SetValue(Saturate(static_cast<int64_t>(SilverCoin.Value()) - cost));
    App::Instance().GetSystem<MissionSystem>().RecordDailyJob(MissionFinishType::SpendCoin, cost, true);
}

void AppCurrencyModel::TestAddCurrency(int count) {
    SilverCoin.SetValue(Saturate(static_cast<int64_t>(SilverCoin.Value()) + count));
}
