// TEMPORARY: the stand-in shop strip, the FIGHT button, the top info line and the
// stand-in projectile (see the header).
#include "battle/InGameStoreStandIn.h"

#include "battle/ActorBaseItem.h"
#include "battle/GearItem.h"
#include "battle/GearMoveHandler.h"
#include "battle/InGameSystem.h"
#include "battle/LevelConfig.h"
#include "core/App.h"
#include "engine/formats/StringFormat.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using engine::Color;
using engine::GameObject;
using engine::PointerEventData;

namespace {
InGameSystem& Game() { return App::Instance().GetSystem<InGameSystem>(); }
// The strip width is laid out for this count; Open hides the slots for which it gets no gear.
constexpr int kSlotCount = 3;
}  // namespace

// ---- one offer ----

void StoreStandInSlot::OnBeginDrag(PointerEventData& e) {
    InGameSystem& game = Game();
    // A drag starts only from an unsold slot, in the shop phase, with no other gear drag running.
    if (used || game.GameState != GameLevelState::ShowStore || game.gearDragEventPointerId >= 0) return;
    // Checked before the lock is taken, so an offer the player can't afford leaves no state behind
    // to undo.
    if (game.NowLevelModel().ingameMoney < price) return;
    const GearData* data = GearConfig::Instance().GetConfigByID(gearId);
    if (!data) return;
    game.gearDragEventPointerId = e.pointerId;
    pointerId_ = e.pointerId;
    engine::Handle<StoreStandInSlot> self(this);
    // The money is taken only when the drag reports that the gear was used; a gear sent back costs
    // nothing and the slot stays on offer. The subscription lives in the slot and is made before
    // the gear is created, so the result of this drag can't be missed.
    bought_ = game.onStoreGearDragEnd.Add([self](bool usedGear) {
        StoreStandInSlot* slot = self.get();
        if (!slot) return;
        if (usedGear) {
            Game().ChangeInGameMoney(-slot->price);
            slot->used = true;
            slot->gameObject()->SetActive(false);
        }
        // Dropped after either result; if it stayed, the next drag from another slot would charge
        // this one as well.
        slot->bought_.Reset();
    });
    // Listeners create the gear under the finger; the later drag events reach it through the level
    // model's selectedGear, not through a pointer kept here.
    game.onCreateGearFromStore.Invoke(*data, DragHandler::GetMouseWorldPoint(e.position));
}

void StoreStandInSlot::OnDrag(PointerEventData& e) {
    if (e.pointerId != pointerId_) return;
    if (GearItem* gear = Game().NowLevelModel().selectedGear.get()) gear->HandleOnDrag(DragHandler::GetMouseWorldPoint(e.position));
}

void StoreStandInSlot::OnEndDrag(PointerEventData& e) {
    if (e.pointerId != pointerId_) return;
    // The slot's id and the shared lock are given back before the gear settles, and also when no
    // gear is selected, so a drag that produced nothing can't block the next one.
    pointerId_ = -1;
    InGameSystem& game = Game();
    game.ReleaseGearDrag(e.pointerId);
    GearItem* gear = game.NowLevelModel().selectedGear.get();
    if (!gear) return;
    // A drag cancelled by the input system takes the cancel path instead of counting as a drop
    // where the finger last was.
    if (e.cancelled)
        gear->HandleCancelDrag();
    else
        gear->HandleEndDrag();
}

// ---- the strip ----

engine::Handle<InGameStoreStandIn> InGameStoreStandIn::Create(GameObject* parent) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("StandInShopCanvas", 50, 0.5f, parent);
    GameObject* root = canvas->gameObject();
    auto* standIn = root->AddComponent<InGameStoreStandIn>();

    // Parented to the canvas root rather than the strip, so the line stays visible during the
    // fight while the strip is hidden.
    engine::Text* info = engine::UiFactory::CreateText("StandInInfo", root, "", 44, {0, 900}, {1040, 80},
                                                       engine::TextAnchor::MiddleCenter, Color::White());
    // Labels and icons don't catch pointer rays, so a press on them reaches the slot behind, which
    // carries the drag component.
    info->raycastTarget = false;
    standIn->infoText = info;

    engine::Image* back =
        engine::UiFactory::CreateImage("StandInShop", root, "panel_shop", {0, -770}, {1080, 380}, {0.12f, 0.1f, 0.09f, 0.9f});
    standIn->strip = back->gameObject();
    engine::Text* title = engine::UiFactory::CreateText("ShopTitle", back->gameObject(), "Drag a gear onto the board", 36,
                                                        {-110, 150}, {800, 60}, engine::TextAnchor::MiddleCenter,
                                                        {0.95f, 0.85f, 0.6f, 1});
    title->raycastTarget = false;
    for (int i = 0; i < kSlotCount; ++i) {
        // Slot centres fall at -390, -160 and 70; with a width of 210 that leaves gaps of 20 and
        // ends at 175, left of the Fight button, whose edge is at 220.
        const float x = -390.0f + 230.0f * static_cast<float>(i);
        engine::Image* slotBack = engine::UiFactory::CreateImage("Slot" + std::to_string(i), back->gameObject(),
                                                                 "panel_slot", {x, -10}, {210, 250},
                                                                 {0.3f, 0.26f, 0.22f, 1});
        auto* slot = slotBack->gameObject()->AddComponent<StoreStandInSlot>();
        engine::Image* icon = engine::UiFactory::CreateImage("Gear", slotBack->gameObject(), "gear_num", {0, 20}, {170, 170});
        icon->raycastTarget = false;
        engine::Text* price = engine::UiFactory::CreateText("Price", slotBack->gameObject(), "", 40, {0, -95},
                                                            {200, 56}, engine::TextAnchor::MiddleCenter,
                                                            {1, 0.85f, 0.25f, 1});
        price->raycastTarget = false;
        slot->icon = icon;
        slot->priceText = price;
        standIn->slots.emplace_back(slot);
    }
    engine::Button* fight = engine::UiFactory::CreateButton("BtnFight", back->gameObject(), "Fight", {360, -10},
                                                            {280, 170}, "button_red");
    // The click listener holds a handle, so a click after the strip is destroyed does nothing.
    engine::Handle<InGameStoreStandIn> self(standIn);
    fight->onClick.AddListener([self] {
        if (InGameStoreStandIn* s = self.get()) s->Fight();
    });
    // The strip starts hidden; Open shows it once the slots are filled.
    standIn->strip->SetActive(false);
    return self;
}

