#pragma once
// Small helpers shared by the lane weapons (gear weapons, boss wheels).
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace LaneWeaponSupport {

// The physics layer of rolling and dropped weapons: it meets the ground but
// none of the unit layers ("Solider1".."Solider4"), so weapons pass through units.
inline constexpr const char* WeaponLayer = "TransparentFX";

// The lane-unit viewport test on a collider's bounds through the main camera:
// bounds-min x > 1, bounds-max x < 0, bounds-max y < 0 or bounds-min y > 1.
bool IsCompletelyOffScreen(const engine::BoxCollider2D* box);

// A falling, rolling body for a weapon template: dynamic, no friction, upright
// (rotation frozen; the picture spins on a child), free to be carried by the belt
// while it falls.
void SetUpRollingBody(engine::GameObject* go, engine::Vector2 colliderSize, engine::Rigidbody2D*& rb,
                      engine::BoxCollider2D*& box);

}  // namespace LaneWeaponSupport
