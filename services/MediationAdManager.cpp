/*
 * Loads and shows interstitial and rewarded ads through the ads SDK, with one record per ad unit
 * in _allVideoAds. A request puts the record into Loading and starts a routine on the hub, which
 * waits for the SDK before asking for the ad; a show needs a Loaded record and leaves it Used. The
 * configured kinds are plain pointers to records the map owns. _isPlayingFullscreenlAds admits one
 * full-screen ad at a time, and a show that gets past the first checks blocks app input until its
 * closing callback runs.
 */
#include "services/MediationAdManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/AdsStandIn.h"
#include "services/NativeHelper.h"

namespace Orvane::GameOps {

namespace {

constexpr const char* kTag = "[MediationAdManager] ";

engine::AdsStandIn& Sdk() { return engine::AdsStandIn::Instance(); }
// The show methods pass placements through here, so an unnamed one reaches the SDK and the
// placement fields as the text "null", not as an empty string.
std::string PlacementOrNull(const std::string& placement) { return placement.empty() ? "null" : placement; }
void Log(const std::string& text) { engine::Log::Info(kTag + text); }
void Warn(const std::string& text) { engine::Log::Warning(kTag + text); }

// Ends in its first step. The wait methods return it when they have already answered through the
// callback, so their caller can start the result in either case.
engine::Routine Nothing() { co_return; }

}  // namespace

// ---- unit records --------------------------------------------------------------

bool MediationAdManager::InterstitialAdInfo::IsReady() const {
    // The record's own state is not enough: the SDK must also still hold an ad for the unit, or
    // PlayVideoAd refuses the show.
    return AdState == FullscreenAdState::Loaded && Sdk().IsInterstitialReady(AdUnitId);
}
void MediationAdManager::InterstitialAdInfo::Show(const std::string& placementId) {
    Sdk().ShowInterstitial(AdUnitId, placementId);
}
bool MediationAdManager::RewardedAdInfo::IsReady() const {
    return AdState == FullscreenAdState::Loaded && Sdk().IsRewardedAdReady(AdUnitId);
}
void MediationAdManager::RewardedAdInfo::Show(const std::string& placementId) {
    Sdk().ShowRewardedAd(AdUnitId, placementId);
}

// ---- construction ----------------------------------------------------------------

MediationAdManager::MediationAdManager(std::string sdkKey, std::function<void()> onSDKInitialized,
                                       bool enablePaddingBanner, bool usingAdaptiveBanner, std::string bannerAdId,
                                       std::string interstitialAdId, std::string softlaunchAdId,
                                       std::string coldstartAdId, std::string adBreakId, std::string rewardedAdId,
                                       IMainAppService* appService, bool showMediationDebugger,
                                       bool /*hideBannerAdWhenAppPaused*/, bool /*hideBannerAdWhenAppLowPerf*/,
                                       bool /*iOSAppPausedOnBackground*/, std::string partnerNetworkAppId,
                                       bool partnerNetworkTestMode, bool /*setUnifiedConsentFlow*/,
                                       bool isSetUserJourney, const std::string& userJourneyId)
    : PartnerNetworkAppId(std::move(partnerNetworkAppId)),
      IsPartnerNetworkTestMode(partnerNetworkTestMode),
      _bannerAdId(std::move(bannerAdId)),
      _appService(appService),
      _isUsingAdaptiveBanner(usingAdaptiveBanner),
      _isPaddingBannerAd(enablePaddingBanner),
      _onSDKInitialized(std::move(onSDKInitialized)),
      _showMediationDebugger(showMediationDebugger) {
    // An empty id leaves the kind unconfigured: its pointer stays null, requests for it do nothing
    // and shows answer false. The same happens when AddRecord finds the id taken, so the order of
    // the calls below decides who keeps a shared id; the interstitial comes first and the rewarded
    // ad last.
    auto make = [this](const std::string& id, VideoAdType type) -> VideoAdInfo* {
        if (id.empty()) return nullptr;
        std::unique_ptr<VideoAdInfo> record = NewRecord(id, type);
        record->IsFirstLoadAd = true;
        return AddRecord(std::move(record));
    };
    _interstitialAdInfo = make(interstitialAdId, VideoAdType::InterNormal);
    _softLaunchAdInfo = make(softlaunchAdId, VideoAdType::InterSoftLaunch);
    _coldStartAdInfo = make(coldstartAdId, VideoAdType::InterColdStart);
    _adBreakInfo = make(adBreakId, VideoAdType::InterAdBreak);
    // The cast holds because NewRecord builds a RewardedAdInfo for exactly this type; a null
    // result stays null.
    _rewardedAdInfo = static_cast<RewardedAdInfo*>(make(rewardedAdId, VideoAdType::RewardedAd));

    // The records and event subscriptions are in place, and the key and user id are set, before
    // InitializeSdk, so an answer given during that call finds everything ready.
    SubscribeSdkEvents();
    Sdk().SetSdkKey(sdkKey);
    if (isSetUserJourney && !userJourneyId.empty()) {
        engine::Log::Error(">>>UserID: " + NativeHelper::MaskIdentifier(userJourneyId) + "<<<");
        Sdk().SetUserId(userJourneyId);
    }
    Sdk().InitializeSdk();
}

MediationAdManager::~MediationAdManager() {
    CleanUp();
    _startedSubscription.Reset();
    StopRoutines();
}

// The hub runs these routines and outlives the manager, so one left running would resume on a
// destroyed object. Loads still waiting in a record are stopped for the same reason.
void MediationAdManager::StopRoutines() {
    for (const engine::RoutineHandle& h : _ownRoutines) h.Stop();
    _ownRoutines.clear();
    _requestBannerRoutine.Stop();
    for (auto& [id, record] : _allVideoAds) record->RequestAdRoutine.Stop();
}

void MediationAdManager::StartOwnRoutine(engine::Routine routine) {
    // Finished handles are dropped on each start, which keeps the list from growing. A routine
    // that ends within StartRoutine is not stored at all.
    std::erase_if(_ownRoutines, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    engine::RoutineHandle handle = _appService->StartRoutine(std::move(routine));
    if (handle.IsRunning()) _ownRoutines.push_back(std::move(handle));
}

std::unique_ptr<MediationAdManager::VideoAdInfo> MediationAdManager::NewRecord(const std::string& adUnitId,
                                                                             VideoAdType type) {
    std::unique_ptr<VideoAdInfo> record;
    if (type == VideoAdType::RewardedAd)
        record = std::make_unique<RewardedAdInfo>();
    else
        record = std::make_unique<InterstitialAdInfo>();
    record->AdUnitId = adUnitId;
    record->AdType = type;
    return record;
}

// Takes ownership and returns a pointer that stays valid while the map holds the record, since the
// record lives on the heap and not inside the map node. For an id already present the new record
// is destroyed and null returned.
MediationAdManager::VideoAdInfo* MediationAdManager::AddRecord(std::unique_ptr<VideoAdInfo> record) {
    const std::string id = record->AdUnitId;
    if (_allVideoAds.count(id)) {
        engine::Log::Error(kTag + std::string("The ad unit ") + id +
                           " is configured for two kinds of ads; only the first one uses it.");
        return nullptr;
    }
    VideoAdInfo* raw = record.get();
    _allVideoAds.emplace(id, std::move(record));
    return raw;
}

MediationAdManager::VideoAdInfo* MediationAdManager::Find(const std::string& adUnitId) const {
    auto it = _allVideoAds.find(adUnitId);
    return it == _allVideoAds.end() ? nullptr : it->second.get();
}

void MediationAdManager::ShowMediationDebugger() {
#ifndef NDEBUG
    if (_isInitialized) Sdk().ShowMediationDebugger();
#else
    Warn("The mediation debugger is only available in debug builds.");
#endif
}

void MediationAdManager::SetTestDevices(const std::vector<std::string>& testDevices) { _testDevices = testDevices; }

void MediationAdManager::PassTestDevices() {
    // Runs before each load, so a list set later takes effect with the next one. An empty list is
    // not passed on and therefore does not clear devices given to the SDK earlier.
    if (!_testDevices.empty()) Sdk().SetTestDeviceAdvertisingIdentifiers(_testDevices);
}

// ---- configuration -----------------------------------------------------------------

std::string MediationAdManager::InterstitialAdId() const {
    return _interstitialAdInfo ? _interstitialAdInfo->AdUnitId : std::string();
}
std::string MediationAdManager::ColdsStartAdId() const {
    return _coldStartAdInfo ? _coldStartAdInfo->AdUnitId : std::string();
}

void MediationAdManager::RefreshInterstitialConfigs(const std::string& interstitialAdId) {
    // The unit can be replaced here but not introduced: without a configured interstitial the call
    // does nothing. An unchanged id is ignored too, so applying the same configuration again does
    // not throw away a loaded ad.
    if (!_interstitialAdInfo || interstitialAdId.empty() || interstitialAdId == _interstitialAdInfo->AdUnitId) return;
    if (Find(interstitialAdId)) {
        engine::Log::Error(kTag + std::string("The interstitial unit ") + interstitialAdId +
                           " is already used by another kind of ad; the interstitial keeps " +
                           _interstitialAdInfo->AdUnitId);
        return;
    }
    VideoAdInfo& record = *_interstitialAdInfo;
    // PlayVideoAd stores the closing callback just before the show, so a set callback marks a show
    // in progress. At that point _playingUnit still holds the old id.
    if (record.OnAdClosed) {
        // On screen: the new unit takes over once this show has ended.
        record.PendingAdUnitId = interstitialAdId;
        return;
    }
    ChangeUnitId(record, interstitialAdId);
}

// A load answer of the old unit is nobody's any more: the record starts again under
// its new id, and loads at once when it had been asked for before.
void MediationAdManager::ChangeUnitId(VideoAdInfo& record, const std::string& newId) {
    record.PendingAdUnitId.clear();
    // Moving the node to its new key keeps the same record object, so _interstitialAdInfo remains
    // valid. Erasing and inserting a new record would leave that pointer dangling.
    auto node = _allVideoAds.extract(record.AdUnitId);
    const std::string oldId = record.AdUnitId;
    record.AdUnitId = newId;
    if (!node.empty()) {
        node.key() = newId;
        _allVideoAds.insert(std::move(node));
    }
    // Stopped before the state is reset: a load still waiting for the SDK or for its delay reads
    // the unit id only afterwards, and would otherwise ask for the new unit alongside the load
    // started below.
    record.RequestAdRoutine.Stop();
    record.RequestAdRoutine = {};
    // Has to be read before the reset. For example, a record in LoadFailed gives true, goes to
    // Null with RetryAttempt 0 and is loaded again; one that was never requested stays in Null
    // until someone asks.
    const bool wasRequested = record.AdState != FullscreenAdState::Null;
    record.AdState = FullscreenAdState::Null;
    record.RetryAttempt = 0;
    record.LoadedAdWithMutedSound = false;
    Log("Interstitial unit changed from " + oldId + " to " + newId + "!");
    if (wasRequested) StartLoad(record, 0);
}

// ---- requests and loads -------------------------------------------------------------

float MediationAdManager::RetryDelaySeconds(int retryAttempt) {
    // Doubles the wait with each attempt up to the exponent kMaxRetryExponent. Attempt 0 or a
    // negative one gives 1 second, and attempt 3 gives 8 seconds if the cap is at least 3.
    return static_cast<float>(std::pow(2.0, std::min(kMaxRetryExponent, std::max(0, retryAttempt))));
}

void MediationAdManager::RequestInterstitial(bool autoRetry) {
    VideoAdInfo* record = _interstitialAdInfo;
    if (!record) return;
    // Set even when no load is started, so the latest caller decides about retries for a load
    // already under way.
    record->AutoRetry = autoRetry;
    if (record->AdState == FullscreenAdState::Loaded) {
        Log("Use last interstitial response!");
    } else if (record->AdState == FullscreenAdState::Loading) {
        Log("Waiting for last interstitial response!");
    } else if (record->RequestAdRoutine.IsRunning()) {
        Log("Interstitial is already requested!");
    } else {
        StartLoad(*record, 0);
    }
}

void MediationAdManager::RequestColdStartAd(bool autoRetry) {
    // Going through the unit id finds the record made in the constructor, which keeps its
    // cold-start type. The two methods below work the same way for their kinds.
    if (_coldStartAdInfo) RequestInterstitial(_coldStartAdInfo->AdUnitId, autoRetry);
}
void MediationAdManager::RequestSoftLaunchAd(bool autoRetry) {
    if (_softLaunchAdInfo) RequestInterstitial(_softLaunchAdInfo->AdUnitId, autoRetry);
}
void MediationAdManager::RequestAdBreak(bool autoRetry) {
    if (_adBreakInfo) RequestInterstitial(_adBreakInfo->AdUnitId, autoRetry);
}

void MediationAdManager::RequestInterstitial(const std::string& adUnitId, bool autoRetry) {
    if (VideoAdInfo* record = RecordToRequest(adUnitId, false))
        RequestVideoAd(*record, autoRetry, "Use last interstitial ad response!",
                       "Waiting for last interstitial ad response!");
}

void MediationAdManager::RequestRewardedAd(bool autoRetry) {
    if (_rewardedAdInfo) RequestRewardedAd(_rewardedAdInfo->AdUnitId, autoRetry);
}

void MediationAdManager::RequestRewardedAd(const std::string& adUnitId, bool autoRetry) {
    if (VideoAdInfo* record = RecordToRequest(adUnitId, true))
        RequestVideoAd(*record, autoRetry, "Use last rewarded ad response!", "Waiting for last rewarded ad response!");
}

// The record of a unit asked for by id: a new one for a new id; none for an empty
// id or a unit of the other kind.
MediationAdManager::VideoAdInfo* MediationAdManager::RecordToRequest(const std::string& adUnitId, bool rewarded) {
    if (adUnitId.empty()) return nullptr;
    if (VideoAdInfo* record = Find(adUnitId)) {
        if (record->IsRewarded() == rewarded) return record;
        Warn("The unit " + adUnitId + (rewarded ? " is an interstitial unit, not a rewarded one!"
                                               : " is a rewarded unit, not an interstitial!"));
        return nullptr;
    }
    // Find has just failed, so AddRecord cannot refuse the id. From now on the unit counts as
    // used, and RefreshInterstitialConfigs will not move the configured interstitial onto it.
    return AddRecord(NewRecord(adUnitId, rewarded ? VideoAdType::RewardedAd : VideoAdType::InterNormal));
}

void MediationAdManager::RequestVideoAd(VideoAdInfo& record, bool autoRetry, const char* loadedText,
                                        const char* loadingText) {
    record.AutoRetry = autoRetry;
    if (record.AdState == FullscreenAdState::Loaded) {
        Log(loadedText);
    } else if (record.AdState == FullscreenAdState::Loading) {
        Log(loadingText);
    } else if (!record.RequestAdRoutine.IsRunning()) {
        StartLoad(record, 0);
    }
}

// Keeps one load routine per record: an earlier one, perhaps still waiting out its delay, is
// stopped first. The stored handle lets ChangeUnitId and StopRoutines end the load later.
void MediationAdManager::StartLoad(VideoAdInfo& record, float delaySeconds) {
    record.RequestAdRoutine.Stop();
    record.RequestAdRoutine = _appService->StartRoutine(CreateVideoAd(&record, delaySeconds));
}

engine::Routine MediationAdManager::CreateVideoAd(VideoAdInfo* record, float delaySeconds) {
    // Set before the first wait, so that requests made while the SDK is still starting see Loading
    // and do not start a second load.
    record->AdState = FullscreenAdState::Loading;
    while (!_isInitialized) co_await engine::NextFrame{};
    // The delay begins only once the SDK is initialized; a 4-second delay requested 10 seconds
    // before that point ends about 14 seconds after the request.
    if (delaySeconds > 0) co_await engine::WaitForSeconds{delaySeconds};
    const bool rewarded = record->IsRewarded();
    Log(rewarded ? "Requesting rewarded ad..." : "Requesting interstitial ad...");
    if (_adEventsListener) {
        if (rewarded)
            _adEventsListener->OnRewardedAdStartLoading(record->AdUnitId);
        else
            _adEventsListener->OnInterstitialAdStartLoading(record->AdUnitId);
    }
    // Read after the waits, so the load uses the sound setting of this moment and not that of the
    // request.
    const bool muted = _appService->ShouldMuteVideoAd();
    PassTestDevices();
    Sdk().SetMuted(muted);
    if (rewarded)
        Sdk().LoadRewardedAd(record->AdUnitId);
    else
        Sdk().LoadInterstitial(record->AdUnitId);
    // The routine's part is over once the SDK has been asked. The handle is released, while
    // AdState goes on telling other callers that a load is under way.
    record->RequestAdRoutine = {};
    // Remembers the setting the ad was loaded with, so that AskToReloadMutedInterstitialAd can
    // leave ads alone that were loaded muted.
    record->LoadedAdWithMutedSound = muted;
}

void MediationAdManager::AskToReloadMutedInterstitialAd() {
    if (_interstitialAdInfo) AskToReloadMutedInterstitialAd(_interstitialAdInfo->AdUnitId);
}

void MediationAdManager::AskToReloadMutedInterstitialAd(const std::string& adUnitId) {
    VideoAdInfo* record = Find(adUnitId);
    // Only a loaded ad with sound is replaced; one still loading is left as it is. The reload
    // moves the record back to Loading, so the unit cannot be shown until a new ad has arrived,
    // and takes its sound setting from ShouldMuteVideoAd like any other load.
    if (!record || record->AdState != FullscreenAdState::Loaded || record->LoadedAdWithMutedSound) return;
    Log("Ask to reload muted interstitial ad: " + adUnitId);
    StartLoad(*record, 0);
}

// Any id other than the three special units counts as InterNormal, including an empty or unknown
// one.
VideoAdType MediationAdManager::GetInterAdType(const std::string& adUnitId) const {
    if (adUnitId.empty()) return VideoAdType::InterNormal;
    if (_adBreakInfo && adUnitId == _adBreakInfo->AdUnitId) return VideoAdType::InterAdBreak;
    if (_coldStartAdInfo && adUnitId == _coldStartAdInfo->AdUnitId) return VideoAdType::InterColdStart;
    if (_softLaunchAdInfo && adUnitId == _softLaunchAdInfo->AdUnitId) return VideoAdType::InterSoftLaunch;
    return VideoAdType::InterNormal;
}

// ---- shows ------------------------------------------------------------------------

void MediationAdManager::ShowInterstitial(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) {
    ShowInterstitialKind(_interstitialAdInfo, &_interstitialPlacementId, placemendId, std::move(cb), autoPreLoad);
}
void MediationAdManager::ShowAdBreak(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) {
    ShowInterstitialKind(_adBreakInfo, &_adBreakPlacementId, placemendId, std::move(cb), autoPreLoad);
}
void MediationAdManager::ShowAdSoftLaunch(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) {
    ShowInterstitialKind(_softLaunchAdInfo, &_softLaunchPlacementId, placemendId, std::move(cb), autoPreLoad);
}
void MediationAdManager::ShowAdColdStart(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) {
    ShowInterstitialKind(_coldStartAdInfo, &_coldStartPlacementId, placemendId, std::move(cb), autoPreLoad);
}

// placementField names the member that remembers the last placement of this kind. It travels in
// the request and is written by PlayVideoAd only when the show goes ahead, so a refused show
// leaves the old value.
void MediationAdManager::ShowInterstitialKind(VideoAdInfo* record, std::string* placementField,
                                              const std::string& placement, AdClosedCallback cb, bool autoPreLoad) {
    if (!record) {
        if (cb) cb(false);
        return;
    }
    ShowVideoAd(*record, ShowRequest{PlacementOrNull(placement), autoPreLoad, nullptr, placementField}, std::move(cb));
}

void MediationAdManager::ShowInterstitialAd(const std::string& adUnitId, const std::string& placemendId,
                                            AdClosedCallback cb, bool autoPreload) {
    VideoAdInfo* record = Find(adUnitId);
    // A rewarded unit is refused, because this path carries no reward callback. Refusals here
    // answer before app input has been touched.
    if (!record || record->IsRewarded()) {
        if (cb) cb(false);
        return;
    }
    ShowVideoAd(*record, ShowRequest{PlacementOrNull(placemendId), autoPreload, nullptr, &_interstitialPlacementId},
                std::move(cb));
}

void MediationAdManager::ShowRewardedAd(const std::string& placemendId, AdRewardCallback cbRewardEarned,
                                        AdClosedCallback cbClosed, bool autoPreLoad) {
    // Without a configured rewarded unit the empty id goes on to the overload below. No record is
    // ever stored under an empty id, so that call answers cbClosed(false).
    ShowRewardedAd(placemendId, _rewardedAdInfo ? _rewardedAdInfo->AdUnitId : std::string(),
                   std::move(cbRewardEarned), std::move(cbClosed), autoPreLoad);
}

void MediationAdManager::ShowRewardedAd(const std::string& placemendId, const std::string& adUnitId,
                                        AdRewardCallback cbRewardEarned, AdClosedCallback cbClosed,
                                        bool autoPreLoad) {
    VideoAdInfo* record = Find(adUnitId);
    if (!record || !record->IsRewarded()) {
        if (cbClosed) cbClosed(false);
        return;
    }
    ShowVideoAd(*record,
                ShowRequest{PlacementOrNull(placemendId), autoPreLoad, std::move(cbRewardEarned), &_videoAdPlacementId},
                std::move(cbClosed));
}

void MediationAdManager::ShowVideoAd(VideoAdInfo& record, ShowRequest request, AdClosedCallback cb) {
    // Refused before input is touched: running a wrapper here would turn input back on while the
    // first show is still being prepared.
    if (_checkingSoundSwitch) {
        if (cb) cb(false);
        return;
    }
    // Input stays off until the wrapper runs. PlayVideoAd calls the wrapper with false on each
    // refusal, so a show that never starts gives input back as well.
    _appService->SetAppInputActive(false);
    // Holds the hub's pointer instead of this, since the hub outlives the manager. Input is
    // restored before the caller's callback, so a callback that starts another show can turn it
    // off again without being overruled.
    AdClosedCallback wrapper = [service = _appService, cb = std::move(cb)](bool shown) {
        service->SetAppInputActive(true);
        if (cb) cb(shown);
    };
    if (_appService->ShouldMuteVideoAd()) {
        PlayVideoAd(record, request, true, std::move(wrapper));
        return;
    }
    // The check reports during its first step; the marker is cleared by the report
    // itself, so it never stays set.
    _checkingSoundSwitch = true;
    VideoAdInfo* target = &record;
    // The check's report and the fallback below share one wrapper. _checkingSoundSwitch lets only
    // one of them move it out, so the caller gets a single answer.
    auto shared = std::make_shared<AdClosedCallback>(std::move(wrapper));
    const engine::RoutineHandle handle =
        _appService->StartRoutine(CheckSoundSwitch([this, target, request, shared](bool muted) {
            _checkingSoundSwitch = false;
            PlayVideoAd(*target, request, muted, std::move(*shared));
        }));
    if (_checkingSoundSwitch && !handle.IsRunning()) {
        // The routine could not run (the hub's object is inactive): play unmuted.
        _checkingSoundSwitch = false;
        PlayVideoAd(record, request, false, std::move(*shared));
    }
}

// Must call report once only, because the report moves the shared wrapper out. It answers unmuted
// in its first step, before any wait.
engine::Routine MediationAdManager::CheckSoundSwitch(std::function<void(bool muted)> report) {
    report(false);
    co_return;
}

void MediationAdManager::PlayVideoAd(VideoAdInfo& record, const ShowRequest& request, bool muted,
                                     AdClosedCallback wrapper) {
    // Tested before readiness, and both refusals come before any field changes, so the ad on
    // screen keeps its callback, unit and placement.
    if (_isPlayingFullscreenlAds) {
        Warn("Another full-screen ad is on screen!");
        if (wrapper) wrapper(false);
        return;
    }
    if (!record.IsReady()) {
        Warn("VideoAd is not loaded yet!");
        if (wrapper) wrapper(false);
        return;
    }
    // All the bookkeeping is done before Show, so an SDK event that arrives during that call finds
    // the playing unit, the closing callback and the reward callback already in place.
    _isPlayingFullscreenlAds = true;
    _playingUnit = record.AdUnitId;
    record.OnAdClosed = std::move(wrapper);
    // A loaded ad serves one show. Used makes IsReady false, so the unit needs a fresh load before
    // it can be shown again.
    record.AdState = FullscreenAdState::Used;
    record.AutoPreload = request.autoPreload;
    record.PlacementId = request.placement;
    if (record.IsRewarded()) static_cast<RewardedAdInfo&>(record).OnRewardedEarned = request.rewardEarned;
    if (request.placementField) *request.placementField = request.placement;
    // Written for interstitials as well as rewarded ads, so it holds the placement of the latest
    // full-screen show, whereas placementField keeps the one for its kind.
    _videoAdPlacementId = request.placement;
    // The mute setting may have changed since the ad was loaded, so it is passed again for the
    // show.
    Sdk().SetMuted(muted);
    record.Show(request.placement);
}

// ---- queries and waits ----------------------------------------------------------------

bool MediationAdManager::IsInterstitialAdLoaded() const {
    // Looks at the recorded state only. IsReady also asks the SDK, so a show can still be refused
    // after this has returned true.
    return _interstitialAdInfo && _interstitialAdInfo->AdState == FullscreenAdState::Loaded;
}
bool MediationAdManager::IsInterstitialAdFailedToLoad() const {
    return _interstitialAdInfo && _interstitialAdInfo->AdState == FullscreenAdState::LoadFailed;
}
bool MediationAdManager::CheckInterstitialAdLoaded(const std::string& adUnitId) const {
    return AdState(adUnitId) == FullscreenAdState::Loaded;
}
bool MediationAdManager::CheckInterstitialAdFailedToLoad(const std::string& adUnitId) const {
    return AdState(adUnitId) == FullscreenAdState::LoadFailed;
}
bool MediationAdManager::IsRewardedAdLoaded() const {
    return _rewardedAdInfo && _rewardedAdInfo->AdState == FullscreenAdState::Loaded;
}
bool MediationAdManager::IsRewardedAdLoaded(const std::string& adUnitId) const {
    const VideoAdInfo* record = Find(adUnitId);
    return record && record->IsRewarded() && record->AdState == FullscreenAdState::Loaded;
}
FullscreenAdState MediationAdManager::AdState(const std::string& adUnitId) const {
    const VideoAdInfo* record = Find(adUnitId);
    // An unknown unit gives the same answer as a known one that was never requested.
    return record ? record->AdState : FullscreenAdState::Null;
}
bool MediationAdManager::IsRewardedAdLoading() const {
    return _rewardedAdInfo && _rewardedAdInfo->AdState == FullscreenAdState::Loading;
}

engine::Routine MediationAdManager::WaitForInterstitialAdLoadedAndCallback(AdPollCallback cb, float timeout) {
    if (!_interstitialAdInfo) {
        // This method is not a coroutine itself, so the callback runs inside the call, before the
        // caller has started the returned routine.
        if (cb) cb(false, PollFullscreenAdErrorCode::NotRequested);
        return Nothing();
    }
    return WaitForVideoAdLoadedAndCallback(_interstitialAdInfo, std::move(cb), timeout);
}

engine::Routine MediationAdManager::WaitForInterstitialAdLoadedAndCallback(const std::string& adUnitId,
                                                                           AdPollCallback cb, float timeout) {
    VideoAdInfo* record = Find(adUnitId);
    if (!record) {
        if (cb) cb(false, PollFullscreenAdErrorCode::NotRequested);
        return Nothing();
    }
    return WaitForVideoAdLoadedAndCallback(record, std::move(cb), timeout);
}

engine::Routine MediationAdManager::WaitForRewardedAdLoadedAndCallback(const std::string& adUnitId,
                                                                       AdPollCallback cb, float timeout) {
    VideoAdInfo* record = Find(adUnitId);
    if (!record || !record->IsRewarded()) {
        if (cb) cb(false, PollFullscreenAdErrorCode::NotRequested);
        return Nothing();
    }
    return WaitForVideoAdLoadedAndCallback(record, std::move(cb), timeout);
}

engine::Routine MediationAdManager::WaitForVideoAdLoadedAndCallback(VideoAdInfo* record, AdPollCallback cb,
                                                                    float timeout) {
    // The caller runs the routine; it ends quietly once the manager is gone.
    const std::weak_ptr<int> alive = _alive;
    float elapsed = 0;
    while (true) {
        // record belongs to the manager, so the expiry check has to come before any access to it,
        // here and again after each frame's wait.
        if (alive.expired()) co_return;
        // Checked before the first wait, so an ad that is already loaded is reported without
        // losing a frame. States other than Loaded and LoadFailed keep the loop going, even if the
        // unit was never requested.
        if (record->AdState == FullscreenAdState::Loaded) {
            if (cb) cb(true, PollFullscreenAdErrorCode::Success);
            co_return;
        }
        if (record->AdState == FullscreenAdState::LoadFailed) {
            if (cb) cb(false, PollFullscreenAdErrorCode::Failed);
            co_return;
        }
        co_await engine::NextFrame{};
        if (alive.expired()) co_return;
        // A timeout of zero or less sets no limit. With a timeout of 0.5 and frames of 0.2
        // seconds, elapsed reads 0.2, 0.4 and 0.6, so the wait ends in the third frame.
        if (timeout > 0) {
            elapsed += engine::Time::deltaTime();
            if (elapsed >= timeout) {
                // The state is read once more at the limit, so an ad that loaded or failed during
                // this last frame is reported as such and not as a timeout.
                const FullscreenAdState state = record->AdState;
                const PollFullscreenAdErrorCode code = state == FullscreenAdState::Loaded ? PollFullscreenAdErrorCode::Success
                                                       : state == FullscreenAdState::LoadFailed
                                                           ? PollFullscreenAdErrorCode::Failed
                                                           : PollFullscreenAdErrorCode::Timeout;
                if (cb) cb(state == FullscreenAdState::Loaded, code);
                co_return;
            }
        }
    }
}

}  // namespace Orvane::GameOps
