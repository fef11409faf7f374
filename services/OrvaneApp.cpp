/*
 * Builds the game's service hub at start-up and then turns frame steps, pauses and day changes
 * into events for the services. OrvaneWrapper creates a persistent object with the hub on it, and
 * the hub loads the configuration and makes analytics, ads, remote configuration, registration and
 * feedback in that order. A configuration error ends that sequence, and substitutes fill in for
 * ads and remote configuration. Two later callbacks finish the start: the analytics back-end one
 * initializes remote configuration, and the ad SDK one starts attribution.
 */
#include "services/OrvaneApp.h"

#include <exception>
#include <utility>

#include "engine/clock/Clock.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/AttributionStandIn.h"
#include "services/AppConfigKeys.h"
#include "services/DummyAdManager.h"
#include "services/MediationAdManager.h"
#include "services/OrvaneGameOpsUtils.h"
#include "services/TrackingManager.h"

namespace Orvane::GameOps {

namespace {

using namespace ConfigKeys;

engine::Handle<OrvaneApp> gHub;  // the published hub (reads null once destroyed)

// The short name of the ad-mediation platform every ad analytics call carries.
constexpr const char* kAdPlatform = "mediation";
constexpr double kFPSRoundingMargin = 1e-3;

int TodayDayOfMonth() { return engine::Clock::LocalNow().day; }

}  // namespace

OrvaneApp::OrvaneApp() = default;
OrvaneApp::~OrvaneApp() = default;

// Null before a hub has been initialized and again after it is destroyed, so callers have to
// check.
OrvaneApp* OrvaneApp::Instance() { return gHub.get(); }

// The first hub wins: a second one logs an error and stays without services.
void OrvaneApp::Initialize() {
    if (gHub.get()) {
        engine::Log::Error("[OrvaneApp] Orvane instance is already created!");
        return;
    }
    // Published before the services are built, so Instance() already finds the hub while their
    // constructors run.
    gHub = this;
    InitializeServices();
    engine::Log::Info("[OrvaneApp] Start: analytics back-end check");
    // The back-end may answer after the hub is gone. The handle then reads null and the answer is
    // dropped, where a captured raw pointer would dangle.
    OrvaneGameOpsUtils::InitAnalyticsBackend([hub = engine::Handle<OrvaneApp>(this)] {
        if (OrvaneApp* app = hub.get()) app->HandleAnalyticsBackendReady();
    });
}

// Runs one step and turns a std::exception into a log line and the configurationError_ flag. The
// step ends at the throw, and whatever it had built by then stays. Exceptions of other types pass
// through.
bool OrvaneApp::RunConfigStep(const char* what, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        configurationError_ = true;
        engine::Log::Error(std::string("[OrvaneApp] Configuration error while ") + what + ": " + e.what());
        return false;
    }
}

void OrvaneApp::InitializeServices() {
    RunConfigStep("starting the services", [this] {
        // Recorded first so that CheckDateChanged has a real day to compare with on the first
        // frame.
        _currentDay = TodayDayOfMonth();

        engine::Log::Info("[OrvaneApp] Start: configuration");
        const auto data = engine::Resources::LoadBytes("app_configs");
        // Throwing leaves the whole step, so without this resource no service below is made and
        // InstallFallbackServices takes over.
        if (!data) throw std::runtime_error("the resource \"app_configs\" is missing");
        appConfigs_.Load(*data);

        socialAppId_ = appConfigs_.GetValue(KEY_SOCIAL_APP_ID, SECTION_ANALYTICS);

        _enableFPSCounter = appConfigs_.GetBoolean(KEY_ENABLE_FPS_COUNTER, SECTION_GENERAL);
        // With the counter off, UpdateFPS does not run and OnAppPerfChanged is not raised from
        // here, so listeners such as the banner see no low-performance state.
        if (_enableFPSCounter) {
            _FPSUpdateInterval = static_cast<float>(appConfigs_.GetDouble(KEY_FPS_UPDATE_INTERVAL, SECTION_GENERAL));
            _refreshFPSTimeleft = _FPSUpdateInterval;
        }

        engine::Log::Info("[OrvaneApp] Start: analytics manager");
        const int32_t sessionTimeout = appConfigs_.GetInt(KEY_DURATION_SESSION_TIMEOUT, SECTION_ANALYTICS);
        analyticsManager_ = std::make_unique<GameOps::AnalyticsManager>(sessionTimeout, this);
        // Subscribed before Start() below, so a report made during the start is not missed. The
        // subscription is kept in a member so that it lasts beyond this step.
        serviceSubscriptions_.push_back(
            analyticsManager_->OnRequiredUserPropertiesReported.Add([this] { StartFirstFetchRemoteConfigs(); }));

        engine::Log::Info("[OrvaneApp] Start: analytics agents");
        RegisterDefaultAnalyticsAgents();
        engine::Log::Info("[OrvaneApp] Start: analytics");
        analyticsManager_->Start();
        // Has to come after the manager exists, as the copy does nothing without one.
        CopyTodayAdNumbers();

        engine::Log::Info("[OrvaneApp] Start: ad manager");
        CreateAdManager();

        const std::string testDevices = appConfigs_.GetValue(KEY_TEST_DEVICES, SECTION_AD_CONFIG);
        // An empty setting leaves the ad manager's test devices untouched.
        if (!testDevices.empty()) {
            const std::vector<std::string> list = engine::Split(testDevices, ';');
            if (!list.empty()) adManager_->SetTestDevices(list);
        }

        engine::Log::Info("[OrvaneApp] Start: remote configuration");
        CreateRemoteConfigsManager();
        engine::Log::Info("[OrvaneApp] Start: user registration");
        CreateOrvaneGameService();
        engine::Log::Info("[OrvaneApp] Start: feedback");
        CreateFeedbackManager();
    });
    // An error anywhere in the step leads here, but only the services that are still absent get a
    // substitute. If just the feedback step fails, the real ad manager and remote configuration
    // stay in use.
    if (configurationError_) InstallFallbackServices();
}

