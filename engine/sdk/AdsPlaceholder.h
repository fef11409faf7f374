#pragma once
// A developer-GUI rendering of what the ad stand-in shows: a full-screen
// placeholder over the game while an interstitial or rewarded ad is up (with
// its placement, a countdown and a close button) and a strip at the bottom
// for a visible banner. Opt-in: the window build installs it until the game's
// own UI draws these.
namespace engine {

class AdsPlaceholder {
public:
    static void Install();
    static void Uninstall();
    static bool IsInstalled();
    // One GUI pass (the installed drawer calls it).
    static void Draw();
};

}  // namespace engine
