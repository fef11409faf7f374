/*
 * Fills the store's cards from a bundle and passes their button presses on to callbacks. Setup
 * keeps the bundle and writes its price, payout and tags into the widgets; a press then plays the
 * tap sound and hands that same bundle to the card's callback. Setup therefore has to come before
 * a press can mean anything. Missing widgets are skipped, so the cards work with a partial layout.
 */
#include "shell/StoreCards.h"

#include <algorithm>

#include "engine/clock/Clock.h"
#include "engine/formats/StringFormat.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "shell/AudioManager.h"
#include "shell/UIAnimUtils.h"

namespace Quillet {

namespace {
void ShowObject(const engine::Handle<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.get()) o->SetActive(show);
}
template <class C>
void ShowComponent(const engine::Handle<C>& component, bool show) {
    if (C* c = component.get()) c->gameObject()->SetActive(show);
}
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(value);
}
// A missing object, or one without a Button, gives an empty handle.
engine::Handle<engine::Button> ButtonOn(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return engine::Handle<engine::Button>(o ? o->GetComponent<engine::Button>() : nullptr);
}
}  // namespace

// ---- price ----

std::string Price::Text(PriceData::CurrencyType type, int amount) {
    // RM amounts are whole cents: 499 becomes "$4.99". Dividing by 100.0 and not 100 keeps the
    // cents. Other currencies are written as plain numbers.
    if (type == PriceData::CurrencyType::RM) return engine::StringFormat("${0:0.00}", amount / 100.0);
    return std::to_string(amount);
}

void Price::Setup(const PriceData& data) {
    if (engine::Text* amount = Amount.get()) amount->SetText(Text(data.Type, data.Amount));
    engine::Text* cross = OptCrossPriceTxt.get();
    if (!cross) return;
    // The crossed-out price is optional; hiding it when absent keeps a reused view from showing an
    // old one.
    if (data.CrossPrice) {
        cross->gameObject()->SetActive(true);
        cross->SetText(Text(data.Type, *data.CrossPrice));
    } else {
        cross->gameObject()->SetActive(false);
    }
}

// ---- cards ----

void StoreCard::ShowTag(const engine::Handle<engine::GameObject>& tag, const IAPBundle& bundle, const char* value) {
    // Sets the tag both ways, so a card that is set up again loses the tag of its former bundle.
    ShowObject(tag, bundle.LayoutValue(IAPBundle::TAG_KEY) == value);
}

void StoreCard::Raise(const BundleCallback& callback, const IAPBundle& bundle) {
    AudioManager::TapButton();
    // The tap sound plays even if nobody has set a callback.
    if (callback) callback(bundle);
}

void IAPItemCoinUI::Setup(const IAPBundle& bundle) {
    _bundle = bundle;
    SetText(_priceText, bundle.Price);
    // Only the first payout item is counted. An empty payout leaves the count that was there
    // before.
    if (_countText.get() && !bundle.Payout.empty())
        SetText(_countText, engine::StringFormat("{0:N0}", bundle.Payout.front().Quantity));
    ShowTag(_tagBest, bundle, "best");
    ShowTag(_tagPopular, bundle, "popular");
    if (bundle.HasLayout(Global::GameConfig::IAP_LAYOUT_KEY_PACK_ICON))
        if (engine::Image* icon = _packIcon.get()) icon->SetNativeSize();
    UIAnimUtils::AssignAnimForChildButtons(transform());
}

void IAPItemCoinUI::OnBuyPressed() { Raise(onBuyPressed, _bundle); }

void IAPItemCoinUI::OnEnable() { wiring_.Add(ButtonOn(_buyBtn), this, &IAPItemCoinUI::OnBuyPressed); }