// Called before the analytics manager starts, so both agents are already registered at that point.
// The manager takes ownership of them.
void OrvaneApp::RegisterDefaultAnalyticsAgents() {
    (void)appConfigs_.GetLong(KEY_DURATION_SESSION_TIMEOUT, SECTION_ANALYTICS);
    const std::vector<std::string> eventNames = appConfigs_.GetList(KEY_EVENT_NAMES, SECTION_ATTRIBUTION);
    const std::string appToken = appConfigs_.GetValue(KEY_ANDROID_APP_TOKEN, SECTION_ATTRIBUTION);
    const std::vector<std::string> eventTokens = appConfigs_.GetList(KEY_ANDROID_EVENT_TOKENS, SECTION_ATTRIBUTION);
    analyticsManager_->AddAgent(std::make_unique<AttributionAnalyticsAgent>(appToken, eventNames, eventTokens, this));
    analyticsManager_->AddAgent(std::make_unique<ProductAnalyticsAgent>(this));
}

// The settings are read before the manager is made. An exception while reading therefore leaves
// adManager_ null, which is what InstallFallbackServices looks for.
void OrvaneApp::CreateAdManager() {
    const GameOps::AppConfigs& c = appConfigs_;
    const std::string bannerId = c.GetValue(KEY_BANNER_AD_UNIT_ID, SECTION_MEDIATION);
    const std::string interstitialId = c.GetValue(KEY_INTERSTITIAL_AD_UNIT_ID, SECTION_MEDIATION);
    const std::string softLaunchId = c.GetValue(KEY_SOFT_LAUNCH_AD_UNIT_ID, SECTION_MEDIATION);
    const std::string coldStartId = c.GetValue(KEY_COLD_START_AD_UNIT_ID, SECTION_MEDIATION);
    const std::string adBreakId = c.GetValue(KEY_AD_BREAK_AD_UNIT_ID, SECTION_MEDIATION);
    const std::string rewardedId = c.GetValue(KEY_REWARDED_AD_UNIT_ID, SECTION_MEDIATION);
    const bool paddingBanner = c.GetBoolean(KEY_ENABLE_PADDING_BANNER, SECTION_AD_CONFIG);
    const bool adaptiveBanner = c.GetBoolean(KEY_USE_ADAPTIVE_BANNER, SECTION_AD_CONFIG);
    (void)c.GetBoolean(KEY_HIDE_BANNER_WHEN_LOW_PERF, SECTION_AD_CONFIG);
    const std::string sdkKey = c.GetValue(KEY_MEDIATION_SDK_KEY, SECTION_MEDIATION);
    (void)c.GetBoolean(KEY_SET_UNIFIED_CONSENT_FLOW, SECTION_MEDIATION);
    const bool userJourney = c.GetBoolean(KEY_SET_USER_JOURNEY, SECTION_MEDIATION);
    // The stored user id is read only when the user journey is enabled; otherwise, or when none is
    // stored, an empty string is passed.
    const std::string userJourneyId = userJourney ? engine::Prefs::GetString("UserIDKey", "") : std::string();

    adManager_ = std::make_unique<MediationAdManager>(
        sdkKey, [this] { MediationSDKInitialized(); }, paddingBanner, adaptiveBanner, bannerId, interstitialId,
        softLaunchId, coldStartId, adBreakId, rewardedId, this, false, false, false, false, "", false, false,
        userJourney, userJourneyId);
    adPlatform_ = kAdPlatform;
    // Set before OrvaneWrapper requests the banner. No SDK banner exists yet, so the name is
    // stored and applied at creation.
    adManager_->SetBannerPlacementId("banner_all");
    adManager_->SetAdEventsListener(this);
}

