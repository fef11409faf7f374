#pragma once
// Shared state of the physics settings (Physics2D.cpp owns it; the world reads it).
#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

namespace engine::detail {

struct PhysicsSettingsState {
    Vector2 gravity{0, -9.81f};
    unsigned masks[Layers::kCount];
    bool queriesHitTriggers = true;
    bool autoSimulation = true;
    bool loaded = false;  // content read (or defaults chosen)
    PhysicsSettingsState() {
        for (unsigned& m : masks) m = 0xFFFFFFFFu;
    }
};

PhysicsSettingsState& PhysicsSettings();
// Reads the content settings the first time.
void EnsurePhysicsSettings();

inline bool LayersCollide(int a, int b) {
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return true;
    return ((PhysicsSettings().masks[a] >> b) & 1u) != 0;
}

}  // namespace engine::detail
