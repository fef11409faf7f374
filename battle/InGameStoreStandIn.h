#pragma once
// TEMPORARY stand-ins the battle scene uses until the real views plug in through
// InGameSceneHooks:
// - InGameStoreStandIn: a strip at the bottom of the screen with the round's three
//   shop offers (dragged onto the board like the round shop's slots: the drag
//   creates the gear through onCreateGearFromStore and forwards drag and drop to
//   it; the price is paid when the gear is placed or merged) and a Fight button
//   that starts the round; a line at the top with round, money and base hit points.
//   Used only while SceneHooks().showStore is unset.
// - LaunchStandInProjectile: a straight arrow that hits its target on arrival,
//   used while no unit projectile view is plugged in (launchActorWeapon).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

class ActorBaseItem;
class ActorBaseModel;
class InGameStoreStandIn;

class StoreStandInSlot final : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
    GF_COMPONENT(StoreStandInSlot, "StoreStandInSlot")

public:
    int gearId = 0;
    int price = 0;
    bool used = false;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> priceText;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    int pointerId_ = -1;
    engine::Subscription bought_;
};

class InGameStoreStandIn final : public engine::Component {
    GF_COMPONENT(InGameStoreStandIn, "InGameStoreStandIn")

public:
    // Builds the strip under `parent` (an overlay canvas).
    static engine::Handle<InGameStoreStandIn> Create(engine::GameObject* parent);

    // Draws three new offers and shows the strip.
    void Open();
    void Close();
    bool IsOpen() const;
    // What Fight does: the round begins (shop phase only).
    void Fight();

    engine::Handle<engine::GameObject> strip;
    std::vector<engine::Handle<StoreStandInSlot>> slots;
    engine::Handle<engine::Text> infoText;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<engine::Subscription> subs_;
};

void LaunchStandInProjectile(engine::GameObject* parent, const ActorBaseModel& attacker, engine::Vector3 from,
                             ActorBaseItem* target);
