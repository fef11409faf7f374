/*
 * Shows one shop offer and turns a finger drag on it into world-space callbacks for the shop. The
 * drag handler takes the battle-wide gear lock in InGameSystem when a drag begins and gives it
 * back when the drag ends or the handler is disabled. The slot fills its views from a gear row in
 * Init, forwards the drag start with itself as argument, and recolours its price whenever the
 * battle money changes while it is enabled.
 */
#include "battle/InGameStoreGearItem.h"

#include <algorithm>


#include "battle/GearConfig.h"
#include "battle/InGameSystem.h"
#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "core/CameraHolders.h"
#include "core/GameConfig.h"
#include "engine/formats/StringFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/WeaponUnlockSystem.h"

// ---- StoreSlotDragHandler ----

engine::Vector3 StoreSlotDragHandler::ScreenToWorld(engine::Vector2 screen) {
    const engine::Camera* camera = nullptr;
    // The battle camera comes first, then the engine's main camera; with neither, the raw pixel
    // position is passed on as if it were a world point.
    if (GameCamera::IsInited()) camera = GameCamera::Instance()->Camera.get();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return {screen.x, screen.y, 0.0f};
    engine::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    w.z = 0.0f;
    return w;
}

void StoreSlotDragHandler::OnBeginDrag(engine::PointerEventData& e) {
    InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
    // Both this handler and the shared lock must be free, so a second finger can't pull out
    // another gear during a drag.
    if (pointerId_ != -1 || game.gearDragEventPointerId != -1) return;
    pointerId_ = e.pointerId;
    game.gearDragEventPointerId = e.pointerId;
    if (onBeginDrag) onBeginDrag(ScreenToWorld(e.position));
}

void StoreSlotDragHandler::OnDrag(engine::PointerEventData& e) {
    // Moves of a finger that did not start this drag are ignored.
    if (e.pointerId != pointerId_) return;
    if (onDrag) onDrag(ScreenToWorld(e.position));
}

void StoreSlotDragHandler::OnEndDrag(engine::PointerEventData& e) {
    if (e.pointerId != pointerId_) return;
    // Own id and shared lock are cleared before the callback, so whatever the shop does in
    // onEndDrag already finds the lock free.
    pointerId_ = -1;
    App::Instance().GetSystem<InGameSystem>().ReleaseGearDrag(e.pointerId);
    if (onEndDrag) onEndDrag();
}

void StoreSlotDragHandler::OnDisable() {
    // A slot hidden mid-drag frees the lock; the shop settles the gear itself.
    if (pointerId_ == -1) return;
    App::Instance().GetSystem<InGameSystem>().ReleaseGearDrag(pointerId_);
    pointerId_ = -1;
}

// ---- InGameStoreGearItem ----

std::string InGameStoreGearItem::NumText(const GearData& data) {
    if (data.type == GearType::Num) return engine::StringFormat("{0}", data.value);
    if (data.type == GearType::Rate) return engine::StringFormat("x{0}", data.value);
    return {};
}

void InGameStoreGearItem::Init(const GearData* data, bool luck) {
    data_ = data;
    isLuck = luck;
    // A null row leaves the views as they were; GetPrice then gives 0.
    if (!data) return;
    if (engine::Image* img = imgGear.get()) img->SetSprite(data->icon);
    if (engine::Text* num = textNum.get()) {
        // Number and rate gears use the label, soldier and weapon gears the content picture; the
        // unused view is hidden, so a slot filled again shows nothing of its former gear.
        const bool shown = data->type == GearType::Num || data->type == GearType::Rate;
        num->gameObject()->SetActive(shown);
        if (shown) num->SetText(NumText(*data));
    }
    if (engine::Image* content = imgContent.get()) {
        std::string sprite;
        if (data->type == GearType::Solider) {
            if (const SoliderData* s = data->GetSoliderData()) sprite = s->iconOnGear;
        } else if (data->type == GearType::Weapon) {
            // A weapon gear's value is the weapon's id, not an amount.
            if (const WeaponData* w = WeaponConfig::Instance().GetConfigByID(data->IntValue())) sprite = w->Icon;
        }
        const bool shown = data->type == GearType::Solider || data->type == GearType::Weapon;
        content->gameObject()->SetActive(shown);
        if (shown) {
            content->SetSprite(sprite);
            // FitContent reads the picture's size from the rect, so the native size must be set
            // first; otherwise it would scale the size left by the previous picture.
            content->SetNativeSize();
            FitContent(*content);
        }
    }
    if (engine::Text* price = textPrice.get()) price->SetText(engine::StringFormat("{0}", GetPrice()));
    RefreshPricePanel();
    if (engine::GameObject* luckMark = objLuck.get()) luckMark->SetActive(isLuck);
}

