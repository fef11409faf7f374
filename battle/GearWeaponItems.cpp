/*
 * Carries a launched weapon from its model to its hit and removal. For thrown weapons HandleAttack
 * stores target and power, the projectile flies as a routine, and its callback leads to
 * HandleArrive. Rolling weapons wait for a ground contact, after which Update drives the wheel or
 * the fish. Init has to supply the model first, as power and behaviour are read from it. Actors
 * are kept in handles because they can vanish between frames, and both kinds leave the battle's
 * list before they are destroyed.
 */
#include "battle/GearWeaponItems.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "battle/ActorBaseItem.h"
#include "battle/InGameSystem.h"
#include "battle/LaneWeaponSupport.h"
#include "core/App.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "home/ConstDataConfig.h"
#include "home/WeaponUnlockSystem.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
InGameSystem* Game() { return App::IsCreated() ? &App::Instance().GetSystem<InGameSystem>() : nullptr; }
}  // namespace

// ---- GearWeaponModel ----

GearWeaponModel::GearWeaponModel(int weaponId) : id(weaponId), data_(WeaponConfig::Instance().GetConfigByID(weaponId)) {
    // The model lives on without a row: its attack power is 0 and Init leaves the sprite
    // unchanged.
    if (!data_) engine::Log::Error("WeaponConfig has no row " + std::to_string(weaponId));
}

float GearWeaponModel::GetATKPower() const {
    if (!data_) return 0.0f;
    const InGameSystem* game = Game();
    // With ATKPower 10, ATKAdd 2 and level 5 the power is 20. Without a battle the level counts as
    // 1.
    return data_->ATKPower + data_->ATKAdd * static_cast<float>(game ? game->GetUnlockLevelMax() : 1);
}

// ---- GearWeaponBaseItem ----

GearWeaponBaseItem::GearWeaponBaseItem(const GearWeaponBaseItem& other)
    : engine::Component(other), weaponSpriteRenderer(other.weaponSpriteRenderer) {}

void GearWeaponBaseItem::Awake() {
    // Set before the hook, so a subclass can already use the battle in HandleAwake.
    inGameSystem = Game();
    HandleAwake();
}

// Takes ownership of the model, replacing and freeing an earlier one.
void GearWeaponBaseItem::Init(std::unique_ptr<GearWeaponModel> weaponModel) {
    model_ = std::move(weaponModel);
    if (engine::SpriteRenderer* sprite = weaponSpriteRenderer.get())
        if (model_ && model_->Data()) sprite->SetSprite(model_->Data()->Icon);
}

// ---- GearWeaponProjectile ----

void GearWeaponProjectile::Initialize(Vector2 startPosition, engine::Transform* targetTransform, GearWeaponType type,
                                      std::function<void()> callBack) {
    startPos = startPosition;
    target = targetTransform;
    // Without a target the aim is the start itself, so the weapon rises and comes back down on the
    // spot.
    targetPos = targetTransform ? Vector2{targetTransform->position().x, targetTransform->position().y} : startPos;
    transform()->SetPosition({startPos.x, startPos.y, 0.0f});
    lastPosition = startPos;
    onReachTarget = std::move(callBack);
    weaponType = type;
    // Started last, because the routine reads the start, target, type and callback set above.
    StartRoutine("FlyToTarget", FlyToTarget());
}

Vector3 GearWeaponProjectile::GetTargetPos() {
    // Each successful read overwrites targetPos, so when the target is gone the flight goes on to
    // its last known place.
    if (engine::Transform* t = target.get()) targetPos = {t->position().x, t->position().y};
    return {targetPos.x, targetPos.y, 0.0f};
}

float GearWeaponProjectile::GetSpeedFactor() const {
    switch (weaponType) {
        case GearWeaponType::Axe: return AXE_SPEED_FACTOR;
        case GearWeaponType::Spear: return SPEAR_SPEED_FACTOR;
        case GearWeaponType::LYBar: return LYBAR_SPEED_FACTOR;
        default: return 1.0f;
    }
}

float GearWeaponProjectile::FlightDuration() const {
    const float f = GetSpeedFactor();
    // With the default times an axe or bar takes 0.8 / 0.8 = 1 s and a spear 0.8 / 1.2, about 0.67
    // s.
    return upwardTime / f + downwardTime / f;
}

