#pragma once
// The belt between the board and the lane: soldiers and rolling gear weapons that
// touch it move at its speed, and as they leave it each is put on one of the four
// unit layers and thrown off its end (a fish drops straight down).
#include "engine/math/Vector.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/Component.h"

class ConveyerItem : public engine::Component, public engine::ICollisionHandler2D, public engine::ITriggerHandler2D {
    GF_COMPONENT(ConveyerItem, "ConveyerItem")

public:
    float speed = 2.5f;
    engine::Vector2 direction{-1.0f, 0.0f};

    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // The belt's hold on an object in contact, and its throw when the contact ends.
    void Carry(engine::GameObject* object) const;
    void Release(engine::GameObject* object) const;
    // Soldiers and gear weapons (with a body) ride the belt; nothing else does.
    static bool IsCarried(const engine::GameObject* object);
};
