#include "services/MediationAdManager.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/AdsStandIn.h"
#include "services/NativeHelper.h"

namespace Orvane::GameOps {

namespace {
engine::AdsStandIn& Sdk() { return engine::AdsStandIn::Instance(); }
std::string PlacementOrNull(const std::string& placement) { return placement.empty() ? "null" : placement; }
}  // namespace

MediationAdManager::MediationAdManager(std::string sdkKey, std::function<void()> onSDKInitialized,
                                       bool enablePaddingBanner, bool usingAdaptiveBanner, std::string bannerAdId,
                                       std::string interstitialAdId, std::string softlaunchAdId,
                                       std::string coldstartAdId, std::string adBreakId, std::string rewardedAdId,
                                       IMainAppService* appService, bool showMediationDebugger,
                                       bool /*hideBannerAdWhenAppPaused*/, bool /*hideBannerAdWhenAppLowPerf*/,
                                       bool /*iOSAppPausedOnBackground*/, std::string /*partnerNetworkAppId*/,
                                       bool /*partnerNetworkTestMode*/, bool /*setUnifiedConsentFlow*/,
                                       bool isSetUserJourney, const std::string& userJourneyId)
    : onSDKInitialized_(std::move(onSDKInitialized)),
      appService_(appService),
      bannerAdId_(std::move(bannerAdId)),
      interstitialAdId_(std::move(interstitialAdId)),
      softLaunchAdId_(std::move(softlaunchAdId)),
      coldStartAdId_(std::move(coldstartAdId)),
      adBreakAdId_(std::move(adBreakId)),
      rewardedAdId_(std::move(rewardedAdId)),
      showMediationDebugger_(showMediationDebugger),
      isPaddingBannerAd_(enablePaddingBanner),
      isUsingAdaptiveBanner_(usingAdaptiveBanner) {
    Subscribe();
    startedSubscription_ = Sdk().OnSdkInitialized.Add([this] {
        Sdk().SetDataProcessingOptions({});
        isInitialized_ = true;
        if (onSDKInitialized_) onSDKInitialized_();
        if (showMediationDebugger_) ShowMediationDebugger();
    });
    Sdk().SetSdkKey(sdkKey);
    if (isSetUserJourney && !userJourneyId.empty()) {
        engine::Log::Error(">>>UserID: " + NativeHelper::MaskIdentifier(userJourneyId) + "<<<");
        Sdk().SetUserId(userJourneyId);
    }
    Sdk().InitializeSdk();
}

MediationAdManager::~MediationAdManager() { CleanUp(); }

void MediationAdManager::CleanUp() { subscriptions_.clear(); }

void MediationAdManager::ShowMediationDebugger() {
    if (isInitialized_) Sdk().ShowMediationDebugger();
}

void MediationAdManager::Subscribe() {
    engine::AdsStandIn& sdk = Sdk();
    subscriptions_.push_back(sdk.OnInterstitialLoaded.Add([this](const std::string& unit, const engine::AdInfo&) {
        if (unit == interstitialAdId_) interstitialLoadFailed_ = false;
    }));
    subscriptions_.push_back(
        sdk.OnInterstitialLoadFailed.Add([this](const std::string& unit, const engine::AdErrorInfo&) {
            if (unit != interstitialAdId_) return;
            interstitialLoadFailed_ = true;
            if (interstitialAutoRetry_) Sdk().LoadInterstitial(interstitialAdId_);
        }));
    subscriptions_.push_back(
        sdk.OnRewardedAdLoadFailed.Add([this](const std::string& unit, const engine::AdErrorInfo&) {
            if (unit == rewardedAdId_ && rewardedAutoRetry_) Sdk().LoadRewardedAd(rewardedAdId_);
        }));
    auto finishInterstitial = [this](bool shown) {
        PendingShow show = std::exchange(interstitialShow_, PendingShow{});
        if (show.autoPreload) Sdk().LoadInterstitial(interstitialAdId_);
        if (show.closed) show.closed(shown);
    };
    subscriptions_.push_back(
        sdk.OnInterstitialHidden.Add([this, finishInterstitial](const std::string& unit, const engine::AdInfo&) {
            if (unit == interstitialAdId_) finishInterstitial(true);
        }));
    subscriptions_.push_back(sdk.OnInterstitialDisplayFailed.Add(
        [this, finishInterstitial](const std::string& unit, const engine::AdErrorInfo&, const engine::AdInfo&) {
            if (unit == interstitialAdId_) finishInterstitial(false);
        }));
    subscriptions_.push_back(sdk.OnRewardedAdReceivedReward.Add(
        [this](const std::string& unit, const engine::AdReward& reward, const engine::AdInfo&) {
            if (unit == rewardedAdId_ && rewardedShow_.rewarded)
                rewardedShow_.rewarded(reward.label, static_cast<double>(reward.amount));
        }));
    auto finishRewarded = [this](bool shown) {
        PendingShow show = std::exchange(rewardedShow_, PendingShow{});
        if (show.autoPreload) Sdk().LoadRewardedAd(rewardedAdId_);
        if (show.closed) show.closed(shown);
    };
    subscriptions_.push_back(
        sdk.OnRewardedAdHidden.Add([this, finishRewarded](const std::string& unit, const engine::AdInfo&) {
            if (unit == rewardedAdId_) finishRewarded(true);
        }));
    subscriptions_.push_back(sdk.OnRewardedAdDisplayFailed.Add(
        [this, finishRewarded](const std::string& unit, const engine::AdErrorInfo&, const engine::AdInfo&) {
            if (unit == rewardedAdId_) finishRewarded(false);
        }));
}

bool MediationAdManager::IsPlayingFullscreenlAds() const { return Sdk().IsShowingFullScreen(); }
bool MediationAdManager::IsInterstitialAdLoaded() const { return Sdk().IsInterstitialReady(interstitialAdId_); }
bool MediationAdManager::IsRewardedAdLoaded() const { return IsRewardedAdLoaded(rewardedAdId_); }
bool MediationAdManager::IsRewardedAdLoaded(const std::string& adUnitId) const {
    return !adUnitId.empty() && Sdk().IsRewardedAdReady(adUnitId);
}
bool MediationAdManager::IsUnitReady(const std::string& unit) const {
    return !unit.empty() && Sdk().IsInterstitialReady(unit);
}
bool MediationAdManager::CheckInterstitialAdFailedToLoad(const std::string& adUnitId) const {
    return adUnitId == interstitialAdId_ && interstitialLoadFailed_;
}

void MediationAdManager::SetTestDevices(const std::vector<std::string>& testDevices) {
    Sdk().SetTestDeviceAdvertisingIdentifiers(testDevices);
}

void MediationAdManager::RequestBanner() {
    if (bannerCreated_) return;
    Sdk().CreateBanner(bannerAdId_, engine::BannerPosition::BottomCenter);
    Sdk().SetBannerPlacement(bannerAdId_, PlacementOrNull(bannerPlacementId_));
    bannerCreated_ = true;
}

void MediationAdManager::ActiveBannerAd() {
    RequestBanner();
    Sdk().SetBannerPlacement(bannerAdId_, PlacementOrNull(bannerPlacementId_));
    Sdk().ShowBanner(bannerAdId_);
    bannerActive_ = true;
}

void MediationAdManager::DeactiveBannerAd() {
    if (bannerCreated_) Sdk().HideBanner(bannerAdId_);
    bannerActive_ = false;
}

void MediationAdManager::DestroyBannerAd() {
    if (bannerCreated_) Sdk().DestroyBanner(bannerAdId_);
    bannerCreated_ = false;
    bannerActive_ = false;
}

void MediationAdManager::RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                                              bool useAdaptiveBanner) {
    if (!bannerAdId.empty()) bannerAdId_ = bannerAdId;
    bannerPaddingX_ = paddingX;
    bannerPaddingY_ = paddingY;
    isUsingAdaptiveBanner_ = useAdaptiveBanner;
    onBannerDidUpdateConfigs_.Invoke();
}

