#pragma once
// The dialog shown while a rewarded ad is still loading: a "Loading" text that
// gains a dot every 30 frames and a bar that fills quickly at first and ever more
// slowly (0.68 at 4 s, 0.89 at 7 s, full at about 9.75 s); the dialog closes itself
// on the frame after the bar is full.
//
// The ad gate waits with it (WaitForAd): the wait ends as soon as the ad is there,
// or without one when the load gives up or the dialog closes.
#include <functional>

#include "core/Dialog.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}
class ProgressBarFilled;

class ADLoadingDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(ADLoadingDialog, "ADLoadingDialog")

public:
    static constexpr int DotEveryFrames = 30;

    engine::Handle<engine::Text> loadingText;
    engine::Handle<ProgressBarFilled> progressBar;
    float timeSum = 0;
    float progressValue = 0;
    bool showAnim = false;

    // Fractions of the bar per second after `t` seconds of showing.
    static float GetProgressSpeed(float t);
    void SetBarFillAll();

    // Registers the dialog's template unless one is registered.
    static void RegisterTemplate();
    // Shows the dialog and checks once a frame: `ready` ends the wait with true;
    // `loading` turning false, or the dialog closing, ends it with false. `done`
    // runs once. False (and nothing shown) when the dialog cannot be shown now.
    static bool WaitForAd(std::function<bool()> ready, std::function<bool()> loading, std::function<void(bool)> done);
    bool IsWaiting() const { return static_cast<bool>(waitDone_); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FinishWait(bool loaded);

    std::function<bool()> waitReady_;
    std::function<bool()> waitLoading_;
    std::function<void(bool)> waitDone_;
};