void OrvaneApp::InstallFallbackServices() {
    if (!adManager_) {
        engine::Log::Error("[OrvaneApp] Ads are off for this run: the ad manager could not be built.");
        adManager_ = std::make_unique<DummyAdManager>(false, false, "", "", false);
        adPlatform_ = kAdPlatform;
        adManager_->SetBannerPlacementId("banner_all");
        adManager_->SetAdEventsListener(this);
    }
    if (!remoteConfigsManager_) UseFallbackRemoteConfigs();
}

void OrvaneApp::CopyTodayAdNumbers() {
    // The analytics manager is absent if the configuration failed before it was made, and the
    // numbers then keep their current values.
    if (!analyticsManager_) return;
    _interstitialAdNumber = analyticsManager_->InterstitialAdNumber();
    _rewardedAdNumber = analyticsManager_->RewardedAdNumber();
}

void OrvaneApp::AddDefaultRemoteConfig(const std::string& key, RemoteConfigDefault value) {
    // emplace does not overwrite: when a key is added twice, the first value stays. Adding "a" as
    // 1 and then as 2 leaves 1.
    defaultRemoteConfigs_.emplace(key, std::move(value));
}

// ---- start-up continuations ----

void OrvaneApp::HandleAnalyticsBackendReady() {
    // The callback is taken out of its member before it is called, so it runs once, and a new one
    // set from inside it is not lost.
    std::function<void()> callback = std::exchange(evtAnalyticsBackendInited_, nullptr);
    // Set before the callback runs, so code called from it already sees the back-end as ready. It
    // also releases WaitForAnalyticsBackendReady.
    isAnalyticsBackendReady_ = true;
    if (callback) callback();
    RunConfigStep("setting the remote-configuration defaults", [this] { SetupDefaultConfigs(); });
    // The defaults must be complete before this call, since it hands them over. If setting them
    // failed, initialization still goes ahead with those added before the error.
    if (remoteConfigsManager_) remoteConfigsManager_->Initialize(defaultRemoteConfigs_);
}

// Runs when the ad manager reports its SDK as started. Listeners are told first, and a
// configuration error in the attribution step is caught, so it does not travel back into the ad
// manager.
void OrvaneApp::MediationSDKInitialized() {
    OnAdSDKInitialized.Invoke();
    RunConfigStep("starting the attribution SDK", [this] { InitializeAttribution(); });
}

void OrvaneApp::InitializeAttribution() {
    const std::string appToken = appConfigs_.GetValue(KEY_ANDROID_APP_TOKEN, SECTION_ATTRIBUTION);
    isLogAdRevenue_ = appConfigs_.GetBoolean(KEY_IS_LOG_AD_REVENUE, SECTION_ATTRIBUTION);
    const bool socialReferrer = appConfigs_.GetBoolean(KEY_ENABLE_SOCIAL_REFERRER, SECTION_ATTRIBUTION);
    engine::Log::Info("[OrvaneApp] Starting the attribution SDK (production environment)");

    engine::AttributionConfig config;
    config.appToken = appToken;
    config.environment = engine::AttributionEnvironment::Production;
    config.logLevel = engine::AttributionLogLevel::Suppress;
    config.allowSuppressLogLevel = true;
    config.sendInBackground = true;
    config.eventDeduplicationIdsMaxSize = 20;
    // The SDK holds this callback for as long as it runs, so both the hub and its analytics
    // manager are checked again at each change.
    config.attributionChanged = [hub = engine::Handle<OrvaneApp>(this)](const engine::AttributionInfo& info) {
        if (OrvaneApp* app = hub.get(); app && app->analyticsManager_)
            app->analyticsManager_->AttributionChangedDelegate(info);
    };
    // The referrer needs the switch and an app id together. The id was read in InitializeServices,
    // so it is empty if the configuration failed before that line.
    if (socialReferrer && !socialAppId_.empty()) {
        config.socialAppId = socialAppId_;
        engine::Log::Info("[OrvaneApp] Attribution with the social referrer, app id: " + socialAppId_);
    }

    // The host object must survive scene loads, because attribution runs for the whole session.
    engine::GameObject* host = engine::GameObject::Create("_AttributionSDK");
    engine::SceneManager::DontDestroyOnLoad(host);
    host->AddComponent<engine::AttributionHost>();
    engine::AttributionStandIn::Instance().Start(std::move(config));
    isAttributionReady_ = true;
}

