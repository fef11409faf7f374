/*
 * Fills the shop tab's strips from the shop system and carries a tap through payment and grant to
 * the flight of the coins. When enabled, the panel hands each strip its item; the strip keeps the
 * pointer, draws itself and sends its button's click through ClickBuy, which branches on the price
 * type. Balances and cooldowns stay in ShopSystem, so a strip redraws from there after a purchase
 * or claim. Free strips add a countdown routine, and the panel runs the guide chain over them.
 * Callbacks that may outlive a strip or the panel hold a handle and check it first.
 */
#include "home/HomeShopPanel.h"

#include <utility>

#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/GoodsConfig.h"
#include "home/GuideUISystem.h"
#include "home/MiddleManger.h"
#include "home/ShopSystem.h"
#include "services/ADMudule.h"
#include "ui/AudioClipHelper.h"
#include "ui/FloatingWindow.h"
#include "ui/LocalizationEvent.h"
#include "ui/LocalizationManager.h"

namespace {

ShopSystem& Shop() { return App::Instance().GetSystem<ShopSystem>(); }

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}
void SetShown(engine::Text* text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

const char* PriceTypeName(Pellam::IAP::IAPPriceType type) {
    switch (type) {
        case Pellam::IAP::IAPPriceType::Goods: return "Goods";
        case Pellam::IAP::IAPPriceType::Cash: return "Cash";
        case Pellam::IAP::IAPPriceType::AD: return "AD";
    }
    // Reached only by a value outside the enumeration; it keeps the log line readable.
    return "None";
}

// Without a FloatingWindow instance the message is dropped silently.
void Toast(const char* tag) {
    if (FloatingWindow* toast = FloatingWindow::Instance()) toast->Show(LocalizationManager::Instance().GetTextByTag(tag));
}

}  // namespace

// ---- both strips ----

void ShopStripBase::SetData(ShopItem* item, std::function<void()> onGemNotEnough) {
    // The item is stored before the strip is activated, so that an OnEnable caused by the
    // activation already finds it. Refresh comes after, because a free strip starts its countdown
    // only while it is active in the hierarchy.
    _item = item;
    OnGemNotEnough = std::move(onGemNotEnough);
    gameObject()->SetActive(item != nullptr);
    if (item) Refresh();
}

void ShopStripBase::ClickBuy() {
    if (!_item) return;
    const Pellam::IAP::IAPPriceType type = _item->Data.PriceData.PriceType;
    engine::Log::Debug(engine::StringFormat("ClickBuy: {0}", PriceTypeName(type)));
    switch (type) {
        case Pellam::IAP::IAPPriceType::Goods: UseGem(); break;
        case Pellam::IAP::IAPPriceType::AD: HandleAdPrice(); break;
        case Pellam::IAP::IAPPriceType::Cash: break;
    }
}

void ShopStripBase::UseGem() {
    if (!_item) return;
    ShopSystem& shop = Shop();
    // Checked first, so that a lack of gems leaves the item untouched and ends in the message. The
    // callback is optional and is empty for strips that have no reaction.
    if (!shop.CanAffordGem(*_item)) {
        Toast("gem_notenough");
        if (OnGemNotEnough) OnGemNotEnough();
        return;
    }
    // Paid, granted and reported by the shop; the reward's amount is the one shown.
    if (shop.UseGem(*_item) && !_item->Data.Reward.empty()) {
        // Just the first reward is flown. A reward that maps to no goods, or a missing currency
        // bar, skips the flight but not the grant, which has already happened.
        const RewardData& reward = _item->Data.Reward[0];
        if (const std::optional<GoodsID> goods = MiddleManger::GoodsOf(reward))
            if (MiddleManger* bar = MiddleManger::Instance())
                bar->ShowAddHomeMoneyAnim(transform(), reward.value, *goods,
                                          [] { AudioClipHelper::Try(&AudioClipHelper::PlayGetCoin); });
    }
    // Runs whether or not the purchase went through, so the price colour and the amount match the
    // current state.
    Refresh();
}

