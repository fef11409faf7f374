#pragma once
// The 2D physics settings and queries.
//
// Settings come from content: resources/physics/Physics2DSettings.json, read
// the first time physics is used (see LoadSettings for the format). Without
// the file every layer collides with every layer.
//
// The world steps once per fixed step (Physics frame hook, right after
// FixedUpdate): transforms are pushed to the bodies, Box2D steps, placements
// are pulled back, then the step's contact callbacks run.
//
// Triggers: Box2D reports a sensor only when one of the two bodies is dynamic.
// Trigger pairs where neither body is dynamic but at least one collider has a
// (kinematic) rigid body are found by an overlap test of our own after each
// step, so a kinematic mover still hears the static triggers it crosses. Two
// plain static colliders never interact; a kinematic body and a static or
// kinematic one never collide solidly.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Collision2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr unsigned kAllLayers = 0xFFFFFFFFu;

    static void SetGravity(Vector2 g);

    // ---- layer collision matrix (symmetric) ----
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Layers that `layer` collides with.
    static unsigned GetLayerCollisionMask(int layer);

    // Settings JSON:
    //   { "gravity": [0, -9.81],
    //     "layers": ["Default", "", ...],            names by index (empty = keep)
    //     "ignore": [["Solider1", "Solider2"], ...],  pairs that never touch
    //     "collidesOnlyWith": { "Ground": ["Default", "Solider1"] } }
    // Unknown layer names are logged and skipped. A malformed document logs an
    // error and leaves the defaults (everything collides). Returns success.
    static bool LoadSettings(const nlohmann::ordered_json& settings);
    // Loads resources/physics/Physics2DSettings.json when present.
    static bool LoadSettingsFromResources();
    // Defaults: gravity (0, -9.81), every layer collides; resources not read.
    static void ResetSettings();

    // Whether queries report triggers (default true).
    static void SetQueriesHitTriggers(bool hit);

    // ---- queries (current transforms; enabled colliders on active objects) ----
    // First collider in registration order.
    static Collider2D* OverlapPoint(Vector2 point, unsigned layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, unsigned layerMask = kAllLayers);
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees = 0,
                                  unsigned layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees = 0,
                                                  unsigned layerMask = kAllLayers);
    // Nearest hit along the ray; distance < 0 means unbounded.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = -1,
                                unsigned layerMask = kAllLayers);

    // ---- stepping ----
    // Whether the Physics frame hook steps the world (default true).
    static void SetAutoSimulation(bool on);
    // One step of `step` seconds plus its callbacks (what the hook runs).
    static void Simulate(float step);
    // Pushes changed transforms to the bodies now.
    static void SyncTransforms();
    // A number that changes whenever a rigid body's simulated position may have
    // changed: a step, a body moved to its transform, a body added or removed.
    // While it stays, Rigidbody2D::position() of every body stays too.
    static uint64_t BodyPlacementVersion();
};

}  // namespace engine
