#pragma once
// The ad manager over the engine's ad-mediation stand-in: a banner, the normal
// interstitial and the rewarded unit.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "services/IAdManager.h"
#include "services/IMainAppService.h"

namespace Orvane::GameOps {

class MediationAdManager final : public IAdManager {
public:
    // The hide and pause flags and setUnifiedConsentFlow are accepted and not used.
    MediationAdManager(std::string sdkKey, std::function<void()> onSDKInitialized, bool enablePaddingBanner,
                       bool usingAdaptiveBanner, std::string bannerAdId, std::string interstitialAdId,
                       std::string softlaunchAdId, std::string coldstartAdId, std::string adBreakId,
                       std::string rewardedAdId, IMainAppService* appService, bool showMediationDebugger,
                       bool hideBannerAdWhenAppPaused, bool hideBannerAdWhenAppLowPerf, bool iOSAppPausedOnBackground,
                       std::string partnerNetworkAppId, bool partnerNetworkTestMode, bool setUnifiedConsentFlow,
                       bool isSetUserJourney, const std::string& userJourneyId);
    ~MediationAdManager() override;

    // Opens the SDK's mediation debugger once the SDK has started.
    void ShowMediationDebugger();

    IAdEventsListener* AdEventsListener() const override { return listener_; }
    void SetAdEventsListener(IAdEventsListener* listener) override { listener_ = listener; }
    void CleanUp() override;

    bool IsPlayingFullscreenlAds() const override;
    std::string InterstitialAdId() const override { return interstitialAdId_; }
    std::string ColdsStartAdId() const override { return coldStartAdId_; }
    bool IsInterstitialAdLoaded() const override;
    bool IsInterstitialAdFailedToLoad() const override { return interstitialLoadFailed_; }

    std::string BannerAdId() const override { return bannerAdId_; }
    std::string BannerPlacementId() const override { return bannerPlacementId_; }
    void SetBannerPlacementId(const std::string& placement) override { bannerPlacementId_ = placement; }
    bool IsPaddingBannerSupported() const override { return isPaddingBannerAd_; }
    bool IsUsingAdaptiveBanner() const override { return isUsingAdaptiveBanner_; }
    int PaddingBannerY() const override { return bannerPaddingY_; }
    int PaddingBannerX() const override { return bannerPaddingX_; }
    bool IsBannerAdActive() const override { return bannerActive_; }
    engine::Vector2 BannerPositionInPixels() const override { return {0, 0}; }
    engine::Event<>& OnBannerDidUpdateConfigs() override { return onBannerDidUpdateConfigs_; }

    void SetTestDevices(const std::vector<std::string>& testDevices) override;
    void ShowDebuggerPanel() override {}

    void RequestBanner() override;
    void ActiveBannerAd() override;
    void DeactiveBannerAd() override;
    void DestroyBannerAd() override;
    void RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                              bool useAdaptiveBanner) override;
    void SetSafeTopAdaptiveBanner(float screenPosY) override;

    void RefreshInterstitialConfigs(const std::string& interstitialAdId) override;
    bool IsInterstitialReady() const override { return IsInterstitialAdLoaded(); }
    bool IsSoftLaunchAdReady() const override { return IsUnitReady(softLaunchAdId_); }
    bool IsColdStartAdReady() const override { return IsUnitReady(coldStartAdId_); }
    bool IsAdBreakReady() const override { return IsUnitReady(adBreakAdId_); }

    void RequestInterstitial(bool autoRetry) override;
    void RequestColdStartAd(bool autoRetry) override { RequestInterstitial(coldStartAdId_, autoRetry); }
    void RequestSoftLaunchAd(bool autoRetry) override { RequestInterstitial(softLaunchAdId_, autoRetry); }
    void RequestAdBreak(bool autoRetry) override { RequestInterstitial(adBreakAdId_, autoRetry); }

    void ShowInterstitial(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;
    void ShowAdBreak(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;
    void ShowAdSoftLaunch(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;
    void ShowAdColdStart(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;

    engine::Routine WaitForInterstitialAdLoadedAndCallback(AdPollCallback cb, float timeout) override;
    void AskToReloadMutedInterstitialAd() override {}

    void RequestInterstitial(const std::string& adUnitId, bool autoRetry) override;
    void ShowInterstitialAd(const std::string& adUnitId, const std::string& placemendId, AdClosedCallback cb,
                            bool autoPreload) override;
    bool CheckInterstitialAdFailedToLoad(const std::string& adUnitId) const override;
    bool CheckInterstitialAdLoaded(const std::string& adUnitId) const override { return IsUnitReady(adUnitId); }
    engine::Routine WaitForInterstitialAdLoadedAndCallback(const std::string& adUnitId, AdPollCallback cb,
                                                           float timeout) override;
    void AskToReloadMutedInterstitialAd(const std::string&) override {}

    void RequestRewardedAd(bool autoRetry) override;
    void RequestRewardedAd(const std::string& adUnitId, bool autoRetry) override;
    void ShowRewardedAd(const std::string& placemendId, AdRewardCallback cbRewardEarned, AdClosedCallback cbClosed,
                        bool autoPreLoad) override;
    void ShowRewardedAd(const std::string& placemendId, const std::string& adUnitId, AdRewardCallback cbRewardEarned,
                        AdClosedCallback cbClosed, bool autoPreLoad) override;
    bool IsRewardedAdLoaded() const override;
    bool IsRewardedAdLoaded(const std::string& adUnitId) const override;
    engine::Routine WaitForRewardedAdLoadedAndCallback(const std::string& adUnitId, AdPollCallback cb,
                                                       float timeout) override;

private:
    struct PendingShow {
        AdClosedCallback closed;
        AdRewardCallback rewarded;
        bool autoPreload = false;
    };
    void Subscribe();
    bool IsUnitReady(const std::string& unit) const;
    // Polls `ready` each frame until it holds or `timeout` seconds of game time passed
    // (0 or less: no limit).
    static engine::Routine WaitForLoaded(std::function<bool()> ready, AdPollCallback cb, float timeout);

    std::function<void()> onSDKInitialized_;
    IMainAppService* appService_;
    IAdEventsListener* listener_ = nullptr;
    std::string bannerAdId_;
    std::string interstitialAdId_;
    std::string softLaunchAdId_;
    std::string coldStartAdId_;
    std::string adBreakAdId_;
    std::string rewardedAdId_;
    std::string bannerPlacementId_ = "banner_all";
    bool showMediationDebugger_ = false;
    bool isInitialized_ = false;
    bool isPaddingBannerAd_ = false;
    bool isUsingAdaptiveBanner_ = false;
    int bannerPaddingX_ = 0;
    int bannerPaddingY_ = 0;
    float safeBannerTopY_ = 0;
    bool bannerCreated_ = false;
    bool bannerActive_ = false;
    bool interstitialAutoRetry_ = false;
    bool interstitialLoadFailed_ = false;
    bool rewardedAutoRetry_ = false;
    PendingShow interstitialShow_;
    PendingShow rewardedShow_;
    engine::Event<> onBannerDidUpdateConfigs_;
    std::vector<engine::Subscription> subscriptions_;
    engine::Subscription startedSubscription_;
};

}  // namespace Orvane::GameOps
