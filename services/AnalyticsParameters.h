#pragma once
// Event parameters as the kit hands them to its analytics agents: an ordered list
// of names and values. A value is a text, a flag, an integer, a floating-point
// number or none; each agent types them for its back end.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Orvane::GameOps {

using AnalyticsValue = std::variant<std::monostate, std::string, bool, int32_t, int64_t, float, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The value as text: none gives "", a flag "True" or "False", numbers in the
// invariant culture.
std::string AnalyticsValueText(const AnalyticsValue& value);

}  // namespace Orvane::GameOps