// This is the curve's control point, which the path bends towards without touching. From (0, 0) to
// (4, 0) it is (2, 1.5), and the middle of the path is at height 0.75. The height counts from the
// start, not from the aim.
Vector2 GearWeaponProjectile::CalculatePeakPosition(Vector2 start, Vector2 aim) const {
    return {(start.x + aim.x) / 2.0f, start.y + arcHeight};
}

Vector2 GearWeaponProjectile::CalculateBezierPoint(float t, Vector2 p0, Vector2 p1, Vector2 p2) {
    // The three weights add up to 1, so t 0 gives exactly p0 and t 1 exactly p2.
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

void GearWeaponProjectile::RotateTowardsTarget(Vector2 point) {
    const Vector3 own = transform()->position();
    transform()->SetEulerZ(std::atan2(point.y - own.y, point.x - own.x) * kRadToDeg);
}

void GearWeaponProjectile::OnHitTarget() {
    if (onReachTarget) {
        // Destroying the component would also destroy onReachTarget while it runs; the local copy
        // outlives that.
        std::function<void()> hit = onReachTarget;  // may destroy this object
        hit();
    }
}

engine::Routine GearWeaponProjectile::FlyToTarget() {
    isFlying = true;
    startTime = engine::Time::time();
    const Vector2 p0 = startPos;
    GetTargetPos();
    const float duration = FlightDuration();
    float elapsed = 0.0f;
    // Time is added before the move, so the weapon leaves its start on the first pass. A duration
    // of 0 skips the loop and lands at once.
    while (elapsed < duration) {
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        // The last frame usually overshoots: 1.02 s of a 1 s flight is held at 1, which keeps the
        // curve from running past the aim.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Read again every frame, so the curve bends after a moving target while its start stays
        // fixed.
        const Vector3 aim3 = GetTargetPos();
        const Vector2 aim{aim3.x, aim3.y};
        // Slow at both ends: a quarter of the time covers about 0.16 of the curve parameter, half
        // the time exactly half.
        const float s = 3.0f * t * t - 2.0f * t * t * t;
        const Vector2 peak = CalculatePeakPosition(startPos, aim);
        const Vector2 position = CalculateBezierPoint(s, p0, peak, aim);
        transform()->SetPosition({position.x, position.y, 0.0f});
        if (weaponType == GearWeaponType::Axe || weaponType == GearWeaponType::LYBar) {
            transform()->Rotate(rotationSpeed * dt);
        } else if (weaponType == GearWeaponType::Spear) {
            const Vector2 d = position - lastPosition;
            // The limit is on the squared distance, so moves under about 0.03 units keep the old
            // angle, as their direction means little. The picture's own 45 degree tilt is taken
            // off: flying level to the right gives -45.
            if (d.x * d.x + d.y * d.y > 0.001f)
                transform()->SetEulerZ(std::atan2(d.y, d.x) * kRadToDeg - spearInitialAngle);
        }
        lastPosition = position;
        co_await engine::NextFrame{};
    }
    // The target may have moved during the last wait, so the landing point is read once more. The
    // hit comes last because its callback may destroy this object.
    transform()->SetPosition(GetTargetPos());
    isFlying = false;
    OnHitTarget();
}

// ---- GearWeaponItem ----

GearWeaponItem::GearWeaponItem(const GearWeaponItem& other)
    : GearWeaponBaseItem(other), weaponProjectile(other.weaponProjectile) {}

void GearWeaponItem::HandleAttack(ActorBaseItem* enemyItem) {
    enemy_ = enemyItem;
    // Power is fixed at launch, so a change during the flight does not alter the hit.
    atkPower_ = model_ ? model_->GetATKPower() : 0.0f;
    GearWeaponProjectile* flight = weaponProjectile.get();
    // With no projectile part there is no flight, and the hit follows at once.
    if (!flight) {
        HandleArrive();
        return;
    }
    const Vector3 own = transform()->position();
    const GearWeaponType type = static_cast<GearWeaponType>(model_ ? model_->id : 1);
    // The callback holds a handle instead of this, so a weapon destroyed in mid-flight is simply
    // skipped.
    engine::Handle<GearWeaponItem> self(this);
    flight->Initialize({own.x, own.y}, enemyItem ? enemyItem->transform() : nullptr, type, [self] {
        if (GearWeaponItem* item = self.get()) item->HandleArrive();
    });
}

void GearWeaponItem::HandleArrive() {
    // A second arrival would strike again and remove the weapon twice.
    if (arrived_) return;
    arrived_ = true;
    ActorBaseItem* enemy = enemy_.get();
    // The enemy may have died or vanished during the flight. Damage and effect are then left out,
    // but the weapon is still removed below.
    if (enemy && !enemy->IsDead() && inGameSystem) {
        const int id = model_ ? model_->id : 0;
        if (id == static_cast<int>(GearWeaponType::LYBar)) {
            std::vector<ActorBaseItem*> found;
            // A bar damages the units this search returns and gives the aimed enemy no separate
            // hit. If the search fails nobody is hurt, yet the effect still shows.
            if (inGameSystem->FindCanGroupAttackTargets(ActorType::Solider, enemy->transform()->position(),
                                                        ConstDataConfig::GetNumber(10, 0), found)) {
                // Turned into handles before the first hit, since one unit's damage may destroy
                // another that is still waiting in the list.
                std::vector<engine::Handle<ActorBaseItem>> hits(found.begin(), found.end());
                for (const auto& h : hits)
                    if (ActorBaseItem* unit = h.get(); unit && !unit->IsDead()) unit->HandleBeAttacked(atkPower_);
            }
        } else {
            enemy->HandleBeAttacked(atkPower_);
        }
        inGameSystem->onShowGearWeaponAttackEffect.Invoke(static_cast<GearWeaponType>(id), transform()->position());
    }
    // Taken off the list while the object still exists, so the battle is not left holding a
    // destroyed weapon.
    if (inGameSystem) inGameSystem->RemoveGearWeapon(this);
    engine::Object::Destroy(gameObject());
}

// ---- GearWeaponWithRigidbodyItem ----

GearWeaponWithRigidbodyItem::GearWeaponWithRigidbodyItem(const GearWeaponWithRigidbodyItem& other)
    : GearWeaponBaseItem(other), GearWeaponWithRigidbodyItemParts(other) {}

void GearWeaponWithRigidbodyItem::HandleAwake() {
    // Parts already wired by the template are kept; a lookup fills just the empty ones.
    if (!rb.get()) rb = GetComponent<engine::Rigidbody2D>();
    if (!boxCollider.get()) boxCollider = GetComponent<engine::BoxCollider2D>();
}

void GearWeaponWithRigidbodyItem::Init(std::unique_ptr<GearWeaponModel> weaponModel) {
    // The base call moves the model in, and the fish test below reads it from model_.
    GearWeaponBaseItem::Init(std::move(weaponModel));
    if (engine::GameObject* fx = fishEffect.get())
        fx->SetActive(model_ && model_->id == static_cast<int>(GearWeaponType::Fish));
}

void GearWeaponWithRigidbodyItem::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Nothing in this class sets the state back to Born, so a wheel that bounces off the ground
    // keeps rolling.
    if (model_ && collision.CompareTag("Ground")) model_->placeStateType = GearWeaponPlaceStateType::Ground;
}

