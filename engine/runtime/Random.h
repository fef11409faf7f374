#pragma once
// The shared random generator (seeded by --seed or the clock).
#include "engine/math/Vector.h"

namespace engine {

class Random {
public:
    // Seeds the generator; returns the seed in use (the fixed one when FixSeed holds).
    static int Seed(int seed);
    // Fixes the generator for the whole run (--seed): the seed is applied now and
    // every later Seed() call re-applies it instead of its own value, so game code
    // that seeds from the clock still plays the same sequence.
    static void FixSeed(int seed);
    static void ClearFixedSeed();
    static bool HasFixedSeed();
    static int Range(int minInclusive, int maxExclusive);          // [a, b); a when b <= a
    static float Range(float minInclusive, float maxInclusive);    // [a, b]
    static float Value();                                          // [0, 1]
    static Vector3 InsideUnitSphere();
    static Quaternion Rotation();
};

}  // namespace engine
