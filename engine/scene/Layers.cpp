/*
 * Keeps layer names and tags in function-local statics, built on first use, which the static
 * methods read and change in place. Layer lookup is a linear scan over the slots, where an empty
 * string marks an unnamed layer.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
std::vector<std::string>& TagList() {
    static std::vector<std::string> tags{"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player",
                                         "GameController"};
    return tags;
}
}  // namespace

void Layers::SetNames(const std::vector<std::string>& names) {
    auto& n = Names();
    // Rewrites each slot, so a short list also clears what came after it: two names leave slots 2
    // to 31 empty.
    for (int i = 0; i < kCount; ++i) n[i] = i < static_cast<int>(names.size()) ? names[i] : std::string();
    if (n[0].empty()) n[0] = "Default";
}

void Layers::SetName(int index, std::string name) {
    if (index >= 0 && index < kCount) Names()[index] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this an empty name would match the first of
    // them, slot 3 by default.
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < kCount; ++i)
        if (n[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int index) { return index >= 0 && index < kCount ? Names()[index] : std::string(); }

unsigned Layers::GetMask(const std::vector<std::string>& names) {
    unsigned mask = 0;
    // With the default names, "Water" and "UI" give 1<<4 | 1<<5 = 48.
    for (auto& s : names)
        if (int i = NameToLayer(s); i >= 0) mask |= 1u << i;
    return mask;
}

void Layers::ResetDefaults() {
    SetNames({"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"});
}

void Tags::Add(std::string tag) {
    if (!Exists(tag)) TagList().push_back(std::move(tag));
}
bool Tags::Exists(std::string_view tag) {
    for (auto& s : TagList())
        if (s == tag) return true;
    return false;
}
const std::vector<std::string>& Tags::All() { return TagList(); }

}  // namespace engine
