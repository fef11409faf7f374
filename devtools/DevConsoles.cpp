/*
 * Builds the two developer consoles as one static bundle and connects them to the engine. Once
 * installed, log lines reach the log control through a listener, a PostQueue frame hook feeds
 * input to the gestures and the control, and a GUI drawer paints both consoles. The callbacks look
 * the bundle up through State() or hold a raw pointer into it, so it must outlive their
 * registrations.
 */
#include "devtools/DevConsoles.h"

#include "devtools/DebugConsole.h"
#include "devtools/LogConsole.h"
#include "devtools/LogMail.h"
#include "engine/gui/Gui.h"
#include "engine/log/Log.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Input.h"

namespace {

// Members are destroyed in reverse order: the filter subscription goes before the model whose
// event it came from, and the opener, view and control go before the model and holder they point
// to. Keep that in mind when reordering.
struct Installed {
    std::unique_ptr<DebugConsoleControl> debug;
    std::unique_ptr<LogConsole> logConsole;
    std::unique_ptr<LogConsoleModel> logModel;
    std::unique_ptr<LogConsoleControl> logControl;
    std::unique_ptr<LogConsoleView> logView;
    std::unique_ptr<OpenChanker> opener;
    engine::Subscription filterChanged;
    int listener = -1;
    int drawer = -1;
    int hook = -1;
};

// A null pointer means not installed; Install, Uninstall and the accessors all test for that.
std::unique_ptr<Installed>& State() {
    static std::unique_ptr<Installed> state;
    return state;
}

int TouchesForGesture() {
    using engine::Input;
    if (Input::GetKey(engine::KeyCode::F9)) return 3;
    return Input::touchCount();
}

}  // namespace

// Install() does not consult this, so the caller has to.
bool DevConsoles::Enabled(bool developerSwitch) {
#ifndef NDEBUG
    (void)developerSwitch;
    return true;
#else
    return developerSwitch;
#endif
}

void DevConsoles::Install() {
    auto& s = State();
    if (s) return;
    s = std::make_unique<Installed>();
    s->debug = std::make_unique<DebugConsoleControl>();
    const LogSetting& setting = LogSetting::Instance();
    s->logConsole = std::make_unique<LogConsole>();
    s->logModel = std::make_unique<LogConsoleModel>(setting.PageLength);
    s->logControl = std::make_unique<LogConsoleControl>(setting);
    s->logView = std::make_unique<LogConsoleView>();
    s->logControl->InjectDependence(s->logModel.get(), s->logConsole.get());
    s->logView->InjectDependence(s->logModel.get(), s->logControl.get());
    s->opener = std::make_unique<OpenChanker>(s->logConsole.get(), setting);
    // The raw pointer captured below stays valid until Uninstall, which removes the log listener
    // before the control is destroyed.
    LogConsoleControl* control = s->logControl.get();
    s->filterChanged = s->logModel->OnFilterStringChanged.Add(
        [control](const std::string& text) { control->FilterLogWithString(text); });
    s->listener = engine::Log::AddListener(
        [control](const std::string& message, const std::string& trace, engine::LogType type) {
            control->LogMessageReceived(message, trace, type);
        });
    s->hook = engine::FrameHooks::Add(engine::FramePhase::PostQueue, [] {
        auto& st = *State();
        using engine::Input;
        using engine::KeyCode;
        st.debug->Tick(engine::Time::unscaledDeltaTime(), TouchesForGesture(), Input::GetKey(KeyCode::LeftAlt));
        st.opener->Tick(engine::Time::realtimeSinceStartupAsDouble(), Input::GetMouseButtonDown(0),
                        Input::GetMouseButton(0), Input::GetKey(KeyCode::LeftAlt), Input::GetKeyDown(KeyCode::DownArrow));
        // While the console is hidden this is skipped, so lines logged off the main thread wait in
        // the control until the next main-thread line or until the console is shown.
        if (st.logConsole->enabled) st.logControl->ApplyUpdate();
    });
    s->drawer = engine::Gui::AddDrawer([] {
        auto& st = *State();
        st.debug->OnGUI();
        if (st.logConsole->enabled) {
            engine::GuiKit::ApplySkin(st.logConsole->Skin);
            st.logView->DrawLogConsole();
        }
    });
    engine::Log::Info("Developer consoles installed");
}

void DevConsoles::Uninstall() {
    auto& s = State();
    if (!s) return;
    // Unregister first: the hook and the drawer dereference State() without a null check, so a
    // call after the reset would crash.
    engine::Log::RemoveListener(s->listener);
    engine::Gui::RemoveDrawer(s->drawer);
    engine::FrameHooks::Remove(s->hook);
    LogEmailSender::Reset();
    s.reset();
}

bool DevConsoles::IsInstalled() { return State() != nullptr; }
DebugConsoleControl* DevConsoles::Debug() { return State() ? State()->debug.get() : nullptr; }
LogConsoleModel* DevConsoles::LogModel() { return State() ? State()->logModel.get() : nullptr; }
LogConsoleControl* DevConsoles::LogControl() { return State() ? State()->logControl.get() : nullptr; }
OpenChanker* DevConsoles::LogOpener() { return State() ? State()->opener.get() : nullptr; }