void OrvaneApp::RequestATTPopupAttribution() {
    engine::AttributionStandIn& sdk = engine::AttributionStandIn::Instance();
    // The request goes out only while the status is 0, and the answer passed to the callback is
    // ignored.
    if (sdk.GetAppTrackingAuthorizationStatus() == 0) sdk.RequestTrackingAuthorization([](int) {});
}

// ---- IMainAppService ----

void OrvaneApp::RunOnMainThread(std::function<void()> action) {
    // The kit's services live as long as the hub: work left over when it is gone is dropped.
    OrvaneGameOpsUtils::RunOnMainThread([hub = engine::Handle<OrvaneApp>(this), action = std::move(action)] {
        if (hub.get() && action) action();
    });
}

engine::RoutineHandle OrvaneApp::StartRoutine(engine::Routine routine) {
    return engine::Component::StartRoutine(std::move(routine));
}

void OrvaneApp::StopRoutine(const engine::RoutineHandle& handle) { engine::Component::StopRoutine(handle); }

// Without a delegate the answer is false, so ads keep their sound.
bool OrvaneApp::ShouldMuteVideoAd() const {
    return fullscreenAdDelegate_ && fullscreenAdDelegate_->ShouldMuteVideoAd();
}

void OrvaneApp::SetAppInputActive(bool active) {
    if (fullscreenAdDelegate_) fullscreenAdDelegate_->FullscreenAdSetAppInputActive(active);
}

engine::Subscription OrvaneApp::SubscribeAppPause(AppPaused listener) { return OnAppPaused.Add(std::move(listener)); }

engine::Subscription OrvaneApp::SubscribeAppQuit(std::function<void()> listener) {
    return OnAppQuit.Add(std::move(listener));
}

engine::Subscription OrvaneApp::SubscribeAppPerfChanged(AppPerfChanged listener) {
    return OnAppPerfChanged.Add(std::move(listener));
}

engine::Subscription OrvaneApp::SubscribeAppDateChanged(std::function<void()> listener) {
    return OnDateChanged.Add(std::move(listener));
}

// ---- frame step, pause and quit ----

void OrvaneApp::Update() {
    if (_enableFPSCounter) UpdateFPS();
    CheckDateChanged();
}

// Averages the frame rate over one interval and raises OnAppPerfChanged only when the average
// crosses kLowPerformanceFPS, not at each interval.
void OrvaneApp::UpdateFPS() {
    // A frame without game time (the time scale at 0 while the battle pauses) says
    // nothing about the frame rate, so it is left out of the average.
    const float delta = engine::Time::deltaTime();
    // Also keeps the division below from seeing zero.
    if (!(delta > 0)) return;
    // The interval is counted in game time, so at a time scale of 2 it ends after half as many
    // real seconds.
    _refreshFPSTimeleft -= delta;
    // Game time is scaled, and dividing the scale by it gives the real rate: at scale 2 a frame of
    // 0.04 game seconds counts as 2 / 0.04 = 50 frames per second, not 25.
    _FPSAccumulate += static_cast<double>(engine::Time::timeScale()) / delta;
    ++_totalFrames;
    if (_refreshFPSTimeleft > 0) return;
    // Truncated, with a margin for the rounding of the frame times: a steady 48
    // frames per second reads as 48, not 47.
    averageFPS_ = static_cast<int>(_FPSAccumulate / _totalFrames + kFPSRoundingMargin);
    // An average equal to the limit counts as normal. The flag is changed before the event goes
    // out, so listeners see the new state.
    if (averageFPS_ >= kLowPerformanceFPS && _appInLowPerformance) {
        engine::Log::Warning("[OrvaneApp] App back to normal performance!");
        _appInLowPerformance = false;
        OnAppPerfChanged.Invoke(false);
    } else if (averageFPS_ < kLowPerformanceFPS && !_appInLowPerformance) {
        engine::Log::Warning("[OrvaneApp] App is running in low performance!");
        _appInLowPerformance = true;
        OnAppPerfChanged.Invoke(true);
    }
    // Each interval starts from nothing, so a slow stretch does not weigh on later averages.
    _FPSAccumulate = 0;
    _totalFrames = 0;
    _refreshFPSTimeleft = _FPSUpdateInterval;
}

