/*
 * Runs the gift from popup to payout. The manager opens the popup, listens to its events and hands
 * it the loaded config; the popup answers a watch click with the coins already multiplied. The
 * manager then runs the ad and, on a reward, stores the claim, starts the coin flight and reports
 * the coins. Two things hold back a second payment: the _paying flag while an ad runs and the
 * stored claim day afterwards. Callbacks reach both objects through handles, since an ad can
 * answer after the popup is gone.
 */
#include "shell/DailyFreeCoins.h"

#include "engine/clock/Clock.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "services/ADMudule.h"
#include "services/Utils.h"
#include "shell/AppManager.h"
#include "shell/AudioManager.h"
#include "shell/FeatureTemplates.h"
#include "shell/PiggyBankScreens.h"
#include "shell/SaveDataHelper.h"
#include "shell/UIAnimUtils.h"
#include "shell/ScreenHelpers.h"

namespace Quillet {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

int64_t UtcDay(int64_t unixSeconds) {
    // Rounds down for times before 1970 too: -1 gives -86400 / 86400 = -1, where plain division
    // would give day 0.
    return unixSeconds >= 0 ? unixSeconds / kSecondsPerDay : (unixSeconds - kSecondsPerDay + 1) / kSecondsPerDay;
}

// Seconds from now to the next midnight in universal time.
int64_t SecondsToNextUtcDay() {
    const int64_t now = engine::Clock::UtcNowSeconds();
    // Between 1 and 86400. At 90000 seconds, in day 1, it gives 172800 - 90000 = 82800; at
    // midnight itself it gives a full day.
    return (UtcDay(now) + 1) * kSecondsPerDay - now;
}

}  // namespace

std::optional<DailyFreeCoinsConfig> DailyFreeCoinsConfig::Load() {
    const std::string path = std::string("Quillet/") + ResourceName;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("[Quillet.DailyFreeCoins] no gift resource " + path);
        return std::nullopt;
    }
    engine::Result<DailyFreeCoinsConfig> read = engine::RecordFromJson<DailyFreeCoinsConfig>(*text);
    if (!read) {
        engine::Log::Error("[Quillet.DailyFreeCoins] the gift resource does not read: " + read.error());
        return std::nullopt;
    }
    return std::move(read).value();
}

// ---- popup ----

void DailyFreeCoinsUI::OnEnable() {
    wiring_.Add(WatchAdsBtn, this, &DailyFreeCoinsUI::watchAds);
    wiring_.Add(CloseBtn, this, &DailyFreeCoinsUI::closePopup);
    wiring_.Add(ConfirmBtn, this, &DailyFreeCoinsUI::closePopup);
}

void DailyFreeCoinsUI::OnDisable() { wiring_.Clear(); }

std::string DailyFreeCoinsUI::ButtonText(int coinCount, int multiplier) {
    // 50 coins at multiplier 3 read "50 <sprite=0> x3".
    return engine::StringFormat("{0} {1} x{2}", coinCount, COIN_ICON, multiplier);
}

void DailyFreeCoinsUI::ComposeButtonText(int multiplier) {
    SetText(_watchAdsText, ButtonText(_data.CoinCount, multiplier));
}

void DailyFreeCoinsUI::Setup(const DailyFreeCoinsConfig* layoutData) {
    // Without data _hasData stays false, and watchAds then refuses to offer anything.
    if (!layoutData) {
        engine::Log::Error("Data is null!");
        return;
    }
    // Kept as a copy, because the manager passes a pointer to a local that ends with its call.
    _data = *layoutData;
    _hasData = true;
    engine::Log::Info("========== : " + _data.RemainDescription);
    SetText(DescriptionTxt, _data.RemainDescription);
    resetupUI();
    if (MultiplierIndicator* meter = _multiplierIndicator.get()) {
        engine::Handle<DailyFreeCoinsUI> self(this);
        // Subscribed before the meter is set up, so a multiplier it reports while starting already
        // reaches the label. Until the first report the label shows the default multiplier from
        // resetupUI.
        patrolling_ = meter->OnPatrollingAtMultiplier.Add([self] {
            if (DailyFreeCoinsUI* popup = self.get()) popup->onPatrollingUpdated();
        });
        meter->Setup(_data.LuckyMultipliers);
    }
}

