/*
 * Gives each test its own starting state for engine and game globals that outlive a single test.
 * SetUp disposes a leftover root, points paths, stores, zone and clock at test values, clears
 * cached tables and starts the headless application last; TearDown takes the same things apart.
 * Log lines collect in lines_ and statistics events in sink_, where tests count them. A test that
 * needs its own tables calls UsePrivateResources first and WriteTable after it.
 */
#pragma once
// Shared by the game's core, home, services and accounts tests: a clean engine with
// an in-memory preference store, a virtual clock in a fixed zone, a private data
// folder, a boot scene, captured log lines and a recording statistics sink.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "core/LogSwitcher.h"
#include "engine/clock/Clock.h"
#include "engine/clock/TimeZone.h"
#include "engine/device/Paths.h"
#include "engine/device/SecureStore.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "home/ShopSystem.h"
#include "home/TalentConfig.h"
#include "services/StaticModule.h"

namespace game_test {

struct LogLine {
    engine::LogType type;
    std::string text;
};

// Records every statistics event name ("name" or "name:param=value").
class RecordingStatic final : public IStatic {
public:
    std::vector<std::string> events;
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void LogEvent(const std::string& name, const std::string& p, int v) override {
        events.push_back(name + ":" + p + "=" + std::to_string(v));
    }
    void LogEvent(const std::string& name, const std::string& p, const std::string& v) override {
        events.push_back(name + ":" + p + "=" + v);
    }
    // The parameter list is dropped and just the name is kept.
    void LogEvent(const std::string& name, const std::vector<StaticParameter>&) override { events.push_back(name); }
    // Stage and level calls leave nothing in `events`.
    void BeginStage(const std::string&) override {}
    void CompletedStage(const std::string&) override {}
    void FailedStage(const std::string&, const std::string&) override {}
    void LevelUp(int) override {}
    void SetAccount(const std::string& id) override { events.push_back("SetAccount:" + id); }
    // Matches the whole recorded text, so an event logged as "buy" with n=2 counts under "buy:n=2"
    // and not under "buy".
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        DisposeApp();
        engine::Application::Reset();
        engine::Log::SetConsoleEnabled(false);
        engine::Log::ResetCounts();
        listener_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
            lines_.push_back({t, m});
        });

        dir_ = std::filesystem::temp_directory_path() /
               ("gf-game-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id and test name may have left.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data");
        engine::Paths::SetDataDir(dir_ / "data");
        engine::SecureStore::SetDirectory(dir_ / "data" / "secure");
        engine::SecureStore::SetKey(std::vector<uint8_t>(32, 7));
        // Comes after the folder and key are set, so that the store reads from this test's empty
        // folder.
        engine::SecureStore::Reload();
        engine::Prefs::OpenInMemory();
        engine::TimeZone::SetCurrent(engine::RuleTimeZone::Fixed(0, "UTC"));
        // Tests build on this date, a Tuesday in week 11 of 2026; changing it breaks their
        // expected day and week values.
        engine::Clock::UseVirtual("2026-03-10 10:00:00");
        ClearTableCaches();

        // Shared ownership lets the fixture read the events while the delegate uses the same sink.
        sink_ = std::make_shared<RecordingStatic>();
        IStaticDelegate::AddStatic(sink_);

        engine::AppConfig config;
        config.headless = true;
        config.firstScene = "Loading";
        // The first scene named in the config needs a builder before Init; an empty one is enough
        // here.
        engine::SceneManager::Register("Loading", [] {});
        engine::Application::Init(config);
    }

    void TearDown() override {
        IStaticDelegate::RemoveStatic(sink_);
        DisposeApp();
        engine::Application::Reset();
        // Removed after the disposal, so lines logged while the root shuts down still reach a
        // living fixture.
        engine::Log::RemoveListener(listener_);
        engine::Log::SetConsoleEnabled(true);
        engine::Paths::SetResourcesDir({});
        // Tables read from the private folder must not carry over into the next test.
        ClearTableCaches();
        engine::Clock::UseReal();
        engine::TimeZone::SetCurrent(nullptr);
        std::error_code ec;
        // The error_code form does not throw when the folder cannot be deleted.
        std::filesystem::remove_all(dir_, ec);
    }

    // The tables the root's systems read when they are registered.
    static void ClearTableCaches() {
        engine::Resources::ClearCache();
        LogSwitcher::ClearCache();
        SoliderConfig::ClearCache();
        ShopDataConfig::ClearCache();
        TalentConfig::ClearCache();
    }

    static void DisposeApp() {
        // Asking for the instance creates the root when there is none, so the check avoids
        // building one just to dispose it.
        if (App::IsCreated()) App::Instance().Dispose();
    }

    // Real seconds of headless frames (the virtual clock moves with them).
    static void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 1.05 seconds gives 63 frames even if the product
        // falls slightly below 63.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        engine::Application::StepFrames(frames, 1.0 / 60.0);
    }

    // Serves resources from a private folder; tables are written under tables/.
    void UsePrivateResources() {
        std::filesystem::create_directories(dir_ / "res" / "tables");
        engine::Paths::SetResourcesDir(dir_ / "res");
        engine::Resources::ClearCache();
    }
    // Needs the folder made by UsePrivateResources; without it the stream fails to open and
    // nothing is written. Write a table before the class that reads it is first used, since this
    // clears the resource cache alone and not that class's own.
    void WriteTable(const std::string& name, const std::string& json) {
        std::ofstream(dir_ / "res" / "tables" / (name + ".json")) << json;
        engine::Resources::ClearCache();
    }

    int CountLines(engine::LogType type, const std::string& text) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                              [&](const LogLine& l) { return l.type == type && l.text == text; }));
    }
    // Searches lines of every log type, unlike CountLines, which wants the type and the full text
    // to match.
    int CountContaining(const std::string& part) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
            return l.text.find(part) != std::string::npos;
        }));
    }

    std::filesystem::path dir_;
    std::vector<LogLine> lines_;
    std::shared_ptr<RecordingStatic> sink_;
    int listener_ = 0;
};

}  // namespace game_test
