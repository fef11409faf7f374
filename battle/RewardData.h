#pragma once
// The reward record held by table rows, dialogs and the home layer: a kind, the
// goods row that names the currency, and an amount.
#include <nlohmann/json.hpp>

enum class RewardType { Goods = 0 };

class RewardData {
public:
    RewardType type = RewardType::Goods;
    int id = 0;     // GoodsConfig row
    int value = 0;  // amount

    RewardData() = default;
    RewardData(RewardType type_, int id_, int value_) : type(type_), id(id_), value(value_) {}

    bool operator==(const RewardData&) const = default;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RewardData, type, id, value)
};