void GearWeaponWithRigidbodyItem::OnCollisionStay2D(const engine::Collision2D& collision) {
    // A contact that began before Init had no model to mark; the continuing contact makes up for
    // it.
    OnCollisionEnter2D(collision);
}

void GearWeaponWithRigidbodyItem::Update() {
    // A weapon still falling does nothing, and neither does one that HandleDie has already
    // finished.
    if (dead_ || !model_ || model_->placeStateType != GearWeaponPlaceStateType::Ground) return;
    if (model_->id == static_cast<int>(GearWeaponType::Wheel))
        HandleWheel();
    else if (model_->id == static_cast<int>(GearWeaponType::Fish))
        HandleFish();
}

void GearWeaponWithRigidbodyItem::HandleWheel() {
    if (engine::Rigidbody2D* body = rb.get()) {
        // The body must not tip over, as the spin is shown on the picture. Velocity is set anew
        // every frame, by default (5, 0), so friction cannot slow the wheel and vertical speed is
        // wiped.
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        body->SetVelocity(direction * speed);
    }
    engine::Transform* spin = spinRoot.get() ? spinRoot.get() : transform();
    // Negative turns clockwise, which suits rolling to the right. Without a separate picture the
    // whole object spins.
    spin->Rotate(-rotationSpeed * engine::Time::deltaTime());
    if (inGameSystem) {
        const Vector3 pos = transform()->position();
        std::vector<engine::Handle<ActorBaseItem>> fresh;
        for (ActorBaseItem* unit : inGameSystem->FindActorInWheelAttackRange(true, pos, WheelHitRange)) {
            // The list lasts as long as the wheel, so an enemy that stays in range for many frames
            // is hit once.
            const bool hit = std::any_of(beAttackedEnemyItems.begin(), beAttackedEnemyItems.end(),
                                         [unit](const engine::Handle<ActorBaseItem>& h) { return h.SameAs(unit); });
            if (hit) continue;
            beAttackedEnemyItems.emplace_back(unit);
            // Hits are gathered first and dealt afterwards, so damage that changes the battle's
            // actors cannot disturb this loop.
            fresh.emplace_back(unit);
        }
        for (const auto& h : fresh) {
            // Unlike a thrown weapon, the wheel works out its power at each hit.
            if (ActorBaseItem* unit = h.get()) unit->HandleBeAttacked(model_->GetATKPower());
            inGameSystem->onShowGearWeaponAttackEffect.Invoke(GearWeaponType::Wheel, pos);
        }
    }
    // Comes after the hits, so a wheel leaving the screen still strikes in its last frame.
    CheckOffScreen();
}