void IAPItemBundleUI::Setup(const IAPBundle& bundle) {
    _bundle = bundle;
    SetText(_priceText, bundle.Price);
    SetText(_titleText, bundle.BundleName);
    if (!bundle.Payout.empty()) {
        std::vector<Item> boosters;
        for (const Item& item : bundle.Payout) {
            // If a payout holds several coin items, the last one is shown; they are not added up.
            if (item.Id == ItemId::Coin) SetText(_coinText, engine::StringFormat("{0:N0}", item.Quantity));
            if (item.Category == ItemCategory::Booster) boosters.push_back(item);
        }
        const size_t slots = _boosterItems.size();
        // Boosters beyond the number of slots are not shown: six boosters in four slots show the
        // first four, spaced as four.
        const size_t shown = std::min(boosters.size(), slots);
        const float width = _boosterContent.get() ? _boosterContent->rect().width : 0.0f;
        for (size_t i = 0; i < slots; ++i) {
            ItemUI* slot = _boosterItems[i].get();
            if (!slot) continue;
            if (i >= boosters.size()) {
                slot->gameObject()->SetActive(false);
                continue;
            }
            slot->gameObject()->SetActive(true);
            slot->SetupSmallIcon(boosters[i], "{0:N0}");
            // Centres each shown slot in an equal share of the row. In a 470-wide row two boosters
            // stand at 117.5 and 352.5. The division never meets a zero count, because without
            // boosters each slot has already been skipped above.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(slot->transform()))
                rect->SetAnchoredPositionX(width / static_cast<float>(shown) * (static_cast<float>(i) + 0.5f));
        }
    }
    ShowTag(_tagBest, bundle, "best");
    ShowTag(_tagPopular, bundle, "popular");
    ShowTag(_tagOnce, bundle, "once");
    if (bundle.HasLayout(Global::GameConfig::IAP_LAYOUT_KEY_PACK_ICON))
        if (engine::Image* icon = _coinIcon.get()) icon->SetNativeSize();
    UIAnimUtils::AssignAnimForChildButtons(transform());
}

void IAPItemBundleUI::EnableBundleCountDown(bool enable, int64_t endTime) {
    _enableCountDown = enable;
    ShowObject(_countDownPanel, enable);
    if (!enable) return;
    // The end time has to be stored before the update, which reads it to write the first text at
    // once.
    _endtime = endTime;
    UpdateCountDownTime();
}

// Writes the text once per call, so it must be called again for the time to run down.
void IAPItemBundleUI::UpdateCountDownTime() {
    if (!_enableCountDown) return;
    const int64_t remaining = _endtime - engine::Clock::UtcNowSeconds();
    // At exactly the end time 0 seconds are still shown; one second later the last-call text
    // appears. Clearing the flag then keeps that text until the countdown is enabled again, and
    // the panel stays visible.
    if (remaining < 0) {
        SetText(_countDownText, kLastCall);
        _enableCountDown = false;
        return;
    }
    SetText(_countDownText, UIAnimUtils::TimeSpanToString(remaining));
}

void IAPItemBundleUI::OnBuyPressed() { Raise(onBuyPressed, _bundle); }

void IAPItemBundleUI::OnEnable() { wiring_.Add(ButtonOn(_buyBtn), this, &IAPItemBundleUI::OnBuyPressed); }

void IAPItemRotateUI::Setup(const IAPBundle& bundle) {
    _bundle = bundle;
    SetText(_priceText, bundle.Price);
    // Written without group separators, unlike on the other cards: 1200 stays "1200".
    if (!bundle.Payout.empty()) SetText(_countText, std::to_string(bundle.Payout.front().Quantity));
    if (bundle.HasLayout(IAPBundle::ENABLED_TAG_KEY)) {
        const std::string text = bundle.LayoutValue(IAPBundle::ENABLED_TAG_KEY);
        // A value that cannot be read as a bool is logged and the tag keeps its present state, as
        // it does when the bundle has no such key.
        if (std::optional<bool> enabled = engine::ParseBool(text))
            SetActiveTag(*enabled);
        else
            engine::Log::Error("[Quillet] bundle " + bundle.BundleId + ": EnabledTag \"" + text + "\" is not a bool");
    }
    UIAnimUtils::AssignAnimForChildButtons(transform());
}

// Each of these switches one widget and leaves the others alone, so showing one button does not
// hide the one in the same place.
void IAPItemRotateUI::SetActiveFreeButton(bool active) { ShowComponent(_freeBtn, active); }
void IAPItemRotateUI::SetActiveWatchAdsButton(bool active) { ShowComponent(_watchAdsBtn, active); }
void IAPItemRotateUI::SetActiveGreyButton(bool active) { ShowObject(_greyBtn, active); }
void IAPItemRotateUI::SetActiveBuyButton(bool active) { ShowComponent(_buyBtn, active); }
void IAPItemRotateUI::SetActiveTag(bool active) { ShowComponent(_tag, active); }
void IAPItemRotateUI::OnFreePressed() { Raise(onFreePressed, _bundle); }
void IAPItemRotateUI::OnWatchAdsPressed() { Raise(onWatchAdsPressed, _bundle); }
void IAPItemRotateUI::OnBuyPressed() { Raise(onBuyPressed, _bundle); }

void IAPItemRotateUI::OnEnable() {
    wiring_.Add(_freeBtn, this, &IAPItemRotateUI::OnFreePressed);
    wiring_.Add(_watchAdsBtn, this, &IAPItemRotateUI::OnWatchAdsPressed);
    wiring_.Add(_buyBtn, this, &IAPItemRotateUI::OnBuyPressed);
}

}  // namespace Quillet
