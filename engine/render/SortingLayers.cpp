/*
 * Keeps the process-wide list of sorting layers and turns names into positions that can be
 * compared as numbers. The list is read from content on the first call that needs it and lives in
 * State, which the methods share. SetNames and ResetDefaults replace it and raise the version,
 * which tells holders of earlier positions to look them up again. The layer that begins the part
 * above the overlays is stored by name and resolved on request.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// "Default" is present in names whichever way the list was filled, and aboveOverlays is either
// empty or one of the names.
struct LayerState {
    std::vector<std::string> names;
    // The transparent comparison lets IndexOf search with a string_view without building a string.
    std::set<std::string, std::less<>> warned;
    std::string aboveOverlays;  // empty: no layer draws above the overlays
    uint64_t version = 1;
};

// The ordered layer list of the content (render/SortingLayers.json), back to
// front; "Default" alone when the file is missing or broken.
std::vector<std::string> ContentNames() {
    std::vector<std::string> names{"Default"};
    auto json = Resources::LoadJson("render/SortingLayers");
    if (!json) return names;
    const auto it = json->find("layers");
    if (it == json->end() || !it->is_array()) {
        Log::Error("[Render] render/SortingLayers.json has no \"layers\" list; only \"Default\" is known");
        return names;
    }
    // The starting "Default" is dropped so that the content can place it: "Back", "Default",
    // "Front" puts it at 1. It returns to the front when the content leaves it out.
    names.clear();
    for (const auto& n : *it)
        if (n.is_string()) names.push_back(n.get<std::string>());
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    return names;
}

// The content's first layer drawn above overlay canvases ("" when none or broken).
std::string ContentAboveOverlays(const std::vector<std::string>& names) {
    auto json = Resources::LoadJson("render/SortingLayers");
    if (!json) return {};
    const auto it = json->find("aboveOverlays");
    if (it == json->end()) return {};
    if (!it->is_string() || std::find(names.begin(), names.end(), it->get<std::string>()) == names.end()) {
        Log::Error("[Render] render/SortingLayers.json: \"aboveOverlays\" names no layer of the list; none is drawn "
                   "above the overlays");
        return {};
    }
    return it->get<std::string>();
}

LayerState& State() {
    // Runs once, on first use. The names come first because the overlay layer is checked against
    // them.
    static LayerState s = [] {
        LayerState l{ContentNames(), {}, {}};
        l.aboveOverlays = ContentAboveOverlays(l.names);
        return l;
    }();
    return s;
}
}  // namespace

// Repeated names keep their first place: A, B, A becomes Default, A, B.
void SortingLayers::SetNames(const std::vector<std::string>& names) {
    LayerState& s = State();
    s.names.clear();
    if (std::find(names.begin(), names.end(), "Default") == names.end()) s.names.push_back("Default");
    for (const auto& n : names)
        if (std::find(s.names.begin(), s.names.end(), n) == s.names.end()) s.names.push_back(n);
    s.warned.clear();
    // The old overlay layer may not be in the new list, so a caller who wants one sets it after
    // this call.
    s.aboveOverlays.clear();
    ++s.version;
}

int SortingLayers::IndexOf(std::string_view name) {
    LayerState& s = State();
    if (name.empty()) name = "Default";
    for (size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) return static_cast<int>(i);
    // Lookups by name can repeat often, so a name is remembered once reported; replacing the list
    // clears that memory.
    if (!s.warned.count(name)) {
        s.warned.insert(std::string(name));
        Log::Warning("[Render] unknown sorting layer \"" + std::string(name) + "\", drawn as Default");
    }
    // "Default" need not be at 0, so its real position is looked up.
    auto it = std::find(s.names.begin(), s.names.end(), "Default");
    return it == s.names.end() ? 0 : static_cast<int>(it - s.names.begin());
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& n = State().names;
    return std::find(n.begin(), n.end(), name) != n.end();
}

int SortingLayers::FirstAboveOverlays() {
    const LayerState& s = State();
    // One past the last index, so no layer's position reaches it. With four layers the result is 4
    // when none is set, and 2 when the third one is.
    if (s.aboveOverlays.empty()) return static_cast<int>(s.names.size());
    const auto it = std::find(s.names.begin(), s.names.end(), s.aboveOverlays);
    return static_cast<int>(it - s.names.begin());
}

// A name not in the list switches the feature off instead of being stored, so the search in
// FirstAboveOverlays finds its entry.
void SortingLayers::SetFirstAboveOverlays(std::string_view name) {
    LayerState& s = State();
    s.aboveOverlays = Exists(name) ? std::string(name) : std::string();
}

// Reads the content again. The names must be replaced before the overlay layer, which is checked
// against them.
void SortingLayers::ResetDefaults() {
    State().names = ContentNames();
    State().warned.clear();
    State().aboveOverlays = ContentAboveOverlays(State().names);
    ++State().version;
}

uint64_t SortingLayers::Version() { return State().version; }

}  // namespace engine
