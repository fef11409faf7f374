// The hub's relay of the ad manager's events: the business-intelligence and revenue
// events go to the analytics manager, and the hub raises its own ad notices.
//
// Nothing here touches analytics, the stored counters or the notices off the main
// thread: a handling marked posted always runs in a later frame (reading the hub's
// counts then); one marked at once runs inside the call when the call comes on the
// main thread, and is posted like the others when it does not.
//
// Every handling that reports to analytics or refreshes the hub's ad numbers is
// posted, the click and value reports and the closes too: the main-thread queue
// keeps them in the order the ad's callbacks came, so all reports of one ad carry
// one ad number (a close run at once before its ad's posted impression would
// refresh the number first, and the impression would count the ad a second time).
#include <utility>

#include "engine/device/Device.h"
#include "engine/runtime/MainThread.h"
#include "services/OrvaneApp.h"

namespace Orvane::GameOps {

namespace {
// Whether the device has some internet reachability now.
bool Reachable() { return engine::Device::IsOnline(); }
}  // namespace

// The handling outlives the callback that made it, so the relay methods capture their strings by
// value: the parameters are references that may be gone when the queue runs. Hub members such as
// adPlatform_ and the ad numbers go through this and are read when the handling runs.
void OrvaneApp::RelayPosted(std::function<void()> handling) { RunOnMainThread(std::move(handling)); }

// On the main thread the handling can overtake ones posted earlier, and its listeners run inside
// the ad manager's call. Use it just for handlings that neither report to analytics nor read or
// write the ad numbers, since those depend on the queue's order.
void OrvaneApp::RelayAtOnce(std::function<void()> handling) {
    if (engine::MainThread::IsMainThread()) {
        handling();
        return;
    }
    // Off the main thread the handling joins the same queue as the posted ones, so it can no
    // longer overtake them.
    RunOnMainThread(std::move(handling));
}

// ---- banner ----

void OrvaneApp::OnBannerAdRefresh(const std::string& adPlacement, const std::string& adUnitId,
                                  const std::string& adNetwork, float estValueUSD) {
    RelayPosted([this, adPlacement, adUnitId, adNetwork, estValueUSD] {
        // Analytics is optional here: without a manager the report is skipped and the notice is
        // still raised. The placement and the estimated value go to the report alone.
        if (analyticsManager_)
            analyticsManager_->LogBIAdImpressionBanner(adPlatform_, adPlacement, adUnitId, adNetwork, estValueUSD);
        evtBannerAdRefresh.Invoke(adUnitId, adNetwork);
    });
}

void OrvaneApp::OnBannerAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage) {
    RelayPosted([this, adUnitId, errorMessage] {
        // Reachability is tested when the handling runs, not when the load failed. While the
        // device is offline both the report and the notice are dropped, so a listener that retries
        // on this notice hears nothing of failures handled offline.
        if (!Reachable()) return;
        // The error text goes to analytics alone; listeners get just the ad unit.
        if (analyticsManager_) analyticsManager_->LogBIAdRequestFailed(adPlatform_, "banner", adUnitId, errorMessage);
        evtBannerAdFailedToLoad.Invoke(adUnitId);
    });
}

void OrvaneApp::OnBannerAdClicked(const std::string& adPlacement, const std::string& adUnitId,
                                  const std::string& adNetwork) {
    RelayPosted([this, adPlacement, adUnitId, adNetwork] {
        if (analyticsManager_) analyticsManager_->LogBIAdClickBanner(adPlatform_, adPlacement, adUnitId, adNetwork);
        evtBannerAdClicked.Invoke(adUnitId, adNetwork);
    });
}

void OrvaneApp::OnBannerAdPaid(const std::string& adPlacement, const std::string& adUnitId,
                               const std::string& adNetwork, long long value, const std::string& currencyCode,
                               int precision) {
    RelayPosted([this, adPlacement, adUnitId, adNetwork, value, currencyCode, precision] {
        // The value comes in millionths of the currency unit: 2500 becomes 0.0025. The double
        // divisor matters, as dividing by an integer would turn 2500 into 0. No notice is raised
        // here; evtBannerPaid comes from OnMediationSdkBannerPaid.
        if (analyticsManager_)
            analyticsManager_->LogBIAdValueBanner(adPlatform_, adPlacement, adUnitId, adNetwork,
                                                  static_cast<float>(value / 1000000.0), currencyCode, precision);
    });
}

