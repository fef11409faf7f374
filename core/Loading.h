#pragma once
// The boot screen. From its start: checks the network (without one a retry
// dialog shows "network_error_des": OK checks again 1 s later, Cancel quits),
// then waits 1000 ms of real time and 1.3 s of scaled time while the bar creeps
// up (0.4 a second, at most 99%), fills to "100%" over _waitDuration, reports
// that loading completed, fades to black and enters "Home" once the first-level
// tutorial is finished, else "Game". Completes once.
#include "core/MonoSingleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Loading final : public MonoSingleton<Loading> {
    GF_COMPONENT(Loading, "Loading")

public:
    static constexpr int FirstWaitMs = 1000;
    static constexpr float SecondWait = 1.3f;
    static constexpr float RetryDelay = 1.0f;
    static constexpr float CreepSpeed = 0.4f;
    static constexpr float CreepCap = 0.99f;

    engine::Handle<engine::Image> imgProgress;
    engine::Handle<engine::Text> textProgress;
    float _waitDuration = 1.0f;
    float _timer = -1.0f;
    float progressValue = 0.0f;

    // Reachable through the mobile data network or a local network.
    static bool IsNetworkReachability();
    void StartGuestLogin() {}

    // The bar's text for a progress value: "{0:0}%" below 1, "100%" at 1.
    static std::string ProgressText(float progress);

protected:
    void Start() override;
    void Update() override;

private:
    void CheckNetwork();
    void ShowNetworkDialog();
    void StartWaits();
    engine::Routine RetryLater();
    engine::Routine WaitBeforeFinalFill();
    void ShowProgress(float progress);
    void CompleteLoading();
    static void EnterFirstScene();

    bool completed_ = false;
};
