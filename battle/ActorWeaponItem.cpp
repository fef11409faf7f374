/*
 * Launches a ranged unit's projectile, flies it and applies its hit. HandleAttack stores the
 * attacker's side, row and power, then starts one of the two movers on the same object with a
 * callback. That mover's Update advances the flight each frame and calls back on arrival, which
 * leads to HandleAttackLogic and then DestroySelf. A battle state change can also reach
 * DestroySelf first, so the callbacks hold handles and check them before touching the item.
 */
#include "battle/ActorWeaponItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "battle/ActorBaseItem.h"
#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "home/ConstDataConfig.h"
#include "ui/AudioClipHelper.h"

using engine::Vector3;

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Quadratic curve: p0 at t = 0, p2 at t = 1. At t = 0.5 the weights are 0.25, 0.5 and 0.25, so a
// control point raised by 2 above the middle of the chord lifts the curve by only 1 there.
Vector3 Bezier(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

}  // namespace

// ---- ArrowProjectile ----

void ArrowProjectile::ShootAtTarget(engine::Transform* targetActor, std::function<void()> callBack) {
    target = targetActor;
    // With no target the arrow aims at its own position, stays in flight for the minimum time and
    // still reports its arrival.
    targetPos = targetActor ? targetActor->position() : transform()->position();
    onArrowReachTarget = std::move(callBack);
    startPosition = transform()->position();
    startTime = engine::Time::time();
    isFlying = true;
    const float dx = std::fabs(targetPos.x - startPosition.x);
    // With the default settings, a distance of 1 gives height 0.8 and 0.25 seconds, while 4 is
    // capped at height 2 and 0.5 seconds. A distance of 0 still gives 0.2 seconds, which keeps
    // Update from dividing by zero.
    maxArcHeight = std::clamp(dx * heightMultiplier, minHeight, maxHeight);
    flightDuration = std::clamp(dx * timeMultiplier, minFlightTime, maxFlightTime);
    transform()->SetEulerZ(std::atan2(targetPos.y - startPosition.y, targetPos.x - startPosition.x) * kRadToDeg);
}

Vector3 ArrowProjectile::GetTargetPos() {
    if (engine::Transform* t = target.get()) targetPos = t->position() + Vector3{0.0f, 0.5f, 0.0f};
    return targetPos;
}

void ArrowProjectile::OnArrowReachTarget() {
    if (onArrowReachTarget) onArrowReachTarget();
}

void ArrowProjectile::Update() {
    if (!isFlying) return;
    const float t = (engine::Time::time() - startTime) / flightDuration;
    if (t >= 1.0f) {
        transform()->SetPosition(GetTargetPos());
        // Cleared before the callback, so the arrival is reported once and nothing has to be
        // written to this object afterwards.
        isFlying = false;
        if (onArrowReachTarget) {
            std::function<void()> arrive = onArrowReachTarget;  // may destroy this object
            arrive();
        }
        return;
    }
    // The end and control points are worked out afresh each frame, so the curve bends after a
    // moving target; start, arc height and duration stay as fixed at launch.
    const Vector3 end = GetTargetPos();
    const Vector3 control = startPosition + (end - startPosition) * 0.5f + Vector3{0.0f, maxArcHeight, 0.0f};
    const Vector3 position = Bezier(t, startPosition, control, end);
    transform()->SetPosition(position);
    if (t > 0.01f) {
        // Turns the arrow along its path by sampling the curve slightly further on. When the two
        // points nearly coincide the direction means nothing, so the previous angle is kept.
        const Vector3 ahead = Bezier(t + 0.01f, startPosition, control, end) - position;
        if (ahead.x * ahead.x + ahead.y * ahead.y + ahead.z * ahead.z >= 1e-10f)
            transform()->SetEulerZ(std::atan2(ahead.y, ahead.x) * kRadToDeg);
    }
}

// ---- BulletMove ----

void BulletMove::ShootAtTarget(engine::Transform* targetActor, std::function<void()> callBack) {
    attackTarget = targetActor;
    onReachTarget = std::move(callBack);
    targetPos = transform()->position();
    isShooting = true;
}

Vector3 BulletMove::GetTargetPos() {
    if (engine::Transform* t = attackTarget.get()) {
        const Vector3 own = transform()->position();
        targetPos = {t->position().x, own.y, own.z};
    }
    return targetPos;
}

void BulletMove::EndShoot() {
    isShooting = false;
    // The callback is copied first because the arrival may destroy this component, and the stored
    // function with it, while it is still running.
    if (onReachTarget) {
        std::function<void()> arrive = onReachTarget;
        arrive();
    }
}

void BulletMove::Update() {
    if (!isShooting) return;
    // A lost target ends the flight on the spot, unlike the arrow, which flies on to the last
    // known position. The arrival callback still runs, so the weapon item gets to remove itself.
    if (!attackTarget.get()) {
        EndShoot();
        return;
    }
    const Vector3 aim = GetTargetPos();
    const Vector3 position = transform()->position();
    const Vector3 offset = aim - position;
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    const float step = speed * engine::Time::deltaTime();
    if (distance <= step) {
        // Within one step: land on the aim point, so a slow frame can never carry
        // the bullet past its target and leave it circling.
        transform()->SetPosition(aim);
    } else if (distance > 1e-5f) {
        transform()->SetPosition(position + offset * (step / distance));
    }
    // The aim point shares the bullet's y and z, so x alone decides the arrival. At speed 6 and a
    // frame of 0.02 seconds the step is 0.12: from 0.2 away, 0.08 remains and the shot ends.
    if (std::fabs(transform()->position().x - aim.x) < 0.1f) EndShoot();
}

