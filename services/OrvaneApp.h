#pragma once
// The game-operations kit's hub on the persistent object "_OrvaneApp". It builds
// the kit's services from the configuration resource in a fixed order, offers them
// main-thread work and routines (IMainAppService), averages the frame rate, turns
// pause and focus notices into one paused state and raises the pause, quit,
// performance and day-change notices. The game reaches it for the pause and quit
// notices, the banner placement, the ad gate's ad manager and the tracking
// façade's analytics manager.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "services/AnalyticsManager.h"
#include "services/AppConfigs.h"
#include "services/IAdEventsListener.h"
#include "services/IAdManager.h"
#include "services/IMainAppService.h"
#include "services/IRemoteConfigsManager.h"
#include "services/OrvaneAppAdNotices.h"

namespace Orvane::GameOps {

class OrvaneGameService;
class FeedbackManager;

// The game's answers for full-screen ads; nothing in the game sets one.
class IFullscreenAdDelegate {
public:
    virtual ~IFullscreenAdDelegate() = default;
    virtual bool ShouldMuteVideoAd() = 0;
    virtual void FullscreenAdSetAppInputActive(bool active) = 0;
};

class OrvaneApp final : public engine::Component,
                        public IMainAppService,
                        public IAdEventsListener,
                        public OrvaneAppAdNotices {
    GF_COMPONENT(OrvaneApp, "Orvane.GameOps.OrvaneApp")

public:
    static constexpr bool Mediation_enable = true;
    // The average frame rate below which the game counts as running slowly.
    static constexpr int kLowPerformanceFPS = 48;

    OrvaneApp();
    ~OrvaneApp() override;

    // The single hub; nullptr before Initialize and after the hub is destroyed.
    static OrvaneApp* Instance();

    // Builds the services; logs an error and builds nothing on a second hub.
    void Initialize();

    // ---- services (set once, during the start-up; a service the configuration
    // could not build stays nullptr, apart from the ad manager and the remote
    // configuration, which fall back to their do-nothing variants)
    const GameOps::AppConfigs& AppConfigs() const { return appConfigs_; }
    GameOps::AnalyticsManager* AnalyticsManager() const { return analyticsManager_.get(); }
    IAdManager* AdManager() const { return adManager_.get(); }
    const std::string& AdPlatform() const { return adPlatform_; }
    IRemoteConfigsManager* RemoteConfigsManager() const { return remoteConfigsManager_.get(); }
    GameOps::OrvaneGameService* OrvaneGameService() const { return orvaneGameService_.get(); }
    GameOps::FeedbackManager* FeedbackManager() const { return feedbackManager_.get(); }
    // True when a configuration error stopped the start-up of the services.
    bool HasConfigurationError() const { return configurationError_; }

    int AverageFPS() const { return averageFPS_; }
    IFullscreenAdDelegate* FullscreenAdDelegate() const { return fullscreenAdDelegate_; }
    void SetFullscreenAdDelegate(IFullscreenAdDelegate* delegate) { fullscreenAdDelegate_ = delegate; }

    // ---- notices
    engine::Event<bool> OnAppPaused;
    engine::Event<> OnAppQuit;
    engine::Event<bool> OnAppPerfChanged;
    engine::Event<> OnDateChanged;
    engine::Event<> OnAdSDKInitialized;
    engine::Event<> ShouldRunFirstFetchRemoteConfigs;
    engine::Event<> OnRemoteConfigsUpdated;

    // One callback run once when the product-analytics back end becomes ready; a
    // new one replaces the last.
    void WaitToAnalyticsBackendInit(std::function<void()> callback) {
        evtAnalyticsBackendInited_ = std::move(callback);
    }
    void AddDefaultRemoteConfig(const std::string& key, RemoteConfigDefault value);
    const RemoteConfigDefaults& DefaultRemoteConfigs() const { return defaultRemoteConfigs_; }
    void ProcessAppPerfChanged(bool lowPerf) { OnAppPerfChanged.Invoke(lowPerf); }
    void AdSDKInitialized() { OnAdSDKInitialized.Invoke(); }
    // Asks for the system's tracking prompt while its answer is not determined yet.
    void RequestATTPopupAttribution();

    // ---- IMainAppService
    void RunOnMainThread(std::function<void()> action) override;
    using engine::Component::StartRoutine;
    using engine::Component::StopRoutine;
    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    void StopRoutine(const engine::RoutineHandle& handle) override;
    bool IsAppPaused() const override { return isAppPaused_; }
    bool ShouldMuteVideoAd() const override;
    bool IsAnalyticsBackendReady() const override { return isAnalyticsBackendReady_; }
    bool IsAttributionReady() const override { return isAttributionReady_; }
    std::string SocialAppId() const override { return socialAppId_; }
    void SetAppInputActive(bool active) override;
    [[nodiscard]] engine::Subscription SubscribeAppPause(AppPaused listener) override;
    void UnSubscribeAppPause(engine::Subscription& subscription) override { subscription.Reset(); }
    [[nodiscard]] engine::Subscription SubscribeAppQuit(std::function<void()> listener) override;
    void UnSubscribeAppQuit(engine::Subscription& subscription) override { subscription.Reset(); }
    [[nodiscard]] engine::Subscription SubscribeAppPerfChanged(AppPerfChanged listener) override;
    void UnSubscribeAppPerfChanged(engine::Subscription& subscription) override { subscription.Reset(); }
    [[nodiscard]] engine::Subscription SubscribeAppDateChanged(std::function<void()> listener) override;
    void UnSubscribeAppDateChanged(engine::Subscription& subscription) override { subscription.Reset(); }
    void ShouldApplyFetchedConfigs() override;

    // ---- IAdEventsListener (the hub's relay of the ad manager's events)
    void OnBannerAdRefresh(const std::string& adPlacement, const std::string& adUnitId, const std::string& adNetwork,
                           float estValueUSD) override;
    void OnBannerAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage) override;
    void OnBannerAdClicked(const std::string& adPlacement, const std::string& adUnitId,
                           const std::string& adNetwork) override;
    void OnBannerAdPaid(const std::string& adPlacement, const std::string& adUnitId, const std::string& adNetwork,
                        long long value, const std::string& currencyCode, int precision) override;
    void OnInterstitialAdStartLoading(const std::string& adUnitId) override;
    void OnInterstitialAdLoaded(const std::string& adUnitId, const std::string& adNetwork) override;
    void OnInterstitialAdShow(const std::string& placementId, const std::string& adUnitId, const std::string& adNetwork,
                              float estValueUSD, VideoAdType adType) override;
    void OnInterstitialFailedToDisplay(VideoAdType adType, const std::string& errorMgs) override;
    void OnInterstitialAdClosed(const std::string& placemendId, const std::string& adUnitId,
                                VideoAdType adType) override;
    void OnInterstitialAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage,
                                      VideoAdType adType) override;
    void OnInterstitialAdClicked(const std::string& placemendId, const std::string& adUnitId,
                                 const std::string& adNetwork, VideoAdType adType) override;
    void OnInterstitialAdPaid(const std::string& placemendId, const std::string& adUnitId, const std::string& adNetwork,
                              long long value, const std::string& currencyCode, int precision) override;
    void OnRewardedAdStartLoading(const std::string& adUnitId) override;
    void OnRewardedAdLoaded(const std::string& adUnitId, const std::string& adNetwork) override;
    void OnRewardedAdShow(const std::string& placemendId, const std::string& adUnitId,
                          const std::string& adNetwork) override;
    void OnRewardedAdClosed(const std::string& placemendId, const std::string& adUnitId) override;
    void OnRewardedAdUserEarned(const std::string& placemendId, const std::string& adUnitId,
                                const std::string& adNetwork, float estValueUSD) override;
    void OnRewardedAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage) override;
    void OnRewardedAdFailedToShow(const std::string& placemendId, const std::string& adUnitId,
                                  const std::string& adNetwork) override;
    void OnRewardedAdPaid(const std::string& adPlacement, const std::string& adUnitId, const std::string& adNetwork,
                          long long value, const std::string& currencyCode, int precision) override;
    void OnLogAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                        const std::string& adPlacement) override;
    void OnLogBIAdValueAltMediation(const std::string& adPlacement, const std::string& adUnitId,
                                    const std::string& networkName, double revenue, const std::string& currency,
                                    int precision) override;
    void OnLogBIAdValueMediation(const std::string& adFormat, const std::string& adPlacement,
                                 const std::string& adUnitId, const std::string& networkName, double revenue,
                                 const std::string& currency, int precision) override;
    void OnLogAdImpression(const std::string& adPlatform, const std::string& networkName, const std::string& adUnitId,
                           const std::string& adFormat, const std::string& currency, double revenue) override;
    void OnMediationSdkInterstitialPaid(const std::string& networkName, VideoAdType adType) override;
    void OnMediationSdkRewardedAdPaid() override;
    void OnMediationSdkBannerPaid() override;

    // ---- registration results
    void OnOVGRegisterSuccess(const std::string& userId);
    void OnOVGRegisterFailed(int errorCode, const std::string& errorMessage);
    void OnOVGRegisterIgnoreByCache(const std::string& userId);

    // Replaces the ad manager (tests, builds without ads).
    void SetAdManager(std::unique_ptr<IAdManager> manager) { adManager_ = std::move(manager); }