void MediationAdManager::SetSafeTopAdaptiveBanner(float screenPosY) {
    safeBannerTopY_ = screenPosY;
    onBannerDidUpdateConfigs_.Invoke();
}

void MediationAdManager::RefreshInterstitialConfigs(const std::string& interstitialAdId) {
    if (!interstitialAdId.empty()) interstitialAdId_ = interstitialAdId;
}

void MediationAdManager::RequestInterstitial(bool autoRetry) {
    interstitialAutoRetry_ = autoRetry;
    if (!interstitialAdId_.empty()) Sdk().LoadInterstitial(interstitialAdId_);
}

void MediationAdManager::RequestInterstitial(const std::string& adUnitId, bool autoRetry) {
    if (adUnitId == interstitialAdId_) {
        RequestInterstitial(autoRetry);
        return;
    }
    if (!adUnitId.empty()) Sdk().LoadInterstitial(adUnitId);
}

// Only the normal interstitial is shown; the other kinds answer "not shown".
void MediationAdManager::ShowAdBreak(const std::string&, AdClosedCallback cb, bool) {
    if (cb) cb(false);
}
void MediationAdManager::ShowAdSoftLaunch(const std::string&, AdClosedCallback cb, bool) {
    if (cb) cb(false);
}
void MediationAdManager::ShowAdColdStart(const std::string&, AdClosedCallback cb, bool) {
    if (cb) cb(false);
}

