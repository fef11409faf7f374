// ActorItem: landing, walking, the attack cycle, melee and ranged hits,
// knockback and leaving the screen.
#include <algorithm>
#include <cmath>

#include "battle/ActorBaseItem.h"
#include "battle/InGameSceneHooks.h"
#include "battle/InGameSystem.h"
#include "battle/LaneWeaponSupport.h"
#include "core/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "home/ConstDataConfig.h"

using engine::Vector3;

namespace {
InGameSystem* Game() { return App::IsCreated() ? &App::Instance().GetSystem<InGameSystem>() : nullptr; }
// Also false without an App, so such a unit neither walks nor attacks.
bool Playing() {
    const InGameSystem* game = Game();
    return game && game->GameState == GameLevelState::Playing;
}
// The key under which HandleKnockback looks up the distance in ConstDataConfig, not the distance
// itself.
constexpr int kKnockbackDistance = 7;
// Height of a unit's picture in world units (figures are drawn 1.6 units high).
constexpr float kUnitHeight = 1.1f;

// Gives a usable camera even when the scene has no main one, so the screen tests need no null
// check.
const engine::Camera& MainCamera() {
    const engine::Camera* cam = engine::Camera::main();
    return cam ? *cam : engine::Camera::Fallback();
}

// A unit visual from its row when no template is registered under the row's path:
// the row's picture on an animated child, standing on the unit's origin.
engine::GameObject* BuildDefaultVisual(const ActorData& row, engine::GameObject* parent) {
    engine::GameObject* visual = engine::GameObject::Create("Visual", parent);
    engine::SpriteRenderer* body = visual->AddComponent<engine::SpriteRenderer>();
    body->SetSprite(row.icon);
    const engine::SpritePtr sprite = body->sprite();
    const float height = sprite ? sprite->worldSize().y : 1.0f;
    // Scales any picture to the same height: one 2.2 units high gets 1.1 / 2.2 = 0.5, or 0.9 for a
    // boss. The lower bound of 0.01 avoids a division by zero.
    const float scale = (row.soliderType == SoliderType::Boss ? 1.8f : 1.0f) * kUnitHeight / std::max(height, 0.01f);
    visual->transform()->SetLocalScale({scale, scale, 1.0f});
    // Raises the picture by half its scaled height, 0.55 for the 2.2 unit picture at 0.5, so that
    // its lower edge rests on the origin.
    visual->transform()->SetLocalPosition({0.0f, height * scale * 0.5f, 0.0f});
    visual->AddComponent<engine::Animator>("Unit");
    return visual;
}
}  // namespace

// The cached handles and actorModel_ are left out on purpose of the clone: they refer to the
// template's own parts and model. They stay empty until HandleAwake and Init fill them.
ActorItem::ActorItem(const ActorItem& other)
    : ActorBaseItem(other), ActorItemParts(other) {}

void ActorItem::HandleAwake() {
    rb_ = GetComponent<engine::Rigidbody2D>();
    boxCollider_ = GetComponent<engine::BoxCollider2D>();
    if (engine::GameObject* shadow = shadowObj.get()) shadow->SetActive(false);
    RefreshBlood(false, 0.0f);
    HideWeapon();
}

float ActorItem::PositionX() const {
    // The body holds the simulated placement; the transform is only pulled from it
    // after each step, and computing it walks the parent chain.
    if (const engine::Rigidbody2D* body = PositionBody()) return body->position().x;
    return transform()->position().x;
}

// A body component counts only once it has a simulated body behind it; until then PositionX falls
// back to the transform.
const engine::Rigidbody2D* ActorItem::PositionBody() const {
    const engine::Rigidbody2D* body = rb_.get();
    return body && body->body() ? body : nullptr;
}

// The weapon objects are hidden but still used: HandleWeaponAttack takes the firing point from
// their position.
void ActorItem::HideWeapon() {
    if (engine::GameObject* m = weaponArrowItem.get()) m->SetActive(false);
    if (engine::GameObject* m = weaponBulletItem.get()) m->SetActive(false);
}

void ActorItem::RefreshShadow(bool show) {
    if (engine::GameObject* shadow = shadowObj.get()) shadow->SetActive(show);
}

