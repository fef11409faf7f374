/*
 * Drives four developer screens: a gallery whose buttons open the others, a store that builds
 * bundle cards and plays a purchase, a payout bench and a widget bench. The common base wires
 * buttons on enable through the virtual Wire and clears them on disable, so a screen that
 * overrides either calls the base version first. Callbacks that run later hold engine handles and
 * look the object up at that moment, doing nothing for a screen that has gone. The store keeps its
 * coin balance in saved text, while the payout count is a plain member of its screen.
 */
#include "shell/ShellDemoScreens.h"

#include <algorithm>

#include "engine/clock/Clock.h"
#include "engine/formats/StringFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "shell/AppManager.h"
#include "shell/AudioManager.h"
#include "shell/ConfirmUI.h"
#include "shell/SaveDataHelper.h"
#include "shell/ShellTemplates.h"
#include "shell/StorePopups.h"

namespace Quillet {

namespace {

// Canvas units between cards, both across and down, and also the margin above the first card and
// below the last.
constexpr float kCardGap = 30;
constexpr float kLoadingTimeOut = 1.0f;
// Comes to 8100 seconds. It is added to the UTC time at which a card is built, so the deadline
// belongs to that card and is not saved.
constexpr int64_t kOfferSeconds = 2 * 3600 + 15 * 60;

// An unset or expired handle is skipped, so callers need not check the layout before setting a
// text.
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(value);
}

// A button handler that plays the shell's tap sound first.
std::function<void()> WithTap(std::function<void()> handler) {
    // The closure owns the handler and may run many times. An empty handler would throw
    // std::bad_function_call when called, so pass a real one.
    return [handler = std::move(handler)] {
        AudioManager::TapButton();
        handler();
    };
}

// Places a card under the scroll content at the top-centre anchor.
void PlaceCard(engine::GameObject* card, float x, float y) {
    // The cast is unchecked: the card must be a UI object whose transform really is a
    // RectTransform.
    auto* rect = static_cast<engine::RectTransform*>(card->transform());
    // With anchor and pivot both at the top centre, x is the offset of the card's middle and y
    // that of its top edge, negative going down.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({x, y});
}

// The contents popup's slots show their items' pictures.
void ShowItemPictures(const std::vector<engine::Handle<ItemUI>>& slots) {
    // Inactive slots are skipped, as only the active ones hold an item whose picture is wanted.
    for (const auto& handle : slots)
        if (ItemUI* slot = handle.get(); slot && slot->gameObject()->activeSelf())
            slot->SetIconImage(ShellTemplates::ItemSprite(slot->GetItem().Id));
}

}  // namespace

// ---- wiring and the common screen ----

void ShellDemoScreen::OnEnable() {
    // The close button is wired here and not in Wire, so an override of Wire need not call the
    // base one.
    wiring_.Add(_closeButton, this, &ShellDemoScreen::Close);
    Wire(wiring_);
}

// OnEnable adds the buttons again each time, so handlers left in place here would be added a
// second time.
void ShellDemoScreen::OnDisable() { wiring_.Clear(); }

void ShellDemoScreen::OnBack() {
    if (IgnoredBackKey()) return;
    UIManager* manager = UIManager::Instance();
    // Without the top check, a screen lying under another would close as well if the key press
    // reached it.
    if (manager && manager->IsActiveOnTop(this)) Close();
}

// The button and the back key both end here, so both play the tap sound. CloseUI comes last, so
// nothing here uses the screen after it.
void ShellDemoScreen::Close() {
    AudioManager::TapButton();
    AppManager::CloseUI(this);
}

// ---- gallery ----

void ShellGalleryUI::Wire(ButtonWiring& wiring) {
    wiring.Add(_confirmButton, this, &ShellGalleryUI::OpenConfirm);
    wiring.Add(_storeButton, this, &ShellGalleryUI::OpenStore);
    wiring.Add(_payoutButton, this, &ShellGalleryUI::OpenPayout);
    wiring.Add(_widgetsButton, this, &ShellGalleryUI::OpenWidgets);
}

void ShellGalleryUI::SetStatus(const std::string& text) { SetText(_status, text); }

