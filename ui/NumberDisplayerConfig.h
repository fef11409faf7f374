#pragma once
// The counting speeds of the number displays ("NumberDisplayerConfig" asset): one
// row per speed type for whole numbers and one for decimals.
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableSingleton.h"

enum class DisplaySpeedType { Slow = 0, Medium1 = 1, Medium2 = 2, Fast = 3 };

struct IntDisplaySpeed {
    DisplaySpeedType Type = DisplaySpeedType::Slow;
    float Duration = 0.0f;      // the longest a counting stage may take
    int Step = 1;               // how much the shown number grows per step
    float StepDuration = 0.0f;  // wait between two steps
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(IntDisplaySpeed, Type, Duration, Step, StepDuration)
};

struct FloatDisplaySpeed {
    DisplaySpeedType Type = DisplaySpeedType::Slow;
    float Duration = 0.0f;
    float Step = 0.01f;
    float StepDuration = 0.0f;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(FloatDisplaySpeed, Type, Duration, Step, StepDuration)
};

class NumberDisplayerConfig final : public ScriptableSingleton<NumberDisplayerConfig> {
public:
    std::vector<IntDisplaySpeed> IntSpeedDatas;
    std::vector<FloatDisplaySpeed> FloatSpeedDatas;

    // The row of that type. The map is built from the list on the first call; a
    // type the list lacks throws std::out_of_range. A second row of one type is a
    // content error: it is logged and the rows before it are kept.
    const IntDisplaySpeed& GetIntSpeedData(DisplaySpeedType type);
    const FloatDisplaySpeed& GetFloatSpeedData(DisplaySpeedType type);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(NumberDisplayerConfig, IntSpeedDatas, FloatSpeedDatas)

protected:
    // After the load: a speed type a list lacks is reported and gets a plain pace
    // (whole steps of 1 or 0.01, at most half a second a stage), so numbers still count.
    void HandleOnEnable() override;

private:
    std::optional<std::map<DisplaySpeedType, IntDisplaySpeed>> _typeToIntSpeedData;
    std::optional<std::map<DisplaySpeedType, FloatDisplaySpeed>> _typeToFloatSpeedData;
};
