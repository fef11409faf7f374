/*
 * Drives the boss's wheel from its landing to its removal. Collision callbacks set isGround, and
 * until then Update does nothing, so the wheel falls by physics alone. After that each frame sets
 * the velocity, spins the picture, hits soldiers in range and checks for the exit. HandleDie is
 * the way out, and its dead_ flag also stops Update.
 */
#include "battle/BossWheelWeaponItem.h"

#include <algorithm>

#include "battle/ActorBaseItem.h"
#include "battle/InGameSystem.h"
#include "battle/LaneWeaponSupport.h"
#include "core/App.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"

// Copies only the parts. The hit list, the ground flag, dead_ and the system pointer start fresh,
// so a clone never inherits the state of a wheel in play.
BossWheelWeaponItem::BossWheelWeaponItem(const BossWheelWeaponItem& other)
    : engine::Component(other), BossWheelWeaponItemParts(other) {}

void BossWheelWeaponItem::Awake() {
    if (!rb.get()) rb = GetComponent<engine::Rigidbody2D>();
    if (!boxCollider.get()) boxCollider = GetComponent<engine::BoxCollider2D>();
    // Without an App the pointer stays null; the wheel then rolls but hits nobody.
    if (App::IsCreated()) inGameSystem_ = &App::Instance().GetSystem<InGameSystem>();
}

void BossWheelWeaponItem::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag("Ground")) isGround = true;
}

void BossWheelWeaponItem::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (collision.CompareTag("Ground")) isGround = true;
}

void BossWheelWeaponItem::Update() {
    if (!isGround || dead_) return;
    if (engine::Rigidbody2D* body = rb.get()) {
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        // Set anew each frame, so contacts cannot slow the wheel: (-1, 0) * 10 gives (-10, 0),
        // which also clears any vertical speed.
        body->SetVelocity(direction * speed);
    }
    engine::Transform* spin = spinRoot.get() ? spinRoot.get() : transform();
    // At 60 frames per second this turns the picture by 720 / 60 = 12 per frame.
    spin->Rotate(rotationSpeed * engine::Time::deltaTime());
    HitSoliders();
    // The wheel starts at x = 5.6, so the sign test keeps it alive if it is outside the view on
    // the enemy side.
    if (transform()->position().x < 0.0f && IsCompletelyOffScreen()) HandleDie();
}

void BossWheelWeaponItem::HitSoliders() {
    if (!inGameSystem_) return;
    const std::vector<ActorBaseItem*> inRange =
        inGameSystem_->FindActorInWheelAttackRange(false, transform()->position(), HitRange);
    // Hits are collected first and dealt afterwards through handles, because one hit may destroy a
    // unit that is still waiting in the list.
    std::vector<engine::Handle<ActorBaseItem>> fresh;
    for (ActorBaseItem* unit : inRange) {
        // At 10 units per second a soldier stays within the 0.7 range for several frames; this
        // list limits the damage to one hit.
        const bool hit = std::any_of(beAttackedActorItems.begin(), beAttackedActorItems.end(),
                                     [unit](const engine::Handle<ActorBaseItem>& h) { return h.SameAs(unit); });
        if (hit) continue;
        beAttackedActorItems.emplace_back(unit);  // marked also when the soldier dodges
        fresh.emplace_back(unit);
    }
    for (const auto& h : fresh)
        if (ActorBaseItem* unit = h.get()) unit->HandleBeAttacked(atkPower);
}

bool BossWheelWeaponItem::IsCompletelyOffScreen() const {
    return LaneWeaponSupport::IsCompletelyOffScreen(boxCollider.get());
}

void BossWheelWeaponItem::HandleDie() {
    if (dead_) return;
    dead_ = true;
    // Leaves the battle's list before the object goes, so that the list keeps no pointer to a
    // destroyed wheel.
    if (inGameSystem_) inGameSystem_->RemoveBossWheelWeapon(this);
    engine::Object::Destroy(gameObject());
}

void BossWheelWeaponItem::RegisterTemplate() {
    engine::Templates::Register(TemplatePath, [] {
        engine::GameObject* go = engine::GameObject::Create("BossWheelWeaponItem");
        go->transform()->SetPosition({5.6f, -2.4f, 0.0f});  // under the belt's right end
        engine::Rigidbody2D* body = nullptr;
        engine::BoxCollider2D* box = nullptr;
        LaneWeaponSupport::SetUpRollingBody(go, {1.4f, 1.4f}, body, box);
        engine::GameObject* picture = engine::GameObject::Create("Wheel", go);
        auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("spiked_wheel");
        sprite->SetColor({0.85f, 0.35f, 0.3f, 1.0f});
        sprite->SetSortingOrder(450);
        picture->transform()->SetLocalScale({1.5f, 1.5f, 1.0f});
        auto* wheel = go->AddComponent<BossWheelWeaponItem>();
        wheel->rb = body;
        wheel->boxCollider = box;
        wheel->spinRoot = picture->transform();
        return go;
    });
}