void DailyFreeCoinsUI::resetupUI() {
    ComposeButtonText(DEFAULT_MULTIPLIER);
    SetRemainingTimesText();
}

void DailyFreeCoinsUI::onPatrollingUpdated() {
    if (const MultiplierIndicator* meter = _multiplierIndicator.get()) ComposeButtonText(meter->PatrolValue());
}

void DailyFreeCoinsUI::watchAds() {
    if (!_hasData) {
        engine::Log::Error("[Quillet.DailyFreeCoinsUI] no gift to pay");
        return;
    }
    AudioManager::TapButton();
    MultiplierIndicator* meter = _multiplierIndicator.get();
    const int multiplier = meter ? meter->PatrolValue() : DEFAULT_MULTIPLIER;
    // The label is written from the same value that is paid, so the two agree when the pointer
    // stops: 50 coins at 3 show x3 and send 150. Without a meter the default of 2 applies.
    ComposeButtonText(multiplier);
    if (meter) meter->Stop();
    OnWatchAdsClicked.Invoke(_data.CoinCount * multiplier);
}

void DailyFreeCoinsUI::closePopup() {
    AudioManager::TapButton();
    // The popup does not close itself; the manager's listener on this event does.
    OnClosePopup.Invoke();
}

void DailyFreeCoinsUI::OnBack() { OnClosePopup.Invoke(); }

void DailyFreeCoinsUI::ContinuePatrol() {
    if (MultiplierIndicator* meter = _multiplierIndicator.get()) meter->ContinuePatrol();
}

void DailyFreeCoinsUI::SetWatchAdsInteractable(bool interactable) {
    if (engine::Button* button = WatchAdsBtn.get()) button->SetInteractable(interactable);
}

void DailyFreeCoinsUI::onRemainingTimeLasted() {
    // Set first, because SetRemainingTimesText shows the countdown only when it is true. Nothing
    // sets it back, so this popup stays in its taken state.
    _lasted = true;
    SetActive(WatchAdsBtn, false);
    SetActive(ConfirmBtn, true);
    SetText(DescriptionTxt, _data.RemainLastDescription);
    if (MultiplierIndicator* meter = _multiplierIndicator.get()) meter->Stop();
    SetRemainingTimesText();
    OnRemainingTimeLast.Invoke();
}

void DailyFreeCoinsUI::SetRemainingTimesText() {
    SetText(RemainingTimesTxt, _lasted ? "Next gift in " + UIAnimUtils::TimeSpanToString(SecondsToNextUtcDay()) : "");
}

void DailyFreeCoinsUI::OnUIRefresh() {
    if (_lasted) SetRemainingTimesText();
}

// ---- manager ----

bool DailyFreeCoinManager::IsClaimedToday() {
    // Days are counted by universal midnight, not as 24 hours: a gift claimed at 23:50 is open
    // again ten minutes later.
    if (!engine::Prefs::HasKey(ClaimKey)) return false;
    const SaveDataHelper::Date claimed = SaveDataHelper::Get(ClaimKey, SaveDataHelper::Date{});
    if (claimed.ticks == 0) return false;
    // A claim dated after today (the clock went back) also counts as today's.
    return UtcDay(Orvane::GameOps::Utils::ToUnixTimestamp(claimed)) >= UtcDay(engine::Clock::UtcNowSeconds());
}

