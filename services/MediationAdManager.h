#pragma once
// The ad manager over the engine's ad-mediation SDK. It starts the SDK, keeps the
// full-screen units (four interstitial kinds and one rewarded unit) loaded with
// retry and back-off, shows them with exactly one close callback per show, places
// and sizes one banner at the bottom of the screen and reports every SDK event and
// paid impression to its listener (the hub).
//
// Threads: the SDK may deliver its events in any context; each one is handed to
// the main thread (at once when it already arrives there, else through the hub's
// main-thread posting) before it touches a unit, a callback or the listener.
//
// Files: MediationAdManager.cpp (set-up, requests, loads, shows, queries, waits),
// MediationAdManagerEvents.cpp (the SDK's events and the revenue relay),
// MediationBanner.cpp (the banner).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "services/IAdManager.h"
#include "services/IMainAppService.h"

namespace engine {
struct AdInfo;
struct AdErrorInfo;
struct AdReward;
}  // namespace engine

namespace Orvane::GameOps {

class MediationAdManager final : public IAdManager {
public:
    // The short name of the mediation platform on every revenue report.
    static constexpr const char* kAdPlatformName = "mediation";
    // The longest back-off between two loads of a unit: 2^6 s.
    static constexpr int kMaxRetryExponent = 6;

    // One full-screen unit: its id, kind and load state, the pending load and the
    // callbacks of the show on screen.
    struct VideoAdInfo {
        virtual ~VideoAdInfo() = default;
        std::string AdUnitId;
        VideoAdType AdType = VideoAdType::InterNormal;
        FullscreenAdState AdState = FullscreenAdState::Null;
        engine::RoutineHandle RequestAdRoutine;
        bool LoadedAdWithMutedSound = false;
        AdClosedCallback OnAdClosed;
        int RetryAttempt = 0;
        bool AutoRetry = false;
        bool AutoPreload = false;
        bool IsFirstLoadAd = false;
        // The placement of the show on screen (or of the last one).
        std::string PlacementId = "null";
        // A unit id given by the configuration while this unit was on screen; it
        // takes effect when the show ends.
        std::string PendingAdUnitId;

        // Loaded, and the SDK says the unit is ready.
        virtual bool IsReady() const = 0;
        virtual void Show(const std::string& placementId) = 0;
        virtual bool IsRewarded() const { return false; }
    };
    struct InterstitialAdInfo final : VideoAdInfo {
        bool IsReady() const override;
        void Show(const std::string& placementId) override;
    };
    struct RewardedAdInfo final : VideoAdInfo {
        AdRewardCallback OnRewardedEarned;
        bool IsReady() const override;
        void Show(const std::string& placementId) override;
        bool IsRewarded() const override { return true; }
    };

    // The hide and pause flags and setUnifiedConsentFlow are accepted and not used.
    MediationAdManager(std::string sdkKey, std::function<void()> onSDKInitialized, bool enablePaddingBanner,
                       bool usingAdaptiveBanner, std::string bannerAdId, std::string interstitialAdId,
                       std::string softlaunchAdId, std::string coldstartAdId, std::string adBreakId,
                       std::string rewardedAdId, IMainAppService* appService, bool showMediationDebugger,
                       bool hideBannerAdWhenAppPaused, bool hideBannerAdWhenAppLowPerf, bool iOSAppPausedOnBackground,
                       std::string partnerNetworkAppId, bool partnerNetworkTestMode, bool setUnifiedConsentFlow,
                       bool isSetUserJourney, const std::string& userJourneyId);
    ~MediationAdManager() override;
    MediationAdManager(const MediationAdManager&) = delete;
    MediationAdManager& operator=(const MediationAdManager&) = delete;

    // Opens the SDK's mediation debugger once the SDK has started (debug builds only).
    void ShowMediationDebugger();
    void InitPartnerNetworkSDK(const std::string&) {}
    void OnAppPaused(bool) {}
    // Hides the banner while the game runs slowly and shows it again afterwards.
    void OnAppPerfChanged(bool lowPerf);
    // Shows the banner again 0.5 s later unless the app is paused or it is hidden.
    void LazyResumeBanner();

    // Settings of a partner ad network: kept, used by nothing.
    std::string PartnerNetworkAppId;
    std::string PartnerNetworkBannerSlotId;
    std::string PartnerNetworkInterstitialSlotId;
    std::string PartnerNetworkRewardedVideoSlotId;
    bool IsPartnerNetworkTestMode = false;

    // ---- IAdManager
    IAdEventsListener* AdEventsListener() const override { return _adEventsListener; }
    void SetAdEventsListener(IAdEventsListener* listener) override { _adEventsListener = listener; }
    void CleanUp() override;

    bool IsPlayingFullscreenlAds() const override { return _isPlayingFullscreenlAds; }
    std::string InterstitialAdId() const override;
    std::string ColdsStartAdId() const override;
    bool IsInterstitialAdLoaded() const override;
    bool IsInterstitialAdFailedToLoad() const override;