protected:
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool focusStatus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void InitializeServices();
    void RegisterDefaultAnalyticsAgents();
    void CreateAdManager();
    // The do-nothing services in place of those a configuration error left unbuilt.
    void InstallFallbackServices();
    void HandleAnalyticsBackendReady();
    void MediationSDKInitialized();
    void InitializeAttribution();
    void UpdateFPS();
    void CheckDateChanged();
    void ProcessPauseStatus(bool paused);
    void CopyTodayAdNumbers();
    // The relay's two ways to the main thread (OrvaneAppAdEvents.cpp): a posted
    // handling runs in a later frame; one marked at once runs inside the call when
    // that comes on the main thread, else it is posted too.
    void RelayPosted(std::function<void()> handling);
    void RelayAtOnce(std::function<void()> handling);
    engine::Routine WaitForAnalyticsBackendReady(std::string userId);
    // Runs a start-up step that reads the configuration; a configuration error is
    // logged and the step left undone. Returns whether it completed.
    bool RunConfigStep(const char* what, const std::function<void()>& step);

    // ---- the hub's side of remote configuration, registration and feedback
    // (OrvaneAppServices.cpp)
    void CreateRemoteConfigsManager();
    void CreateOrvaneGameService();
    void CreateFeedbackManager();
    void UseFallbackRemoteConfigs();
    void SetupDefaultConfigs();
    void StartFirstFetchRemoteConfigs();

    GameOps::AppConfigs appConfigs_;
    std::unique_ptr<GameOps::AnalyticsManager> analyticsManager_;
    std::unique_ptr<IAdManager> adManager_;
    std::string adPlatform_;
    std::unique_ptr<IRemoteConfigsManager> remoteConfigsManager_;
    std::shared_ptr<GameOps::OrvaneGameService> orvaneGameService_;
    std::shared_ptr<GameOps::FeedbackManager> feedbackManager_;
    std::vector<engine::Subscription> serviceSubscriptions_;
    engine::RoutineHandle firstFetchRoutine_;  // waits for the remote configuration (OrvaneAppServices.cpp)
    bool configurationError_ = false;

    bool isAppPaused_ = false;
    bool isAnalyticsBackendReady_ = false;
    bool isAttributionReady_ = false;
    bool isLogAdRevenue_ = false;
    std::string socialAppId_;
    int averageFPS_ = 0;
    RemoteConfigDefaults defaultRemoteConfigs_;
    std::function<void()> evtAnalyticsBackendInited_;
    IFullscreenAdDelegate* fullscreenAdDelegate_ = nullptr;

    bool _enableFPSCounter = false;
    float _FPSUpdateInterval = 0;
    double _FPSAccumulate = 0;
    int _totalFrames = 0;
    float _refreshFPSTimeleft = 0;
    bool _appInLowPerformance = false;
    int _currentDay = 0;
    int _interstitialAdNumber = 0;
    int _rewardedAdNumber = 0;
};

// The start hook, run once before the first scene: creates "_OrvaneApp" (kept
// across scene loads) with the hub and the tracking façade, starts the hub and asks
// for the first banner, interstitial and rewarded ad.
class OrvaneWrapper {
public:
    static void Initialize();
    // The wrapper of the running hub; nullptr before the start hook, and once its
    // hub was destroyed (the next start hook then builds a new one).
    static OrvaneWrapper* Instance();
    OrvaneApp* App() const;

private:
    OrvaneWrapper();
    engine::Handle<OrvaneApp> app_;
};

}  // namespace Orvane::GameOps

using Orvane::GameOps::AppPaused;
using Orvane::GameOps::OrvaneApp;
using Orvane::GameOps::OrvaneWrapper;
