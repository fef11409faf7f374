// The hub's side of remote configuration, user registration and feedback: the three
// last start-up steps, the remote-configuration defaults, the first fetch and the
// application of remote values to the ad manager.
//
// Start-up order (OrvaneApp::InitializeServices): ... the ad manager and its test
// devices, then CreateRemoteConfigsManager, CreateOrvaneGameService and
// CreateFeedbackManager. A configuration error (a missing section or key, a value
// of the wrong type) thrown from any of them is logged by the hub, stops the later
// steps and installs the fallbacks: the do-nothing ad manager and, through
// UseFallbackRemoteConfigs, the do-nothing remote configuration.
//
// The user service's and the feedback end point's addresses and credentials can be
// set outside the build in DATA_DIR/app_configs.local (the same INI form, sections
// [OVG] and [Feedback]); its values replace those of "app_configs".
#include <limits>

#include "engine/device/Paths.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "services/AppConfigKeys.h"
#include "services/FeedbackManager.h"
#include "services/MediationAdManager.h"
#include "services/OrvaneApp.h"
#include "services/OrvaneGameService.h"
#include "services/RemoteConfigsManager.h"

namespace Orvane::GameOps {

namespace {

using namespace ConfigKeys;

constexpr const char* kLocalOverrides = "app_configs.local";

// A value of app_configs, replaced by the developer's local file when that sets it.
std::string Setting(const AppConfigs& configs, const AppConfigs& local, const char* key, const char* section) {
    if (local.HasKey(key, section)) return local.GetValue(key, section);
    return configs.GetValue(key, section);
}

AppConfigs LocalOverrides() {
    AppConfigs local;
    const auto file = engine::Paths::DataDir() / kLocalOverrides;
    if (engine::Paths::FileExists(file)) {
        local.Load(file);
        engine::Log::Info(std::string("[OrvaneApp] Using the local settings of ") + kLocalOverrides);
    }
    return local;
}

std::string RemoteText(const IRemoteConfigsManager& remote, const std::string& key) {
    const auto value = remote.GetValue(key);
    return value ? value->StringValue() : std::string();
}

int RemoteInt(const IRemoteConfigsManager& remote, const std::string& key) {
    const auto value = remote.GetValue(key);
    const int64_t v = value ? value->LongValue() : 0;
    const auto narrowed = engine::NarrowToInt32(v);
    if (!narrowed) engine::Log::Error("[OrvaneApp] Remote value " + key + " is out of range; 0 is used");
    return narrowed.value_or(0);
}

}  // namespace

void OrvaneApp::CreateRemoteConfigsManager() {
    const int32_t cacheExpired = appConfigs_.GetInt(KEY_DURATION_CACHE_EXPIRED, SECTION_REMOTE_CONFIGS);
    const int32_t retryNextFetch = appConfigs_.GetInt(KEY_DURATION_RETRY_NEXT_FETCH, SECTION_REMOTE_CONFIGS);
    remoteConfigsManager_ = std::make_unique<GameOps::RemoteConfigsManager>(cacheExpired, retryNextFetch, this);
}

void OrvaneApp::CreateOrvaneGameService() {
    const GameOps::AppConfigs local = LocalOverrides();
    const std::string projectId = Setting(appConfigs_, local, KEY_BACKEND_PROJECT_ID, SECTION_OVG);
    const std::string rootApi = Setting(appConfigs_, local, KEY_OVG_ROOT_API, SECTION_OVG);
    const std::string usersApi = Setting(appConfigs_, local, KEY_OVG_API_USERS, SECTION_OVG);
    const std::string userName = Setting(appConfigs_, local, KEY_OVG_USER_NAME, SECTION_OVG);
    const std::string password = Setting(appConfigs_, local, KEY_OVG_PASSWORD, SECTION_OVG);
    const int32_t maxRetry = appConfigs_.GetInt(KEY_MAX_RETRY_COUNT, SECTION_OVG);
    const int32_t timeToNext = appConfigs_.GetInt(KEY_TIME_TO_NEXT_REGISTER, SECTION_OVG);
    orvaneGameService_ = std::make_shared<GameOps::OrvaneGameService>(projectId, rootApi, usersApi, userName, password,
                                                                      maxRetry, timeToNext, this);
    serviceSubscriptions_.push_back(
        orvaneGameService_->OnRegisterSuccessEvent.Add([this](const std::string& id) { OnOVGRegisterSuccess(id); }));
    serviceSubscriptions_.push_back(orvaneGameService_->OnRegisterFailedEvent.Add(
        [this](GameOps::OrvaneGameService::ErrorCode code, const std::string& message) {
            OnOVGRegisterFailed(static_cast<int>(code), message);
        }));
    serviceSubscriptions_.push_back(orvaneGameService_->OnRegisterIgnoreByCache.Add(
        [this](const std::string& id) { OnOVGRegisterIgnoreByCache(id); }));
}

void OrvaneApp::CreateFeedbackManager() {
    const std::string endPoint = Setting(appConfigs_, LocalOverrides(), KEY_API_ENDPOINT, SECTION_FEEDBACK);
    feedbackManager_ = std::make_shared<GameOps::FeedbackManager>(endPoint, this);
}

void OrvaneApp::UseFallbackRemoteConfigs() {
    engine::Log::Warning("[OrvaneApp] Remote configuration is off for this run: the defaults apply.");
    remoteConfigsManager_ = std::make_unique<DummyRemoteConfigsManager>(this);
}

void OrvaneApp::SetupDefaultConfigs() {
    defaultRemoteConfigs_[KEY_SHOW_MEDIATION_DEBUGGER] = appConfigs_.GetBoolean(KEY_SHOW_MEDIATION_DEBUGGER, SECTION_MEDIATION);
    defaultRemoteConfigs_["banner_ad_id"] = appConfigs_.GetValue(KEY_BANNER_AD_UNIT_ID, SECTION_MEDIATION);
    defaultRemoteConfigs_["interstitial_ad_id"] = appConfigs_.GetValue(KEY_INTERSTITIAL_AD_UNIT_ID, SECTION_MEDIATION);
    defaultRemoteConfigs_["padding_banner_x_value"] = int64_t{0};
    defaultRemoteConfigs_["padding_banner_y_value"] = int64_t{0};
    defaultRemoteConfigs_[KEY_USE_ADAPTIVE_BANNER] = appConfigs_.GetBoolean(KEY_USE_ADAPTIVE_BANNER, SECTION_AD_CONFIG);
    defaultRemoteConfigs_[KEY_TEST_DEVICES] = std::string();
}

void OrvaneApp::StartFirstFetchRemoteConfigs() {
    // Each session's report asks again; one waiting routine is enough.
    if (firstFetchRoutine_.IsRunning()) return;
    firstFetchRoutine_ = StartRoutine([](OrvaneApp* hub) -> engine::Routine {
        while (!hub->remoteConfigsManager_ || !hub->remoteConfigsManager_->IsInitialized()) co_await engine::NextFrame{};
        hub->RunConfigStep("starting the first remote fetch", [hub] {
            if (hub->appConfigs_.GetBoolean(KEY_AUTO_RUN_FIRST_FETCH, SECTION_REMOTE_CONFIGS)) {
                engine::Log::Info("[OrvaneApp] Start fetching Remote Configs!");
                hub->remoteConfigsManager_->Run();
            } else {
                hub->ShouldRunFirstFetchRemoteConfigs.Invoke();
            }
        });
    }(this));
}

void OrvaneApp::ShouldApplyFetchedConfigs() {
    if (!remoteConfigsManager_ || !adManager_) return;
    RunConfigStep("applying the remote configuration", [this] {
        const IRemoteConfigsManager& remote = *remoteConfigsManager_;
        const std::string testDevices = RemoteText(remote, KEY_TEST_DEVICES);
        if (!testDevices.empty()) {
            const std::vector<std::string> list = engine::Split(testDevices, ';');
            if (!list.empty()) adManager_->SetTestDevices(list);
        }

        std::string bannerId = RemoteText(remote, KEY_BANNER_AD_UNIT_ID);
        if (bannerId.empty()) bannerId = appConfigs_.GetValue(KEY_BANNER_AD_UNIT_ID, SECTION_MEDIATION);
        int paddingX = 0, paddingY = 0;
        if (appConfigs_.GetBoolean(KEY_ENABLE_PADDING_BANNER, SECTION_AD_CONFIG)) {
            paddingX = RemoteInt(remote, "padding_banner_x_value");
            paddingY = RemoteInt(remote, "padding_banner_y_value");
        }
        const auto adaptive = remote.GetValue(KEY_USE_ADAPTIVE_BANNER);
        adManager_->RefreshBannerConfigs(bannerId, paddingX, paddingY, adaptive && adaptive->BooleanValue());

        std::string interstitialId = RemoteText(remote, KEY_INTERSTITIAL_AD_UNIT_ID);
        if (interstitialId.empty())
            interstitialId = appConfigs_.GetValue(KEY_INTERSTITIAL_AD_UNIT_ID, SECTION_MEDIATION);
        adManager_->RefreshInterstitialConfigs(interstitialId);

        const auto debugger = remote.GetValue(KEY_SHOW_MEDIATION_DEBUGGER);
        if (debugger && debugger->BooleanValue())
            if (auto* mediation = dynamic_cast<MediationAdManager*>(adManager_.get())) mediation->ShowMediationDebugger();
    });
    OnRemoteConfigsUpdated.Invoke();
}

}  // namespace Orvane::GameOps