void InGameStoreStandIn::Open() {
    // Each opening takes a new list and resets every slot, so one sold in the last round is on
    // offer again. With two ids, the third slot gets no row, is marked used and is hidden; an id
    // without a GearConfig row is treated the same way.
    const std::vector<int> ids = Game().GetStoreGearIDList();
    for (size_t i = 0; i < slots.size(); ++i) {
        StoreStandInSlot* slot = slots[i].get();
        if (!slot) continue;
        const GearData* data = i < ids.size() ? GearConfig::Instance().GetConfigByID(ids[i]) : nullptr;
        slot->used = data == nullptr;
        slot->gearId = data ? data->id : 0;
        // The full buying price is kept here and charged on a successful drop; this strip has no
        // luck discount.
        slot->price = data ? data->buyPrice : 0;
        slot->gameObject()->SetActive(data != nullptr);
        if (!data) continue;
        if (engine::Image* icon = slot->icon.get()) icon->SetSprite(data->icon);
        if (engine::Text* price = slot->priceText.get()) price->SetText(engine::StringFormat("{0}", data->buyPrice));
    }
    if (GameObject* s = strip.get()) s->SetActive(true);
}

void InGameStoreStandIn::Close() {
    if (GameObject* s = strip.get()) s->SetActive(false);
}

bool InGameStoreStandIn::IsOpen() const {
    const GameObject* s = strip.get();
    return s && s->activeSelf();
}

void InGameStoreStandIn::Fight() {
    InGameSystem& game = Game();
    // Ignored outside the shop phase, so a second click can't begin the round again once the state
    // has moved on, and ignored while a gear is still being dragged.
    if (game.GameState != GameLevelState::ShowStore || game.gearDragEventPointerId >= 0) return;
    Close();
    game.HandleLevelRoundBegin();
}

void InGameStoreStandIn::OnEnable() {
    // Cleared first, so enabling again never leaves two subscriptions.
    subs_.clear();
    // The callback captures the bare pointer, which holds only because OnDisable drops the
    // subscription; keep the two together.
    subs_.push_back(Game().onInGameMoneyChange.Add([this] { Update(); }));
}

void InGameStoreStandIn::OnDisable() { subs_.clear(); }

// Runs each frame and also on a money change, since round and base HP have no subscription here.
void InGameStoreStandIn::Update() {
    engine::Text* text = infoText.get();
    if (!text) return;
    InGameSystem& game = Game();
    const InGameNowLevelModel& m = game.NowLevelModel();
    // Base HP is cut to a whole number, so 99.7 shows as 99 and 0.4 as 0.
    const std::string line = engine::StringFormat("Level {0}-{1}   Round {2}/{3}   Coins {4}   Base HP {5}",
                                                  game.UnlockChapter.Value(), game.GetNowUnlockLevelValue(), m.round,
                                                  game.GetNowLevelRoundMax(), m.ingameMoney,
                                                  static_cast<int>(m.playerBaseHP));
    // The label is touched only when the line differs, which spares setting the same text every
    // frame.
    if (text->text() != line) text->SetText(line);
}

// ---- the stand-in projectile ----

void LaunchStandInProjectile(GameObject* parent, const ActorBaseModel& attacker, engine::Vector3 from,
                             ActorBaseItem* target) {
    // Without a target no projectile is made and no damage is dealt.
    if (!target) return;
    GameObject* arrow = GameObject::Create("StandInArrow", parent);
    auto* sprite = arrow->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("projectile_arrow");
    sprite->SetSortingOrder(500);
    // Enemy shots are mirrored to face the other way.
    sprite->flipX = attacker.actorType == ActorType::Enemy;
    arrow->transform()->SetPosition(from);
    arrow->transform()->SetLocalScale({0.6f, 0.6f, 1});
    // Read at launch, so the hit keeps this power even if the attacker changes or is gone before
    // the arrow lands.
    const float power = attacker.GetATKPower();
    engine::Handle<ActorBaseItem> targetHandle(target);
    // The end point is fixed at launch, 0.6 above the target's position. The arrow doesn't follow
    // a moving target, yet the damage still reaches it after 0.3 seconds, as no distance is
    // checked.
    const engine::Vector3 to = target->transform()->position() + engine::Vector3{0.0f, 0.6f, 0.0f};
    engine::Handle<GameObject> self(arrow);
    engine::Tweens::Move(arrow->transform(), to, 0.3f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, targetHandle, power] {
            // Both handles are looked up on arrival: a target destroyed in flight takes no hit,
            // and the arrow is removed either way.
            if (ActorBaseItem* t = targetHandle.get()) t->HandleBeAttacked(power);
            if (GameObject* a = self.get()) engine::Object::Destroy(a);
        });
}