void ShopStripBase::GetReward() {
    if (!_item) return;
    // The flight uses the amount the shop returns, not the one in the table row. No value means
    // there is nothing to fly, but the strip is still redrawn.
    const std::optional<RewardData> reward = Shop().GetReward(*_item);
    if (reward)
        if (const std::optional<GoodsID> goods = MiddleManger::GoodsOf(*reward))
            if (MiddleManger* bar = MiddleManger::Instance())
                bar->ShowAddHomeMoneyAnim(transform(), reward->value, *goods,
                                          [] { AudioClipHelper::Try(&AudioClipHelper::PlayGetCoin); });
    Refresh();
}

void ShopStripBase::PurchaseSuccess(bool isSuccess) {
    // A success grants directly, without the gem check of UseGem; a failure only shows the
    // message.
    if (isSuccess)
        GetReward();
    else
        Toast("iap_failed");
}

// The listener captures this, so it is bound only while the strip is enabled and dropped in
// OnDisable.
void ShopStripBase::OnEnable() { claim_.Bind(btnClaim.get(), [this] { ClickBuy(); }); }
void ShopStripBase::OnDisable() { claim_.Reset(); }

// ---- goods strip ----

void ShopGoodsStrip::OnEnable() {
    // The base call binds the claim button; without it the strip would show but not react to taps.
    ShopStripBase::OnEnable();
    // The price is coloured by whether the player can pay it, so each change of the gem balance
    // redraws the strip. Like the language subscription it captures this and is released in
    // OnDisable.
    gemSub_ = App::Instance().CurrencyModel().Diamond.OnValueChange.Add([this](int o, int n) { RefreshByGem(o, n); });
    languageSub_ = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string&) {
        if (_item) Refresh();
    });
}

void ShopGoodsStrip::OnDisable() {
    ShopStripBase::OnDisable();
    gemSub_.Reset();
    languageSub_.Reset();
}

void ShopGoodsStrip::Refresh() {
    if (!_item) return;
    const Pellam::IAP::IAPPriceData& price = _item->Data.PriceData;
    engine::Text* priceText = PriceText.get();
    switch (price.PriceType) {
        case Pellam::IAP::IAPPriceType::Goods: {
            SetShown(GemIcon, true);
            const int gems = _item->GetGemPrice();
            if (priceText) {
                // A negative gem price makes the label fall back to the price in the table row; 0
                // is a valid price and shows as "0".
                priceText->SetText(gems >= 0 ? std::to_string(gems) : engine::StringFormat("{0}", price.Price));
                priceText->SetColor(Shop().CanAffordGem(*_item) ? engine::Color::White() : engine::Color{1, 0, 0, 1});
            }
            break;
        }
        case Pellam::IAP::IAPPriceType::Cash:
            if (priceText) priceText->SetText(engine::StringFormat("$ {0}", price.Price));
            SetShown(GemIcon, false);
            break;
        case Pellam::IAP::IAPPriceType::AD: break;  // the strip keeps its ad look
    }
    rewardNum = Shop().GetRewardNum(*_item);
    if (engine::Text* num = NumText.get()) num->SetText(engine::StringFormat("{0} {1}", rewardNum, GetGoodsName()));
}

std::string ShopGoodsStrip::GetGoodsName() const {
    const GoodsData* goods =
        _item && !_item->Data.Reward.empty() ? GoodsConfig::Instance().GetConfigByID(_item->Data.Reward[0].id) : nullptr;
    // No item, no reward or no table row gives id 0. An id that is neither silver nor green coins
    // is named as gems.
    const int id = goods ? goods->intID : 0;
    const char* tag = id == static_cast<int>(GoodsID::SilverCoin)  ? "tag_silver_coin"
                      : id == static_cast<int>(GoodsID::GreenCoin) ? "tag_green_coin"
                                                                   : "tag_gems";
    return LocalizationManager::Instance().GetTextByTag(tag);
}