void DailyFreeCoinManager::showDailyFreeCoins(int /*layer*/, std::function<void()> onClose) {
    if (DailyFreeCoinsUI* old = _dailyFreeCoinUI.get()) AppManager::CloseUI(old);
    auto* popup = AppManager::ShowSafeTopUI<DailyFreeCoinsUI>(FeatureTemplateNames::DailyFreeCoinsUI);
    _dailyFreeCoinUI = popup;
    if (!popup) return;
    engine::Handle<DailyFreeCoinManager> self(this);
    engine::Handle<DailyFreeCoinsUI> handle(popup);
    // Added before the caller's onClose, which is a separate listener on the same event.
    popup->OnClosePopup.Listen([handle] {
        if (DailyFreeCoinsUI* p = handle.get()) AppManager::CloseUI(p);
    });
    if (onClose) popup->OnClosePopup.Listen(std::move(onClose));
    popup->OnWatchAdsClicked.Listen([self](int coins) {
        if (DailyFreeCoinManager* m = self.get()) m->watchAdsEarnToEarnDailyFreeCoin(coins);
    });
    std::optional<DailyFreeCoinsConfig> config = DailyFreeCoinsConfig::Load();
    popup->Setup(config ? &*config : nullptr);
    // Must follow Setup, which fills the text shown here and starts the meter this stops. Without
    // data the taken state is skipped, as there is no last description to show.
    if (popup->HasData() && IsClaimedToday()) popup->onRemainingTimeLasted();
}

void DailyFreeCoinManager::RunRewardedAd(std::function<void(bool)> done) {
    // Whichever path runs has to call done in every outcome, since _paying is released only there.
    // A ShowRewardedAd that drops it would block later gifts.
    if (ShowRewardedAd) {
        ShowRewardedAd(std::move(done));
        return;
    }
    if (!ADMudule::IsRewardedAdReady()) {
        ADMudule::ShowRewardedAd(AdPlacement, nullptr);  // shows the no-ad toast
        done(false);
        return;
    }
    ADMudule::ShowRewardedAd(AdPlacement, std::move(done));
}

void DailyFreeCoinManager::watchAdsEarnToEarnDailyFreeCoin(int coinEarned) {
    DailyFreeCoinsUI* popup = _dailyFreeCoinUI.get();
    if (_paying) return;
    // Checked again on the click, as the popup can still offer a gift that has been claimed since
    // it opened.
    if (IsClaimedToday()) {
        if (popup) popup->onRemainingTimeLasted();
        return;
    }
    // Set before the ad is asked for. An ad that is not ready answers within the call, and setting
    // the flag afterwards would leave it on for good.
    _paying = true;
    if (popup) popup->SetWatchAdsInteractable(false);
    engine::Handle<DailyFreeCoinManager> self(this);
    RunRewardedAd([self, coinEarned](bool rewarded) {
        DailyFreeCoinManager* m = self.get();
        if (!m) return;
        m->_paying = false;
        // Looked up when the ad answers, so it is the popup open now, if there is one. The payment
        // below does not depend on it.
        DailyFreeCoinsUI* shown = m->_dailyFreeCoinUI.get();
        if (!rewarded) {
            if (shown) {
                shown->SetWatchAdsInteractable(true);
                shown->ContinuePatrol();
            }
            return;
        }
        m->onDailyFreeCoinWatchAdsSuccess(coinEarned);
        if (shown) shown->onRemainingTimeLasted();
    });
}

void DailyFreeCoinManager::Pay(int coinEarned) {
    if (IsClaimedToday()) return;
    // Stored before anything is paid, so a repeated call on the same day stops at the check above.
    // The day is that of the reward: an ad begun at 23:59 and granted at 00:01 uses up the new
    // day's gift.
    SaveDataHelper::Set(ClaimKey, SaveDataHelper::Date::UtcNow());
    addCoin(coinEarned);
    // Raised even when no payout screen could be shown; addCoin only plays the flight, and
    // crediting is left to the listener.
    OnCoinsEarned.Invoke(coinEarned);
}

void DailyFreeCoinManager::addCoin(int amount) {
    auto* payout = AppManager::ShowSafeTopUI<PiggyBankPayoutUI>(FeatureTemplateNames::PiggyBankPayoutUI);
    if (!payout) return;
    if (PayoutItemDirectorUI* director = payout->_payoutCoinDirectorUI.get()) director->Setup(CoinTarget.get());
    payout->SetupPayoutNormal(amount);
    engine::Handle<PiggyBankPayoutUI> handle(payout);
    // Drops the listeners already on the event, so closing this screen is what follows the flight.
    payout->OnFlyCompleted.Clear();
    payout->OnFlyCompleted.Listen([handle] {
        if (PiggyBankPayoutUI* p = handle.get()) AppManager::CloseUI(p);
    });
}

}  // namespace Quillet
