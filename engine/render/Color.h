#pragma once
// RGBA colour with float channels (0..1 is the usual range; channels above 1
// brighten a sprite additively) and its 8-bit packed form used by draw lists.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "RRGGBB", "RRGGBBAA", "#RRGGBB", "#RRGGBBAA", and a few names (red, white, ...).
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    friend bool operator==(const Color&, const Color&) = default;

    // Channels clamped to 0..1, rounded to bytes.
    Color32 ToColor32() const {
        auto q = [](float v) { return v == v ? static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f) : uint8_t{0}; };
        return {q(r), q(g), q(b), q(a)};
    }
    bool IsHdr() const { return r > 1.0f || g > 1.0f || b > 1.0f; }
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

}  // namespace engine