// ---- interstitial ----

void OrvaneApp::OnInterstitialAdStartLoading(const std::string& adUnitId) {
    // No report and no ad number is involved, so the notice need not wait its turn in the queue.
    RelayAtOnce([this, adUnitId] { evtInterstitialAdStartLoading.Invoke(adUnitId); });
}

void OrvaneApp::OnInterstitialAdLoaded(const std::string& adUnitId, const std::string& adNetwork) {
    // When it comes on the main thread, this notice can be raised before a load failure that was
    // posted earlier in the same frame.
    RelayAtOnce([this, adUnitId, adNetwork] { evtInterstitialAdLoaded.Invoke(adUnitId, adNetwork); });
}

void OrvaneApp::OnInterstitialAdShow(const std::string& placementId, const std::string& adUnitId,
                                     const std::string& adNetwork, float estValueUSD, VideoAdType adType) {
    RelayPosted([this, placementId, adUnitId, adNetwork, estValueUSD, adType] {
        // The number is read now, not when the ad was shown. If it stands at 4, the show, click
        // and value handlings queued ahead of the close all report 4; the close then fetches the
        // next number from analytics.
        if (analyticsManager_)
            analyticsManager_->LogBIAdImpressionInterstitial(adPlatform_, placementId, adUnitId, adNetwork,
                                                             _interstitialAdNumber, estValueUSD);
        evtInterstitialAdShow.Invoke(placementId, adUnitId, adNetwork, adType);
    });
}

void OrvaneApp::OnInterstitialFailedToDisplay(VideoAdType adType, const std::string& errorMgs) {
    // Nothing is reported and the ad number stays as it is, yet the handling is posted so that
    // listeners hear it in order with the show and close notices.
    RelayPosted([this, adType, errorMgs] { evtInterstitialFailedToDisplay.Invoke(adType, errorMgs); });
}

void OrvaneApp::OnInterstitialAdClosed(const std::string& /*placemendId*/, const std::string& /*adUnitId*/,
                                       VideoAdType adType) {
    RelayPosted([this, adType] {
        // Takes over the analytics manager's current number for the reports queued after this
        // close. Without a manager the hub keeps its last number. The number is set before the
        // notice, so it is already fresh while the listeners run.
        if (analyticsManager_) _interstitialAdNumber = analyticsManager_->InterstitialAdNumber();
        evtInterstitialAdClosed.Invoke(adType);
    });
}

void OrvaneApp::OnInterstitialAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage,
                                             VideoAdType adType) {
    RelayPosted([this, adUnitId, errorMessage, adType] {
        // As for banners, an offline device drops the report and the notice together.
        if (!Reachable()) return;
        // The report names the format "interstitial" whatever the adType is; the type reaches the
        // listeners alone.
        if (analyticsManager_)
            analyticsManager_->LogBIAdRequestFailed(adPlatform_, "interstitial", adUnitId, errorMessage);
        evtInterstitialAdFailedToLoad.Invoke(adUnitId, adType);
    });
}

void OrvaneApp::OnInterstitialAdClicked(const std::string& placemendId, const std::string& adUnitId,
                                        const std::string& adNetwork, VideoAdType adType) {
    RelayPosted([this, placemendId, adUnitId, adNetwork, adType] {
        // The click carries the number its impression carried as long as no close was handled
        // between the two.
        if (analyticsManager_)
            analyticsManager_->LogBIAdClickInterstitial(adPlatform_, placemendId, adUnitId, adNetwork,
                                                        _interstitialAdNumber);
        evtInterstitialAdClicked.Invoke(placemendId, adUnitId, adNetwork, adType);
    });
}

