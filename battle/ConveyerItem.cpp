/*
 * Turns contacts with the belt into velocities. Collision and trigger callbacks both find the
 * object that owns the body, then pass it to Carry while the contact lasts and to Release when it
 * ends. IsCarried filters in both, so other objects keep their velocity and layer.
 */
#include "battle/ConveyerItem.h"

#include "battle/ActorBaseItem.h"
#include "battle/GearWeaponItems.h"
#include "core/EngineExtension.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace {
// The object's own body wins; otherwise the nearest one found through its parents is used.
engine::Rigidbody2D* BodyOf(engine::GameObject* object) {
    if (!object) return nullptr;
    if (auto* body = object->GetComponent<engine::Rigidbody2D>()) return body;
    return object->GetComponentInParent<engine::Rigidbody2D>();
}
// A collider may sit on a child, while IsCarried looks for components on the object itself, so the
// body's object is preferred.
engine::GameObject* OwnerOf(engine::Collider2D* collider) {
    if (!collider) return nullptr;
    engine::Rigidbody2D* body = BodyOf(collider->gameObject());
    return body ? body->gameObject() : collider->gameObject();
}
}  // namespace

bool ConveyerItem::IsCarried(const engine::GameObject* object) {
    if (!object) return false;
    if (object->GetComponent<SoliderItem>()) return true;
    // Only the rolling weapons: the ones with a body of their own.
    return object->GetComponent<GearWeaponWithRigidbodyItem>() != nullptr;
}

void ConveyerItem::Carry(engine::GameObject* object) const {
    if (!IsCarried(object)) return;
    // Replaces the whole velocity: with the defaults it becomes (-2.5, 0), so any vertical speed
    // is lost too.
    if (engine::Rigidbody2D* body = BodyOf(object)) body->SetVelocity({direction.x * speed, direction.y * speed});
}

void ConveyerItem::Release(engine::GameObject* object) const {
    if (!IsCarried(object)) return;
    static const char* const kLayers[] = {"Solider1", "Solider2", "Solider3", "Solider4"};
    // The upper bound is exclusive, so the index runs from 0 to 3 and must follow the length of
    // kLayers.
    const int layer = engine::Layers::NameToLayer(kLayers[engine::Random::Range(0, 4)]);
    // An unknown layer name gives a negative number; the object then keeps its layer.
    if (layer >= 0) EngineExtension::SetLayerIncludeChild(object, layer);
    engine::Rigidbody2D* body = BodyOf(object);
    if (!body) return;
    const auto* weapon = object->GetComponent<GearWeaponWithRigidbodyItem>();
    if (weapon && weapon->Model() && weapon->Model()->id == static_cast<int>(GearWeaponType::Fish))
        body->SetVelocity({0.0f, 0.0f});
    else
        body->SetVelocity({direction.x * speed * 0.75f, direction.y * speed * 0.75f});
}

void ConveyerItem::OnCollisionStay2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.rigidbody ? collision.rigidbody->gameObject() : collision.gameObject.get();
    Carry(other);
}

void ConveyerItem::OnCollisionExit2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.rigidbody ? collision.rigidbody->gameObject() : collision.gameObject.get();
    Release(other);
}

void ConveyerItem::OnTriggerStay2D(engine::Collider2D* other) { Carry(OwnerOf(other)); }

void ConveyerItem::OnTriggerExit2D(engine::Collider2D* other) { Release(OwnerOf(other)); }