    std::string BannerAdId() const override { return _bannerAdId; }
    std::string BannerPlacementId() const override { return _bannerAdPlacement; }
    void SetBannerPlacementId(const std::string& placement) override;
    bool IsPaddingBannerSupported() const override { return true; }
    bool IsUsingAdaptiveBanner() const override { return _isUsingAdaptiveBanner; }
    int PaddingBannerY() const override { return _bannerPaddingY; }
    int PaddingBannerX() const override { return _bannerPaddingX; }
    bool IsBannerAdActive() const override { return IsBannerAdCreated && _bannerAdLoaded; }
    engine::Vector2 BannerPositionInPixels() const override { return _bannerPositionInPixels; }
    engine::Event<>& OnBannerDidUpdateConfigs() override { return _onBannerDidUpdateConfigs; }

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
    bool IsInterstitialReady() const override { return IsRecordReady(_interstitialAdInfo); }
    bool IsSoftLaunchAdReady() const override { return IsRecordReady(_softLaunchAdInfo); }
    bool IsColdStartAdReady() const override { return IsRecordReady(_coldStartAdInfo); }
    bool IsAdBreakReady() const override { return IsRecordReady(_adBreakInfo); }

    void RequestInterstitial(bool autoRetry) override;
    void RequestColdStartAd(bool autoRetry) override;
    void RequestSoftLaunchAd(bool autoRetry) override;
    void RequestAdBreak(bool autoRetry) override;

