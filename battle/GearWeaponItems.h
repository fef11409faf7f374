#pragma once
// Weapons launched by weapon gears. Axes, spears and bars (GearWeaponItem) fly on
// a high arc to the enemy nearest to the player's base and strike it where they
// land (the bar also the enemies just behind it); wheels and fish
// (GearWeaponWithRigidbodyItem) drop onto the lane: a wheel rolls right through
// the enemies, a fish waits for a soldier, who eats it.
#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleTypes.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

class ActorBaseItem;
class InGameSystem;
class WeaponData;

namespace engine {
class SpriteRenderer;
}

enum class GearWeaponPlaceStateType { Born = 0, Ground = 1 };

class GearWeaponModel {
public:
    explicit GearWeaponModel(int weaponId);

    int id = 0;
    GearWeaponPlaceStateType placeStateType = GearWeaponPlaceStateType::Born;
    // The weapon row (nullptr when the table has none).
    const WeaponData* Data() const { return data_; }
    // Row ATKPower + ATKAdd x the running number of the level over all chapters.
    float GetATKPower() const;

private:
    const WeaponData* data_ = nullptr;
};

class GearWeaponBaseItem : public engine::Component {
    GF_COMPONENT(GearWeaponBaseItem, "GearWeaponBaseItem")

public:
    engine::Handle<engine::SpriteRenderer> weaponSpriteRenderer;

    GearWeaponBaseItem() = default;
    GearWeaponBaseItem(const GearWeaponBaseItem& other);

    GearWeaponModel* Model() const { return model_.get(); }
    virtual void HandleAwake() {}
    // Keeps the model and shows the row's icon.
    virtual void Init(std::unique_ptr<GearWeaponModel> weaponModel);
    // The launch; the base does nothing.
    virtual void HandleAttack(ActorBaseItem* /*enemyItem*/) {}

protected:
    void Awake() override;
    InGameSystem* inGameSystem = nullptr;
    std::unique_ptr<GearWeaponModel> model_;
};

// The thrown weapon's flight: up to a peak half-way and down onto the aim point,
// eased at both ends, the aim following the target while it exists.
class GearWeaponProjectile final : public engine::Component {
    GF_COMPONENT(GearWeaponProjectile, "GearWeaponProjectile")

public:
    static constexpr float SPEAR_SPEED_FACTOR = 1.2f;
    static constexpr float AXE_SPEED_FACTOR = 0.8f;
    static constexpr float LYBAR_SPEED_FACTOR = 0.8f;

    float upwardTime = 0.5f;
    float peakWaitTime = 0.2f;
    float downwardTime = 0.3f;
    float arcHeight = 1.5f;
    float rotationSpeed = 720.0f;
    float spearInitialAngle = 45.0f;
    engine::Vector2 startPos;
    engine::Handle<engine::Transform> target;
    engine::Vector2 targetPos;
    float startTime = 0.0f;
    bool isFlying = false;
    GearWeaponType weaponType = GearWeaponType::Axe;
    engine::Vector2 lastPosition;
    std::function<void()> onReachTarget;

    void Initialize(engine::Vector2 startPosition, engine::Transform* targetTransform, GearWeaponType type,
                    std::function<void()> callBack);
    // While the target exists: (target x, target y, 0) (remembered); then the last one.
    engine::Vector3 GetTargetPos();
    float GetSpeedFactor() const;
    // Seconds from launch to arrival: upwardTime / f + downwardTime / f.
    float FlightDuration() const;
    engine::Vector2 CalculatePeakPosition(engine::Vector2 start, engine::Vector2 aim) const;
    static engine::Vector2 CalculateBezierPoint(float t, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2);
    void RotateTowardsTarget(engine::Vector2 point);
    void OnHitTarget();

private:
    engine::Routine FlyToTarget();
};

class GearWeaponItem final : public GearWeaponBaseItem {
    GF_COMPONENT(GearWeaponItem, "GearWeaponItem")

public:
    static constexpr const char* TemplatePath = "Battle/GearWeaponItem";

    engine::Handle<GearWeaponProjectile> weaponProjectile;

    GearWeaponItem() = default;
    GearWeaponItem(const GearWeaponItem& other);

    void HandleAttack(ActorBaseItem* enemyItem) override;
    // The arrival: the hit (bar: the grounded enemies behind the target too), the
    // effect, then the weapon leaves the battle's list and is destroyed.
    void HandleArrive();

    static void RegisterTemplate();

private:
    engine::Handle<ActorBaseItem> enemy_;
    float atkPower_ = 0.0f;
    bool arrived_ = false;
};

// The parts a rolling weapon template sets up; a clone copies them as one.
struct GearWeaponWithRigidbodyItemParts {
    engine::Handle<engine::GameObject> fishEffect;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::BoxCollider2D> boxCollider;
    // The picture that spins (the body itself stays upright on the ground).
    engine::Handle<engine::Transform> spinRoot;
    float speed = 5.0f;
    engine::Vector2 direction{1.0f, 0.0f};
    float rotationSpeed = 360.0f;
};

class GearWeaponWithRigidbodyItem final : public GearWeaponBaseItem,
                                          public engine::ICollisionHandler2D,
                                          public GearWeaponWithRigidbodyItemParts {
    GF_COMPONENT(GearWeaponWithRigidbodyItem, "GearWeaponWithRigidbodyItem")

public:
    static constexpr const char* TemplatePath = "Battle/GearWeaponWithRigidbodyItem";
    static constexpr float WheelHitRange = 0.7f;
    static constexpr float FishEatRange = 0.8f;

    std::vector<engine::Handle<ActorBaseItem>> beAttackedEnemyItems;

    GearWeaponWithRigidbodyItem() = default;
    GearWeaponWithRigidbodyItem(const GearWeaponWithRigidbodyItem& other);

    void HandleAwake() override;
    void Init(std::unique_ptr<GearWeaponModel> weaponModel) override;
    void HandleDie();
    void CheckOffScreen();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

    static void RegisterTemplate();

protected:
    void Update() override;

private:
    void HandleWheel();
    void HandleFish();
    bool dead_ = false;
};
