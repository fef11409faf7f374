#include "services/MediationAdManager.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/sdk/AdsStandIn.h"

namespace Orvane::GameOps {

namespace {
engine::AdsStandIn& Sdk() { return engine::AdsStandIn::Instance(); }
std::string PlacementOrNull(const std::string& placement) { return placement.empty() ? "null" : placement; }
}  // namespace

MediationAdManager::MediationAdManager(std::string sdkKey, std::string bannerAdId, std::string interstitialAdId,
                                       std::string rewardedAdId)
    : bannerAdId_(std::move(bannerAdId)),
      interstitialAdId_(std::move(interstitialAdId)),
      rewardedAdId_(std::move(rewardedAdId)) {
    Subscribe();
    Sdk().SetSdkKey(sdkKey);
    if (!Sdk().IsInitialized()) Sdk().InitializeSdk();
}

MediationAdManager::~MediationAdManager() { CleanUp(); }

void MediationAdManager::CleanUp() { subscriptions_.clear(); }

void MediationAdManager::Subscribe() {
    engine::AdsStandIn& sdk = Sdk();
    subscriptions_.push_back(sdk.OnInterstitialLoadFailed.Add([this](const std::string& unit, const engine::AdErrorInfo&) {
        if (unit == interstitialAdId_ && interstitialAutoRetry_) Sdk().LoadInterstitial(interstitialAdId_);
    }));
    subscriptions_.push_back(sdk.OnRewardedAdLoadFailed.Add([this](const std::string& unit, const engine::AdErrorInfo&) {
        if (unit == rewardedAdId_ && rewardedAutoRetry_) Sdk().LoadRewardedAd(rewardedAdId_);
    }));
    auto finishInterstitial = [this](bool shown) {
        PendingShow show = std::exchange(interstitialShow_, PendingShow{});
        if (show.autoPreload) Sdk().LoadInterstitial(interstitialAdId_);
        if (show.closed) show.closed(shown);
    };
    subscriptions_.push_back(sdk.OnInterstitialHidden.Add([this, finishInterstitial](const std::string& unit,
                                                                                     const engine::AdInfo&) {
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
    subscriptions_.push_back(sdk.OnRewardedAdHidden.Add([this, finishRewarded](const std::string& unit,
                                                                               const engine::AdInfo&) {
        if (unit == rewardedAdId_) finishRewarded(true);
    }));
    subscriptions_.push_back(sdk.OnRewardedAdDisplayFailed.Add(
        [this, finishRewarded](const std::string& unit, const engine::AdErrorInfo&, const engine::AdInfo&) {
            if (unit == rewardedAdId_) finishRewarded(false);
        }));
}

bool MediationAdManager::IsPlayingFullscreenlAds() const { return Sdk().IsShowingFullScreen(); }
bool MediationAdManager::IsInterstitialAdLoaded() const { return Sdk().IsInterstitialReady(interstitialAdId_); }
bool MediationAdManager::IsRewardedAdLoaded() const { return Sdk().IsRewardedAdReady(rewardedAdId_); }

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

void MediationAdManager::RequestInterstitial(bool autoRetry) {
    interstitialAutoRetry_ = autoRetry;
    Sdk().LoadInterstitial(interstitialAdId_);
}

void MediationAdManager::ShowInterstitial(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) {
    if (!IsInterstitialAdLoaded() || interstitialShow_.closed) {
        if (cb) cb(false);
        return;
    }
    interstitialShow_ = PendingShow{std::move(cb), nullptr, autoPreLoad};
    Sdk().ShowInterstitial(interstitialAdId_, PlacementOrNull(placemendId));
}

void MediationAdManager::RequestRewardedAd(bool autoRetry) {
    rewardedAutoRetry_ = autoRetry;
    Sdk().LoadRewardedAd(rewardedAdId_);
}

void MediationAdManager::ShowRewardedAd(const std::string& placemendId, AdRewardCallback cbRewardEarned,
                                        AdClosedCallback cbClosed, bool autoPreLoad) {
    if (!IsRewardedAdLoaded() || rewardedShow_.closed) {
        if (cbClosed) cbClosed(false);
        return;
    }
    rewardedShow_ = PendingShow{std::move(cbClosed), std::move(cbRewardEarned), autoPreLoad};
    Sdk().ShowRewardedAd(rewardedAdId_, PlacementOrNull(placemendId));
}

}  // namespace Orvane::GameOps
