// The hub's relay of the ad manager's events to analytics and to the game. Not wired in
// this build: every callback is empty.
#include "services/OrvaneApp.h"

namespace Orvane::GameOps {

void OrvaneApp::OnBannerAdRefresh(const std::string& /*adPlacement*/, const std::string& /*adUnitId*/,
                                  const std::string& /*adNetwork*/, float /*estValueUSD*/) {}
void OrvaneApp::OnBannerAdFailedToLoad(const std::string& /*adUnitId*/, const std::string& /*errorMessage*/) {}
void OrvaneApp::OnBannerAdClicked(const std::string& /*adPlacement*/, const std::string& /*adUnitId*/,
                                  const std::string& /*adNetwork*/) {}
void OrvaneApp::OnBannerAdPaid(const std::string& /*adPlacement*/, const std::string& /*adUnitId*/,
                               const std::string& /*adNetwork*/, long long /*value*/,
                               const std::string& /*currencyCode*/, int /*precision*/) {}
void OrvaneApp::OnInterstitialAdStartLoading(const std::string& /*adUnitId*/) {}
void OrvaneApp::OnInterstitialAdLoaded(const std::string& /*adUnitId*/, const std::string& /*adNetwork*/) {}
void OrvaneApp::OnInterstitialAdShow(const std::string& /*placementId*/, const std::string& /*adUnitId*/,
                                     const std::string& /*adNetwork*/, float /*estValueUSD*/, VideoAdType /*adType*/) {}
void OrvaneApp::OnInterstitialFailedToDisplay(VideoAdType /*adType*/, const std::string& /*errorMgs*/) {}
void OrvaneApp::OnInterstitialAdClosed(const std::string& /*placemendId*/, const std::string& /*adUnitId*/,
                                       VideoAdType /*adType*/) {}
void OrvaneApp::OnInterstitialAdFailedToLoad(const std::string& /*adUnitId*/, const std::string& /*errorMessage*/,
                                             VideoAdType /*adType*/) {}
void OrvaneApp::OnInterstitialAdClicked(const std::string& /*placemendId*/, const std::string& /*adUnitId*/,
                                        const std::string& /*adNetwork*/, VideoAdType /*adType*/) {}
void OrvaneApp::OnInterstitialAdPaid(const std::string& /*placemendId*/, const std::string& /*adUnitId*/,
                                     const std::string& /*adNetwork*/, long long /*value*/,
                                     const std::string& /*currencyCode*/, int /*precision*/) {}
void OrvaneApp::OnRewardedAdStartLoading(const std::string& /*adUnitId*/) {}
void OrvaneApp::OnRewardedAdLoaded(const std::string& /*adUnitId*/, const std::string& /*adNetwork*/) {}
void OrvaneApp::OnRewardedAdShow(const std::string& /*placemendId*/, const std::string& /*adUnitId*/,
                                 const std::string& /*adNetwork*/) {}
void OrvaneApp::OnRewardedAdClosed(const std::string& /*placemendId*/, const std::string& /*adUnitId*/) {}
void OrvaneApp::OnRewardedAdUserEarned(const std::string& /*placemendId*/, const std::string& /*adUnitId*/,
                                       const std::string& /*adNetwork*/, float /*estValueUSD*/) {}
void OrvaneApp::OnRewardedAdFailedToLoad(const std::string& /*adUnitId*/, const std::string& /*errorMessage*/) {}
void OrvaneApp::OnRewardedAdFailedToShow(const std::string& /*placemendId*/, const std::string& /*adUnitId*/,
                                         const std::string& /*adNetwork*/) {}
void OrvaneApp::OnRewardedAdPaid(const std::string& /*adPlacement*/, const std::string& /*adUnitId*/,
                                 const std::string& /*adNetwork*/, long long /*value*/,
                                 const std::string& /*currencyCode*/, int /*precision*/) {}
void OrvaneApp::OnLogAdRevenue(double /*revenue*/, const std::string& /*networkName*/, const std::string& /*adUnitId*/,
                               const std::string& /*adPlacement*/) {}
void OrvaneApp::OnLogBIAdValueAltMediation(const std::string& /*adPlacement*/, const std::string& /*adUnitId*/,
                                           const std::string& /*networkName*/, double /*revenue*/,
                                           const std::string& /*currency*/, int /*precision*/) {}
void OrvaneApp::OnLogBIAdValueMediation(const std::string& /*adFormat*/, const std::string& /*adPlacement*/,
                                        const std::string& /*adUnitId*/, const std::string& /*networkName*/,
                                        double /*revenue*/, const std::string& /*currency*/, int /*precision*/) {}
void OrvaneApp::OnLogAdImpression(const std::string& /*adPlatform*/, const std::string& /*networkName*/,
                                  const std::string& /*adUnitId*/, const std::string& /*adFormat*/,
                                  const std::string& /*currency*/, double /*revenue*/) {}
void OrvaneApp::OnMediationSdkInterstitialPaid(const std::string& /*networkName*/, VideoAdType /*adType*/) {}
void OrvaneApp::OnMediationSdkRewardedAdPaid() {}
void OrvaneApp::OnMediationSdkBannerPaid() {}

}  // namespace Orvane::GameOps