void OrvaneApp::OnInterstitialAdPaid(const std::string& placemendId, const std::string& adUnitId,
                                     const std::string& adNetwork, long long value, const std::string& currencyCode,
                                     int precision) {
    RelayPosted([this, placemendId, adUnitId, adNetwork, value, currencyCode, precision] {
        // Millionths again: 1250000 is reported as 1.25. This raises no notice;
        // evtInterstitialPaid has its own callback, OnMediationSdkInterstitialPaid.
        if (analyticsManager_)
            analyticsManager_->LogBIAdValueInterstitial(adPlatform_, placemendId, adUnitId, adNetwork,
                                                        _interstitialAdNumber, static_cast<float>(value / 1000000.0),
                                                        currencyCode, precision);
    });
}

// ---- rewarded ----

void OrvaneApp::OnRewardedAdStartLoading(const std::string& adUnitId) {
    RelayAtOnce([this, adUnitId] { evtRewardedAdStartLoading.Invoke(adUnitId); });
}

void OrvaneApp::OnRewardedAdLoaded(const std::string& adUnitId, const std::string& adNetwork) {
    // Like the interstitial's load notice, it bypasses the queue when called on the main thread.
    RelayAtOnce([this, adUnitId, adNetwork] { evtRewardedAdLoaded.Invoke(adUnitId, adNetwork); });
}

void OrvaneApp::OnRewardedAdShow(const std::string& placemendId, const std::string& adUnitId,
                                 const std::string& adNetwork) {
    // Unlike the interstitial's show, this reports no impression, which is why it may run at once.
    // The rewarded impression is logged in OnRewardedAdUserEarned.
    RelayAtOnce([this, placemendId, adUnitId, adNetwork] { evtRewardedAdShow.Invoke(placemendId, adUnitId, adNetwork); });
}

void OrvaneApp::OnRewardedAdClosed(const std::string& /*placemendId*/, const std::string& /*adUnitId*/) {
    RelayPosted([this] {
        // Must stay posted: a reward or value handling queued before the close still has to report
        // the old number. With no analytics manager the number is left alone.
        if (analyticsManager_) _rewardedAdNumber = analyticsManager_->RewardedAdNumber();
        evtRewardedAdClosed.Invoke();
    });
}

void OrvaneApp::OnRewardedAdUserEarned(const std::string& placemendId, const std::string& adUnitId,
                                       const std::string& adNetwork, float estValueUSD) {
    RelayPosted([this, placemendId, adUnitId, adNetwork, estValueUSD] {
        // The rewarded impression is counted here, when the user earns the reward, with the number
        // held until a close refreshes it. An ad that never brings this callback gets no
        // impression report from the hub.
        if (analyticsManager_)
            analyticsManager_->LogBIAdImpressionRewarded(adPlatform_, placemendId, adUnitId, adNetwork,
                                                         _rewardedAdNumber, estValueUSD);
        evtRewardedAdUserEarned.Invoke(placemendId, adUnitId, adNetwork);
    });
}

void OrvaneApp::OnRewardedAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage) {
    RelayPosted([this, adUnitId, errorMessage] {
        // The same offline rule as for the other two formats: no report and no notice.
        if (!Reachable()) return;
        if (analyticsManager_) analyticsManager_->LogBIAdRequestFailed(adPlatform_, "rewarded", adUnitId, errorMessage);
        evtRewardedAdFailedToLoad.Invoke(adUnitId);
    });
}

void OrvaneApp::OnRewardedAdFailedToShow(const std::string& placemendId, const std::string& adUnitId,
                                         const std::string& adNetwork) {
    // Raises the notice alone. A failure to show is not sent to analytics, so it needs no place in
    // the queue.
    RelayAtOnce([this, placemendId, adUnitId, adNetwork] {
        evtRewardedAdFailedToShow.Invoke(placemendId, adUnitId, adNetwork);
    });
}

void OrvaneApp::OnRewardedAdPaid(const std::string& adPlacement, const std::string& adUnitId,
                                 const std::string& adNetwork, long long value, const std::string& currencyCode,
                                 int precision) {
    RelayPosted([this, adPlacement, adUnitId, adNetwork, value, currencyCode, precision] {
        // The value is scaled from millionths as for the other formats, and the number is the one
        // current when the handling runs.
        if (analyticsManager_)
            analyticsManager_->LogBIAdValueRewarded(adPlatform_, adPlacement, adUnitId, adNetwork, _rewardedAdNumber,
                                                    static_cast<float>(value / 1000000.0), currencyCode, precision);
    });
}

