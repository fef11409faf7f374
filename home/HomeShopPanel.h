#pragma once
// The home screen's shop tab: goods strips bought with gems or with a rewarded ad
// (goods strip i shows shop row i) and free strips claimed again after a cooldown
// (free strip j shows row j + 7). The shop system pays and grants; the strips
// show prices, amounts and countdowns and fly what was granted to the currency
// bar. A strip without a table row is hidden.
#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "home/ButtonBinding.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine
class ShopItem;
class RewardData;

// What both strips share: the row, the not-enough action, the claim button, the
// amount and the grant with its flight.
class ShopStripBase : public engine::Component {
public:
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> IconBg;
    engine::Handle<engine::Text> NumText;
    ShopItem* _item = nullptr;  // an item of the shop system, which lives for the process
    std::function<void()> OnGemNotEnough;
    int rewardNum = 0;

    // Keeps both and refreshes; no item hides the strip.
    void SetData(ShopItem* item, std::function<void()> onGemNotEnough);
    virtual void Refresh() = 0;
    // Logs "ClickBuy: {price type}"; Goods pays with gems, AD watches an ad (goods
    // strip) or claims at once (free strip), Cash does nothing.
    void ClickBuy();
    // Pays the gem price and grants, or shows "gem_notenough" and runs OnGemNotEnough.
    void UseGem();
    // Grants the row through the shop system and flies it from the strip.
    void GetReward();
    void PurchaseSuccess(bool isSuccess);

protected:
    virtual void HandleAdPrice() = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonBinding claim_;
};

class ShopGoodsStrip : public ShopStripBase {
    GF_COMPONENT(ShopGoodsStrip, "ShopGoodsStrip")

public:
    static constexpr const char* AdPlacement = "ShopWathchAd";

    engine::Handle<engine::Text> PriceText;
    engine::Handle<engine::GameObject> GemIcon;

    void Refresh() override;
    // The goods' name: silver coins, green coins, else gems.
    std::string GetGoodsName() const;
    void RefreshByGem(int, int) { Refresh(); }
    // A rewarded ad at "ShopWathchAd"; watched to the end, the row is granted.
    void WatchAD();

protected:
    void HandleAdPrice() override { WatchAD(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription gemSub_, languageSub_;
};

class ShopADStrip : public ShopStripBase {
    GF_COMPONENT(ShopADStrip, "ShopADStrip")

public:
    engine::Handle<engine::Text> CoolDownTimeText;
    engine::Handle<engine::GameObject> ClaimedObj;
    engine::Handle<engine::GameObject> GuideMask;

    void Refresh() override;
    void WatchAD() { GetReward(); }
    void ShowGuideMask(bool show);
    bool IsCountingDown() const { return countdown_.IsRunning(); }

protected:
    void HandleAdPrice() override { GetReward(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CountDown();
    engine::RoutineHandle countdown_;
};

class HomeShopPanel final : public MonoSingleton<HomeShopPanel> {
    GF_COMPONENT(HomeShopPanel, "HomeShopPanel")

public:
    static constexpr float ScrollDuration = 0.3f;

    std::vector<engine::Handle<ShopGoodsStrip>> goodsStrips;
    std::vector<engine::Handle<ShopADStrip>> adStrips;
    engine::Handle<engine::ScrollRect> scrollRect;

    void RefreshNormalGoods();
    void RefreshADGoods();
    // Scrolls to the top in 0.3 s.
    void RefreshScrollView();
    // Scrolls to the bottom, then runs the free-goods guide steps.
    void RefreshScrollViewToBottom();
    // True enables the scroll view, false holds it still.
    void SetScroll(bool isStop);

protected:
    void OnEnable() override;

private:
    void ScrollTo(float position);
    engine::Routine FreeGoodsGuide();
    void HideGuideMasks();

    engine::Tween scrollTween_;
};
