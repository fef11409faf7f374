#pragma once
// One offer slot of the round shop: the gear's icon, what it makes or adds, its
// price (halved on the luck slot, greyed while the battle money is short) and the
// drag that buys it.
#include <functional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class GearData;

// The slot's one-finger drag: begin, move and end with the pointer's world
// position (z 0). No drag starts while another gear drag holds the battle's lock.
class StoreSlotDragHandler : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
    GF_COMPONENT(StoreSlotDragHandler, "StoreSlotDragHandler")

public:
    std::function<void(engine::Vector3)> onBeginDrag;
    std::function<void(engine::Vector3)> onDrag;
    std::function<void()> onEndDrag;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // A screen point (pixels, origin bottom left) on the battle's plane.
    static engine::Vector3 ScreenToWorld(engine::Vector2 screen);

protected:
    void OnDisable() override;

private:
    int pointerId_ = -1;
};

class InGameStoreGearItem : public engine::Component {
    GF_COMPONENT(InGameStoreGearItem, "InGameStoreGearItem")

public:
    engine::Handle<engine::Image> imgGear;
    engine::Handle<engine::GameObject> gearItem;
    engine::Handle<StoreSlotDragHandler> dragHandler;
    engine::Handle<engine::Text> textNum;
    engine::Handle<engine::Image> imgContent;
    engine::Handle<engine::Text> textPrice;
    engine::Handle<engine::Image> imgPriceBG;
    engine::Handle<engine::GameObject> objLuck;
    std::function<void(InGameStoreGearItem*, engine::Vector3)> onBeginDrag;
    // The box the content picture is fitted into, keeping its proportions
    // (canvas units; zero leaves it at its native size).
    engine::Vector2 contentBox{};

    const GearData* Data() const { return data_; }
    bool isLuck = false;

    void Init(const GearData* data, bool luck);
    void BindAction(std::function<void(InGameStoreGearItem*, engine::Vector3)> begin,
                    std::function<void(engine::Vector3)> drag, std::function<void()> end);
    void HandleBeginDrag(engine::Vector3 position);
    void RefreshPricePanel();
    int GetPrice() const;
    static int PriceOf(int buyPrice, bool luck) { return luck ? buyPrice / 2 : buyPrice; }
    void RefreshGearItem(bool show);
    // The number label: "{value}" for a number gear, "x{value}" for a rate gear.
    static std::string NumText(const GearData& data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitContent(engine::Image& content) const;

    const GearData* data_ = nullptr;
    engine::Subscription moneySub_;
};
