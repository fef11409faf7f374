#pragma once
// The kit's one way to ads. The hub owns one implementation (OrvaneApp::AdManager).
#include <functional>
#include <string>
#include <vector>

namespace Orvane::GameOps {

enum class VideoAdType { InterNormal = 0, InterColdStart = 1, InterSoftLaunch = 2, InterAdBreak = 3, RewardedAd = 4 };
enum class FullscreenAdState { Null = 0, Loading = 1, LoadFailed = 2, Loaded = 3, Used = 4 };
enum class PollFullscreenAdErrorCode { Success = 0, NotRequested = 1, Failed = 2, Timeout = 3 };

// true when the ad was shown and then closed; false when nothing was shown.
using AdClosedCallback = std::function<void(bool)>;
// Reward label and amount.
using AdRewardCallback = std::function<void(const std::string&, double)>;

class IAdManager {
public:
    virtual ~IAdManager() = default;

    virtual void CleanUp() = 0;

    virtual bool IsPlayingFullscreenlAds() const = 0;
    virtual std::string InterstitialAdId() const = 0;
    virtual bool IsInterstitialAdLoaded() const = 0;

    virtual std::string BannerAdId() const = 0;
    // The placement given to the banner when it is next created.
    virtual std::string BannerPlacementId() const = 0;
    virtual void SetBannerPlacementId(const std::string& placement) = 0;
    virtual bool IsBannerAdActive() const = 0;

    virtual void SetTestDevices(const std::vector<std::string>& testDevices) = 0;

    virtual void RequestBanner() = 0;
    virtual void ActiveBannerAd() = 0;
    virtual void DeactiveBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void RequestInterstitial(bool autoRetry) = 0;
    // An empty placement is passed on as "null".
    virtual void ShowInterstitial(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) = 0;

    virtual void RequestRewardedAd(bool autoRetry) = 0;
    virtual void ShowRewardedAd(const std::string& placemendId, AdRewardCallback cbRewardEarned,
                                AdClosedCallback cbClosed, bool autoPreLoad) = 0;
    virtual bool IsRewardedAdLoaded() const = 0;
};

}  // namespace Orvane::GameOps