void InGameStoreGearItem::FitContent(engine::Image& content) const {
    auto* rect = dynamic_cast<engine::RectTransform*>(content.transform());
    if (!rect || contentBox.x <= 0.0f || contentBox.y <= 0.0f) return;
    const engine::Vector2 native = rect->sizeDelta();
    if (native.x <= 0.0f || native.y <= 0.0f) return;
    // The smaller ratio keeps both sides inside the box: 200x100 in a 100x80 box gives min(0.5,
    // 0.8) = 0.5, so 100x50. Smaller pictures are enlarged the same way.
    const float k = std::min(contentBox.x / native.x, contentBox.y / native.y);
    rect->SetSizeDelta({native.x * k, native.y * k});
}

// The luck price is an integer half, rounded down: 25 becomes 12.
int InGameStoreGearItem::GetPrice() const { return data_ ? PriceOf(data_->buyPrice, isLuck) : 0; }

void InGameStoreGearItem::RefreshPricePanel() {
    engine::Image* bg = imgPriceBG.get();
    if (!bg) return;
    // Money equal to the price is enough; only less turns the panel grey, and only when GameConfig
    // has a gray entry.
    const bool short_ = App::Instance().GetSystem<InGameSystem>().NowLevelModel().ingameMoney < GetPrice();
    const bool greyAuthored = !GameConfig::Instance().gray.empty();
    bg->SetMaterial(short_ && greyAuthored ? engine::Material::Grey() : engine::Material::Default());
}

void InGameStoreGearItem::RefreshGearItem(bool show) {
    if (engine::GameObject* g = gearItem.get()) g->SetActive(show);
}

void InGameStoreGearItem::BindAction(std::function<void(InGameStoreGearItem*, engine::Vector3)> begin,
                                     std::function<void(engine::Vector3)> drag, std::function<void()> end) {
    // Stored before the handler check, so HandleBeginDrag works even without a drag handler; the
    // move and end callbacks are dropped in that case.
    onBeginDrag = std::move(begin);
    StoreSlotDragHandler* handler = dragHandler.get();
    if (!handler) return;
    // The handler is a separate component that may outlive this slot, so the callback holds a
    // handle and does nothing once the slot is gone.
    engine::Handle<InGameStoreGearItem> self(this);
    handler->onBeginDrag = [self](engine::Vector3 p) {
        if (InGameStoreGearItem* slot = self.get()) slot->HandleBeginDrag(p);
    };
    handler->onDrag = std::move(drag);
    handler->onEndDrag = std::move(end);
}

void InGameStoreGearItem::HandleBeginDrag(engine::Vector3 position) {
    if (onBeginDrag) onBeginDrag(this, position);
}

void InGameStoreGearItem::OnEnable() {
    engine::Handle<InGameStoreGearItem> self(this);
    moneySub_ = App::Instance().GetSystem<InGameSystem>().onInGameMoneyChange.Add([self] {
        if (InGameStoreGearItem* slot = self.get()) slot->RefreshPricePanel();
    });
    // Money may have changed while the slot was disabled and unsubscribed, so the colour is
    // brought up to date here.
    RefreshPricePanel();
}

void InGameStoreGearItem::OnDisable() { moneySub_.Reset(); }