// ---- revenue ----

void OrvaneApp::OnLogAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                               const std::string& adPlacement) {
    RelayPosted([this, revenue, networkName, adUnitId, adPlacement] {
        // The revenue passes on unscaled as a double, unlike the paid callbacks' millionths, and
        // no notice follows.
        if (analyticsManager_) analyticsManager_->LogAdRevenue(revenue, networkName, adUnitId, adPlacement);
    });
}

void OrvaneApp::OnLogBIAdValueAltMediation(const std::string& /*adPlacement*/, const std::string& /*adUnitId*/,
                                           const std::string& /*networkName*/, double /*revenue*/,
                                           const std::string& /*currency*/, int /*precision*/) {}

// Three independent, case-sensitive tests on the format: one that names two formats
// reports twice, one that names none reports nothing.
void OrvaneApp::OnLogBIAdValueMediation(const std::string& adFormat, const std::string& adPlacement,
                                        const std::string& adUnitId, const std::string& networkName, double revenue,
                                        const std::string& currency, int precision) {
    RelayPosted([this, adFormat, adPlacement, adUnitId, networkName, revenue, currency, precision] {
        // One test covers the whole handling, because it raises no notice and has nothing to do
        // without analytics.
        if (!analyticsManager_) return;
        // This revenue is already in whole currency units, so it is narrowed to float without the
        // division by a million: 0.0025 stays about 0.0025. The branches below make the same
        // analytics calls as the paid callbacks, so an ad manager that raised both for one ad
        // would have its value reported twice.
        const float estimate = static_cast<float>(revenue);
        // A substring match: "banner_top" counts as a banner, "Banner" does not.
        if (adFormat.find("banner") != std::string::npos)
            analyticsManager_->LogBIAdValueBanner(adPlatform_, adPlacement, adUnitId, networkName, estimate, currency,
                                                  precision);
        // A format such as "rewarded_interstitial" lands here and not in the rewarded branch.
        if (adFormat.find("interstitial") != std::string::npos)
            analyticsManager_->LogBIAdValueInterstitial(adPlatform_, adPlacement, adUnitId, networkName,
                                                        _interstitialAdNumber, estimate, currency, precision);
        // The full "rewarded_video" is needed; plain "rewarded" matches none of the three tests.
        if (adFormat.find("rewarded_video") != std::string::npos)
            analyticsManager_->LogBIAdValueRewarded(adPlatform_, adPlacement, adUnitId, networkName, _rewardedAdNumber,
                                                    estimate, currency, precision);
    });
}

void OrvaneApp::OnLogAdImpression(const std::string& adPlatform, const std::string& networkName,
                                  const std::string& adUnitId, const std::string& adFormat,
                                  const std::string& currency, double revenue) {
    RelayPosted([this, adPlatform, networkName, adUnitId, adFormat, currency, revenue] {
        // Passes the caller's adPlatform, not the hub's adPlatform_ that the other reports use.
        // The two names differ by one underscore, so take care when editing.
        if (analyticsManager_)
            analyticsManager_->LogAdImpression(adPlatform, networkName, adUnitId, adFormat, currency, revenue);
    });
}

void OrvaneApp::OnMediationSdkInterstitialPaid(const std::string& networkName, VideoAdType adType) {
    // On the main thread this notice can come before the posted value report of the same ad, so
    // listeners must not expect analytics to have that value yet.
    RelayAtOnce([this, networkName, adType] { evtInterstitialPaid.Invoke(networkName, adType); });
}

void OrvaneApp::OnMediationSdkRewardedAdPaid() {
    // Carries no values; a listener that needs the amount cannot get it from this notice.
    RelayAtOnce([this] { evtRewardedAdPaid.Invoke(); });
}

void OrvaneApp::OnMediationSdkBannerPaid() {
    // Raised apart from OnBannerAdPaid, which reports the value but tells no listener.
    RelayAtOnce([this] { evtBannerPaid.Invoke(); });
}

}  // namespace Orvane::GameOps