void ShellGalleryUI::OpenConfirm() {
    AudioManager::TapButton();
    ConfirmUI* popup = AppManager::ShowUI<ConfirmUI>(C::Layer::ConfirmUI, C::CanvasLayer::Top);
    if (!popup) return;
    popup->Setup("Enjoying the game?", "Your rating helps other players find us.", "Rate 5 stars");
    engine::Handle<ConfirmUI> handle(popup);
    // The gallery may be gone by the time the popup is answered. The status is then skipped and
    // the popup still closes.
    engine::Handle<ShellGalleryUI> self(this);
    popup->onOKPressed = [handle, self] {
        if (ShellGalleryUI* gallery = self.get()) gallery->SetStatus("Thank you for the stars!");
        if (ConfirmUI* p = handle.get()) AppManager::CloseUI(p);
    };
    popup->onCancelPressed = [handle, self] {
        if (ShellGalleryUI* gallery = self.get()) gallery->SetStatus("Maybe later, then.");
        if (ConfirmUI* p = handle.get()) AppManager::CloseUI(p);
    };
    // Shown last, once the texts and both handlers are in place.
    popup->DoShow();
}

void ShellGalleryUI::OpenStore() {
    AudioManager::TapButton();
    // The store's own root only dims what lies behind it, so it is opened together with an overlay
    // background, unlike the two benches below.
    if (UIManager* manager = UIManager::Instance())
        manager->ShowUIWithOverlayBackgroundAsync<ShellStoreUI>(ShellDemoNames::Store, nullptr);
}

void ShellGalleryUI::OpenPayout() {
    AudioManager::TapButton();
    AppManager::ShowSafeTopUI<ShellPayoutUI>(ShellDemoNames::Payout, true);
}

void ShellGalleryUI::OpenWidgets() {
    AudioManager::TapButton();
    AppManager::ShowSafeTopUI<ShellWidgetsUI>(ShellDemoNames::Widgets, true);
}

// ---- store ----

