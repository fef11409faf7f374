#pragma once
// What the hub offers every kit service: main-thread posting, frame-driven
// routines on the hub's object, the paused state, the back ends' readiness, the
// full-screen-ad hooks and the pause, quit, performance and day-change notices.
// The hub (OrvaneApp) is the only implementer; services keep a plain pointer to it,
// since the hub owns them and outlives them.
#include <functional>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"

namespace Orvane::GameOps {

// Listener of the pause notice: true on pause or loss of focus, false on resume.
using AppPaused = std::function<void(bool pauseStatus)>;
// Listener of the performance notice: true below 48 frames per second, false back at 48.
using AppPerfChanged = std::function<void(bool lowPerf)>;

class IMainAppService {
public:
    virtual ~IMainAppService() = default;

    // Runs `action` on the main thread in a later frame, never inside the call;
    // callable from any thread.
    virtual void RunOnMainThread(std::function<void()> action) = 0;
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    virtual void StopRoutine(const engine::RoutineHandle& handle) = 0;
    virtual bool IsAppPaused() const = 0;
    virtual bool ShouldMuteVideoAd() const = 0;
    virtual bool IsAnalyticsBackendReady() const = 0;
    virtual bool IsAttributionReady() const = 0;
    virtual std::string SocialAppId() const = 0;
    virtual void SetAppInputActive(bool active) = 0;

    // A listener stays until its subscription is reset (UnSubscribe... resets it).
    [[nodiscard]] virtual engine::Subscription SubscribeAppPause(AppPaused listener) = 0;
    virtual void UnSubscribeAppPause(engine::Subscription& subscription) = 0;
    [[nodiscard]] virtual engine::Subscription SubscribeAppQuit(std::function<void()> listener) = 0;
    virtual void UnSubscribeAppQuit(engine::Subscription& subscription) = 0;
    [[nodiscard]] virtual engine::Subscription SubscribeAppPerfChanged(AppPerfChanged listener) = 0;
    virtual void UnSubscribeAppPerfChanged(engine::Subscription& subscription) = 0;
    [[nodiscard]] virtual engine::Subscription SubscribeAppDateChanged(std::function<void()> listener) = 0;
    virtual void UnSubscribeAppDateChanged(engine::Subscription& subscription) = 0;

    // Applies the remote-configuration values to the ad manager.
    virtual void ShouldApplyFetchedConfigs() = 0;
};

}  // namespace Orvane::GameOps
