#include "services/OrvaneApp.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "services/MediationAdManager.h"
#include "services/TrackingManager.h"

namespace {
engine::Handle<OrvaneApp> gHub;  // the published hub (reads null once destroyed)
}

OrvaneApp* OrvaneApp::Instance() { return gHub.get(); }

void OrvaneApp::Initialize() {
    if (gHub.get()) {
        engine::Log::Error("[OrvaneApp] Orvane instance is already created!");
        return;
    }
    gHub = this;
    analyticsManager_ = std::make_unique<::AnalyticsManager>();
    auto ads = std::make_unique<Orvane::GameOps::MediationAdManager>("gearfront-standin-sdk-key", "banner_unit",
                                                                     "interstitial_unit", "rewarded_unit");
    ads->SetBannerPlacementId("banner_all");
    adManager_ = std::move(ads);
}

engine::Subscription OrvaneApp::SubscribeAppPause(AppPaused listener) { return OnAppPaused.Add(std::move(listener)); }

engine::Subscription OrvaneApp::SubscribeAppQuit(std::function<void()> listener) {
    return OnAppQuit.Add(std::move(listener));
}

void OrvaneApp::ProcessPause(bool paused) {
    if (paused == isAppPaused_) return;
    isAppPaused_ = paused;
    OnAppPaused.Invoke(paused);
}

void OrvaneApp::OnApplicationPause(bool paused) { ProcessPause(paused); }
void OrvaneApp::OnApplicationFocus(bool focused) { ProcessPause(!focused); }
void OrvaneApp::OnApplicationQuit() { OnAppQuit.Invoke(); }

void OrvaneApp::OnDestroy() {
    if (adManager_) adManager_->CleanUp();
    if (gHub.get() == this || !gHub.get()) gHub.Reset();
}

void OrvaneWrapper::Initialize() {
    if (OrvaneApp::Instance()) return;
    engine::GameObject* holder = engine::GameObject::Create("_OrvaneApp");
    engine::SceneManager::DontDestroyOnLoad(holder);
    OrvaneApp* hub = holder->AddComponent<OrvaneApp>();
    holder->AddComponent<TrackingManager>();
    hub->Initialize();
    if (auto* ads = hub->AdManager()) {
        ads->RequestBanner();
        ads->RequestInterstitial(true);
        ads->RequestRewardedAd(true);
    }
}
