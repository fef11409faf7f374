#pragma once
// The kit's one way to ads. The hub owns one implementation (OrvaneApp::AdManager)
// and listens to it; the game reaches it only through the ad gate and the banner
// placement setter.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "services/IAdEventsListener.h"

namespace Orvane::GameOps {

// true when the ad was shown and then closed by the user; false when nothing was
// shown (not loaded, unknown unit, display failure).
using AdClosedCallback = std::function<void(bool)>;
// Reward label and amount.
using AdRewardCallback = std::function<void(const std::string&, double)>;
// Whether the unit is loaded, and how the wait ended.
using AdPollCallback = std::function<void(bool, PollFullscreenAdErrorCode)>;

// Operations without a unit id act on the unit configured for that kind; those with
// one act on that unit's record (a request adds a record for a new id; the others
// treat an unknown id as not loaded). Show operations pass an empty placement on
// as "null". The wait operations return routines that do nothing until run.
class IAdManager {
public:
    virtual ~IAdManager() = default;

    // ---- listener and lifecycle
    virtual IAdEventsListener* AdEventsListener() const = 0;
    virtual void SetAdEventsListener(IAdEventsListener* listener) = 0;
    virtual void CleanUp() = 0;

    // ---- full-screen state
    virtual bool IsPlayingFullscreenlAds() const = 0;
    virtual std::string InterstitialAdId() const = 0;
    virtual std::string ColdsStartAdId() const = 0;
    virtual bool IsInterstitialAdLoaded() const = 0;
    virtual bool IsInterstitialAdFailedToLoad() const = 0;

    // ---- banner properties
    virtual std::string BannerAdId() const = 0;
    // The placement given to the banner when it is next created or shown.
    virtual std::string BannerPlacementId() const = 0;
    virtual void SetBannerPlacementId(const std::string& placement) = 0;
    virtual bool IsPaddingBannerSupported() const = 0;
    virtual bool IsUsingAdaptiveBanner() const = 0;
    virtual int PaddingBannerY() const = 0;
    virtual int PaddingBannerX() const = 0;
    virtual bool IsBannerAdActive() const = 0;
    // x: left padding in pixels; y: the banner's top edge above the screen bottom in pixels.
    virtual engine::Vector2 BannerPositionInPixels() const = 0;
    // Handlers are added with Add (a Subscription) and removed by resetting it.
    virtual engine::Event<>& OnBannerDidUpdateConfigs() = 0;

    // ---- set-up
    virtual void SetTestDevices(const std::vector<std::string>& testDevices) = 0;
    virtual void ShowDebuggerPanel() = 0;

    // ---- banner control
    virtual void RequestBanner() = 0;
    virtual void ActiveBannerAd() = 0;
    virtual void DeactiveBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    virtual void RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                                      bool useAdaptiveBanner) = 0;
    virtual void SetSafeTopAdaptiveBanner(float screenPosY) = 0;

    // ---- interstitial configuration and readiness
    virtual void RefreshInterstitialConfigs(const std::string& interstitialAdId) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsSoftLaunchAdReady() const = 0;
    virtual bool IsColdStartAdReady() const = 0;
    virtual bool IsAdBreakReady() const = 0;

    // ---- interstitial requests
    virtual void RequestInterstitial(bool autoRetry) = 0;
    virtual void RequestColdStartAd(bool autoRetry) = 0;
    virtual void RequestSoftLaunchAd(bool autoRetry) = 0;
    virtual void RequestAdBreak(bool autoRetry) = 0;

    // ---- interstitial shows
    virtual void ShowInterstitial(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) = 0;
    virtual void ShowAdBreak(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) = 0;
    virtual void ShowAdSoftLaunch(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) = 0;
    virtual void ShowAdColdStart(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) = 0;

    // ---- normal interstitial waits
    virtual engine::Routine WaitForInterstitialAdLoadedAndCallback(AdPollCallback cb, float timeout) = 0;
    virtual void AskToReloadMutedInterstitialAd() = 0;

    // ---- interstitial by unit id
    virtual void RequestInterstitial(const std::string& adUnitId, bool autoRetry) = 0;
    virtual void ShowInterstitialAd(const std::string& adUnitId, const std::string& placemendId, AdClosedCallback cb,
                                    bool autoPreload) = 0;
    virtual bool CheckInterstitialAdFailedToLoad(const std::string& adUnitId) const = 0;
    virtual bool CheckInterstitialAdLoaded(const std::string& adUnitId) const = 0;
    virtual engine::Routine WaitForInterstitialAdLoadedAndCallback(const std::string& adUnitId, AdPollCallback cb,
                                                                   float timeout) = 0;
    virtual void AskToReloadMutedInterstitialAd(const std::string& adUnitId) = 0;

    // ---- rewarded
    virtual void RequestRewardedAd(bool autoRetry) = 0;
    virtual void RequestRewardedAd(const std::string& adUnitId, bool autoRetry) = 0;
    virtual void ShowRewardedAd(const std::string& placemendId, AdRewardCallback cbRewardEarned,
                                AdClosedCallback cbClosed, bool autoPreLoad) = 0;
    virtual void ShowRewardedAd(const std::string& placemendId, const std::string& adUnitId,
                                AdRewardCallback cbRewardEarned, AdClosedCallback cbClosed, bool autoPreLoad) = 0;
    virtual bool IsRewardedAdLoaded() const = 0;
    virtual bool IsRewardedAdLoaded(const std::string& adUnitId) const = 0;
    virtual engine::Routine WaitForRewardedAdLoadedAndCallback(const std::string& adUnitId, AdPollCallback cb,
                                                               float timeout) = 0;
};

}  // namespace Orvane::GameOps
