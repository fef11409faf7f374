#pragma once
// 32 named layers and the tag list, both from content. Layer 0 is "Default".
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // Names by index (missing / extra entries: unnamed / ignored).
    static void SetNames(const std::vector<std::string>& names);
    static void SetName(int index, std::string name);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range index.
    static std::string LayerToName(int index);
    // Bit mask of the named layers (unknown names ignored).
    static unsigned GetMask(const std::vector<std::string>& names);
    static void ResetDefaults();
};

class Tags {
public:
    static void Add(std::string tag);
    static bool Exists(std::string_view tag);
    static const std::vector<std::string>& All();
};

}  // namespace engine