void OrvaneApp::CheckDateChanged() {
    const int today = TodayDayOfMonth();
    if (today == _currentDay) return;
    // Stored before the event, so a listener that leads back into this method does not raise it a
    // second time.
    _currentDay = today;
    OnDateChanged.Invoke();
    // Copied after the listeners have run, so changes they make to the counts for the new day are
    // included.
    CopyTodayAdNumbers();
}

void OrvaneApp::ProcessPauseStatus(bool paused) {
    // Midnight may have passed in the background. The date event goes out before the resume event,
    // so resume listeners already work with the new day.
    if (!paused) CheckDateChanged();
    OnAppPaused.Invoke(paused);
}

// Pause and focus reports share isAppPaused_, so losing focus and then being paused reaches the
// listeners as one event. The flag is updated after they have run, so during the event it still
// holds the previous state.
void OrvaneApp::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus != isAppPaused_) ProcessPauseStatus(pauseStatus);
    isAppPaused_ = pauseStatus;
}

void OrvaneApp::OnApplicationFocus(bool focusStatus) {
    const bool paused = !focusStatus;
    if (paused != isAppPaused_) ProcessPauseStatus(paused);
    isAppPaused_ = paused;
}

void OrvaneApp::OnApplicationQuit() { OnAppQuit.Invoke(); }

void OrvaneApp::OnDestroy() {
    // Done while the hub's other members still exist, as the ad manager holds a pointer to the
    // hub.
    if (adManager_) adManager_->CleanUp();
    // A rejected second hub must not unpublish the first one, so the handle is cleared only for
    // its own hub or when it already reads null.
    if (gHub.get() == this || !gHub.get()) gHub.Reset();
}

// ---- registration results ----

void OrvaneApp::OnOVGRegisterSuccess(const std::string& userId) { StartRoutine(WaitForAnalyticsBackendReady(userId)); }

// The id is taken by value because the routine can wait for many frames, long after the caller's
// string is gone. Registration may finish before the analytics back-end, hence the wait.
engine::Routine OrvaneApp::WaitForAnalyticsBackendReady(std::string userId) {
    while (!isAnalyticsBackendReady_) co_await engine::NextFrame{};
    // The user id is set before the event is tracked, so the event is sent with the user already
    // known.
    OrvaneGameOpsUtils::SetAnalyticsBackendUserId(userId);
    if (analyticsManager_) analyticsManager_->TrackEvent("OVG_RegisterUserSuccess", false);
}

void OrvaneApp::OnOVGRegisterFailed(int /*errorCode*/, const std::string& errorMessage) {
    if (analyticsManager_)
        analyticsManager_->TrackEventWithParameters("OVG_RegisterUserFailed", {{"error_message", errorMessage}}, false);
}

void OrvaneApp::OnOVGRegisterIgnoreByCache(const std::string& /*userId*/) {}

// ---- the start hook ----

namespace {
// A function-local static, created on first use, so it does not depend on the order in which
// static objects are initialized.
std::unique_ptr<OrvaneWrapper>& WrapperSlot() {
    static std::unique_ptr<OrvaneWrapper> wrapper;
    return wrapper;
}
}  // namespace

// A wrapper whose hub was destroyed is removed here, so callers get null and Initialize() can
// build a new pair.
OrvaneWrapper* OrvaneWrapper::Instance() {
    std::unique_ptr<OrvaneWrapper>& slot = WrapperSlot();
    if (slot && !slot->app_.get()) slot.reset();
    return slot.get();
}

OrvaneApp* OrvaneWrapper::App() const { return app_.get(); }

void OrvaneWrapper::Initialize() {
    // Both are checked because a hub may also exist without a wrapper. Calling this again while
    // either exists does nothing.
    if (Instance() || OrvaneApp::Instance()) return;
    WrapperSlot().reset(new OrvaneWrapper());
}

// The slot is filled only after this constructor returns, so OrvaneWrapper::Instance() is still
// null while the services start. Code running in that time has to use OrvaneApp::Instance().
OrvaneWrapper::OrvaneWrapper() {
    engine::GameObject* holder = engine::GameObject::Create("_OrvaneApp");
    engine::SceneManager::DontDestroyOnLoad(holder);
    OrvaneApp* hub = holder->AddComponent<OrvaneApp>();
    app_ = hub;
    // Added before the hub is initialized, so the component is already in place when the services
    // start.
    holder->AddComponent<Quillet::TrackingManager>();
    hub->Initialize();
    if (IAdManager* ads = hub->AdManager()) {
        // This can be asked for at once, although the ad SDK may still be starting: the banner
        // routine waits for it.
        ads->RequestBanner();
        ads->RequestInterstitial(true);
        ads->RequestRewardedAd(true);
    }
}

}  // namespace Orvane::GameOps
