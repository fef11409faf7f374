#pragma once
// The shell's store cards. A card shows one bundle and hands its button presses
// to the host with the bundle; what a press leads to is the host's business.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ButtonWiring.h"
#include "shell/ShellWidgets.h"
#include "shell/StoreData.h"

namespace Quillet {

using BundleCallback = std::function<void(const IAPBundle&)>;

// A price text: real money as dollars with two decimals, coins as a whole number.
class Price : public engine::Component {
    GF_COMPONENT(Price, "Quillet.Price")
public:
    engine::Handle<engine::Text> Amount;
    engine::Handle<engine::Text> OptCrossPriceTxt;
    void Setup(const PriceData& data);
    static std::string Text(PriceData::CurrencyType type, int amount);
};

// Wires a card's buttons to its handlers while the card is enabled.
class StoreCard : public engine::Component {
public:
    StoreCard() = default;
    // A copy shows the same bundle; its buttons are wired when it is enabled.
    StoreCard(const StoreCard& o) : engine::Component(o), _bundle(o._bundle) {}

    const IAPBundle& Bundle() const { return _bundle; }

protected:
    void OnDisable() override { wiring_.Clear(); }
    // Shows each tag object exactly when the bundle's "Tag" names it.
    static void ShowTag(const engine::Handle<engine::GameObject>& tag, const IAPBundle& bundle, const char* value);
    static void Raise(const BundleCallback& callback, const IAPBundle& bundle);

    IAPBundle _bundle;
    ButtonWiring wiring_;
};

// A coin pack.
class IAPItemCoinUI : public StoreCard {
    GF_COMPONENT(IAPItemCoinUI, "Quillet.IAPItemCoinUI")
public:
    BundleCallback onBuyPressed;
    engine::Handle<engine::Text> _countText, _priceText;
    engine::Handle<engine::GameObject> _buyBtn;
    engine::Handle<engine::Image> _packIcon;
    engine::Handle<engine::GameObject> _tagBest, _tagPopular;

    void Setup(const IAPBundle& bundle);
    void OnBuyPressed();

protected:
    void OnEnable() override;
};

// A bundle of coins and boosters, optionally with a countdown.
class IAPItemBundleUI : public StoreCard {
    GF_COMPONENT(IAPItemBundleUI, "Quillet.IAPItemBundleUI")
public:
    static constexpr const char* kLastCall = "Last call";

    BundleCallback onBuyPressed;
    engine::Handle<engine::Text> _coinText, _priceText, _titleText;
    engine::Handle<engine::GameObject> _buyBtn;
    engine::Handle<engine::Image> _coinIcon;
    engine::Handle<engine::GameObject> _tagBest, _tagPopular, _tagOnce;
    engine::Handle<engine::RectTransform> _boosterContent;
    std::vector<engine::Handle<ItemUI>> _boosterItems;
    engine::Handle<engine::GameObject> _countDownPanel;
    engine::Handle<engine::Text> _countDownText;

    void Setup(const IAPBundle& bundle);
    void EnableBundleCountDown(bool enable, int64_t endTime);
    // The host calls it as often as the countdown should tick.
    void UpdateCountDownTime();
    bool IsCountDownEnabled() const { return _enableCountDown; }
    void OnBuyPressed();

protected:
    void OnEnable() override;

private:
    bool _enableCountDown = false;
    int64_t _endtime = 0;  // Unix seconds
};

// A booster offer with free, ad and buy choices; the host picks which show.
class IAPItemRotateUI : public StoreCard {
    GF_COMPONENT(IAPItemRotateUI, "Quillet.IAPItemRotateUI")
public:
    BundleCallback onWatchAdsPressed, onBuyPressed, onFreePressed;
    engine::Handle<engine::Text> _countText, _priceText;
    engine::Handle<engine::Button> _freeBtn, _watchAdsBtn, _buyBtn;
    engine::Handle<engine::GameObject> _greyBtn;
    engine::Handle<engine::Image> _tag;

    void Setup(const IAPBundle& bundle);
    void SetActiveFreeButton(bool active);
    void SetActiveWatchAdsButton(bool active);
    void SetActiveGreyButton(bool active);
    void SetActiveBuyButton(bool active);
    void SetActiveTag(bool active);
    void OnFreePressed();
    void OnWatchAdsPressed();
    void OnBuyPressed();

protected:
    void OnEnable() override;
};

}  // namespace Quillet
