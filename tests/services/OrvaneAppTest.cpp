/*
 * Starts the game's service hub and checks what it builds and reports: the order of its start-up,
 * its fallback on a bad configuration, the work it moves to the main thread, and its pause, date
 * and performance events. Start-up runs inside Initialize, while the analytics back end and the
 * attribution SDK become ready in the frames after it, so the tests check once before stepping
 * frames and again afterwards. Tests that need another configuration must put it in place before
 * the hub starts. Those that start several hubs destroy the old one first, because a running hub
 * is kept.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "KitTestSupport.h"
#include "engine/runtime/Time.h"
#include "services/DummyAdManager.h"
#include "services/MediationAdManager.h"
#include "services/OrvaneApp.h"
#include "services/TrackingManager.h"

using namespace kit_test;
using Orvane::GameOps::DummyAdManager;
using Orvane::GameOps::MediationAdManager;

namespace {

// Drives the real hub through its wrapper and reads the results from the captured log lines and
// the SDK record files.
class HubTest : public KitTest {
protected:
    // The services are built by the time this returns, without a frame being stepped. With a hub
    // already running, Initialize keeps it and this returns the same one.
    OrvaneApp* Start() {
        OrvaneWrapper::Initialize();
        return OrvaneApp::Instance();
    }
    // The hub's own start-up lines, in order.
    std::vector<std::string> HubLines() const {
        // A reverse search from position 0 can match only at the start of the text, so lines that
        // merely mention the tag further on are left out.
        std::vector<std::string> out;
        for (const auto& l : lines_)
            if (l.text.rfind("[OrvaneApp]", 0) == 0) out.push_back(l.text);
        return out;
    }
    // Call this before Start. The temporary stream closes at the end of its statement, so the file
    // is complete before anything reads it. The cache must be cleared because ShippedConfig may
    // already have loaded app_configs, and the old text would otherwise be served again.
    void UseConfig(const std::string& text) {
        UsePrivateResources();
        std::ofstream(dir_ / "res" / "app_configs") << text;
        engine::Resources::ClearCache();
    }
    // Reads whatever app_configs is current, so a test must take its copy before UseConfig
    // replaces the file.
    static std::string ShippedConfig() { return *engine::Resources::LoadText("app_configs"); }
    // Removes the hub immediately instead of at the end of a frame, and does nothing when there is
    // none. Loops need it between cases, or the next Start would keep the old hub with its old
    // configuration.
    static void DestroyHub() {
        if (engine::GameObject* holder = engine::GameObject::Find("_OrvaneApp"))
            engine::Object::DestroyImmediate(holder);
    }
};

TEST_F(HubTest, StartsItsServicesInOrderBeforeTheFirstScene) {
    OrvaneApp* hub = Start();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(HubLines(), (std::vector<std::string>{
                              "[OrvaneApp] Start: configuration",
                              "[OrvaneApp] Start: analytics manager",
                              "[OrvaneApp] Start: analytics agents",
                              "[OrvaneApp] Start: analytics",
                              "[OrvaneApp] Start: ad manager",
                              "[OrvaneApp] Start: remote configuration",
                              "[OrvaneApp] Start: user registration",
                              "[OrvaneApp] Start: feedback",
                              "[OrvaneApp] Start: analytics back-end check",
                          }));
    engine::GameObject* holder = engine::GameObject::Find("_OrvaneApp");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->GetComponent<TrackingManager>(), nullptr);
    EXPECT_NE(dynamic_cast<MediationAdManager*>(hub->AdManager()), nullptr);
    EXPECT_EQ(hub->AdManager()->BannerPlacementId(), "banner_all");
    EXPECT_EQ(hub->AdManager()->AdEventsListener(), hub);
    EXPECT_EQ(hub->AdPlatform(), "mediation");
    ASSERT_NE(hub->AnalyticsManager(), nullptr);
    EXPECT_EQ(hub->AnalyticsManager()->Agents().size(), 2u);
    EXPECT_TRUE(hub->AnalyticsManager()->Agents()[0]->IsUAAgent());
    EXPECT_FALSE(hub->AnalyticsManager()->Agents()[1]->IsUAAgent());
    // Start-up without an error does not yet mean readiness: both flags are still false here and
    // turn true within the next three frames.
    EXPECT_FALSE(hub->HasConfigurationError());
    EXPECT_FALSE(hub->IsAnalyticsBackendReady());
    EXPECT_FALSE(hub->IsAttributionReady());

    Frames(3);
    EXPECT_TRUE(hub->IsAnalyticsBackendReady());
    EXPECT_TRUE(hub->IsAttributionReady());
    const auto later = HubLines();
    // Nine start-up lines plus at least two later ones, for the analytics back end and the
    // attribution SDK, make eleven.
    ASSERT_GE(later.size(), 11u);
    EXPECT_EQ(CountLines(engine::LogType::Log, "[OrvaneApp] The analytics back end is ready."), 1);
    EXPECT_EQ(CountContaining("[OrvaneApp] Starting the attribution SDK"), 1);
    EXPECT_NE(engine::GameObject::Find("_AttributionSDK"), nullptr);
    EXPECT_EQ(Names("attribution.jsonl", "start"), std::vector<std::string>{"gf4k2m9q8z1x"});
    // The start hook asked for the first ads after the hub had started.
    std::vector<std::string> calls;
    for (const auto& r : Records("sdk/ads.jsonl"))
        if (r["kind"] == "call") calls.push_back(r["name"].get<std::string>());
    for (const char* call : {"create_banner", "load_interstitial", "load_rewarded"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
}

TEST_F(HubTest, WorkPostedFromAnyThreadRunsInALaterFrameOnTheMainThread) {
    OrvaneApp* hub = Start();
    std::vector<bool> ranOnMain;
    hub->RunOnMainThread([&] { ranOnMain.push_back(engine::MainThread::IsMainThread()); });
    // The thread is joined inside the statement, so both pieces of work are queued before the
    // frame is stepped and the captured references stay valid. Work posted from the main thread is
    // queued too and does not run inside the call.
    std::thread([&] { hub->RunOnMainThread([&] { ranOnMain.push_back(engine::MainThread::IsMainThread()); }); })
        .join();
    EXPECT_TRUE(ranOnMain.empty());  // never inside the call
    Frames(1);
    EXPECT_EQ(ranOnMain, (std::vector<bool>{true, true}));
    // Work left when the hub is gone is dropped.
    hub->RunOnMainThread([&] { ranOnMain.push_back(false); });
    DestroyHub();
    Frames(1);
    EXPECT_EQ(ranOnMain.size(), 2u);
}

TEST_F(HubTest, ASecondHubLogsAnErrorAndBuildsNothing) {
    OrvaneApp* first = Start();
    OrvaneApp* second = engine::GameObject::Create("second")->AddComponent<OrvaneApp>();
    // Initialize notices the first hub and stops before building anything, so the second has
    // neither manager and does not replace the first as the instance.
    second->Initialize();
    EXPECT_EQ(CountLines(engine::LogType::Error, "[OrvaneApp] Orvane instance is already created!"), 1);
    EXPECT_EQ(OrvaneApp::Instance(), first);
    EXPECT_EQ(second->AdManager(), nullptr);
    EXPECT_EQ(second->AnalyticsManager(), nullptr);
    OrvaneWrapper::Initialize();  // the running hub keeps its wrapper
    EXPECT_EQ(OrvaneWrapper::Instance()->App(), first);
}

TEST_F(HubTest, AConfigurationErrorFallsBackToTheDoNothingAdManager) {
    const std::string shipped = ShippedConfig();
    auto without = [&](const std::string& line) {
        std::string text = shipped;
        // The extra character takes the line break along, so no blank line is left behind. If the
        // shipped file no longer holds the text, find gives npos and erase throws, so an outdated
        // case fails instead of testing an unchanged file. The same goes for replace below.
        text.erase(text.find(line), line.size() + 1);
        return text;
    };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = shipped;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::optional<std::string> config;  // none: no resource at all
        bool analytics;                     // built before the error
        bool doNothingAds;                  // the error came before the ad manager
    };
    // The expected values follow the start-up order. The first four errors strike while the
    // configuration is read, before analytics exists. The missing SDK key strikes at the ad
    // manager, after analytics was built, so the do-nothing manager steps in. The missing test
    // devices strike later still, and the real ad manager stays.
    const Case cases[] = {
        {"missing resource", std::nullopt, false, true},
        {"broken section", "[General\nenable_fps_counter=true\n", false, true},
        {"not a boolean", replaced("enable_fps_counter=true", "enable_fps_counter=maybe"), false, true},
        {"timeout too large", replaced("duration_session_timeout=300", "duration_session_timeout=9999999999"), false,
         true},
        {"missing sdk key", without("mediation_sdk_key=gearfront-standin-sdk-key"), true, true},
        {"missing test devices", without("test_devices="), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied so that the count of one error line below belongs to this case alone.
        lines_.clear();
        if (c.config)
            UseConfig(*c.config);
        else
            UsePrivateResources();
        OrvaneApp* hub = Start();
        ASSERT_NE(hub, nullptr);
        EXPECT_TRUE(hub->HasConfigurationError());
        EXPECT_EQ(CountContaining("[OrvaneApp] Configuration error while starting the services"), 1);
        Orvane::GameOps::IAdManager* ads = hub->AdManager();
        ASSERT_NE(ads, nullptr);
        EXPECT_EQ(dynamic_cast<DummyAdManager*>(ads) != nullptr, c.doNothingAds);
        EXPECT_EQ(ads->BannerPlacementId(), "banner_all");
        EXPECT_EQ(hub->AnalyticsManager() != nullptr, c.analytics);
        // Either manager answers before the call returns, exactly once and with false, so a game
        // waiting for the interstitial to end is not left hanging.
        std::vector<bool> shown;
        ads->ShowInterstitial(
            "complete_wave", [&](bool r) { shown.push_back(r); }, true);
        EXPECT_EQ(shown, std::vector<bool>{false});
        // The façade reaches a missing analytics manager without harm.
        TrackingManager::Instance()->TrackTutorial(0);
        Frames(3);
        // Even after a configuration error the check of the analytics back end still runs and
        // succeeds.
        EXPECT_EQ(hub->IsAnalyticsBackendReady(), true);
        DestroyHub();
        Frames(1);
        EXPECT_EQ(OrvaneApp::Instance(), nullptr);
    }
}

TEST_F(HubTest, PauseAndFocusGiveOneDeduplicatedPausedState) {
    OrvaneApp* hub = Start();
    std::vector<std::string> seen;
    auto pause = hub->SubscribeAppPause([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    auto date = hub->SubscribeAppDateChanged([&] { seen.push_back("date"); });
    auto quit = hub->SubscribeAppQuit([&] { seen.push_back("quit"); });
    // Pause and loss of focus arrive as two signals for one absence. The second finds the state
    // already paused and reports nothing, and the way back likewise gives a single resume.
    engine::Application::SetPaused(true);
    engine::Application::SetFocus(false);
    EXPECT_TRUE(hub->IsAppPaused());
    engine::Application::SetFocus(true);
    engine::Application::SetPaused(false);
    EXPECT_FALSE(hub->IsAppPaused());
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume"}));

    // Away until the next day: the day change comes first.
    seen.clear();
    engine::Application::SetPaused(true);
    // 86400 seconds are one full day, so the day of the month differs on return. Listeners hear of
    // the new day before the resume and can rely on it there.
    engine::Clock::Advance(86400.0);
    engine::Application::SetPaused(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "date", "resume"}));

    // Only the day of the month counts: a month later on the same day is no change.
    seen.clear();
    engine::Clock::Set("2026-04-11 10:00:00");
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume"}));

    hub->UnSubscribeAppPause(pause);
    // The list still holds the two entries from before, so an unchanged size means that the
    // removed listener was not called.
    engine::Application::SetPaused(true);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(HubTest, TheFrameRateAverageReportsLowAndNormalPerformance) {
    OrvaneApp* hub = Start();
    std::vector<bool> perf;
    // Listeners hear of changes, not of each average: the first five seconds at 60 report nothing,
    // and one drop gives one entry.
    auto sub = hub->SubscribeAppPerfChanged([&](bool low) { perf.push_back(low); });
    engine::Application::StepFrames(300, 1.0 / 60.0);  // 5 s at 60
    EXPECT_TRUE(perf.empty());
    EXPECT_EQ(hub->AverageFPS(), 60);
    engine::Application::StepFrames(150, 1.0 / 30.0);  // 5 s at 30
    EXPECT_EQ(perf, std::vector<bool>{true});
    EXPECT_EQ(hub->AverageFPS(), 30);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "[OrvaneApp] App is running in low performance!"), 1);
    // 288 frames of 1/48 s make 6 seconds, long enough for a new average. The limit itself belongs
    // to the normal side, so 48 ends the low state.
    engine::Application::StepFrames(96 * 3, 1.0 / 48.0);  // exactly 48 counts as normal
    EXPECT_EQ(perf, (std::vector<bool>{true, false}));
    EXPECT_EQ(CountLines(engine::LogType::Warning, "[OrvaneApp] App back to normal performance!"), 1);

    // The battle's pause (time scale 0) is no slow frame rate, nor are frames without time.
    engine::Time::SetTimeScale(0);
    engine::Application::StepFrames(600, 1.0 / 60.0);
    engine::Time::SetTimeScale(1);
    engine::Application::StepFrames(10, 0.0);
    // Four more seconds at 60 let a new average form. It would come out wrong and be reported if
    // the paused or zero-length frames had been counted into it.
    engine::Application::StepFrames(240, 1.0 / 60.0);
    EXPECT_EQ(perf, (std::vector<bool>{true, false}));
}

TEST_F(HubTest, WithoutTheFrameCounterNoAverageIsTaken) {
    std::string text = ShippedConfig();
    // 23 is the length of the replaced text, enable_fps_counter=true.
    text.replace(text.find("enable_fps_counter=true"), 23, "enable_fps_counter=false");
    UseConfig(text);
    OrvaneApp* hub = Start();
    std::vector<bool> perf;
    auto sub = hub->SubscribeAppPerfChanged([&](bool low) { perf.push_back(low); });
    // 15 seconds at 20 frames per second, far below the limit of 48, would be reported as low
    // performance if the counter were on.
    engine::Application::StepFrames(300, 1.0 / 20.0);
    EXPECT_TRUE(perf.empty());
    EXPECT_EQ(hub->AverageFPS(), 0);
}

TEST_F(HubTest, TestDevicesAreSplitAndPassedOnUnlessEmpty) {
    struct Case {
        const char* value;
        std::optional<std::vector<std::string>> passed;
    };
    // The separator splits without dropping empty parts, so a lone semicolon gives two empty
    // entries and the list is still passed on.
    const Case cases[] = {
        {"", std::nullopt},
        {"one", std::vector<std::string>{"one"}},
        {"a;b", std::vector<std::string>{"a", "b"}},
        {";", std::vector<std::string>{"", ""}},
    };
    const std::string shipped = ShippedConfig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string text = shipped;
        // The 13 characters of test_devices= are replaced by themselves plus the value, which puts
        // the value directly after the equals sign.
        text.replace(text.find("test_devices="), 13, std::string("test_devices=") + c.value);
        UseConfig(text);
        engine::AdsStandIn::Instance().Reset();
        std::filesystem::remove(dir_ / "data" / "sdk" / "ads.jsonl");
        Start();
        Frames(3);  // the list goes to the SDK before its first loads
        // Stays empty when the SDK call was never made, which keeps that case apart from a call
        // with an empty list.
        std::optional<std::vector<std::string>> passed;
        for (const auto& r : Records("sdk/ads.jsonl"))
            if (r["name"] == "set_test_devices") passed = r["params"]["ids"].get<std::vector<std::string>>();
        EXPECT_EQ(passed, c.passed);
        DestroyHub();
        Frames(1);
    }
}

TEST_F(HubTest, RegistrationResultsReachAnalyticsOnceTheBackEndIsReady) {
    OrvaneApp* hub = Start();
    // The three results come in before the back end is ready and are held until it is. A success
    // gives a user id and an event, a failure an event, and a cached registration an id without an
    // event.
    hub->OnOVGRegisterSuccess("ovg-user-1234");
    hub->OnOVGRegisterFailed(54, "HTTP 500");
    hub->OnOVGRegisterIgnoreByCache("ovg-user-1234");
    Frames(4);
    const auto records = RecordsWithoutAds("analytics.jsonl");
    std::vector<std::string> seen;
    for (const auto& r : records)
        if (r["kind"] != "user_property")
            seen.push_back(r["kind"].get<std::string>() + ":" + r["name"].get<std::string>());
    // The order is not that of the calls: the failure event comes first, then both ids, and the
    // success event last.
    EXPECT_EQ(seen, (std::vector<std::string>{"event:OVG_RegisterUserFailed", "user_id:ovg-user-1234",
                                              "user_id:ovg-user-1234", "event:OVG_RegisterUserSuccess"}));
    // The whole parameter object is compared, so the error code 54 is not part of the event; only
    // the message is.
    EXPECT_EQ(Last("analytics.jsonl", "OVG_RegisterUserFailed"),
              (nlohmann::ordered_json{{"error_message", "HTTP 500"}}));
    EXPECT_TRUE(AttributionEventsWithoutAdHooks().empty());
}

}  // namespace
