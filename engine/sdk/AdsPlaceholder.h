#pragma once
// What the ad stand-in shows, drawn with the developer GUI above the game: a
// full-screen placeholder while an interstitial or rewarded ad is up (an "Ad"
// badge, the format and placement, a countdown ring that turns into the close
// button, a progress bar; a rewarded ad may be skipped early, without its
// reward) and a strip at the bottom for every visible banner (a click on it
// is the banner's click).
//
// It also keeps the game's pointers off the ad: while the stand-in shows a
// full-screen ad, game pointer input is blocked (held presses end as
// cancelled) and it is released once the ad closes. The display installs both
// in the window and headless; headless, the stand-in closes its ads by itself.
namespace engine {

class AdsPlaceholder {
public:
    // Registers the GUI drawer (once) and the input guard, an Input-phase
    // frame hook that runs before the window events are applied. Call again
    // after FrameHooks::Clear() to re-register the hook.
    static void Install();
    // Removes both and releases a block it holds.
    static void Uninstall();
    static bool IsInstalled();

    // One GUI pass (the installed drawer calls it).
    static void Draw();
    // A full-screen ad or a visible banner is up (what Draw() would draw).
    static bool HasSomethingToShow();
    // Blocks game pointer input when a full-screen ad starts showing and
    // releases it when it closes (the input guard calls it once a frame).
    static void SyncInputBlock();
    // True while the guard holds the block.
    static bool IsBlockingInput();

    static constexpr int kInputHookOrder = -200;  // before the display's event pump (-100)
};

}  // namespace engine
