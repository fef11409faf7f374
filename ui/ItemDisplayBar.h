#pragma once
// A currency bar bound to one stored balance (silver coins, green coins or
// diamonds): shows it when enabled, and when it grows flies icons along its route
// and then counts up. The count ends on the balance as it is when the icons land,
// so a spend made during the flight is never overwritten by an older number.
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "home/GoodsConfig.h"

namespace engine {
class Button;
}
class IntNumberDisplayer;
class ItemFlyUnit;
template <class T>
class PersistenceData;

class ItemDisplayBar : public engine::Component {
    GF_COMPONENT(ItemDisplayBar, "ItemDisplayBar")

public:
    static constexpr int MaxFlyIcons = 20;

    engine::Handle<IntNumberDisplayer> displayer;
    engine::Handle<ItemFlyUnit> unit;
    engine::Handle<engine::Button> btnAdd;
    GoodsID goodsID = GoodsID::SilverCoin;

    void OnClickAdd() {}
    // Icons flown for a gain: min(gain, 20), at least 1.
    static int FlyIconCount(int gain);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PersistenceData<int>* Balance() const;
    void HandleValueChange(int oldValue, int newValue);

    engine::Subscription balanceSub_;
    int addListener_ = 0;
};
