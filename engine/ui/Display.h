#pragma once
// The screen: opens the SDL window back end (540 x 960 showing the 1080 x 1920
// screen) or the null back end, and plugs into the frame loop: window events
// and input at step 1 (pause/focus/quit go to the Application, the mouse is
// pointer 0, Escape the back key), pointer dispatch at step 5, layout and the
// draw list at step 10 (headless, where nothing presents, only the layout: a
// screenshot builds its own list). Screenshot rasterises the draw list in
// software in either mode, so headless screenshots match the window.
// Opening also installs the developer GUI's frame (engine/gui; the window
// back end draws it above the game and keeps what it takes from the game)
// and the companions higher layers registered (the ad stand-in's placeholder,
// engine/sdk/AdsPlaceholder: game pointers are blocked while a full-screen ad
// shows). Screenshot rasterises the game's
// draw list with the GUI's last frame above it, as the window shows them (so
// headless pictures hold the stand-in banner and full-screen ads too);
// ReadWindow reads the window itself.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct DisplayOptions {
    bool headless = true;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string title = "Gearfront";
};

class Display {
public:
    // Falls back to the null back end (logged) when no window opens. Idempotent
    // per mode: opening again replaces the back end.
    static bool Open(const DisplayOptions& options);
    static void Close();
    static bool IsWindowed();

    static bool Screenshot(const std::filesystem::path& path);
    // Window mode: presents the current frame and returns what the window shows.
    static std::shared_ptr<Texture> ReadWindow();

    // Text entry (input fields): SDL text input in window mode.
    static void StartTextInput();
    static void StopTextInput();

    // Runs the step-10 work now (layout, then in a window the draw list and present).
    static void RenderNow();

    // Something of a higher layer that lives with the display: installed at
    // every Open (at once when the display is open already) and removed at
    // every Close. Adding a name again replaces its calls.
    static void AddCompanion(const std::string& name, std::function<void()> install, std::function<void()> uninstall);
};

}  // namespace engine