// The model is stored before the early return, so a unit without actorRoot still has its values.
// actorModel_ points into model_ and must be set again whenever the model is replaced; it is null
// for a model that is not an ActorModel, and the walking and attack steps then return early.
void ActorItem::Init(std::unique_ptr<ActorBaseModel> model) {
    model_ = std::move(model);
    actorModel_ = dynamic_cast<ActorModel*>(model_.get());
    engine::Transform* root = actorRoot.get();
    const ActorData* row = model_ ? model_->Data : nullptr;
    if (!root || !row) return;
    engine::GameObject* visual = nullptr;
    if (!row->template_.empty() && engine::Templates::Has(row->template_)) {
        visual = engine::Templates::Instantiate(row->template_, root->gameObject());
        if (visual) visual->transform()->ResetLocal();
    } else {
        visual = BuildDefaultVisual(*row, root->gameObject());
    }
    actorObj_ = visual;
    animator_ = visual ? visual->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

// Repeats the base class test because a refused change must not reach the animator either.
void ActorItem::ChangeActionState(ActorActionStateType state) {
    if (!model_) return;
    if (model_->actionState == ActorActionStateType::Win || model_->actionState == ActorActionStateType::Die) return;
    model_->actionState = state;
    // The attack picture is set by HandleAttack when a swing really starts, so a unit waiting for
    // its next swing does not change animation here.
    if (state == ActorActionStateType::Attack || state == ActorActionStateType::Die) return;
    if (engine::Animator* a = animator_.get()) a->SetInteger("State", static_cast<int>(state));
}

void ActorItem::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.CompareTag("Ground")) HandleLand();
}

// Acts only once: later ground contacts find placeState already at Ground and return.
void ActorItem::HandleLand() {
    if (!model_ || model_->placeState == ActorPlaceStateType::Ground) return;
    if (engine::Rigidbody2D* body = rb_.get()) {
        // On the ground the body is driven by its velocity alone: kinematic, it
        // neither falls nor keeps touching anything (no contacts every step). The
        // collider stays for the screen tests, which read its box.
        body->SetVelocity({0.0f, 0.0f});
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
        if (engine::BoxCollider2D* box = boxCollider_.get()) box->SetEnabled(false);
    }
    model_->placeState = ActorPlaceStateType::Ground;
    if (Playing()) ChangeActionState(ActorActionStateType::Move);
    RefreshShadow(true);
    if (model_->actorType == ActorType::Solider) PlaySceneSound(BattleSceneSound::SoldierGround);
    // A unit lower on the screen gets the higher order: y -1.0 gives 100 and y -1.5 gives 150.
    if (engine::SortingGroup* group = actorSortingGroup.get())
        group->SetSortingOrder(static_cast<int>(transform()->position().y * -100.0f));
}

void ActorItem::Update() {
    if (!model_ || !model_->Data) return;
    // A push (knockback) fades with the body's drag, as it would on a falling body.
    if (engine::Rigidbody2D* body = rb_.get(); body && body->isKinematic() && model_->actionState != ActorActionStateType::Move) {
        const engine::Vector2 v = body->velocity();
        if (v.x != 0.0f || v.y != 0.0f)
            body->SetVelocity(v * std::max(0.0f, 1.0f - body->drag() * engine::Time::deltaTime()));
    }
    if (!Playing()) return;
    switch (model_->actionState) {
        case ActorActionStateType::Attack: HandleAttack(); break;
        case ActorActionStateType::Move:
            HandleMove();
            CheckAttack();
            // CheckAttack may just have switched the unit to Attack. The off-screen test comes
            // last because it can destroy the unit.
            if (model_->actionState == ActorActionStateType::Move) CheckOffScreen();
            break;
        default: break;
    }
}

// Runs every frame in Move. It also lifts the FreezeAll set on landing, without which the velocity
// would have no effect.
void ActorItem::HandleMove() {
    engine::Rigidbody2D* body = rb_.get();
    ActorModel* m = actorModel();
    if (!body || !m) return;
    // The position is free again; the unit stays upright.
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    body->SetVelocity(m->moveDirection * m->Data->moveSpeed);
}

void ActorItem::StopMove() {
    if (engine::Rigidbody2D* body = rb_.get()) body->SetVelocity({0.0f, 0.0f});
}

// Only a unit wholly on screen may start an attack. The targets are kept as handles, which turn
// null when a unit is gone, since the attack lands later than this choice.
void ActorItem::CheckAttack() {
    ActorModel* m = actorModel();
    InGameSystem* game = Game();
    if (!m || !game || !IsCompletelyOnScreen()) return;
    std::vector<ActorBaseItem*> targets;
    if (!game->FindCanAttackTarget(this, targets)) return;
    m->canAttackActors.clear();
    for (ActorBaseItem* t : targets) m->canAttackActors.emplace_back(t);
    ChangeActionState(ActorActionStateType::Attack);
    // Without this the unit would slide on at walking speed, slowed only by the drag in Update.
    StopMove();
}