void MediationAdManager::ShowInterstitialAd(const std::string& adUnitId, const std::string& placemendId,
                                            AdClosedCallback cb, bool autoPreload) {
    if (adUnitId == interstitialAdId_ && !adUnitId.empty()) {
        ShowInterstitial(placemendId, std::move(cb), autoPreload);
        return;
    }
    if (cb) cb(false);
}

engine::Routine MediationAdManager::WaitForLoaded(std::function<bool()> ready, AdPollCallback cb, float timeout) {
    float elapsed = 0;
    while (!ready()) {
        co_await engine::NextFrame{};
        if (timeout > 0) {
            elapsed += engine::Time::deltaTime();
            if (elapsed >= timeout) {
                if (cb) cb(ready(), ready() ? PollFullscreenAdErrorCode::Success : PollFullscreenAdErrorCode::Timeout);
                co_return;
            }
        }
    }
    if (cb) cb(true, PollFullscreenAdErrorCode::Success);
}

engine::Routine MediationAdManager::WaitForInterstitialAdLoadedAndCallback(AdPollCallback cb, float timeout) {
    return WaitForLoaded([this] { return IsInterstitialAdLoaded(); }, std::move(cb), timeout);
}

engine::Routine MediationAdManager::WaitForInterstitialAdLoadedAndCallback(const std::string& adUnitId,
                                                                           AdPollCallback cb, float timeout) {
    return WaitForLoaded([this, adUnitId] { return IsUnitReady(adUnitId); }, std::move(cb), timeout);
}

engine::Routine MediationAdManager::WaitForRewardedAdLoadedAndCallback(const std::string& adUnitId, AdPollCallback cb,
                                                                       float timeout) {
    return WaitForLoaded([this, adUnitId] { return IsRewardedAdLoaded(adUnitId); }, std::move(cb), timeout);
}

void MediationAdManager::ShowInterstitial(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) {
    if (!IsInterstitialAdLoaded() || interstitialShow_.closed) {
        if (cb) cb(false);
        return;
    }
    interstitialShow_ = PendingShow{std::move(cb), nullptr, autoPreLoad};
    Sdk().ShowInterstitial(interstitialAdId_, PlacementOrNull(placemendId));
}

void MediationAdManager::RequestRewardedAd(bool autoRetry) { RequestRewardedAd(rewardedAdId_, autoRetry); }

void MediationAdManager::RequestRewardedAd(const std::string& adUnitId, bool autoRetry) {
    if (adUnitId.empty()) return;
    if (adUnitId == rewardedAdId_) rewardedAutoRetry_ = autoRetry;
    Sdk().LoadRewardedAd(adUnitId);
}

void MediationAdManager::ShowRewardedAd(const std::string& placemendId, AdRewardCallback cbRewardEarned,
                                        AdClosedCallback cbClosed, bool autoPreLoad) {
    ShowRewardedAd(placemendId, rewardedAdId_, std::move(cbRewardEarned), std::move(cbClosed), autoPreLoad);
}

void MediationAdManager::ShowRewardedAd(const std::string& placemendId, const std::string& adUnitId,
                                        AdRewardCallback cbRewardEarned, AdClosedCallback cbClosed, bool autoPreLoad) {
    if (adUnitId != rewardedAdId_ || !IsRewardedAdLoaded() || rewardedShow_.closed) {
        if (cbClosed) cbClosed(false);
        return;
    }
    rewardedShow_ = PendingShow{std::move(cbClosed), std::move(cbRewardEarned), autoPreLoad};
    Sdk().ShowRewardedAd(rewardedAdId_, PlacementOrNull(placemendId));
}

}  // namespace Orvane::GameOps