void GearWeaponWithRigidbodyItem::HandleFish() {
    if (!inGameSystem) return;
    ActorBaseItem* eater = inGameSystem->FindNearestSoliderCanEatFish(transform()->position(), FishEatRange);
    auto* solider = dynamic_cast<SoliderItem*>(eater);
    // The cast gives null both when nobody is near and when the actor found is no soldier; the
    // fish then lies waiting for a later frame.
    if (!solider) return;
    // The soldier eats before the fish is removed, and the removal ends its part in later updates.
    solider->HandleEatFish();
    HandleDie();
}

void GearWeaponWithRigidbodyItem::CheckOffScreen() {
    if (LaneWeaponSupport::IsCompletelyOffScreen(boxCollider.get())) HandleDie();
}

void GearWeaponWithRigidbodyItem::HandleDie() {
    // The flag lets the removal and the destroy call run once, however many callers ask for it.
    if (dead_) return;
    dead_ = true;
    if (inGameSystem) inGameSystem->RemoveGearWeapon(this);
    engine::Object::Destroy(gameObject());
}

// ---- templates ----

void GearWeaponItem::RegisterTemplate() {
    engine::Templates::Register(TemplatePath, [] {
        engine::GameObject* go = engine::GameObject::Create("GearWeaponItem");
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("weapon_axe");
        sprite->SetSortingOrder(520);
        go->transform()->SetLocalScale({0.7f, 0.7f, 1.0f});
        auto* item = go->AddComponent<GearWeaponItem>();
        item->weaponSpriteRenderer = sprite;
        // The projectile sits on the same object as the item, so moving its transform moves the
        // whole weapon.
        item->weaponProjectile = go->AddComponent<GearWeaponProjectile>();
        return go;
    });
}

void GearWeaponWithRigidbodyItem::RegisterTemplate() {
    engine::Templates::Register(TemplatePath, [] {
        engine::GameObject* go = engine::GameObject::Create("GearWeaponWithRigidbodyItem");
        engine::Rigidbody2D* body = nullptr;
        engine::BoxCollider2D* box = nullptr;
        LaneWeaponSupport::SetUpRollingBody(go, {0.8f, 0.8f}, body, box);
        // A child object lets the picture spin and scale without turning or resizing the collider
        // on its parent.
        engine::GameObject* picture = engine::GameObject::Create("Picture", go);
        auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("weapon_wheel");
        sprite->SetSortingOrder(520);
        picture->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
        engine::GameObject* glow = engine::GameObject::Create("FishEffect", go);
        auto* glowSprite = glow->AddComponent<engine::SpriteRenderer>();
        glowSprite->SetSprite("circle_glow");
        glowSprite->SetColor({1.0f, 0.85f, 0.3f, 0.5f});
        // One below the picture's 520, which draws the glow behind it.
        glowSprite->SetSortingOrder(519);
        // Starts hidden; Init shows it when the model is a fish.
        glow->SetActive(false);
        auto* item = go->AddComponent<GearWeaponWithRigidbodyItem>();
        item->weaponSpriteRenderer = sprite;
        item->rb = body;
        item->boxCollider = box;
        item->spinRoot = picture->transform();
        item->fishEffect = glow;
        return go;
    });
}
