#include "engine/formats/JsonRecord.h"

#include "engine/formats/Text.h"
#include "engine/log/Log.h"

namespace engine::json_detail {

std::vector<std::string> SplitFieldKeys(std::string_view keys) {
    std::vector<std::string> out;
    for (const std::string& part : Split(keys, ',')) out.emplace_back(Trim(part));
    return out;
}

void ReportMismatch(const std::string& path, const char* expected) {
    Log::Warning("[Json] member \"" + path + "\" is not " + expected + "; keeping its default");
}

double FloatToJsonNumber(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    return ParseDouble(FormatFloat(value)).value_or(static_cast<double>(value));
}

}  // namespace engine::json_detail
