#pragma once
// The constants table: the battle's tuning numbers by id, read on every use.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/IConfig.h"
#include "core/ScriptableConfigGroup.h"

class ConstData : public IConfig {
public:
    int id = 0;
    float numberValue = 0.0f;
    std::string stringValue;
    std::vector<int> intsValue;

    int ID() const override { return id; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ConstData, id, numberValue, stringValue, intsValue)
};

class ConstDataConfig final : public ScriptableConfigGroup<ConstData, ConstDataConfig> {
public:
    // The row's numberValue, or defaultValue when the table has no such row.
    static float GetNumber(int id, float defaultValue);
    static std::string GetString(int id, const std::string& defaultValue);
    // GetNumber(3, 0) truncated toward zero.
    static int GetHeroRecruitNeedPieceCount();
};
