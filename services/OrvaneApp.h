#pragma once
// The game-operations kit's hub on the persistent object "_OrvaneApp": owns the ad
// manager and the analytics manager, turns pause and focus notices into one paused
// state and raises the pause and quit notices.
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "services/AnalyticsManager.h"
#include "services/IAdManager.h"

// Listener of the hub's pause notice: the paused flag.
using AppPaused = std::function<void(bool)>;

class OrvaneApp final : public engine::Component {
    GF_COMPONENT(OrvaneApp, "Orvane.GameOps.OrvaneApp")

public:
    // The single hub; nullptr before Initialize and after the hub is destroyed.
    static OrvaneApp* Instance();

    // Raised with true on pause or loss of focus, false on resume; only on change.
    engine::Event<bool> OnAppPaused;
    engine::Event<> OnAppQuit;

    void Initialize();

    Orvane::GameOps::IAdManager* AdManager() const { return adManager_.get(); }
    ::AnalyticsManager* AnalyticsManager() const { return analyticsManager_.get(); }
    bool IsAppPaused() const { return isAppPaused_; }

    // Listeners stay until their subscription is reset (UnSubscribe* does that).
    [[nodiscard]] engine::Subscription SubscribeAppPause(AppPaused listener);
    void UnSubscribeAppPause(engine::Subscription& subscription) { subscription.Reset(); }
    [[nodiscard]] engine::Subscription SubscribeAppQuit(std::function<void()> listener);
    void UnSubscribeAppQuit(engine::Subscription& subscription) { subscription.Reset(); }

    // Replaces the ad manager (tests, builds without ads).
    void SetAdManager(std::unique_ptr<Orvane::GameOps::IAdManager> manager) { adManager_ = std::move(manager); }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void ProcessPause(bool paused);

    std::unique_ptr<Orvane::GameOps::IAdManager> adManager_;
    std::unique_ptr<::AnalyticsManager> analyticsManager_;
    bool isAppPaused_ = false;
};

// The start hook: creates "_OrvaneApp" (kept across scene loads) with the hub and
// the tracking façade, starts the hub and asks for the first ads. Run once before
// the first scene (Application::AddBeforeFirstSceneHook).
class OrvaneWrapper {
public:
    static void Initialize();
};
