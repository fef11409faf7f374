#pragma once
// The units on the lane. ActorBaseItem is every unit that can be hit (hits,
// health bar, hit flash, death); ActorItem every unit that walks (landing,
// walking, the attack cycle, melee and ranged attacks, knockback, leaving the
// screen); SoliderItem, EnemyItem and EnemyBaseItem are the three kinds. Each
// unit owns its model; the battle rules read the model and the unit's x.
//
// Template parts are optional: a bare unit (no body, no collider) keeps its model
// and takes hits but never moves or attacks by itself.
// ActorBaseItem.cpp: hits and death; ActorItem.cpp: walking units; LaneActorItems.cpp:
// the three kinds and the health bar.
#include <memory>
#include <vector>

#include "battle/ActorModel.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Color.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class InGameSystem;

// The health bar above a unit.
class ActorBloodPanel final : public engine::Component {
    GF_COMPONENT(ActorBloodPanel, "ActorBloodPanel")

public:
    engine::Handle<engine::Image> imgBlood;
    engine::Handle<engine::Text> textHP;
};

// The parts every unit template sets up; a clone copies them as one.
struct ActorBaseItemParts {
    engine::Handle<engine::Transform> bloodPanelPoint;
    engine::Handle<ActorBloodPanel> bloodPanel;
    engine::Color eatFishColor{1.0f, 0.627f, 0.65f, 1.0f};
};

class ActorBaseItem : public engine::Component, public ActorBaseItemParts {
    GF_COMPONENT(ActorBaseItem, "ActorBaseItem")

public:
    ActorBaseItem() = default;
    // A clone keeps the template parts but starts without a model.
    ActorBaseItem(const ActorBaseItem& other);

    virtual void HandleAwake() {}
    virtual void Init(std::unique_ptr<ActorBaseModel> model) { model_ = std::move(model); }
    ActorBaseModel* Model() const { return model_.get(); }
    // The unit's world x (a walking unit reads its body: the lane asks for it often).
    virtual float PositionX() const { return transform()->position().x; }
    // The rigid body whose simulated position PositionX reads, if it reads one.
    virtual const engine::Rigidbody2D* PositionBody() const { return nullptr; }
    bool IsDead() const { return !model_ || model_->HP <= 0.0f; }

    // A hit: dodge, defense, health bar, damage number, flash or death.
    void HandleBeAttacked(float damage);
    // Knockback; the base class is never pushed.
    virtual void HandleBeAttackBack(float /*backDis*/) {}
    // Plays the death sound and reports the death to the battle rules.
    virtual void HandleDie();
    // Ignored once the unit is in Win or Die.
    virtual void ChangeActionState(ActorActionStateType state);

    void RefreshBlood(bool show, float progress);
    void ResetColor();
    // Tints every sprite of the unit.
    void SetColor(engine::Color color);

protected:
    void Awake() override;
    engine::Routine FlashRoutine();

    std::unique_ptr<ActorBaseModel> model_;
};

// The parts a walking unit template sets up; a clone copies them as one.
struct ActorItemParts {
    engine::Handle<engine::Transform> actorRoot;
    engine::Handle<engine::GameObject> shadowObj;
    engine::Handle<engine::GameObject> weaponArrowItem;
    engine::Handle<engine::GameObject> weaponBulletItem;
    engine::Handle<engine::SortingGroup> actorSortingGroup;
};

class ActorItem : public ActorBaseItem, public engine::ICollisionHandler2D, public ActorItemParts {
    GF_COMPONENT(ActorItem, "ActorItem")

public:
    ActorItem() = default;
    ActorItem(const ActorItem& other);

    ActorModel* actorModel() const { return actorModel_; }
    engine::Rigidbody2D* rb() const { return rb_.get(); }
    engine::Animator* animator() const { return animator_.get(); }

    void HandleAwake() override;
    float PositionX() const override;
    const engine::Rigidbody2D* PositionBody() const override;
    void Init(std::unique_ptr<ActorBaseModel> model) override;
    void HandleBeAttackBack(float backDis) override;
    void HandleDie() override;
    void ChangeActionState(ActorActionStateType state) override;

    // Landing on the ground (also called by the contact handler).
    void HandleLand();
    void HandleMove();
    void CheckAttack();
    void HandleAttack();
    void StopMove();
    void CheckOffScreen();
    void RefreshShadow(bool show);
    void HideWeapon();

    bool IsCompletelyOnScreen() const;
    bool IsCompletelyOffScreen() const;
    float GetScreenEdgeX(float direction) const;
    float GetDistanceToScreenEdge(float direction, engine::Vector3& intersectionPoint) const;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Update() override;
    engine::Routine ExecuteAttack();
    void HandleWeaponAttack(ActorBaseItem* target);
    void HandleMeleeAttack();
    bool HandleGroupAttack();
    bool HandleSingleAttack();
    void HandleKnockback();
    void PlayAttackSound() const;

    engine::Handle<engine::Rigidbody2D> rb_;
    engine::Handle<engine::BoxCollider2D> boxCollider_;
    engine::Handle<engine::GameObject> actorObj_;
    engine::Handle<engine::Animator> animator_;
    ActorModel* actorModel_ = nullptr;  // model_ seen as a walking unit's model
};

class SoliderItem final : public ActorItem {
    GF_COMPONENT(SoliderItem, "SoliderItem")

public:
    // A fish: double hit points and damage, a bigger, tinted soldier.
    void HandleEatFish();
};

class EnemyItem final : public ActorItem {
    GF_COMPONENT(EnemyItem, "EnemyItem")

public:
    void Init(std::unique_ptr<ActorBaseModel> model) override;
};

class EnemyBaseItem final : public ActorBaseItem {
    GF_COMPONENT(EnemyBaseItem, "EnemyBaseItem")

public:
    engine::Handle<engine::SpriteRenderer> baseSpriteRenderer;

    EnemyBaseItem() = default;
    EnemyBaseItem(const EnemyBaseItem& other) : ActorBaseItem(other), baseSpriteRenderer(other.baseSpriteRenderer) {}

    void Init(std::unique_ptr<ActorBaseModel> model) override;
    void HandleDie() override;
};
