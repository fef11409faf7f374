/*
 * Supplies the counting pace for each speed type from the asset's row lists. After the load,
 * missing types are added to the lists and the lookup maps are dropped; the first request for a
 * whole-number or decimal pace then builds that map from its list. Later changes to a list
 * therefore have no effect until HandleOnEnable runs again.
 */
#include "ui/NumberDisplayerConfig.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"

namespace {

template <class Row>
void BuildMap(std::map<DisplaySpeedType, Row>& map, const std::vector<Row>& rows, const char* list) {
    for (const Row& row : rows) {
        // emplace never overwrites, so the first row of a type stays. A repeat ends the build:
        // from Slow, Medium1, Slow, Fast the map gets only Slow and Medium1.
        if (!map.emplace(row.Type, row).second) {
            engine::Log::Error(std::string("NumberDisplayerConfig: ") + list + " holds speed type " +
                               std::to_string(static_cast<int>(row.Type)) + " twice; later rows are ignored");
            return;
        }
    }
}

template <class Row>
const Row& Lookup(const std::map<DisplaySpeedType, Row>& map, DisplaySpeedType type) {
    const auto it = map.find(type);
    if (it == map.end())
        throw std::out_of_range("NumberDisplayerConfig has no row of speed type " +
                                std::to_string(static_cast<int>(type)));
    // The reference points into the cached map and is valid only until HandleOnEnable resets it.
    return it->second;
}

}  // namespace

const IntDisplaySpeed& NumberDisplayerConfig::GetIntSpeedData(DisplaySpeedType type) {
    if (!_typeToIntSpeedData) {
        _typeToIntSpeedData.emplace();
        BuildMap(*_typeToIntSpeedData, IntSpeedDatas, "IntSpeedDatas");
    }
    return Lookup(*_typeToIntSpeedData, type);
}

const FloatDisplaySpeed& NumberDisplayerConfig::GetFloatSpeedData(DisplaySpeedType type) {
    if (!_typeToFloatSpeedData) {
        _typeToFloatSpeedData.emplace();
        BuildMap(*_typeToFloatSpeedData, FloatSpeedDatas, "FloatSpeedDatas");
    }
    return Lookup(*_typeToFloatSpeedData, type);
}

namespace {

// The step's type comes from the row, so only the list decides Row: int steps for whole numbers,
// float steps for decimals.
template <class Row>
void FillMissing(std::vector<Row>& rows, const char* list, decltype(Row::Step) step) {
    for (DisplaySpeedType type : {DisplaySpeedType::Slow, DisplaySpeedType::Medium1, DisplaySpeedType::Medium2,
                                  DisplaySpeedType::Fast}) {
        const bool present = std::any_of(rows.begin(), rows.end(), [type](const Row& r) { return r.Type == type; });
        if (present) continue;
        engine::Log::Error(std::string("NumberDisplayerConfig: ") + list + " has no row of speed type " +
                           std::to_string(static_cast<int>(type)) + "; a plain pace is used");
        Row row;
        row.Type = type;
        // With 0.02 s a step, a stage shows about 25 steps before its 0.5 s are used up. A
        // whole-number stage of 40 thus counts up about 25 and then jumps to its end.
        row.Duration = 0.5f;
        row.Step = step;
        row.StepDuration = 0.02f;
        rows.push_back(row);
    }
}

}  // namespace

void NumberDisplayerConfig::HandleOnEnable() {
    FillMissing(IntSpeedDatas, "IntSpeedDatas", 1);
    FillMissing(FloatSpeedDatas, "FloatSpeedDatas", 0.01f);
    // Dropped after the lists are filled, so that the next lookup builds from the added rows as
    // well.
    _typeToIntSpeedData.reset();
    _typeToFloatSpeedData.reset();
}
