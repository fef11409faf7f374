#pragma once
// Shared by the kit's tests: the game fixture with fresh SDK stand-ins, a stand-in
// for the hub's service interface with switchable readiness, and readers of the
// stand-ins' JSON-lines records.
#include <algorithm>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "engine/sdk/AdsStandIn.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/AttributionStandIn.h"
#include "engine/device/StandInSupport.h"
#include "services/AppConfigs.h"
#include "services/IMainAppService.h"

namespace kit_test {

// The hub's services for agents and the analytics manager without a hub: routines
// run on this component's object; readiness and the pause notices are the test's.
class FakeAppService final : public engine::Component, public Orvane::GameOps::IMainAppService {
    GF_COMPONENT(FakeAppService, "Test.FakeAppService")

public:
    bool analyticsReady = false;
    bool attributionReady = false;
    bool paused = false;
    bool muteVideoAd = false;
    int applied = 0;                // ShouldApplyFetchedConfigs calls
    std::vector<bool> inputActive;  // SetAppInputActive calls
    engine::Event<bool> onPause;
    engine::Event<> onQuit;
    engine::Event<bool> onPerf;
    engine::Event<> onDate;

    void RunOnMainThread(std::function<void()> action) override { engine::MainThread::Post(std::move(action)); }
    using engine::Component::StartRoutine;
    using engine::Component::StopRoutine;
    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return engine::Component::StartRoutine(std::move(routine));
    }
    void StopRoutine(const engine::RoutineHandle& handle) override { engine::Component::StopRoutine(handle); }
    bool IsAppPaused() const override { return paused; }
    bool ShouldMuteVideoAd() const override { return muteVideoAd; }
    bool IsAnalyticsBackendReady() const override { return analyticsReady; }
    bool IsAttributionReady() const override { return attributionReady; }
    std::string SocialAppId() const override { return {}; }
    void SetAppInputActive(bool active) override { inputActive.push_back(active); }
    engine::Subscription SubscribeAppPause(Orvane::GameOps::AppPaused l) override { return onPause.Add(std::move(l)); }
    void UnSubscribeAppPause(engine::Subscription& s) override { s.Reset(); }
    engine::Subscription SubscribeAppQuit(std::function<void()> l) override { return onQuit.Add(std::move(l)); }
    void UnSubscribeAppQuit(engine::Subscription& s) override { s.Reset(); }
    engine::Subscription SubscribeAppPerfChanged(Orvane::GameOps::AppPerfChanged l) override {
        return onPerf.Add(std::move(l));
    }
    void UnSubscribeAppPerfChanged(engine::Subscription& s) override { s.Reset(); }
    engine::Subscription SubscribeAppDateChanged(std::function<void()> l) override { return onDate.Add(std::move(l)); }
    void UnSubscribeAppDateChanged(engine::Subscription& s) override { s.Reset(); }
    void ShouldApplyFetchedConfigs() override { ++applied; }
};

class KitTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::StandIn::InstallFrameHook();  // the stand-ins' timers (the fixture cleared the hooks)
        engine::AnalyticsStandIn::Instance().Reset();
        engine::AttributionStandIn::Instance().Reset();
        engine::AdsStandIn::Instance().Reset();
    }
    void TearDown() override {
        engine::AnalyticsStandIn::Instance().Reset();
        engine::AttributionStandIn::Instance().Reset();
        engine::AdsStandIn::Instance().Reset();
        GameTest::TearDown();
    }

    FakeAppService* MakeService() {
        return engine::GameObject::Create("_kitService")->AddComponent<FakeAppService>();
    }
    static void Frames(int n = 1) { engine::Application::StepFrames(n, 1.0 / 60.0); }

    std::vector<nlohmann::ordered_json> Records(const std::string& file) const {
        return engine::StandIn::ReadJsonLines(dir_ / "data" / file);
    }
    // "kind:name" of each record, for order checks.
    std::vector<std::string> Names(const std::string& file, const std::string& kind = "") const {
        std::vector<std::string> names;
        for (const auto& r : Records(file))
            if (kind.empty() || r["kind"] == kind) names.push_back(r["name"].get<std::string>());
        return names;
    }
    // The ad relay's reports (every ad the stand-in fills or shows reaches analytics):
    // the kit's ad events carry "ad_platform", which the game's own events never do.
    static bool IsAdRelayRecord(const nlohmann::ordered_json& record) {
        return record["params"].is_object() && record["params"].contains("ad_platform");
    }
    // The product-analytics records without the ad relay's reports.
    std::vector<nlohmann::ordered_json> RecordsWithoutAds(const std::string& file) const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& r : Records(file))
            if (!IsAdRelayRecord(r)) out.push_back(r);
        return out;
    }
    // The attribution events by their tokens, without the ad hooks' fixed events
    // ("show_ad", "show_banner", ...), looked up in the shipped configuration.
    std::vector<std::string> AttributionEventsWithoutAdHooks() const {
        static const char* const kAdHooks[] = {"show_ad",  "show_banner",     "show_interstitial",
                                               "click_ad", "click_banner_ad", "click_interstitial_ad",
                                               "complete_rewarded_ads"};
        Orvane::GameOps::AppConfigs configs;
        if (const auto text = engine::Resources::LoadBytes("app_configs")) configs.Load(*text);
        const auto names = configs.GetList("event_names", "Attribution");
        const auto tokens = configs.GetList("android_event_tokens", "Attribution");
        std::vector<std::string> out;
        for (const std::string& token : Names("attribution.jsonl", "event")) {
            const auto at = std::find(tokens.begin(), tokens.end(), token);
            const std::string name =
                at != tokens.end() && size_t(at - tokens.begin()) < names.size() ? names[at - tokens.begin()] : token;
            if (std::find(std::begin(kAdHooks), std::end(kAdHooks), name) == std::end(kAdHooks)) out.push_back(token);
        }
        return out;
    }
    // The params of the last record of that name.
    nlohmann::ordered_json Last(const std::string& file, const std::string& name) const {
        nlohmann::ordered_json found;
        for (const auto& r : Records(file))
            if (r["name"] == name) found = r["params"];
        return found;
    }
};

}  // namespace kit_test
