/*
 * Reads a colour from text, as a name or as hex digits, ignoring case and one leading '#'. Text
 * that fits neither gives nullopt.
 */
#include "engine/render/Color.h"

#include <cctype>
#include <string>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Named { const char* name; Color color; };
    static const Named kNames[] = {
        {"white", White()}, {"black", Black()}, {"red", Red()}, {"green", Green()},
        {"blue", Blue()}, {"yellow", {1, 1, 0, 1}}, {"grey", Grey()}, {"gray", Grey()},
        {"orange", {1, 0.65f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}}, {"clear", Clear()},
    };
    // Names are tried before any length rule: "red" would otherwise enter the three-digit branch
    // and fail on its r.
    for (const auto& n : kNames)
        if (lower == n.name) return n.color;
    // Short forms (RGB, RGBA) and a 7-digit form seen in content ("00FF2FF": the
    // last digit is dropped) are read as best effort.
    std::string hex = lower;
    // Each digit is doubled: "f80" becomes "ff8800", that is 255, 136, 0.
    if (hex.size() == 3 || hex.size() == 4) {
        std::string wide;
        for (char c : hex) { wide += c; wide += c; }
        hex = wide;
    } else if (hex.size() == 7) {
        hex.pop_back();
    }
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits, which fill three entries, give an opaque colour.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = HexDigit(hex[i * 2]), lo = HexDigit(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one byte: "4d" is 4 * 16 + 13 = 77.
        bytes[i] = hi * 16 + lo;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine
