// The ad manager's side of the SDK's events: each one is brought to the main thread,
// then updates the unit it names, ends the show on screen with its one close
// callback and tells the listener; paid impressions become the revenue reports.
#include <utility>

#include "engine/log/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/sdk/AdsStandIn.h"
#include "services/MediationAdManager.h"

namespace Orvane::GameOps {

namespace {
engine::AdsStandIn& Sdk() { return engine::AdsStandIn::Instance(); }
}  // namespace

// An event raised on the main thread is handled before this returns, while one from another thread
// is queued, so a queued event can run after a later one that arrived on the main thread. The
// posting path uses _appService without a null test, so it must be set before events can come from
// other threads.
void MediationAdManager::OnMainThread(std::function<void()> work) {
    if (engine::MainThread::IsMainThread()) {
        work();
        return;
    }
    // The work holds a raw `this`, so the posted lambda also carries a weak reference to _alive
    // and drops the work once the manager is destroyed. A shared_ptr here would keep the token
    // alive by itself and the test would always pass.
    _appService->RunOnMainThread([alive = std::weak_ptr<int>(_alive), work = std::move(work)] {
        if (!alive.expired()) work();
    });
}

// Call this once: _sdkSubscriptions is only appended to, so a second call would add a second set
// of handlers and each event would be handled twice.
void MediationAdManager::SubscribeSdkEvents() {
    engine::AdsStandIn& sdk = Sdk();
    using engine::AdErrorInfo;
    using engine::AdInfo;
    using engine::AdReward;
    using Unit = const std::string&;
    _startedSubscription = sdk.OnSdkInitialized.Add([this] { OnMainThread([this] { HandleSdkInitialized(); }); });

    auto& subs = _sdkSubscriptions;
    // Every handler copies what the SDK hands over, so the work can wait for the main thread.
    auto info = [this](auto handler) {
        // Adapts a member function that takes the unit and an AdInfo. Events whose handler needs
        // the rewarded flag, or takes other arguments, are wired with their own lambdas below.
        return [this, handler](Unit unit, const AdInfo& i) {
            OnMainThread([this, handler, unit = std::string(unit), i] { (this->*handler)(unit, i); });
        };
    };
    auto error = [this](auto handler) {
        return [this, handler](Unit unit, const AdErrorInfo& e) {
            OnMainThread([this, handler, unit = std::string(unit), e] { (this->*handler)(unit, e); });
        };
    };
    subs.push_back(sdk.OnBannerLoaded.Add(info(&MediationAdManager::HandleBannerLoaded)));
    subs.push_back(sdk.OnBannerLoadFailed.Add(error(&MediationAdManager::HandleBannerLoadFailed)));
    subs.push_back(sdk.OnBannerClicked.Add(info(&MediationAdManager::HandleBannerClicked)));

    // Both full-screen formats share the two load handlers; the last argument, false here and true
    // for rewarded ads, selects the listener method.
    subs.push_back(sdk.OnInterstitialLoaded.Add([this](Unit unit, const AdInfo& i) {
        OnMainThread([this, unit = std::string(unit), i] { HandleFullscreenLoaded(unit, i, false); });
    }));
    subs.push_back(sdk.OnInterstitialLoadFailed.Add([this](Unit unit, const AdErrorInfo& e) {
        OnMainThread([this, unit = std::string(unit), e] { HandleFullscreenLoadFailed(unit, e, false); });
    }));
    subs.push_back(sdk.OnInterstitialDisplayed.Add(info(&MediationAdManager::HandleInterstitialDisplayed)));
    // The error goes on and the ad info is dropped, because the listener's interstitial call takes
    // a message. The rewarded counterpart below does the reverse, as its listener call takes the
    // network name.
    subs.push_back(sdk.OnInterstitialDisplayFailed.Add([this](Unit unit, const AdErrorInfo& e, const AdInfo&) {
        OnMainThread([this, unit = std::string(unit), e] { HandleInterstitialDisplayFailed(unit, e); });
    }));
    subs.push_back(sdk.OnInterstitialHidden.Add([this](Unit unit, const AdInfo&) {
        OnMainThread([this, unit = std::string(unit)] { HandleInterstitialHidden(unit); });
    }));
    subs.push_back(sdk.OnInterstitialClicked.Add(info(&MediationAdManager::HandleInterstitialClicked)));

    subs.push_back(sdk.OnRewardedAdLoaded.Add([this](Unit unit, const AdInfo& i) {
        OnMainThread([this, unit = std::string(unit), i] { HandleFullscreenLoaded(unit, i, true); });
    }));
    subs.push_back(sdk.OnRewardedAdLoadFailed.Add([this](Unit unit, const AdErrorInfo& e) {
        OnMainThread([this, unit = std::string(unit), e] { HandleFullscreenLoadFailed(unit, e, true); });
    }));
    subs.push_back(sdk.OnRewardedAdDisplayFailed.Add([this](Unit unit, const AdErrorInfo&, const AdInfo& i) {
        OnMainThread([this, unit = std::string(unit), i] { HandleRewardedDisplayFailed(unit, i); });
    }));
    subs.push_back(sdk.OnRewardedAdDisplayed.Add(info(&MediationAdManager::HandleRewardedDisplayed)));
    // A click on a rewarded ad changes no state and is not passed to the listener.
    subs.push_back(sdk.OnRewardedAdClicked.Add([](Unit, const AdInfo&) {}));
    subs.push_back(sdk.OnRewardedAdHidden.Add([this](Unit unit, const AdInfo&) {
        OnMainThread([this, unit = std::string(unit)] { HandleRewardedHidden(unit); });
    }));
    subs.push_back(sdk.OnRewardedAdReceivedReward.Add([this](Unit unit, const AdReward& r, const AdInfo& i) {
        OnMainThread([this, unit = std::string(unit), r, i] { HandleRewardReceived(unit, r, i); });
    }));

    // Paid impressions: the listener's paid notice, then the revenue reports.
    subs.push_back(sdk.OnInterstitialRevenuePaid.Add([this](Unit unit, const AdInfo& i) {
        // GetInterAdType is asked inside the posted work, so the kind is looked up on the main
        // thread like the other reads of the units.
        OnMainThread([this, unit = std::string(unit), i] {
            if (_adEventsListener) _adEventsListener->OnMediationSdkInterstitialPaid(i.networkName, GetInterAdType(unit));
            LogAdRevenue(i, "interstitial");
        });
    }));
    subs.push_back(sdk.OnRewardedAdRevenuePaid.Add([this](Unit, const AdInfo& i) {
        OnMainThread([this, i] {
            if (_adEventsListener) _adEventsListener->OnMediationSdkRewardedAdPaid();
            LogAdRevenue(i, "rewarded_video");
        });
    }));
    subs.push_back(sdk.OnBannerRevenuePaid.Add([this](Unit, const AdInfo& i) {
        OnMainThread([this, i] {
            if (_adEventsListener) _adEventsListener->OnMediationSdkBannerPaid();
            LogAdRevenue(i, "banner");
        });
    }));
    // This format and app-open ads have no paid notice on the listener, so they go straight to the
    // revenue reports.
    subs.push_back(sdk.OnMRecRevenuePaid.Add([this](Unit, const AdInfo& i) {
        OnMainThread([this, i] { LogAdRevenue(i, "Mrec"); });
    }));
    subs.push_back(sdk.OnAppOpenRevenuePaid.Add([this](Unit, const AdInfo& i) {
        OnMainThread([this, i] { LogAdRevenue(i, "AppOpen"); });
    }));
}

// The started handler stays; every other one is dropped.
void MediationAdManager::CleanUp() { _sdkSubscriptions.clear(); }

// The flag is set before the callback runs, so code started from the callback already sees
// IsInitialized() return true. The callback is kept afterwards, so a repeated started event would
// run it again.
void MediationAdManager::HandleSdkInitialized() {
    Sdk().SetDataProcessingOptions({});
    _isInitialized = true;
    if (_onSDKInitialized) _onSDKInitialized();
    if (_showMediationDebugger) ShowMediationDebugger();
}

// ---- loads -------------------------------------------------------------------------

void MediationAdManager::HandleFullscreenLoaded(const std::string& unit, const engine::AdInfo& info, bool rewarded) {
    // The listener hears of the answer before the unit's state changes and even when the check
    // below ignores it. During this call AdState still has its old value, so a ready query made
    // from the listener does not see the new ad yet.
    if (_adEventsListener) {
        if (rewarded)
            _adEventsListener->OnRewardedAdLoaded(unit, info.networkName);
        else
            _adEventsListener->OnInterstitialAdLoaded(unit, info.networkName);
    }
    VideoAdInfo* record = Find(unit);
    // Only a load this record waits for counts: an answer that arrives after a
    // reset or during a show changes nothing.
    if (!record || record->AdState != FullscreenAdState::Loading || record->RequestAdRoutine.IsRunning()) return;
    // Ends the run of failures: after three failures and then a load, the next failure counts as
    // 1, not 4.
    record->RetryAttempt = 0;
    record->AdState = FullscreenAdState::Loaded;
}

void MediationAdManager::HandleFullscreenLoadFailed(const std::string& unit, const engine::AdErrorInfo& error,
                                                    bool rewarded) {
    if (_adEventsListener) {
        if (rewarded)
            _adEventsListener->OnRewardedAdFailedToLoad(unit, error.message);
        else
            _adEventsListener->OnInterstitialAdFailedToLoad(unit, error.message, GetInterAdType(unit));
    }
    VideoAdInfo* record = Find(unit);
    if (!record || record->AdState != FullscreenAdState::Loading || record->RequestAdRoutine.IsRunning()) return;
    // Without AutoRetry the unit stays in this state until something requests it again.
    record->AdState = FullscreenAdState::LoadFailed;
    if (record->AutoRetry) {
        // Counted before the delay is worked out, so the first failure waits RetryDelaySeconds(1)
        // and the second RetryDelaySeconds(2).
        ++record->RetryAttempt;
        StartLoad(*record, RetryDelaySeconds(record->RetryAttempt));
    }
}

// ---- shows ---------------------------------------------------------------------------

bool MediationAdManager::EndsPlayingShow(const std::string& unit) {
    // A true answer also clears the playing state, so ask once per closing event. With "A" on
    // screen, an event for "B" returns false and changes nothing. With no unit recorded, an event
    // for either passes, so a repeated closing event gets through here and the emptied OnAdClosed
    // is what keeps the callback single.
    if (!_playingUnit.empty() && unit != _playingUnit) return false;
    _isPlayingFullscreenlAds = false;
    _playingUnit.clear();
    return true;
}

void MediationAdManager::FinishShow(VideoAdInfo& record, bool shown) {
    // The callback is taken out of the record before it runs. A second closing event then finds
    // nothing to call, and a callback that starts a new show on this unit does not have its new
    // OnAdClosed wiped afterwards.
    AdClosedCallback closed = std::exchange(record.OnAdClosed, nullptr);
    if (closed) closed(shown);
    if (!record.PendingAdUnitId.empty()) {
        // ChangeUnitId takes its id by reference, so it gets a copy and not a field of the very
        // record it changes. This path returns before the preload below.
        const std::string next = record.PendingAdUnitId;
        ChangeUnitId(record, next);
        return;
    }
    if (!record.AutoPreload) return;
    // After a failed show the load starts directly with no delay. After a completed one it goes
    // through the normal request for the unit's format, handing back the unit's own AutoRetry so
    // that setting carries over.
    if (!shown) {
        StartLoad(record, 0);
    } else if (record.IsRewarded()) {
        RequestRewardedAd(record.AdUnitId, record.AutoRetry);
    } else {
        RequestInterstitial(record.AdUnitId, record.AutoRetry);
    }
}

// Only reports; the playing state is not touched here. For a unit without a record the placement
// falls back to the last interstitial placement field.
void MediationAdManager::HandleInterstitialDisplayed(const std::string& unit, const engine::AdInfo& info) {
    const VideoAdInfo* record = Find(unit);
    if (_adEventsListener)
        _adEventsListener->OnInterstitialAdShow(record ? record->PlacementId : _interstitialPlacementId, unit,
                                                info.networkName, static_cast<float>(info.revenue),
                                                GetInterAdType(unit));
}

void MediationAdManager::HandleInterstitialClicked(const std::string& unit, const engine::AdInfo& info) {
    const VideoAdInfo* record = Find(unit);
    if (_adEventsListener)
        _adEventsListener->OnInterstitialAdClicked(record ? record->PlacementId : _interstitialPlacementId, unit,
                                                   info.networkName, GetInterAdType(unit));
}

// The listener is told before FinishShow, because the close callback may start another show and
// overwrite PlacementId, and a pending id may replace the unit's id. The playing state is cleared
// even when the unit has no record.
void MediationAdManager::HandleInterstitialHidden(const std::string& unit) {
    if (!EndsPlayingShow(unit)) return;
    VideoAdInfo* record = Find(unit);
    if (!record) return;
    if (_adEventsListener) _adEventsListener->OnInterstitialAdClosed(record->PlacementId, unit, record->AdType);
    FinishShow(*record, true);
}

void MediationAdManager::HandleInterstitialDisplayFailed(const std::string& unit, const engine::AdErrorInfo& error) {
    if (!EndsPlayingShow(unit)) return;
    VideoAdInfo* record = Find(unit);
    if (!record) return;
    if (_adEventsListener) _adEventsListener->OnInterstitialFailedToDisplay(GetInterAdType(unit), error.message);
    // The close callback receives false, so the caller can tell a show that never appeared from
    // one that was closed.
    FinishShow(*record, false);
}

void MediationAdManager::HandleRewardedDisplayed(const std::string& unit, const engine::AdInfo& info) {
    const VideoAdInfo* record = Find(unit);
    if (_adEventsListener)
        _adEventsListener->OnRewardedAdShow(record ? record->PlacementId : _videoAdPlacementId, unit, info.networkName);
}

// A reward does not end the show; the hidden event does. FinishShow leaves OnRewardedEarned in
// place, so a reward delivered after the hidden event still reaches the callback unless it has
// been replaced meanwhile.
void MediationAdManager::HandleRewardReceived(const std::string& unit, const engine::AdReward& reward,
                                              const engine::AdInfo& info) {
    VideoAdInfo* record = Find(unit);
    if (_adEventsListener)
        _adEventsListener->OnRewardedAdUserEarned(record ? record->PlacementId : _videoAdPlacementId, unit,
                                                  info.networkName, static_cast<float>(info.revenue));
    // This test makes the cast below valid: RewardedAdInfo is the one record type whose
    // IsRewarded() returns true.
    if (!record || !record->IsRewarded()) return;
    const AdRewardCallback& earned = static_cast<RewardedAdInfo*>(record)->OnRewardedEarned;
    if (earned) earned(reward.label, static_cast<double>(reward.amount));
}

void MediationAdManager::HandleRewardedHidden(const std::string& unit) {
    if (!EndsPlayingShow(unit)) return;
    VideoAdInfo* record = Find(unit);
    if (!record) return;
    if (_adEventsListener) _adEventsListener->OnRewardedAdClosed(record->PlacementId, unit);
    FinishShow(*record, true);
}

void MediationAdManager::HandleRewardedDisplayFailed(const std::string& unit, const engine::AdInfo& info) {
    if (!EndsPlayingShow(unit)) return;
    VideoAdInfo* record = Find(unit);
    // Unlike the interstitial handlers, this one reports the failure even for a unit without a
    // record, using _videoAdPlacementId; only the close callback and preload need the record.
    if (_adEventsListener)
        _adEventsListener->OnRewardedAdFailedToShow(record ? record->PlacementId : _videoAdPlacementId, unit,
                                                    info.networkName);
    if (record) FinishShow(*record, false);
}

// ---- revenue --------------------------------------------------------------------------

int MediationAdManager::GetPrecision(const std::string& precision) {
    // Whole strings are compared with case, so "Exact" or an empty string gives 0.
    if (precision == "publisher_defined") return 2;
    if (precision == "exact") return 3;
    if (precision == "estimated") return 1;
    return 0;
}

// Sends one paid impression as three reports. An interstitial that paid 0.02 with precision
// "estimated" gives the plain revenue report, then a value report with "interstitial", 0.02, "USD"
// and 1, then an impression report. The last one carries the SDK's own info.adFormat, not the
// adFormat argument.
void MediationAdManager::LogAdRevenue(const engine::AdInfo& info, const std::string& adFormat) {
    if (!_adEventsListener) return;
    const std::string& placement = info.placement;
    _adEventsListener->OnLogAdRevenue(info.revenue, info.networkName, info.adUnitIdentifier, placement);
    // Tested again before each report, because the previous call may have led to
    // SetAdEventsListener(nullptr).
    if (!_adEventsListener) return;
    _adEventsListener->OnLogBIAdValueMediation(adFormat, placement, info.adUnitIdentifier, info.networkName,
                                              info.revenue, "USD", GetPrecision(info.revenuePrecision));
    if (!_adEventsListener) return;
    _adEventsListener->OnLogAdImpression(kAdPlatformName, info.networkName, info.adUnitIdentifier, info.adFormat, "USD",
                                         info.revenue);
}

}  // namespace Orvane::GameOps
