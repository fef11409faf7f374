#pragma once
// Developer screen "DevServices" (--scene DevServices): a status board drawn
// with engine/ui (network, ad units, banner, the last stand-in events) and a
// developer-GUI overlay window with buttons that show an interstitial, show a
// rewarded ad, toggle the bottom banner and switch the network on and off.
// A shown ad appears as the stand-in's full-screen placeholder (in the window
// it waits for its close button; headless it closes by itself). The game adds
// buttons of its own to the page (AddAction) for operations nothing else calls.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/gui/GuiKit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

namespace engine {

class Text;

class DevServices final : public Component {
    GF_COMPONENT(DevServices, "Engine.DevServices")
public:
    static constexpr const char* kSceneName = "DevServices";
    static constexpr const char* kInterstitialUnit = "dev_interstitial";
    static constexpr const char* kRewardedUnit = "dev_rewarded";
    static constexpr const char* kBannerUnit = "dev_banner";
    static constexpr const char* kPlacement = "DevServices";
    // GUI design space: half the reference screen, as the 540 x 960 window shows it.
    static constexpr float kDesignWidth = 540, kDesignHeight = 960;
    static constexpr size_t kLogLines = 8;

    // Registers the scene builder under kSceneName (idempotent).
    static void Register();
    // A button on the page (built with the page, so add it before the scene loads):
    // its label and what a press does. A label added again replaces the earlier action.
    static void AddAction(const std::string& label, std::function<void()> run);
    static void ClearActions();
    // A line for the event log of the open page (main thread); nothing when none is open.
    static void Report(const std::string& line);
    // Builds the objects into the scene under construction.
    static void Build();

    // What the overlay's buttons do. A unit that is not ready yet is loaded
    // and shown as soon as it fills.
    void ShowInterstitial();
    void ShowRewarded();
    void ToggleBanner();
    void ToggleNetwork();
    // Runs the added action with that label; false when there is none.
    bool RunAction(const std::string& label);

    // Newest last.
    const std::deque<std::string>& EventLog() const { return log_; }
    int RewardsReceived() const { return rewards_; }
    // Where the overlay window is (design pixels), after this frame's drag.
    GuiRect OverlayRect() const { return overlay_; }
    int DrawerId() const { return drawerId_; }

    // Status-board texts, wired by Build().
    Handle<Text> statusText;
    Handle<Text> logText;

protected:
    void OnCloned(const Component&) override { drawerId_ = -1; }  // a copy draws its own overlay
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void DrawOverlay();
    void Subscribe();
    void Note(const std::string& line);
    std::string StatusLines() const;

    std::deque<std::string> log_;
    GuiRect overlay_{16, 150, 300, 258};
    int drawerId_ = -1;
    int rewards_ = 0;
    bool wantInterstitial_ = false;
    bool wantRewarded_ = false;
    std::string lastBoard_;
    std::vector<Subscription> subs_;
};

}  // namespace engine
