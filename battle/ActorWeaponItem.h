#pragma once
// The projectile of a ranged unit: an arrow on an arc or a bullet that homes in
// horizontally. It is launched once by the battle scene (HandleAttack) and, on
// arrival, deals the damage fixed at launch to its target alone or, with the
// RemoteGroupAttack skill, reduced splash damage to every grounded opponent near
// the target; then it destroys its object. A projectile still flying when the
// round or level ends (state RoundFinish, ShowStore, Win or Fail) is removed
// without effect.
#include <functional>

#include "battle/ActorData.h"
#include "battle/BattleTypes.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

class ActorBaseItem;
class ActorBaseModel;

namespace engine {
class SpriteRenderer;
}

// The arc mover: a quadratic curve from the launch point to 0.5 above the
// target, its height and time growing with the horizontal distance.
class ArrowProjectile final : public engine::Component {
    GF_COMPONENT(ArrowProjectile, "ArrowProjectile")

public:
    float minFlightTime = 0.2f;
    float maxFlightTime = 0.5f;
    float minHeight = 0.1f;
    float maxHeight = 2.0f;
    float timeMultiplier = 0.25f;   // seconds per world unit
    float heightMultiplier = 0.8f;  // arc height per world unit
    float maxArcHeight = 0.0f;
    float flightDuration = 0.2f;
    engine::Handle<engine::Transform> target;
    engine::Vector3 targetPos;
    engine::Vector3 startPosition;
    float startTime = 0.0f;
    bool isFlying = false;
    std::function<void()> onArrowReachTarget;

    void ShootAtTarget(engine::Transform* targetActor, std::function<void()> callBack);
    // While the target exists: its position raised by 0.5 (remembered); then the last one.
    engine::Vector3 GetTargetPos();
    void OnArrowReachTarget();

protected:
    void Update() override;
};

// The homing mover: flies level at its launch height towards the target's x.
class BulletMove final : public engine::Component {
    GF_COMPONENT(BulletMove, "BulletMove")

public:
    float speed = 6.0f;
    engine::Handle<engine::Transform> attackTarget;
    bool isShooting = false;
    engine::Vector3 targetPos;
    std::function<void()> onReachTarget;

    void ShootAtTarget(engine::Transform* targetActor, std::function<void()> callBack);
    // While the target exists: (target x, own y, own z) (remembered); then the last one.
    engine::Vector3 GetTargetPos();
    void EndShoot();

protected:
    void Update() override;
};

// The parts a lane weapon template sets up; a clone copies them as one.
struct ActorWeaponItemParts {
    static constexpr const char* ArrowSprite = "projectile_arrow";
    static constexpr const char* BulletSprite = "projectile_bullet";
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    std::string spriteArrow = ArrowSprite;
    std::string spriteBullet = BulletSprite;
    engine::Handle<ArrowProjectile> arrowProjectile;
    engine::Handle<BulletMove> bulletMove;
};

class ActorWeaponItem final : public engine::Component, public ActorWeaponItemParts {
    GF_COMPONENT(ActorWeaponItem, "ActorWeaponItem")

public:
    static constexpr const char* TemplatePath = "Battle/ActorWeaponItem";

    // The attacker's side and row, kept from launch (the attacker may die in flight).
    ActorType attackerSide = ActorType::Solider;
    const ActorData* attackerData = nullptr;
    float ATKPower = 0.0f;
    bool ownRemoteGroupSkill = false;
    engine::Handle<ActorBaseItem> targetActorItem;

    ActorWeaponItem() = default;
    ActorWeaponItem(const ActorWeaponItem& other);

    // Launches at the target; removes itself at once when the target is not among
    // the attacker's current targets.
    void HandleAttack(const ActorBaseModel& actorModel, ActorBaseItem* target);
    bool IsArrow() const;
    // The impact, run once by the mover's arrival.
    void HandleAttackLogic();

    // Registers the template "Battle/ActorWeaponItem".
    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DestroySelf();
    bool impactDone_ = false;
    engine::Subscription stateSub_;
};
