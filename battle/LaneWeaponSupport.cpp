/*
 * Decides when a lane weapon has left the view and builds the physics body it falls and rolls
 * with.
 */
#include "battle/LaneWeaponSupport.h"

#include "engine/physics/Collision2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"

namespace LaneWeaponSupport {

bool IsCompletelyOffScreen(const engine::BoxCollider2D* box) {
    // Without a collider there are no bounds to judge, so the weapon counts as still visible.
    if (box == nullptr) return false;
    const engine::Camera* main = engine::Camera::main();
    const engine::Camera& cam = main ? *main : engine::Camera::Fallback();
    const engine::Bounds b = box->bounds();
    const engine::Vector3 lo = cam.WorldToViewportPoint(b.min()), hi = cam.WorldToViewportPoint(b.max());
    // The view spans 0 to 1 on both axes. The comparisons are strict: a box whose left edge is
    // exactly at 1 is not yet off screen.
    return lo.x > 1.0f || hi.x < 0.0f || hi.y < 0.0f || lo.y > 1.0f;
}

void SetUpRollingBody(engine::GameObject* go, engine::Vector2 colliderSize, engine::Rigidbody2D*& rb,
                      engine::BoxCollider2D*& box) {
    rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(2.0f);
    rb->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(colliderSize);
    box->SetFriction(0.0f);
    // A negative index means the layer name is unknown; the object then keeps its layer.
    if (const int layer = engine::Layers::NameToLayer(WeaponLayer); layer >= 0) go->SetLayer(layer);
}

}  // namespace LaneWeaponSupport
