/*
 * Runs each shell test on static engine state that is wiped both before and after it. Screens
 * built from registered templates write their hook calls to one shared list, which a test reads
 * and empties with Take. Show and FrameCount work through manager_, so BuildShell has to come
 * before them. Animations and routines advance as the test steps frames.
 */
#pragma once
// Shared by the shell's tests: a headless engine with a display, an in-memory
// preference store, the shell's root (cameras, canvas, four layers, screen
// manager), screens that record their life cycle, and captured log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/device/DeviceProfile.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "shell/ShellRoot.h"
#include "shell/UIController.h"
#include "shell/UIManager.h"

namespace shell_test {

// Being a static inside an inline function, the list is the same one in every source file that
// includes this header. All screens share it, so the order of calls between screens can be checked
// too.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records "<name>.<Hook>" for every life-cycle hook.
class RecordingScreen : public Quillet::UIController {
    GF_COMPONENT(RecordingScreen, "Test.RecordingScreen")
public:
    // RegisterScreen sets this only after AddComponent returns; a hook that ran earlier would be
    // recorded with an empty name.
    std::string label;
    void OnUIStart() override { Rec("Start"); }
    void OnUIActive() override { Rec("Active"); }
    void OnUIDeactive() override { Rec("Deactive"); }
    void OnBack() override { Rec("Back"); }
    void OnUIRemoved() override { Rec("Removed"); }
    // Refreshes are counted and not listed, so they do not show up in the sequences a test
    // compares.
    void OnUIRefresh() override { ++refreshes; }
    int refreshes = 0;

private:
    void Rec(const char* what) const { Calls().push_back(label + "." + what); }
};

// Another screen type, for type checks.
class OtherScreen : public Quillet::UIController {
    GF_COMPONENT(OtherScreen, "Test.OtherScreen")
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        engine::Prefs::OpenInMemory();
        // A fixed start time keeps countdowns and other time texts the same on each run.
        engine::Clock::UseVirtual("2024-03-07 10:00:00");
        engine::AppConfig config;
        config.headless = true;
        engine::Application::Init(config);
        engine::Display::Open({});
        // The listener captures this, so it must be removed before the fixture goes away. An error
        // lands in both lists: lines_ takes messages of any kind.
        logId_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
            lines_.push_back(m);
            if (t == engine::LogType::Error) errors_.push_back(m);
        });
        Calls().clear();
    }
    void TearDown() override {
        engine::Log::RemoveListener(logId_);
        engine::Display::Close();
        Clean();
        // Has to follow Clean, which switches the console off.
        engine::Log::SetConsoleEnabled(true);
        Calls().clear();
    }
    // Also runs before the engine is first started, so whatever is added here must cope with an
    // engine that is not running. New static engine state that tests change belongs here, or it
    // leaks into the next test.
    static void Clean() {
        engine::Application::Shutdown();
        engine::FrameHooks::Clear();
        engine::MainThread::Clear();
        engine::SceneManager::ClearRegistry();
        engine::Templates::Clear();
        engine::Tweens::Clear();
        engine::Input::Reset();
        engine::Pointers::Reset();
        engine::Time::SetTimeScale(1.0f);
        engine::DeviceProfile::Reset();
        engine::Resources::ClearCache();
        engine::Log::SetConsoleEnabled(false);
        engine::Log::ResetCounts();
    }
    static void Frame(int n = 1) { engine::Application::StepFrames(n, 1.0 / 60.0); }
    // Rounds to the nearest frame: 0.15 seconds gives 9 frames, and less than half a frame steps
    // none.
    static void Seconds(double s) { Frame(static_cast<int>(s * 60.0 + 0.5)); }
    static std::vector<std::string> Take() {
        // auto drops the reference and makes a copy, so clearing the shared list leaves the result
        // intact.
        auto c = Calls();
        Calls().clear();
        return c;
    }

    // Registers a screen template "UIPrefabs/<name>" holding a RecordingScreen labelled `name`.
    static void RegisterScreen(const std::string& name) {
        // The factory runs later, when the caller's string may be gone, so it captures the name by
        // value.
        engine::Templates::Register(std::string(Quillet::ShellRootLayout::BaseUIPath) + "/" + name, [name] {
            engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
            go->AddComponent<engine::Canvas>();
            go->AddComponent<engine::GraphicRaycaster>();
            go->AddComponent<RecordingScreen>()->label = name;
            return go;
        });
    }
    Quillet::UIManager* BuildShell() {
        manager_ = Quillet::ShellRoot::Build();
        return manager_;
    }
    RecordingScreen* Show(const std::string& name, bool overlap = false, int layer = 0) {
        return manager_->ShowUIOnTop<RecordingScreen>(name, overlap, layer);
    }
    int FrameCount(int layer) const {
        int n = 0;
        // Starts at the layer's top frame and follows the frames hidden beneath it; an empty layer
        // gives 0.
        for (auto f = manager_->VisibleUIs()[layer]; f; f = f->HiddenData) ++n;
        return n;
    }
    bool Logged(const std::string& part) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    Quillet::UIManager* manager_ = nullptr;
    int logId_ = 0;
    std::vector<std::string> lines_, errors_;
};

}  // namespace shell_test
