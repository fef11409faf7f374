/*
 * Owns the render back end and ties it to the frame loop with two hooks: one turns window events
 * into input and application calls, the other renders. All state sits in one function-local
 * static, so Open, Close and the hooks see the same back end, hook ids and companions. Close
 * removes both hooks and the back end, while the companion list stays for the next Open.
 */
#include "engine/ui/Display.h"

#include <algorithm>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

struct Companion {
    std::string name;
    // Either call may be empty, hence the test before each use.
    std::function<void()> install, uninstall;
};

struct DisplayState {
    std::unique_ptr<RenderBackend> backend;
    std::vector<Companion> companions;
    // Hook ids; 0 means not registered.
    int inputHook = 0;
    int renderHook = 0;
    bool textInput = false;
};

DisplayState& S() {
    static DisplayState s;
    return s;
}

void PumpEvents() {
    DisplayState& s = S();
    if (s.backend) {
        std::vector<WindowEvent> events;
        s.backend->PollEvents(events);
        for (const WindowEvent& e : events) {
            switch (e.kind) {
                case WindowEvent::Kind::Quit: Application::Quit(); break;
                case WindowEvent::Kind::FocusLost: Application::SetFocus(false); break;
                case WindowEvent::Kind::FocusGained: Application::SetFocus(true); break;
                case WindowEvent::Kind::Minimized: Application::EnterBackground(); break;
                case WindowEvent::Kind::Restored:
                    // Only a paused application returns; a restore with no pause before it is
                    // dropped.
                    if (Application::IsPaused()) Application::ReturnFromBackground();
                    break;
                case WindowEvent::Kind::PointerDown: Input::QueuePointerDown(e.pointerId, e.position); break;
                case WindowEvent::Kind::PointerMove: Input::QueuePointerMove(e.pointerId, e.position); break;
                case WindowEvent::Kind::PointerUp: Input::QueuePointerUp(e.pointerId, e.position); break;
                case WindowEvent::Kind::KeyDown:
                    // Key repeats are dropped except for Backspace, so holding it keeps deleting
                    // in text entry.
                    if (!e.repeat || Input::FromSdlKey(e.key) == KeyCode::Backspace) Input::QueueKeyDown(Input::FromSdlKey(e.key));
                    break;
                case WindowEvent::Kind::KeyUp: Input::QueueKeyUp(Input::FromSdlKey(e.key)); break;
                case WindowEvent::Kind::Text: Input::QueueText(e.text); break;
            }
        }
    }
    // Comes last, so the events queued above are in place when the input frame begins; it runs
    // without a back end too.
    Input::BeginFrame();
}

}  // namespace

bool Display::Open(const DisplayOptions& options) {
    DisplayState& s = S();
    // Released before the new one opens; plain assignment would keep the old window alive until
    // the new one exists.
    s.backend.reset();
    if (!options.headless) {
        s.backend = SdlBackend::Open(options.title, options.windowWidth, options.windowHeight, Screen::width(),
                                     Screen::height(), &Gui::Overlay());
        if (!s.backend) Log::Warning("[Render] no window; running with the null back end");
    }
    // Covers both the headless case and a window that failed to open, so the back end is set from
    // here on.
    if (!s.backend) s.backend = std::make_unique<NullBackend>();
    UiSystem::Install();
    Pointers::Install();
    // Re-registered on every open: the hook table may have been cleared since.
    if (s.inputHook) FrameHooks::Remove(s.inputHook);
    if (s.renderHook) FrameHooks::Remove(s.renderHook);
    s.inputHook = FrameHooks::Add(FramePhase::Input, PumpEvents, -100);
    s.renderHook = FrameHooks::Add(FramePhase::Render, RenderNow, 100);
    // The developer GUI builds a frame every frame (drawn only in the window);
    // companions such as the ad stand-in's placeholder come with the display.
    Gui::InstallFrameHook();
    for (const Companion& c : s.companions)
        if (c.install) c.install();
    return true;
}

void Display::Close() {
    DisplayState& s = S();
    if (s.inputHook) FrameHooks::Remove(s.inputHook);
    if (s.renderHook) FrameHooks::Remove(s.renderHook);
    // Cleared so that a second Close or a later Open does not remove the same ids again.
    s.inputHook = s.renderHook = 0;
    // Companions go while pointers and back end still stand, the reverse of their order in Open.
    for (const Companion& c : s.companions)
        if (c.uninstall) c.uninstall();
    Pointers::Uninstall();
    s.backend.reset();
    // Otherwise StartTextInput would return early after the next Open and the new back end would
    // not hear of it.
    s.textInput = false;
}

void Display::AddCompanion(const std::string& name, std::function<void()> install, std::function<void()> uninstall) {
    DisplayState& s = S();
    auto it = std::find_if(s.companions.begin(), s.companions.end(), [&](const Companion& c) { return c.name == name; });
    // insert returns a valid iterator even when the vector reallocates, so the writes below reach
    // the new entry.
    if (it == s.companions.end()) it = s.companions.insert(s.companions.end(), Companion{name, {}, {}});
    it->install = std::move(install);
    it->uninstall = std::move(uninstall);
    // Open leaves a back end in place even when headless, so a set pointer means the display is
    // open.
    if (s.backend && it->install) it->install();
}
bool Display::IsWindowed() { return S().backend && S().backend->IsWindowed(); }

void Display::RenderNow() {
    RenderBackend* backend = S().backend.get();
    // Headless nothing shows the frame: the layout still runs, the draw list is
    // built only when a screenshot asks for it.
    if (backend && !backend->IsWindowed()) {
        RenderSystem::PrepareFrame();
        return;
    }
    const DrawList& list = RenderSystem::BuildFrame();
    if (backend) backend->Present(list);
}

bool Display::Screenshot(const std::filesystem::path& path) {
    // What the window shows: the game, then the GUI above it (the ad stand-in's
    // banner and full-screen placeholder, developer pages).
    DrawList list = RenderSystem::BuildFrame();
    Gui::AppendLastFrame(list);
    return RenderSystem::SavePicture(list, path);
}

std::shared_ptr<Texture> Display::ReadWindow() {
    if (!S().backend) return nullptr;
    return S().backend->PresentAndRead(RenderSystem::BuildFrame());
}

// The flag makes repeated calls do nothing, so a back end gets no second start before a stop.
void Display::StartTextInput() {
    if (S().textInput) return;
    S().textInput = true;
    if (S().backend) S().backend->StartTextInput();
}

void Display::StopTextInput() {
    if (!S().textInput) return;
    S().textInput = false;
    if (S().backend) S().backend->StopTextInput();
}

}  // namespace engine