void ShopGoodsStrip::WatchAD() {
    if (!_item) return;
    // The item lives in the shop system: a reward earned while the strip is gone is still granted.
    ShopItem* item = _item;
    engine::Handle<ShopGoodsStrip> self(this);
    ADMudule::ShowRewardedAd(AdPlacement, [item, self](bool watched) {
        if (!watched) return;
        // By the time the ad ends, the strip may be gone or may show another item. Then the reward
        // is granted by the shop alone, without a flight from a strip that no longer stands for
        // it.
        if (ShopGoodsStrip* strip = self.get(); strip && strip->_item == item)
            strip->GetReward();
        else
            Shop().GetReward(*item);
    });
}

// ---- free strip ----

void ShopADStrip::Refresh() {
    if (!_item) return;
    rewardNum = Shop().GetRewardNum(*_item);
    if (engine::Text* num = NumText.get()) num->SetText(engine::StringFormat("+{0}", rewardNum));
    // This one flag switches the strip between its two looks: ready shows the button's caption and
    // enables it, otherwise the countdown and the claimed mark appear.
    const bool ready = _item->CanPurchase();
    if (engine::Button* button = btnClaim.get()) {
        button->SetInteractable(ready);
        // The countdown takes the caption's place on the button.
        SetShown(button->gameObject()->GetComponentInChildren<engine::Text>(true), ready);
    }
    SetShown(CoolDownTimeText.get(), !ready);
    SetShown(ClaimedObj, !ready);
    if (ready) {
        // The handle is cleared together with the routine. In the other branch, the running check
        // keeps repeated refreshes from starting a second countdown.
        if (countdown_.IsRunning()) StopRoutine(countdown_);
        countdown_ = {};
    } else if (!countdown_.IsRunning() && gameObject()->activeInHierarchy()) {
        countdown_ = StartRoutine(CountDown());
    }
}

engine::Routine ShopADStrip::CountDown() {
    while (_item) {
        if (_item->CanPurchase()) {
            // Cleared before Refresh, which would otherwise find the countdown running and stop
            // the very routine it is called from.
            countdown_ = {};
            Refresh();
            co_return;
        }
        if (engine::Text* text = CoolDownTimeText.get())
            text->SetText(ShopItem::ToCoolDownString(_item->GetRemainTime()));
        // The text is set before the first wait, so it appears at once. Readiness is checked once
        // a second, so the button may come back up to about a second late.
        co_await engine::WaitForSeconds{1.0f};
    }
}

void ShopADStrip::OnEnable() {
    ShopStripBase::OnEnable();
    // A refresh made while the shop was still waking could not start the countdown.
    if (_item && !_item->CanPurchase() && !countdown_.IsRunning()) countdown_ = StartRoutine(CountDown());
}

void ShopADStrip::OnDisable() {
    ShopStripBase::OnDisable();
    // The countdown ended with the strip; the next refresh starts a new one.
    countdown_ = {};
}

void ShopADStrip::ShowGuideMask(bool show) { SetShown(GuideMask, show); }

// ---- the panel ----

void HomeShopPanel::OnEnable() {
    // Done on each enabling, so a return to the tab shows current prices and cooldowns.
    RefreshNormalGoods();
    RefreshADGoods();
}

void HomeShopPanel::RefreshNormalGoods() {
    ShopSystem& shop = Shop();
    engine::Handle<HomeShopPanel> self(this);
    // Rows from FreeItemStart on belong to the free strips. A goods strip with such an index gets
    // no item and is hidden, so no free row appears twice.
    for (std::size_t i = 0; i < goodsStrips.size(); ++i) {
        ShopGoodsStrip* strip = goodsStrips[i].get();
        if (!strip) continue;
        ShopItem* item = i < static_cast<std::size_t>(ShopSystem::FreeItemStart) ? shop.GetItem(static_cast<int>(i))
                                                                                 : nullptr;
        std::function<void()> notEnough;
        // Only items priced in diamonds get the callback, which scrolls the list to its top when
        // the gems run short. The handle covers a panel that is gone by then.
        if (item && item->Data.PriceData.PriceType == Pellam::IAP::IAPPriceType::Goods &&
            item->Data.PriceData.ID == static_cast<int>(GoodsID::Diamond))
            notEnough = [self] {
                if (HomeShopPanel* panel = self.get()) panel->RefreshScrollView();
            };
        strip->SetData(item, std::move(notEnough));
    }
}