// The first attack starts at once; after it, each waits until ATKSpeed seconds have added up. With
// ATKSpeed 1.5 a new swing starts on the first frame at which the timer reaches 1.5.
void ActorItem::HandleAttack() {
    ActorModel* m = actorModel();
    if (!m) return;
    m->attackTimeOffset += engine::Time::deltaTime();
    if (m->hasFirstAttack && m->attackTimeOffset < m->Data->ATKSpeed) {
        ActorBaseItem* first = m->canAttackActors.empty() ? nullptr : m->canAttackActors.front().get();
        // When the front target is gone or dead during the wait, the unit walks again, and
        // CheckAttack picks new targets from the next frame on.
        if (!first || first->IsDead()) ChangeActionState(ActorActionStateType::Move);
        return;
    }
    if (engine::Animator* a = animator_.get()) a->SetInteger("State", static_cast<int>(ActorActionStateType::Attack));
    m->hasFirstAttack = true;
    m->attackTimeOffset = 0.0f;
    PlayAttackSound();
    // The swing starts now, but the hit is dealt inside the routine after ATKAnimTime.
    StartRoutine(ExecuteAttack());
}

// An Arrow type unit whose weapon is neither Bullet nor Arrow makes no sound.
void ActorItem::PlayAttackSound() const {
    const ActorData* row = model_->Data;
    if (row->soliderType != SoliderType::Arrow) {
        PlaySceneSound(BattleSceneSound::SoldierMeleeATK);
    } else if (row->remoteWeaponType == ActorRemoteWeaponType::Bullet) {
        PlaySceneSound(BattleSceneSound::SoldierGunnerATK);
    } else if (row->remoteWeaponType == ActorRemoteWeaponType::Arrow) {
        PlaySceneSound(BattleSceneSound::SoldierArcherATK);
    }
}

// Unit and targets can change during the wait, so all of it is checked again afterwards: an
// attacker that died or a front target that is gone cancels the hit.
engine::Routine ActorItem::ExecuteAttack() {
    co_await engine::WaitForSeconds{model_->Data->ATKAnimTime};
    ActorModel* m = actorModel();
    if (!m || m->HP <= 0.0f || m->canAttackActors.empty()) co_return;
    ActorBaseItem* first = m->canAttackActors.front().get();
    if (!first || first->IsDead()) co_return;
    if (m->Data->soliderType == SoliderType::Arrow)
        HandleWeaponAttack(first);
    else
        HandleMeleeAttack();
}

// Deals no damage itself; it hands the model, the firing point and the target to the event's
// listeners. Without a weapon marker the shot starts at the unit's own position.
void ActorItem::HandleWeaponAttack(ActorBaseItem* target) {
    InGameSystem* game = Game();
    if (!game) return;
    const engine::GameObject* marker =
        model_->Data->remoteWeaponType == ActorRemoteWeaponType::Arrow ? weaponArrowItem.get() : weaponBulletItem.get();
    const Vector3 from = marker ? marker->transform()->position() : transform()->position();
    game->onActorRangedWeaponAttack.Invoke(*model_, from, target);
}

// Both attack methods return true when no target is left to fight, which sends the unit walking.
// Otherwise it stays in Attack, and a unit with the Back skill or a fish also pushes its targets.
void ActorItem::HandleMeleeAttack() {
    PlaySceneSound(BattleSceneSound::SoldierMeleeHit);
    const bool allDown = model_->OwnShortGroupSkill() ? HandleGroupAttack() : HandleSingleAttack();
    // A hit can end the round: the unit may be cleared or cheering by now.
    if (IsDestroyed() || !model_) return;
    if (allDown) {
        ChangeActionState(ActorActionStateType::Move);
    } else if (model_->Data->HasSkill(ActorSkillType::Back) || model_->isEatFish) {
        HandleKnockback();
    }
}

// Hits every target, then drops the gone and dead ones. With three targets of which one dies, two
// stay listed, the result is false and the next swing hits those two.
bool ActorItem::HandleGroupAttack() {
    ActorModel* m = actorModel();
    const auto targets = m->canAttackActors;  // hits may change the lists
    for (const auto& handle : targets) {
        ActorBaseItem* target = handle.get();
        if (!target) continue;  // gone since the last hit
        target->HandleBeAttacked(m->GetATKPower());
        // The unit was destroyed by the effects of its own hit, so its lists must not be touched.
        // The caller tests IsDestroyed before it uses the result.
        if (IsDestroyed()) return true;
    }
    auto& list = m->canAttackActors;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const engine::Handle<ActorBaseItem>& h) { return !h.get() || h.get()->IsDead(); }),
               list.end());
    return list.empty();
}