int ShellStoreUI::Coins() {
    const std::string text = SaveDataHelper::Get(ShellDemoNames::CoinsKey, "0");
    try {
        // std::stoi throws on text without a leading number and on values beyond int, and both
        // count as 0. Trailing characters are ignored, so "12abc" reads as 12.
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

void ShellStoreUI::RefreshCoins() { SetText(_coinText, engine::StringFormat("{0:N0}", Coins())); }

void ShellStoreUI::OnUIStart() {
    RefreshCoins();
    // Keeps a second start of the same screen from adding another set of cards.
    if (!filled_) Fill();
}

void ShellStoreUI::OnUIRefresh() {
    // The list holds handles, so a card that has been destroyed is passed over.
    for (const auto& card : countdowns_)
        if (IAPItemBundleUI* c = card.get()) c->UpdateCountDownTime();
}

void ShellStoreUI::Fill() {
    // Set before the content check, so a store without scroll content is not tried again.
    filled_ = true;
    engine::ScrollRect* scroll = _scroll.get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    engine::Handle<ShellStoreUI> self(this);
    // Shared by all the cards. It reaches the store through a handle because a card's callback can
    // run long after Fill has returned.
    auto buy = [self](const IAPBundle& bundle) {
        if (ShellStoreUI* store = self.get()) store->Buy(bundle);
    };
    // Bundles get a row each at the top, and everything else goes into a three-column grid below
    // them. The config's order is kept within both groups.
    std::vector<IAPBundle> small, bundles;
    for (const IAPBundle& b : Global::RemoteConfigGetter::IAP_BUNDLE_CONFIGS()) {
        if (!b.IsSelling) continue;
        (b.BundleType == IAPBundleType::Bundle ? bundles : small).push_back(b);
    }
    float y = -kCardGap;
    for (const IAPBundle& bundle : bundles) {
        engine::GameObject* made = engine::Templates::Instantiate(ShellTemplates::PathOf(ShellTemplateNames::IAPItemBundleUI),
                                                                  content->gameObject());
        auto* card = made ? made->GetComponent<IAPItemBundleUI>() : nullptr;
        // A card that could not be made takes up no room, since y moves only after a card is
        // placed.
        if (!card) continue;
        card->Setup(bundle);
        card->onBuyPressed = buy;
        for (const auto& slot : card->_boosterItems)
            if (ItemUI* s = slot.get(); s && s->gameObject()->activeSelf())
                s->SetIconImage(ShellTemplates::ItemSprite(s->GetItem().Id));
        // Only a bundle tagged "once" counts down. Its card is remembered so that OnUIRefresh can
        // keep the shown time moving.
        if (bundle.LayoutValue(IAPBundle::TAG_KEY) == "once") {
            card->EnableBundleCountDown(true, engine::Clock::UtcNowSeconds() + kOfferSeconds);
            countdowns_.emplace_back(card);
        }
        PlaceCard(made, 0, y);
        // The height is read from the made card, so templates may differ. With the first card 400
        // high, y goes from -30 to -30 - 430 = -460, where the next one starts.
        y -= static_cast<engine::RectTransform*>(made->transform())->rect().height + kCardGap;
    }
    int column = 0;
    float rowHeight = 0;
    for (const IAPBundle& bundle : small) {
        const bool offer = bundle.BundleType == IAPBundleType::GBundle;
        const std::string path = ShellTemplates::PathOf(offer ? ShellTemplateNames::IAPItemRotateUI
                                                              : ShellTemplateNames::IAPItemCoinUI);
        engine::GameObject* made = engine::Templates::Instantiate(path, content->gameObject());
        if (!made) continue;
        // The component found on the object, not the bundle's type, decides how the card is set
        // up.
        if (auto* coins = made->GetComponent<IAPItemCoinUI>()) {
            coins->Setup(bundle);
            coins->onBuyPressed = buy;
            // A pack whose first payout is coins keeps the card's own picture; another pack shows
            // that first item.
            if (engine::Image* icon = coins->_packIcon.get(); icon && !bundle.Payout.empty() &&
                                                              bundle.Payout.front().Id != ItemId::Coin)
                icon->SetSprite(ShellTemplates::ItemSprite(bundle.Payout.front().Id));
        } else if (auto* rotate = made->GetComponent<IAPItemRotateUI>()) {
            rotate->Setup(bundle);
            // The card walks through its buttons one at a time: free, watch ads, buy, grey. Each
            // handler hides its own button and shows the next. The free and ad steps only move the
            // card on; the buy step is the one that reaches the store.
            rotate->SetActiveFreeButton(true);
            engine::Handle<IAPItemRotateUI> card(rotate);
            rotate->onFreePressed = [card](const IAPBundle&) {
                if (IAPItemRotateUI* c = card.get()) {
                    c->SetActiveFreeButton(false);
                    c->SetActiveWatchAdsButton(true);
                }
            };
            rotate->onWatchAdsPressed = [card](const IAPBundle&) {
                if (IAPItemRotateUI* c = card.get()) {
                    c->SetActiveWatchAdsButton(false);
                    c->SetActiveBuyButton(true);
                }
            };
            rotate->onBuyPressed = [card, buy](const IAPBundle& b) {
                if (IAPItemRotateUI* c = card.get()) {
                    c->SetActiveBuyButton(false);
                    c->SetActiveGreyButton(true);
                }
                // Runs even if the card has gone, because buy checks the store by itself.
                buy(b);
            };
        }
        const float width = static_cast<engine::RectTransform*>(made->transform())->rect().width;
        // The tallest card of the row sets the step down, so the next row does not overlap it.
        rowHeight = std::max(rowHeight, static_cast<engine::RectTransform*>(made->transform())->rect().height);
        // Columns 0, 1 and 2 become -1, 0 and 1 around the centre. For cards 300 wide, x is -330,
        // 0 and 330, so the cards of a row should share one width.
        PlaceCard(made, (column - 1) * (width + kCardGap), y);
        if (++column == 3) {
            column = 0;
            y -= rowHeight + kCardGap;
            rowHeight = 0;
        }
    }
    // A row of one or two cards has not moved y yet. Without this the content would end at that
    // row's top and its cards could not be scrolled fully into view.
    if (column != 0) y -= rowHeight + kCardGap;
    // y has only run downwards from zero, so -y is the full height with a gap at both ends. A
    // single 400-high bundle leaves y at -460 and gives a content height of 460.
    content->SetSizeDelta({content->sizeDelta().x, -y});
}

// No payment is made here: the overlay times out and hides, and the end of the hiding leads to
// ShowContents.
void ShellStoreUI::Buy(const IAPBundle& bundle) {
    IAPLoadingUI* loading = AppManager::ShowSafeOverlayUI<IAPLoadingUI>(C::Layer::IAPLoadingUI);
    if (!loading) return;
    engine::Handle<IAPLoadingUI> overlay(loading);
    engine::Handle<ShellStoreUI> self(this);
    loading->Setup(true, kLoadingTimeOut);
    loading->onTimeOut = [overlay] {
        if (IAPLoadingUI* o = overlay.get()) o->Hide();
    };
    // The bundle is captured by copy because the caller's reference need not last until the
    // overlay has hidden. If the store has gone by then, the overlay still closes but no coins are
    // added.
    loading->onHideFinished() = [overlay, self, bundle] {
        if (IAPLoadingUI* o = overlay.get()) AppManager::CloseUI(o);
        if (ShellStoreUI* store = self.get()) store->ShowContents(bundle);
    };
    // Zeroed before the fade so that the overlay does not show at full strength first.
    if (engine::CanvasGroup* group = loading->_canvasGroup.get()) group->SetAlpha(0);
    loading->FadeIn();
    loading->Show();
}

void ShellStoreUI::ShowContents(const IAPBundle& bundle) {
    // Only coins are added to the balance; other items are just shown in the popup. With 100
    // saved, a payout of 500 coins and 2 hammers stores "600".
    int coins = Coins();
    for (const Item& item : bundle.Payout)
        if (item.Id == ItemId::Coin) coins += item.Quantity;
    // Saved before the popup is asked for, so the coins count even when it cannot be shown.
    SaveDataHelper::Set(ShellDemoNames::CoinsKey, std::to_string(coins));
    RefreshCoins();
    IAPCompletedUI* popup = AppManager::ShowUI<IAPCompletedUI>(C::Layer::IAPCompletedUI, C::CanvasLayer::Top);
    if (!popup) return;
    popup->Setup("Purchase complete", bundle.BundleName + " is yours:", "Collect");
    popup->SetupItems(bundle);
    // Has to follow SetupItems, since it reads the item held by each active slot.
    ShowItemPictures(popup->_items);
    engine::Handle<IAPCompletedUI> handle(popup);
    // OK and cancel do the same, as the purchase is already settled.
    auto close = [handle] {
        if (IAPCompletedUI* p = handle.get()) AppManager::CloseUI(p);
    };
    popup->onOKPressed = close;
    popup->onCancelPressed = close;
    popup->DoShow();
}

// ---- payout ----

void ShellPayoutUI::Wire(ButtonWiring& wiring) {
    engine::Handle<ShellPayoutUI> self(this);
    // Each lambda copies its own amount, so the values outlive this temporary list.
    for (auto [button, amount] : {std::pair{_payFive, 5}, std::pair{_paySeven, 7}, std::pair{_payHundred, 100}})
        wiring.Add(button, WithTap([self, amount] {
            if (ShellPayoutUI* screen = self.get()) screen->Pay(amount);
        }));
}

void ShellPayoutUI::OnEnable() {
    ShellDemoScreen::OnEnable();
    RefreshCoins();
    PayoutItemDirectorUI* director = _director.get();
    // Without a director the buttons still work and the count is shown, but no landings are
    // reported.
    if (!director) return;
    engine::Handle<ShellPayoutUI> self(this);
    // The count grows by what is reported as coins land, not by the amount passed to Pay, so the
    // number climbs during the flight.
    each_ = director->OnFlyCompletedInEachCoinItem.Add([self](int value) {
        if (ShellPayoutUI* screen = self.get()) {
            screen->counted_ += value;
            screen->RefreshCoins();
        }
    });
    done_ = director->OnFlyCompleted.Add([self] {
        if (ShellPayoutUI* screen = self.get()) SetText(screen->_status, "Every coin has landed");
    });
}

void ShellPayoutUI::OnDisable() {
    ShellDemoScreen::OnDisable();
    // The director stops reporting to a screen that is switched off, and OnEnable subscribes
    // afresh.
    each_.Reset();
    done_.Reset();
}

void ShellPayoutUI::Pay(int amount) {
    SetText(_status, engine::StringFormat("Paying out {0} coins", amount));
    if (PayoutItemDirectorUI* director = _director.get()) director->StartPayoutAnimation(amount);
}

void ShellPayoutUI::RefreshCoins() { SetText(_coinText, engine::StringFormat("{0:N0}", counted_)); }

// ---- widgets ----

void ShellWidgetsUI::Wire(ButtonWiring& wiring) {
    // Makes a call out of an AudioManager member function. The manager is looked up at the press,
    // and without one nothing is toggled.
    auto toggle = [](void (AudioManager::*action)()) {
        return [action] {
            if (AudioManager* audio = AudioManager::Instance()) (audio->*action)();
        };
    };
    engine::Handle<ShellWidgetsUI> self(this);
    // Runs after a toggle so that the switches show the manager's real state, not an assumed flip.
    auto refresh = [self] {
        if (ShellWidgetsUI* screen = self.get()) screen->RefreshSwitches();
    };
    wiring.Add(_soundButton, WithTap([toggle, refresh] {
        toggle(&AudioManager::ToggleSfx)();
        refresh();
    }));
    wiring.Add(_musicButton, WithTap([toggle, refresh] {
        toggle(&AudioManager::ToggleMusic)();
        refresh();
    }));
    wiring.Add(_vibrateButton, WithTap([toggle, refresh] {
        toggle(&AudioManager::ToggleVibrate)();
        refresh();
    }));
    wiring.Add(_floatButton, WithTap([self] {
        ShellWidgetsUI* screen = self.get();
        if (FloatingTextUI* text = screen ? screen->_floating.get() : nullptr) {
            text->SetValue("+25");
            text->DoFxFloating();
        }
    }));
    wiring.Add(_flyButton, WithTap([self] {
        if (ShellWidgetsUI* screen = self.get()) screen->FlyItem();
    }));
}

void ShellWidgetsUI::OnEnable() {
    ShellDemoScreen::OnEnable();
    engine::Handle<ShellWidgetsUI> self(this);
    // The text changes only on release, with two decimals: letting go in the middle shows
    // "Released at 0.50".
    if (SliderDrag* slider = _slider.get())
        released_ = slider->EndDrag.Add([self](float value) {
            if (ShellWidgetsUI* screen = self.get())
                SetText(screen->_sliderText, engine::StringFormat("Released at {0:0.00}", value));
        });
}

void ShellWidgetsUI::OnDisable() {
    ShellDemoScreen::OnDisable();
    released_.Reset();
}

// The settings can be changed on other screens too, so they are read again whenever this one
// becomes active.
void ShellWidgetsUI::OnUIActive() { RefreshSwitches(); }

void ShellWidgetsUI::RefreshSwitches() {
    AudioManager* audio = AudioManager::Instance();
    auto show = [](const engine::Handle<SwitchUI>& view, bool on) {
        if (SwitchUI* s = view.get()) on ? s->SetOn() : s->SetOff();
    };
    // Without an audio manager all three switches show as on.
    show(_soundSwitch, !audio || audio->IsEnableSound());
    show(_musicSwitch, !audio || audio->IsEnableMusic());
    show(_vibrateSwitch, !audio || audio->IsEnableVibrate());
}

// Each press builds a new item under the start marker, shows it there and sends it to the target
// after 0.8 seconds.
void ShellWidgetsUI::FlyItem() {
    engine::RectTransform* start = _flyStart.get();
    if (!start) return;
    engine::GameObject* made =
        engine::Templates::Instantiate(ShellTemplates::PathOf(ShellTemplateNames::ItemUI), start->gameObject());
    auto* item = made ? made->GetComponent<ItemUI>() : nullptr;
    if (!item) return;
    item->Setup({ItemId::Hammer, ItemCategory::Booster, 3}, "x{0:N0}");
    item->SetIconImage(ShellTemplates::ItemSprite(ItemId::Hammer));
    item->AppearAt(start->position());
    // The item or the target may be destroyed during the delay, so the delayed call keeps handles
    // to both.
    engine::Handle<ItemUI> handle(item);
    engine::Handle<engine::Transform> target(_flyTarget.get());
    Invoke("FlyItem", 0.8f, [handle, target] {
        if (ItemUI* i = handle.get()) i->StartRoutine(i->FlyToTarget(target, {0.4f, 0.4f, 1}, nullptr));
    });
}

}  // namespace Quillet
