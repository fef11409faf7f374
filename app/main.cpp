// The gearfront executable: sets up the player's data, the clock and the device,
// registers the game, and runs the frame loop in a window or headless, optionally
// driven by a script.
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/GameScriptHost.h"
#include "app/GameSetup.h"
#include "app/HeadlessDemo.h"
#include "app/Options.h"
#include "devtools/DevConsoles.h"
#include "engine/clock/Clock.h"
#include "engine/devscreens/DevServices.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Paths.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Display.h"
#include "engine/ui/WidgetGallery.h"
#include "engine/devscreens/PhysicsDemo.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptRunner.h"
#include "services/KitDevActions.h"
#include "shell/ShellScene.h"

using namespace engine;

namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

bool LoadScript(const std::string& path, std::vector<ScriptCommand>& commands, std::string& reason) {
    std::ifstream in(path);
    if (!in) {
        reason = "cannot read script " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    ScriptParseError error;
    if (!ParseScript(text.str(), commands, error)) {
        reason = path + (error.line > 0 ? ":" + std::to_string(error.line) : std::string()) + ": " + error.reason;
        return false;
    }
    return true;
}

// A command line or script the game cannot use: one line, exit code 2.
int Refuse(const std::string& reason) {
    Log::Error("gearfront: " + reason);
    return kBadUsageExitCode;
}

}  // namespace