bool ActorItem::HandleSingleAttack() {
    ActorModel* m = actorModel();
    ActorBaseItem* target = m->canAttackActors.empty() ? nullptr : m->canAttackActors.front().get();
    if (!target) return true;
    target->HandleBeAttacked(m->GetATKPower());
    // Read again instead of reusing target, because the hit may have removed that unit or changed
    // the list.
    ActorBaseItem* after = m->canAttackActors.empty() ? nullptr : m->canAttackActors.front().get();
    return !after || after->IsDead();
}

// The state stays Attack, but with the list empty HandleAttack finds no front target and returns
// the unit to Move, so it walks up to the pushed units again.
void ActorItem::HandleKnockback() {
    ActorModel* m = actorModel();
    const float backDis = ConstDataConfig::GetNumber(kKnockbackDistance, 0.0f);
    const auto targets = m->canAttackActors;
    for (const auto& handle : targets)
        if (ActorBaseItem* target = handle.get()) target->HandleBeAttackBack(backDis);
    m->canAttackActors.clear();
}

// Pushes the unit against its walking direction, with the strength capped by the distance to the
// screen edge behind it. With backDis 3, the edge 1 unit away and moveSpeed 2, d is 1 and the
// starting speed is 2; the drag in Update then fades it.
void ActorItem::HandleBeAttackBack(float backDis) {
    ActorModel* m = actorModel();
    engine::Rigidbody2D* body = rb_.get();
    if (!m || !m->Data || !body) return;
    Vector3 edge;
    const float d = std::min(backDis, GetDistanceToScreenEdge(-m->moveDirection.x, edge));
    // A landed unit that has not walked yet is still fully frozen and would not move.
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    body->SetVelocity(m->moveDirection * (-m->Data->moveSpeed * d));
}

// The base class goes first because the battle rules receive this unit and need it alive. They may
// destroy it themselves, hence the test before the second line.
void ActorItem::HandleDie() {
    ActorBaseItem::HandleDie();
    if (!IsDestroyed() && gameObject()) engine::Object::Destroy(gameObject());
}

// Leaving counts only on the far side: x below 0 for a soldier is ignored, as is x above 0 for an
// enemy, so units waiting outside their own edge are kept. An enemy that gets out on the left
// strikes the player's base.
void ActorItem::CheckOffScreen() {
    if (!model_ || !IsCompletelyOffScreen()) return;
    const float x = transform()->position().x;
    if (model_->actorType == ActorType::Enemy) {
        if (x > 0.0f) return;
        if (InGameSystem* game = Game()) game->HandleAttackPlayerBase();
    } else if (x < 0.0f) {
        return;
    }
    // The strike on the base can end the round and clear this unit.
    if (IsDestroyed() || !model_) return;
    // Makes IsDead true for whoever still holds the unit as a target.
    model_->HP = 0.0f;
    HandleDie();
}

// ---- screen tests on the collider's bounds through the main camera ----

bool ActorItem::IsCompletelyOnScreen() const {
    // A unit without a collider counts as not on screen, so it never starts an attack.
    const engine::BoxCollider2D* box = boxCollider_.get();
    if (!box) return false;
    const engine::Bounds b = box->bounds();
    const engine::Camera& cam = MainCamera();
    // Viewport coordinates run from 0 to 1 across the screen, so testing the two opposite corners
    // of the box is enough.
    const Vector3 lo = cam.WorldToViewportPoint(b.min()), hi = cam.WorldToViewportPoint(b.max());
    return lo.x >= 0.0f && lo.y >= 0.0f && hi.x <= 1.0f && hi.y <= 1.0f;
}

bool ActorItem::IsCompletelyOffScreen() const {
    return LaneWeaponSupport::IsCompletelyOffScreen(boxCollider_.get());
}

// World x of the right edge for a positive direction, of the left edge otherwise, zero included.
float ActorItem::GetScreenEdgeX(float direction) const {
    return MainCamera().ViewportToWorldPoint({direction > 0.0f ? 1.0f : 0.0f, 0.5f, 0.0f}).x;
}

// Measured from the unit's origin, not from its collider: with the left edge at -8 and the unit at
// -5 the result is 3. The out point lies on that edge at the unit's height.
float ActorItem::GetDistanceToScreenEdge(float direction, Vector3& intersectionPoint) const {
    const float edge = GetScreenEdgeX(direction);
    const Vector3 p = transform()->position();
    intersectionPoint = {edge, p.y, 0.0f};
    return std::fabs(edge - p.x);
}
