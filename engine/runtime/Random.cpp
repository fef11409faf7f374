/*
 * Draws all random values from one Mersenne Twister held in a function-local static, so the same
 * seed and the same order of calls replay the same results. While a fixed seed is set, Seed
 * ignores its argument and restarts that sequence.
 */
#include "engine/runtime/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {
std::mt19937& Gen() {
    static std::mt19937 g(5489u);
    return g;
}
bool& Fixed() {
    static bool fixed = false;
    return fixed;
}
int& FixedValue() {
    static int value = 0;
    return value;
}
}  // namespace

int Random::Seed(int seed) {
    const int used = Fixed() ? FixedValue() : seed;
    Gen().seed(static_cast<uint32_t>(used));
    return used;
}

void Random::FixSeed(int seed) {
    Fixed() = true;
    FixedValue() = seed;
    Gen().seed(static_cast<uint32_t>(seed));
}

void Random::ClearFixedSeed() { Fixed() = false; }
bool Random::HasFixedSeed() { return Fixed(); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // The subtraction is done in 64 bits because b - a can overflow int. For Range(-2, 3) the span
    // is 5, and a draw of 7 gives -2 + 7 % 5 = 0.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(Gen()() % span));
}

float Random::Value() { return static_cast<float>(Gen()() / 4294967295.0); }

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

Vector3 Random::InsideUnitSphere() {
    // Points of the cube outside the sphere are redrawn, so the number of draws used varies per
    // call.
    for (;;) {
        Vector3 v{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (v.sqrMagnitude() <= 1.0f) return v;
    }
}

Quaternion Random::Rotation() {
    // Uniform random unit quaternion (Shoemake).
    const float u1 = Value(), u2 = Value() * 6.2831853f, u3 = Value() * 6.2831853f;
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

}  // namespace engine