// The order of the steps matters: the data folder is settled before the log file opens in it,
// scenes are registered before --scene is checked, and the script hook is removed before the
// objects it refers to go away.
int main(int argc, char** argv) {
    GameOptions options;
    // Codes of 0 and above end the run here, so --help leaves with 0 before anything is created on
    // disk.
    if (const int code = ParseOptions(argc, argv, options); code >= 0) return code;
    if (std::string reason; !CheckOptionPaths(options, reason)) return Refuse(reason);
    const bool hasDisplay = HasDisplay();
    // Without a display the run turns headless instead of failing, and from here on it is treated
    // like one started with --headless: virtual clock, no window, no URL launcher.
    if (!options.headless && !hasDisplay) options.headless = true;
    // Nobody to play or to watch: the first level plays itself and the run ends.
    const bool demo = HeadlessDemo::Wanted(options, hasDisplay);
    if (!options.resources.empty()) Paths::SetResourcesDir(options.resources);

    // What the game writes is the player's alone: folders 0700, files 0600.
    ::umask(077);
    // Has to follow the umask call, which affects only what is created after it: a folder asked
    // for with 0777 ends up as 0700, a file with 0666 as 0600.
    if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
    if (!Paths::MakePrivateDirectory(Paths::DataDir()))
        return Refuse("cannot create the data folder " + Paths::DataDir().string());
    // Moves the data folder before the log path is built from it, so the log of a demo run lands
    // in the demo's folder.
    if (demo) Paths::SetDataDir(HeadlessDemo::PrepareDataDir(Paths::DataDir()));
    Log::SetFile((Paths::DataDir() / "logs" / "gearfront.log").string());

    std::vector<ScriptCommand> commands;
    // A given script goes before the demo's own. With neither, commands stays empty and no runner
    // is made.
    if (!options.script.empty()) {
        std::string reason;
        if (!LoadScript(options.script, commands, reason)) return Refuse("bad script: " + reason);
    } else if (demo) {
        std::string reason;
        // Ends with 1 rather than the bad usage code, since the command line is not the cause.
        if (!HeadlessDemo::LoadScript(Paths::DataDir(), commands, reason)) {
            Log::Error("gearfront: " + reason);
            return 1;
        }
    }

    // Headless and fixed-step runs step 1/60 s frames on a virtual clock.
    const bool virtualClock = options.headless || options.fixedStep;
    if (virtualClock) {
        if (!options.clock.empty()) {
            if (!Clock::UseVirtual(options.clock))
                return Refuse("bad --clock value \"" + options.clock + "\", expected \"YYYY-MM-DD HH:MM:SS\"");
        } else {
            // Without --clock the virtual clock starts at the present local time.
            Clock::UseVirtual(Clock::LocalNow());
        }
    } else if (!options.clock.empty()) {
        // Only a warning: the run goes on and the value has no effect.
        Log::Warning("--clock applies to headless or --fixed-step runs only; the window uses the system clock");
    }
    if (!options.device.empty() && !DeviceProfile::LoadFile(options.device))
        return Refuse("bad --device profile " + options.device);

    Prefs::OpenDefault();
    // Without --seed the low 31 bits of the clock's milliseconds are used, so the cast to int
    // cannot give a negative seed: 0x80000005 becomes 5.
    if (options.hasSeed)
        Random::FixSeed(options.seed);
    else
        Random::Seed(static_cast<int>(Clock::UtcNowMs() & 0x7fffffff));
    Device::SetOnline(!options.offline);
    Device::SetUrlLauncherEnabled(!options.headless);
    Device::SetQuitHandler([] { Application::Quit(); });

    RegisterGameScenes();
    // Developer screens: --scene WidgetGallery, --scene PhysicsDemo.
    WidgetGallery::Register();
    RegisterPhysicsDemoScene();
    DevServices::Register();
    Orvane::GameOps::RegisterKitDevActions();  // "Register user" and "Post feedback" on DevServices
    Quillet::ShellScene::Register();  // --scene Shell
    RegisterBeforeFirstSceneHooks();
    // Has to stay below the registrations, because a scene is looked up by its registered name.
    if (!options.scene.empty() && !engine::SceneManager::HasScene(options.scene)) {
        // Prefs are open from OpenDefault on, so a return after that point closes them first; the
        // earlier refusals happen before it.
        Prefs::Close();
        return Refuse("unknown --scene " + options.scene);
    }

    GameScriptHost host;
    std::unique_ptr<ScriptRunner> runner;
    HeadlessDemo watcher;
    int hookId = -1;
    if (!commands.empty()) {
        runner = std::make_unique<ScriptRunner>(std::move(commands), host);
        // The hook holds references to runner and watcher, which are locals of main, so it may not
        // outlive them and is removed after Run. It quits the application as soon as the script
        // finishes or fails.
        hookId = FrameHooks::Add(FramePhase::Input, [&runner, &watcher, demo] {
            // Frames may still come after the script has ended; this keeps them from ticking it or
            // asking to quit again.
            if (runner->status() != ScriptRunner::Status::Running) return;
            if (demo) watcher.Watch();
            const auto status = runner->Tick(Time::unscaledDeltaTime());
            if (status != ScriptRunner::Status::Running) Application::Quit();
        }, 100);
    }

    AppConfig config;
    config.headless = options.headless;
    config.fixedStep = options.fixedStep;
    config.firstScene = options.scene.empty() ? FirstSceneName() : options.scene;
    Log::Info(std::string("gearfront ") + Device::AppVersion() + " starting " +
              (options.headless ? "headless" : "in a window") + ", data in " + Paths::DataDir().string() +
              ", resources in " + Paths::ResourcesDir().string());
    Application::Init(config);
    DisplayOptions display;
    display.headless = options.headless;
    Display::Open(display);
    if (DevConsoles::Enabled(options.developer)) DevConsoles::Install();
    // The default of -1 runs until something quits; a --frames value stops the loop earlier.
    Application::Run(options.frames);
    Display::Close();
    if (hookId >= 0) FrameHooks::Remove(hookId);

    int code = 0;
    // Only a failed script changes the code. A script still running when --frames ends the loop
    // leaves it at 0.
    if (runner && runner->status() == ScriptRunner::Status::Failed) {
        code = runner->exitCode();
    }
    if (demo) watcher.Report(code, runner ? runner->failure() : std::string(), Paths::DataDir());
    Log::Info("gearfront stopped, exit code " + std::to_string(code));
    Prefs::Close();
    return code;
}
