#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/log/Log.h"

namespace engine {

namespace {
struct LayerState {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> warned;
};
LayerState& State() {
    static LayerState s;
    return s;
}
}  // namespace

void SortingLayers::SetNames(const std::vector<std::string>& names) {
    LayerState& s = State();
    s.names.clear();
    if (std::find(names.begin(), names.end(), "Default") == names.end()) s.names.push_back("Default");
    for (const auto& n : names)
        if (std::find(s.names.begin(), s.names.end(), n) == s.names.end()) s.names.push_back(n);
    s.warned.clear();
}

const std::vector<std::string>& SortingLayers::Names() { return State().names; }

int SortingLayers::IndexOf(std::string_view name) {
    LayerState& s = State();
    if (name.empty()) name = "Default";
    for (size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) return static_cast<int>(i);
    if (!s.warned.count(name)) {
        s.warned.insert(std::string(name));
        Log::Warning("[Render] unknown sorting layer \"" + std::string(name) + "\", drawn as Default");
    }
    auto it = std::find(s.names.begin(), s.names.end(), "Default");
    return it == s.names.end() ? 0 : static_cast<int>(it - s.names.begin());
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& n = State().names;
    return std::find(n.begin(), n.end(), name) != n.end();
}

void SortingLayers::ResetDefaults() {
    State().names = {"Default"};
    State().warned.clear();
}

}  // namespace engine
