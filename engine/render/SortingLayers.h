#pragma once
// Ordered sorting layer names from content ("Default", "DialogFront", ...):
// a renderer on a later layer draws above every renderer on an earlier one.
// From the content's "aboveOverlays" layer on, layers draw above the screen's
// overlay canvases too (what is dragged over the HUD and the dialogs).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the list; "Default" is added first when missing.
    static void SetNames(const std::vector<std::string>& names);
    // Position in the list; unknown names sort as "Default" (warned once per name).
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name);
    // Index of the first layer drawn above the overlay canvases; the number of layers
    // when none is (also after SetNames, unless set again here).
    static int FirstAboveOverlays();
    static void SetFirstAboveOverlays(std::string_view name);
    // Back to the content list (resources/render/SortingLayers.json).
    static void ResetDefaults();
    // Changes whenever the list is replaced (positions looked up earlier may be stale).
    static uint64_t Version();
};

}  // namespace engine