    void ShowInterstitial(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;
    void ShowAdBreak(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;
    void ShowAdSoftLaunch(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;
    void ShowAdColdStart(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;

    engine::Routine WaitForInterstitialAdLoadedAndCallback(AdPollCallback cb, float timeout) override;
    void AskToReloadMutedInterstitialAd() override;

    void RequestInterstitial(const std::string& adUnitId, bool autoRetry) override;
    void ShowInterstitialAd(const std::string& adUnitId, const std::string& placemendId, AdClosedCallback cb,
                            bool autoPreload) override;
    bool CheckInterstitialAdFailedToLoad(const std::string& adUnitId) const override;
    bool CheckInterstitialAdLoaded(const std::string& adUnitId) const override;
    engine::Routine WaitForInterstitialAdLoadedAndCallback(const std::string& adUnitId, AdPollCallback cb,
                                                           float timeout) override;
    void AskToReloadMutedInterstitialAd(const std::string& adUnitId) override;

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

    // ---- beyond the interface
    // The load state of a unit (Null for an unknown id).
    FullscreenAdState AdState(const std::string& adUnitId) const;
    // The configured rewarded unit is on its way: loading, or waiting out its back-off.
    bool IsRewardedAdLoading() const;
    bool IsInitialized() const { return _isInitialized; }
    bool IsBannerAdCreated = false;

    // Seconds before the next load after `retryAttempt` failures in a row.
    static float RetryDelaySeconds(int retryAttempt);
    // The SDK's revenue precision as the analytics code: publisher_defined 2,
    // exact 3, estimated 1, anything else 0.
    static int GetPrecision(const std::string& precision);

private:
    // What a show asks for; stored on the unit only once the ad goes on screen.
    struct ShowRequest {
        std::string placement;
        bool autoPreload = false;
        AdRewardCallback rewardEarned;
        std::string* placementField = nullptr;
    };
    struct BannerSize {
        float width = 0;   // dp
        float height = 0;  // dp
    };

    // ---- set-up and events (MediationAdManagerEvents.cpp)
    void SubscribeSdkEvents();
    void HandleSdkInitialized();
    // Runs `work` on the main thread: at once when called there, else posted.
    void OnMainThread(std::function<void()> work);
    void HandleFullscreenLoaded(const std::string& unit, const engine::AdInfo& info, bool rewarded);
    void HandleFullscreenLoadFailed(const std::string& unit, const engine::AdErrorInfo& error, bool rewarded);
    void HandleInterstitialDisplayed(const std::string& unit, const engine::AdInfo& info);
    void HandleInterstitialClicked(const std::string& unit, const engine::AdInfo& info);
    void HandleInterstitialHidden(const std::string& unit);
    void HandleInterstitialDisplayFailed(const std::string& unit, const engine::AdErrorInfo& error);
    void HandleRewardedDisplayed(const std::string& unit, const engine::AdInfo& info);
    void HandleRewardReceived(const std::string& unit, const engine::AdReward& reward, const engine::AdInfo& info);
    void HandleRewardedHidden(const std::string& unit);
    void HandleRewardedDisplayFailed(const std::string& unit, const engine::AdInfo& info);
    // Ends the show on screen of the record: one close callback, then the deferred
    // unit id change or the preload.
    void FinishShow(VideoAdInfo& record, bool shown);
    void LogAdRevenue(const engine::AdInfo& info, const std::string& adFormat);

    // ---- full-screen units (MediationAdManager.cpp)
    VideoAdInfo* Find(const std::string& adUnitId) const;
    static std::unique_ptr<VideoAdInfo> NewRecord(const std::string& adUnitId, VideoAdType type);
    VideoAdInfo* AddRecord(std::unique_ptr<VideoAdInfo> record);
    VideoAdInfo* RecordToRequest(const std::string& adUnitId, bool rewarded);
    VideoAdType GetInterAdType(const std::string& adUnitId) const;
    static bool IsRecordReady(const VideoAdInfo* record) { return record && record->IsReady(); }
    void RequestVideoAd(VideoAdInfo& record, bool autoRetry, const char* loadedText, const char* loadingText);
    void StartLoad(VideoAdInfo& record, float delaySeconds);
    engine::Routine CreateVideoAd(VideoAdInfo* record, float delaySeconds);
    void ChangeUnitId(VideoAdInfo& record, const std::string& newId);
    void ShowInterstitialKind(VideoAdInfo* record, std::string* placementField, const std::string& placement,
                              AdClosedCallback cb, bool autoPreLoad);
    void ShowVideoAd(VideoAdInfo& record, ShowRequest request, AdClosedCallback cb);
    void PlayVideoAd(VideoAdInfo& record, const ShowRequest& request, bool muted, AdClosedCallback wrapper);
    // Whether an SDK event of this unit ends the show on screen.
    bool EndsPlayingShow(const std::string& unit);
    engine::Routine CheckSoundSwitch(std::function<void(bool muted)> report);
    engine::Routine WaitForVideoAdLoadedAndCallback(VideoAdInfo* record, AdPollCallback cb, float timeout);
    void PassTestDevices();
    void StopRoutines();

    // ---- banner (MediationBanner.cpp)
    engine::Routine CreateBannerRoutine(float delaySeconds);
    BannerSize CalculateBannerSize() const;
    void CreateBannerView(BannerSize size);
    void CreateBannerViewInSafeApplicationArea(BannerSize size, float maxHeight);
    void CreateSdkBanner(bool atBottomCentre, float xDp, float yDp);
    void DestroySdkBanner();
    void SetBannerWidth(float width);
    void ShowSdkBanner();
    void HideSdkBanner();
    void HandleBannerLoaded(const std::string& unit, const engine::AdInfo& info);
    void HandleBannerLoadFailed(const std::string& unit, const engine::AdErrorInfo& error);
    void HandleBannerClicked(const std::string& unit, const engine::AdInfo& info);
    engine::Routine FixedAndroidBannerAutoHidden();
    engine::Routine LazyResumeBannerRoutine();
    void RecreateBanner();
    void StartOwnRoutine(engine::Routine routine);

    // fields, in the manager's order
    bool _isIPad = false;
    IAdEventsListener* _adEventsListener = nullptr;
    std::string _bannerAdId;
    engine::Vector2 _bannerPositionInPixels;
    bool _isPlayingFullscreenlAds = false;
    engine::Event<> _onBannerDidUpdateConfigs;
    bool _isInitialized = false;
    IMainAppService* _appService = nullptr;
    std::vector<std::string> _testDevices;

    engine::RoutineHandle _requestBannerRoutine;
    bool _bannerCreationPending = false;
    bool _bannerAdLoaded = false;
    std::string _bannerAdPlacement = "banner_all";
    bool _bannerIsAskedToBeHidden = false;
    bool _bannerIsHiddenByAppPerf = false;
    bool _isUsingAdaptiveBanner = false;
    bool _isPaddingBannerAd = false;
    int _bannerPaddingX = 0;
    int _bannerPaddingY = 0;
    int _safeBannerTopY = 0;
    int _bannerRetryAttempt = 0;
    std::string _sdkBannerUnit;  // the unit of the banner the SDK holds now ("" = none)

    bool _checkingSoundSwitch = false;
    std::string _videoAdPlacementId = "null";
    std::string _interstitialPlacementId = "null";
    std::string _coldStartPlacementId = "null";
    std::string _softLaunchPlacementId = "null";
    std::string _adBreakPlacementId = "null";
    VideoAdInfo* _interstitialAdInfo = nullptr;
    VideoAdInfo* _softLaunchAdInfo = nullptr;
    VideoAdInfo* _coldStartAdInfo = nullptr;
    VideoAdInfo* _adBreakInfo = nullptr;
    RewardedAdInfo* _rewardedAdInfo = nullptr;
    std::map<std::string, std::unique_ptr<VideoAdInfo>> _allVideoAds;
    std::string _playingUnit;  // the unit on screen ("" = none)

    float _bannerWidth = 0;  // dp

    std::function<void()> _onSDKInitialized;
    bool _showMediationDebugger = false;
    std::vector<engine::Subscription> _sdkSubscriptions;
    engine::Subscription _startedSubscription;
    std::vector<engine::RoutineHandle> _ownRoutines;
    // Read by posted work: gone once the manager is.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Orvane::GameOps
