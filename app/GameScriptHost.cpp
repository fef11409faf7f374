/*
 * Translates script commands into engine calls. Pointer positions arrive in the UI's reference
 * units and are converted to screen pixels before they are queued, while query results go back in
 * reference units, so a found point can be passed straight to a pointer command. Pointers, keys
 * and text enter through the input queue; pause, network, clock and ads act on the engine's
 * services directly.
 */
#include "app/GameScriptHost.h"

#include <fstream>

#include "devtools/DevConsoles.h"
#include "engine/clock/Clock.h"
#include "engine/gui/Gui.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/ui/Display.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdsStandIn.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiQuery.h"

using namespace engine;

namespace {

Vector2 ToScreen(ScriptPoint p) { return UiQuery::ReferenceToScreen(Vector2{p.x, p.y}); }

// An empty result stays empty, so the script can tell "not found" from a point at (0, 0).
std::optional<ScriptPoint> ToScript(const std::optional<Vector2>& reference) {
    if (!reference) return std::nullopt;
    return ScriptPoint{reference->x, reference->y};
}

// With the developer consoles on, the script's pointer also drives the developer GUI.
void GuiPointer(Vector2 screen, bool down) {
    // The developer GUI counts y from the opposite edge, so the value is flipped: with a display
    // height of 1080, y 100 becomes 980.
    if (DevConsoles::IsInstalled()) Gui::InjectPointer(screen.x, Gui::DisplayHeight() - screen.y, down);
}

}  // namespace

void GameScriptHost::PointerDown(int id, ScriptPoint p) {
    GuiPointer(ToScreen(p), true);
    Input::QueuePointerDown(id, ToScreen(p));
}
void GameScriptHost::PointerMove(int id, ScriptPoint p) {
    // A move is reported to the GUI as still pressed, which keeps a drag held there until
    // PointerUp releases it.
    GuiPointer(ToScreen(p), true);
    Input::QueuePointerMove(id, ToScreen(p));
}
void GameScriptHost::PointerUp(int id, ScriptPoint p) {
    GuiPointer(ToScreen(p), false);
    Input::QueuePointerUp(id, ToScreen(p));
}
// The back key is delivered as Escape.
void GameScriptHost::KeyBack() { Input::QueueKeyPress(KeyCode::Escape); }
void GameScriptHost::TypeText(const std::string& utf8) { Input::QueueText(utf8); }

std::optional<ScriptPoint> GameScriptHost::FindText(const std::string& text) {
    return ToScript(UiQuery::FindText(text));
}

bool GameScriptHost::IsTextVisible(const std::string& text) { return UiQuery::IsTextVisible(text); }

std::optional<ScriptPoint> GameScriptHost::FindName(const std::string& name) {
    return ToScript(UiQuery::FindName(name));
}

std::string GameScriptHost::ActiveScene() { return SceneManager::ActiveSceneName(); }

// Goes through the application's background and return transitions, so a scripted pause takes the
// same path as those calls do elsewhere.
void GameScriptHost::SetPaused(bool paused) {
    if (paused)
        Application::EnterBackground();
    else
        Application::ReturnFromBackground();
}

void GameScriptHost::SetNetwork(bool on) { Device::SetOnline(on); }
void GameScriptHost::ClockAdd(double seconds) { Clock::Jump(seconds); }
bool GameScriptHost::ClockSet(const std::string& localDateTime) { return Clock::Set(localDateTime); }

void GameScriptHost::Ads(const std::string& mode) {
    // An unknown mode is only logged; the script gets no failure and carries on.
    if (!AdsStandIn::Instance().SetNextOutcome(mode)) Log::Error("script: unknown ads mode " + mode);
}

bool GameScriptHost::Screenshot(const std::string& path) { return Display::Screenshot(path); }

bool GameScriptHost::Dump(const std::string& path) {
    // The ordered JSON type keeps insertion order, so "scene" is written ahead of "objects".
    nlohmann::ordered_json doc = {{"scene", SceneManager::ActiveSceneName()}, {"objects", UiQuery::DumpTree()}};
    std::ofstream file(path);
    // A path that cannot be opened returns false before anything is written; an existing file is
    // replaced.
    if (!file) return false;
    file << doc.dump(2) << '\n';
    return static_cast<bool>(file);
}
