#pragma once
// One gear object in the scene: a shop gear being dragged or a gear on the board.
// It draws the gear (picture by type and drive state, number label, spawn icon
// with its progress fill, rate label), takes drags during the shop phase and
// decides what a drop does (place, move, exchange, merge, sell, go back), turns
// with its network and, while the level plays, turns each step into spawn
// progress. Every template part is optional: a bare component (tests) keeps the
// rules and draws nothing.
//
// Drawing and turning live in GearItem.cpp, drags and drops in GearItemDrag.cpp,
// spawn progress in GearItemSpawn.cpp.
#include <functional>
#include <optional>

#include "battle/BattleTypes.h"
#include "battle/GearModel.h"
#include "battle/GearRotateHandler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class GearMoveHandler;
class GearPlaceItem;
class InGameSystem;

enum class GearOPType { Null = 0, Move = 1, Exchange = 2, Merge = 3 };

// The parts a gear template sets up; a clone copies them as one.
struct GearItemParts {
    engine::Handle<engine::SortingGroup> sortingGroup;
    engine::Handle<GearMoveHandler> moveHandler;
    engine::Handle<GearRotateHandler> rotateHandler;
    engine::Handle<engine::BoxCollider2D> placeBoxCollider2DRange;
    engine::Handle<engine::SpriteRenderer> gearRenderer;
    engine::Handle<engine::GameObject> numPanel;
    engine::Handle<engine::Text> textNum;
    engine::Handle<engine::GameObject> contentPanel;
    engine::Handle<engine::SpriteRenderer> spriteBG;
    engine::Handle<engine::SpriteRenderer> spriteFront;
    engine::Handle<engine::GameObject> speedPanel;
    engine::Handle<engine::Text> textSpeed;
    engine::Handle<engine::Canvas> UICanvas;
    engine::Handle<engine::GameObject> mergeEffectObj;
    engine::Handle<engine::GameObject> createSoliderEffectObj;
    // The longest side of the spawn icon in world units, whatever its picture's
    // size (0 keeps the template's scale).
    float contentIconSize = 0.0f;
};

class GearItem : public engine::Component, public GearItemParts {
    GF_COMPONENT(GearItem, "GearItem")

public:
    GearItem() = default;
    // A clone keeps the template parts (remapped to the clone) but no model.
    GearItem(const GearItem& other);

    // Stores the model and puts the object at the model's position; runs before
    // the object is activated.
    virtual void Init(const GearModel& model);

    GearModel* Model() { return model_ ? &*model_ : nullptr; }
    const GearModel* Model() const { return model_ ? &*model_ : nullptr; }
    const GearData* Data() const { return model_ ? model_->Data : nullptr; }
    engine::Vector3 Position() const { return transform()->position(); }

    // ---- drawing ----
    void RefreshGearSprite();
    // Whether a power gear reaches it (and, for Num/Rate, its network holds an attacker).
    bool IsDriven() const;
    void ChangeLayer(bool inStore);
    void RefreshSortingOrder(bool isDrag);
    void InitNumPanel();
    void ShowNumText();
    void InitContentPanel();
    void RefreshSpeedPanel();
    void ShowSpeedText();
    void SetSpriteFrontFillAmountImmediate(float v);
    void ChangeSpriteFrontFillAmountWithAnim(float target, float duration, std::function<void()> onComplete);
    void ChangeSpriteFrontFillAmount(float v) { ChangeSpriteFrontFillAmountWithAnim(v, 0.3f, {}); }
    float CurrentFillAmount() const { return currentFillAmount; }
    void ShowMergeEffect();
    // "{0}/s" with the rate rounded down to two decimals; "x{0}" / "{0}" labels.
    static std::string SpeedText(float rate);
    std::string NumText() const;

    // ---- drags and drops ----
    // Drag calls only act in the shop phase, when the tutorial allows this gear.
    void HandleBeginDrag(engine::Vector3 worldPoint);
    void HandleOnDrag(engine::Vector3 worldPoint);
    void HandleEndDrag();
    // The drag was cut short: the selection is cleared, the gear goes back.
    void HandleCancelDrag();
    bool NeedSkipDragGearInGuide() const;
    GearOPType GetGearOPTypeToTargetPlace(const GearItem* target) const;
    void HandleGearMove(GearPlaceItem& slot);
    void HandleGearMerge(GearItem& target);
    void HandleGearBack();
    void HandleStoreGearBack();
    void BackToLastPos(std::function<void()> callBack) { HandleMoveAnim(std::move(callBack)); }
    void HandleMoveAnim(std::function<void()> callBack = {});
    bool IsSelected() const;

    // ---- turning ----
    // Seconds per turn of a power gear: 1 + 0.5 per passive neighbour.
    float GetPowerGearRotateSpeed() const;
    // rotationAngle = 360 / GetPowerGearRotateSpeed() (also on the rotate handler).
    virtual void RefreshPowerGearSpeed();
    float rotationAngle = 360.0f;
    void InitRotate();
    void RefreshRotateByPlaceGearDir();
    // A power gear's quarter turn: the network on that side turns one step.
    void HandleTriggerPassiveGearRotate(Direction side);
    // One 45-degree step of a driven gear, then spawn progress.
    void HandleTriggerRotate(GearRotateDir rotateDir);
    float RotateAngleZ() const { return rotateAngleZ; }
    // Raised after every driven step (tests and effects listen).
    engine::Event<GearRotateDir> onTurned;

    // ---- spawn progress ----
    void AddGenerateProgress();
    float GetRateAdd() const;
    void HandleGenerateCheck();
    void HandleGenerateWeapon();
    void HandleGenerateSolider();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleGearRateChange();
    void HandleStateChange(GameLevelState oldState, GameLevelState newState);
    void OnGearMerge(GearItem* target);
    engine::Transform* PictureTransform() const;
    static InGameSystem& Game();

    std::optional<GearModel> model_;
    engine::Tween fillAmountTween;
    float currentFillAmount = 1.0f;
    int defaultSortingOrder = 0;
    float rotateAngleZ = 0.0f;
    bool draggedLayer_ = false;  // a board gear on the layer above the HUD while dragged
    std::vector<engine::Subscription> subs_;
};