void HomeShopPanel::RefreshADGoods() {
    ShopSystem& shop = Shop();
    // Free strip j is offset by FreeItemStart: with 7, strip 2 shows row 9.
    for (std::size_t j = 0; j < adStrips.size(); ++j)
        if (ShopADStrip* strip = adStrips[j].get())
            strip->SetData(shop.GetItem(ShopSystem::FreeItemStart + static_cast<int>(j)), nullptr);
}

void HomeShopPanel::ScrollTo(float position) {
    // The earlier tween is ended first, and the list's own movement stopped below, so that nothing
    // else pulls at the position during the new scroll. Position 1 is the top, 0 the bottom.
    scrollTween_.Kill();
    engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll) return;
    scroll->StopMovement();
    scrollTween_ = engine::Tweens::VerticalNormalizedPos(scroll, position, ScrollDuration)
                       .SetEase(engine::Ease::OutQuad)
                       .SetTarget(scroll);
}

void HomeShopPanel::RefreshScrollView() { ScrollTo(1.0f); }

void HomeShopPanel::RefreshScrollViewToBottom() {
    ScrollTo(0.0f);
    // An inactive panel gets the scroll but not the guide. Stopping the routine by name before
    // starting it means that a second call restarts the wait instead of running two guides side by
    // side.
    if (!gameObject()->activeInHierarchy()) return;
    StopRoutine("FreeGoodsGuide");
    StartRoutine("FreeGoodsGuide", FreeGoodsGuide());
}

void HomeShopPanel::SetScroll(bool isStop) {
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->scrollingEnabled = isStop;
}

void HomeShopPanel::HideGuideMasks() {
    for (const auto& strip : adStrips)
        if (ShopADStrip* s = strip.get()) s->ShowGuideMask(false);
}

// Steps 12 to 14 one after the other, each over the mask of its free strip; a
// chain cut short resumes at the step GuideID names.
engine::Routine HomeShopPanel::FreeGoodsGuide() {
    // The wait of half a second outlasts the 0.3 s scroll, so the list rests at the bottom before
    // the first mask appears.
    co_await engine::WaitFrames{2};
    co_await engine::WaitForSeconds{0.5f};
    engine::Handle<HomeShopPanel> self(this);
    // Makes the show and hide actions for one strip. They run later, so the panel, the index and
    // the strip are checked again on each call.
    auto mask = [self](std::size_t index, bool show) {
        return [self, index, show] {
            HomeShopPanel* panel = self.get();
            if (panel && index < panel->adStrips.size())
                if (ShopADStrip* strip = panel->adStrips[index].get()) strip->ShowGuideMask(show);
        };
    };
    // Common end of the chain, however it went: its argument is ignored, the masks are hidden and
    // scrolling is enabled again.
    auto stop = [self](bool) {
        if (HomeShopPanel* panel = self.get()) {
            panel->HideGuideMasks();
            panel->SetScroll(true);
        }
    };
    std::vector<GuideChainStep> steps;
    // Pairs each step with a strip: i = 0, 1 and 2 give steps 12, 13 and 14 over free strips 0, 1
    // and 2.
    for (std::size_t i = 0; i < 3; ++i)
        steps.push_back({static_cast<int>(GuideUIType::ClaimFreeGoods1) + static_cast<int>(i), mask(i, true),
                         mask(i, false)});
    // Scrolling is held so that the masked strip stays in place. If the chain does not start, stop
    // is called by hand, or the list would remain locked.
    SetScroll(false);
    if (!App::Instance().GetSystem<GuideUISystem>().RunGuideChain(std::move(steps), stop)) stop(false);
}