// ---- ActorWeaponItem ----

ActorWeaponItem::ActorWeaponItem(const ActorWeaponItem& other)
    : engine::Component(other), ActorWeaponItemParts(other) {}

void ActorWeaponItem::OnEnable() {
    if (!App::IsCreated()) return;
    engine::Handle<ActorWeaponItem> self(this);
    stateSub_ = App::Instance().GetSystem<InGameSystem>().onStateChange.Add([self](GameLevelState, GameLevelState now) {
        if (now != GameLevelState::RoundFinish && now != GameLevelState::ShowStore && now != GameLevelState::Win &&
            now != GameLevelState::Fail)
            return;
        if (ActorWeaponItem* item = self.get()) item->DestroySelf();
    });
}

void ActorWeaponItem::OnDisable() { stateSub_.Reset(); }

// Needs both the soldier type and the weapon type to be Arrow; a missing row counts as no arrow,
// so HandleAttack takes the bullet branch.
bool ActorWeaponItem::IsArrow() const {
    return attackerData && attackerData->soliderType == SoliderType::Arrow &&
           attackerData->remoteWeaponType == ActorRemoteWeaponType::Arrow;
}

void ActorWeaponItem::HandleAttack(const ActorBaseModel& actorModel, ActorBaseItem* target) {
    attackerSide = actorModel.actorType;
    attackerData = actorModel.Data;
    targetActorItem = target;
    // The target list lives in ActorModel, so a model of another kind, like a null target, counts
    // as not targeted.
    const auto* model = dynamic_cast<const ActorModel*>(&actorModel);
    const bool targeted = model && target &&
                          std::any_of(model->canAttackActors.begin(), model->canAttackActors.end(),
                                      [target](const engine::Handle<ActorBaseItem>& h) { return h.SameAs(target); });
    if (!targeted) {
        DestroySelf();
        return;
    }
    // Read at launch, so a buff or fish that changes during the flight does not alter this hit.
    ATKPower = actorModel.GetATKPower();
    ownRemoteGroupSkill = attackerData && attackerData->HasSkill(ActorSkillType::RemoteGroupAttack);

    engine::Handle<ActorWeaponItem> self(this);
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (IsArrow()) {
        if (sprite) sprite->SetSprite(spriteArrow);
        transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        if (ArrowProjectile* arrow = arrowProjectile.get())
            arrow->ShootAtTarget(target->transform(), [self] {
                AudioClipHelper::Try(&AudioClipHelper::PlaySoldierArcherHit);
                if (ActorWeaponItem* item = self.get()) item->HandleAttackLogic();
            });
        return;
    }
    if (sprite) sprite->SetSprite(spriteBullet);
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (BulletMove* bullet = bulletMove.get()) {
        // The fields are set directly, and targetPos needs no starting value: BulletMove::Update
        // fills it from the live target before using it.
        bullet->attackTarget = target->transform();
        bullet->onReachTarget = [self] {
            AudioClipHelper::Try(&AudioClipHelper::PlaySoldierGunnerHit);
            if (ActorWeaponItem* item = self.get()) item->HandleAttackLogic();
        };
        bullet->isShooting = true;
    }
}

void ActorWeaponItem::HandleAttackLogic() {
    if (impactDone_) return;
    impactDone_ = true;
    ActorBaseItem* target = targetActorItem.get();
    // Splash is centred on the target and needs it alive at impact; if it died during the flight,
    // nobody is hit.
    if (ownRemoteGroupSkill) {
        std::vector<ActorBaseItem*> found;
        const bool any =
            target && target->Model() && target->Model()->HP > 0.0f && App::IsCreated() &&
            App::Instance().GetSystem<InGameSystem>().FindCanGroupAttackTargets(
                attackerSide, target->transform()->position(), ConstDataConfig::GetNumber(8, 0), found);
        if (any) {
            // The configured number is a percentage: power 20 at 50 becomes 10. Every unit found
            // takes this reduced amount, with no full hit for the target itself.
            ATKPower = ATKPower * (ConstDataConfig::GetNumber(9, 0) / 100.0f);
            // Handles replace the raw pointers because a hit may destroy units later in the list;
            // each one is looked up and checked for life again before its turn.
            std::vector<engine::Handle<ActorBaseItem>> hits(found.begin(), found.end());
            for (const auto& h : hits)
                if (ActorBaseItem* unit = h.get(); unit && unit->Model() && unit->Model()->HP > 0.0f)
                    unit->HandleBeAttacked(ATKPower);
        }
    } else if (target && target->Model() && target->Model()->HP > 0.0f) {
        target->HandleBeAttacked(ATKPower);
    }
    DestroySelf();
}

void ActorWeaponItem::DestroySelf() {
    // Impact, a refused launch and a state change all end here, so an object already marked
    // destroyed is left alone.
    if (engine::GameObject* go = gameObject(); go && !go->IsDestroyed()) engine::Object::Destroy(go);
}

void ActorWeaponItem::RegisterTemplate() {
    engine::Templates::Register(TemplatePath, [] {
        engine::GameObject* go = engine::GameObject::Create("ActorWeaponItem");
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(ArrowSprite);
        sprite->SetSortingOrder(500);
        auto* item = go->AddComponent<ActorWeaponItem>();
        item->spriteRenderer = sprite;
        // Both movers are attached to every projectile; the one not launched stays idle because
        // its flying or shooting flag remains false.
        item->arrowProjectile = go->AddComponent<ArrowProjectile>();
        item->bulletMove = go->AddComponent<BulletMove>();
        return go;
    });
}
