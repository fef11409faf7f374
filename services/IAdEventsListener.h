/*
 * Declares the callbacks through which an ad manager reports banner, interstitial and rewarded
 * events, along with revenue records. An implementation is attached with
 * IAdManager::SetAdEventsListener and has to define each callback, as none has a default body.
 * Many parameters are neighbouring strings whose order differs between callbacks, so a swapped
 * argument compiles without complaint. Texts arrive by reference; copy what must outlast the call.
 */
#pragma once
// The ad events an ad manager raises to its listener (the hub), and the ad
// enumerations they share with the ad manager interface.
#include <string>

namespace Orvane::GameOps {

// Kind of a full-screen unit.
enum class VideoAdType { InterNormal = 0, InterColdStart = 1, InterSoftLaunch = 2, InterAdBreak = 3, RewardedAd = 4 };
// Load state of a full-screen unit.
enum class FullscreenAdState { Null = 0, Loading = 1, LoadFailed = 2, Loaded = 3, Used = 4 };
// How a wait for a load ended.
enum class PollFullscreenAdErrorCode { Success = 0, NotRequested = 1, Failed = 2, Timeout = 3 };

class IAdEventsListener {
public:
    // Lets an implementation be destroyed properly through a pointer to this interface.
    virtual ~IAdEventsListener() = default;

    // Banner events carry no VideoAdType, since that enumeration has values only for interstitial
    // kinds and the rewarded ad.
    virtual void OnBannerAdRefresh(const std::string& adPlacement, const std::string& adUnitId,
                                   const std::string& adNetwork, float estValueUSD) = 0;
    virtual void OnBannerAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage) = 0;
    virtual void OnBannerAdClicked(const std::string& adPlacement, const std::string& adUnitId,
                                   const std::string& adNetwork) = 0;
    // The amount is an integer here, while the OnLog callbacks take revenue as a double and the
    // show events take a float estimate in USD. Don't pass one on as another without checking its
    // unit.
    virtual void OnBannerAdPaid(const std::string& adPlacement, const std::string& adUnitId,
                                const std::string& adNetwork, long long value, const std::string& currencyCode,
                                int precision) = 0;
    // Neither this event nor the loaded one tells the kind of interstitial; a listener that needs
    // it has to go by the unit id.
    virtual void OnInterstitialAdStartLoading(const std::string& adUnitId) = 0;
    virtual void OnInterstitialAdLoaded(const std::string& adUnitId, const std::string& adNetwork) = 0;
    // The show operations of IAdManager pass an empty placement on as "null", so a placement may
    // be that word and not an empty string.
    virtual void OnInterstitialAdShow(const std::string& placementId, const std::string& adUnitId,
                                      const std::string& adNetwork, float estValueUSD, VideoAdType adType) = 0;
    // Names the kind and the error but no unit or placement, unlike the rewarded counterpart,
    // which names those and the network but gives no error text.
    virtual void OnInterstitialFailedToDisplay(VideoAdType adType, const std::string& errorMgs) = 0;
    virtual void OnInterstitialAdClosed(const std::string& placemendId, const std::string& adUnitId,
                                        VideoAdType adType) = 0;
    // Here the kind is passed along with the unit id, so an ad break failure arrives with
    // InterAdBreak, value 3.
    virtual void OnInterstitialAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage,
                                              VideoAdType adType) = 0;
    virtual void OnInterstitialAdClicked(const std::string& placemendId, const std::string& adUnitId,
                                         const std::string& adNetwork, VideoAdType adType) = 0;
    // Has no VideoAdType, unlike the show, close and click events of the same ad.
    virtual void OnInterstitialAdPaid(const std::string& placemendId, const std::string& adUnitId,
                                      const std::string& adNetwork, long long value, const std::string& currencyCode,
                                      int precision) = 0;
    virtual void OnRewardedAdStartLoading(const std::string& adUnitId) = 0;
    virtual void OnRewardedAdLoaded(const std::string& adUnitId, const std::string& adNetwork) = 0;
    virtual void OnRewardedAdShow(const std::string& placemendId, const std::string& adUnitId,
                                  const std::string& adNetwork) = 0;
    // Doesn't say whether a reward was earned; that is reported by OnRewardedAdUserEarned alone,
    // so a close must not be taken as a reward.
    virtual void OnRewardedAdClosed(const std::string& placemendId, const std::string& adUnitId) = 0;
    virtual void OnRewardedAdUserEarned(const std::string& placemendId, const std::string& adUnitId,
                                        const std::string& adNetwork, float estValueUSD) = 0;
    virtual void OnRewardedAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage) = 0;
    virtual void OnRewardedAdFailedToShow(const std::string& placemendId, const std::string& adUnitId,
                                          const std::string& adNetwork) = 0;
    virtual void OnRewardedAdPaid(const std::string& adPlacement, const std::string& adUnitId,
                                  const std::string& adNetwork, long long value, const std::string& currencyCode,
                                  int precision) = 0;
    // Passes no currency, and puts the network before the unit and the placement last, the reverse
    // of the banner and paid events.
    virtual void OnLogAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                                const std::string& adPlacement) = 0;
    // Has the same parameters as OnLogBIAdValueMediation except for the ad format, which comes
    // first there and shifts the other strings by one place.
    virtual void OnLogBIAdValueAltMediation(const std::string& adPlacement, const std::string& adUnitId,
                                            const std::string& networkName, double revenue,
                                            const std::string& currency, int precision) = 0;
    virtual void OnLogBIAdValueMediation(const std::string& adFormat, const std::string& adPlacement,
                                         const std::string& adUnitId, const std::string& networkName, double revenue,
                                         const std::string& currency, int precision) = 0;
    // Currency comes before revenue here, the other way round from the two callbacks above, and
    // there is no placement or precision.
    virtual void OnLogAdImpression(const std::string& adPlatform, const std::string& networkName,
                                   const std::string& adUnitId, const std::string& adFormat,
                                   const std::string& currency, double revenue) = 0;
    // These last three carry no amount. Only this one names a network and a kind; the rewarded and
    // banner ones are bare signals, so any value has to come from the other revenue callbacks.
    virtual void OnMediationSdkInterstitialPaid(const std::string& networkName, VideoAdType adType) = 0;
    virtual void OnMediationSdkRewardedAdPaid() = 0;
    virtual void OnMediationSdkBannerPaid() = 0;
};

}  // namespace Orvane::GameOps
