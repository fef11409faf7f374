#pragma once
// The boss's wheel: it drops onto the lane on the enemy side, then rolls fast to
// the left through the soldiers, hitting each soldier it passes once with the
// boss's attack power, until it has left the screen on the player's side. Its
// per-frame logic does not depend on the level state; the round-win clean-up
// removes wheels still in play.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

class ActorBaseItem;
class InGameSystem;

// The parts a wheel template sets up; a clone copies them as one.
struct BossWheelWeaponItemParts {
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::BoxCollider2D> boxCollider;
    // The picture that spins (the body itself stays upright on the ground).
    engine::Handle<engine::Transform> spinRoot;
    float speed = 10.0f;
    engine::Vector2 direction{-1.0f, 0.0f};
    float rotationSpeed = 720.0f;
    float atkPower = 0.0f;
};

class BossWheelWeaponItem final : public engine::Component,
                                  public engine::ICollisionHandler2D,
                                  public BossWheelWeaponItemParts {
    GF_COMPONENT(BossWheelWeaponItem, "BossWheelWeaponItem")

public:
    static constexpr const char* TemplatePath = "Battle/BossWheelWeaponItem";
    static constexpr float HitRange = 0.7f;

    std::vector<engine::Handle<ActorBaseItem>> beAttackedActorItems;
    bool isGround = false;

    BossWheelWeaponItem() = default;
    BossWheelWeaponItem(const BossWheelWeaponItem& other);

    void Init(float power) { atkPower = power; }
    // Leaves the battle's list, then the object is destroyed.
    void HandleDie();
    bool IsCompletelyOffScreen() const;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

    // Registers the template "Battle/BossWheelWeaponItem" (placed on the enemy side).
    static void RegisterTemplate();

protected:
    void Awake() override;
    void Update() override;

private:
    void HitSoliders();
    InGameSystem* inGameSystem_ = nullptr;
    bool dead_ = false;
};
