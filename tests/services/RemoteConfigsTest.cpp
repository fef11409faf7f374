// Remote configuration over the remote-config stand-in, with a stand-in hub.
#include <fstream>

#include "KitServiceFixture.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "services/RemoteConfigsManager.h"

using Orvane::GameOps::DummyRemoteConfigsManager;
using Orvane::GameOps::RemoteConfigDefaults;
using Orvane::GameOps::RemoteConfigsManager;
using Status = RemoteConfigsManager::RemoteConfigsStatus;
using engine::FetchOutcome;

namespace {

constexpr int kCache = 600;
constexpr int kRetry = 120;

class RemoteConfigs : public kit_test::KitServiceTest {
protected:
    void SetUp() override {
        KitServiceTest::SetUp();
        backend().Reset();
    }
    void TearDown() override {
        manager_.reset();
        backend().Reset();
        KitServiceTest::TearDown();
    }
    static engine::RemoteConfigStandIn& backend() { return engine::RemoteConfigStandIn::Instance(); }
    static RemoteConfigDefaults Defaults() {
        return {{"banner_ad_id", std::string("local-banner")},
                {"padding_banner_x_value", int64_t{0}},
                {"use_adaptive_banner", true},
                {"test_devices", std::string()}};
    }
    RemoteConfigsManager& Manager() {
        manager_ = std::make_unique<RemoteConfigsManager>(kCache, kRetry, app_);
        return *manager_;
    }
    RemoteConfigsManager& Initialized() {
        Manager().Initialize(Defaults());
        Run(0.05);
        EXPECT_TRUE(manager_->IsInitialized());
        return *manager_;
    }
    void WriteRemote(const std::string& json) { std::ofstream(engine::Paths::DataDir() / "remote_config.json") << json; }
    int Fetches() const { return CountLines(engine::LogType::Log, "[RemoteConfigs] FetchRemotConfigsAsync"); }

    std::unique_ptr<RemoteConfigsManager> manager_;
};

}  // namespace

TEST_F(RemoteConfigs, TheFirstRunAppliesTheDefaultsOnceTheyAreTaken) {
    RemoteConfigsManager& m = Manager();
    m.Initialize(Defaults());
    EXPECT_FALSE(m.IsInitialized());  // the back end takes them a frame later
    EXPECT_EQ(app_->applied, 0);
    Run(0.05);
    EXPECT_TRUE(m.IsInitialized());
    EXPECT_EQ(app_->applied, 1);
    EXPECT_EQ(m.GetValue("banner_ad_id")->StringValue(), "local-banner");
    EXPECT_TRUE(m.GetValue("use_adaptive_banner")->BooleanValue());
    m.Initialize(Defaults());  // once only
    Run(0.05);
    EXPECT_EQ(app_->applied, 1);
}

TEST_F(RemoteConfigs, ALaterRunAppliesTheValuesActivatedBeforeWhenTheBackEndIsReady) {
    engine::Prefs::SetInt(RemoteConfigsManager::KEY_REMOTE_CONFIGS_EXISTED, 1);
    Initialized();
    EXPECT_EQ(app_->applied, 1);
    EXPECT_EQ(CountLines(engine::LogType::Log, "[RemoteConfigs] Apply last fetched remote configs!"), 1);

    app_->applied = 0;
    app_->analyticsReady = false;
    Initialized();
    EXPECT_EQ(app_->applied, 0);
    app_->analyticsReady = true;
    manager_->CheckApplyLastFetchedConfigs();  // still waiting to be applied
    EXPECT_EQ(app_->applied, 1);
    manager_->CheckApplyLastFetchedConfigs();
    EXPECT_EQ(app_->applied, 1);
}

TEST_F(RemoteConfigs, ASuccessfulFetchIsActivatedAndTheLoopWaitsTheCacheExpiry) {
    WriteRemote(R"({"banner_ad_id": "remote-banner"})");
    RemoteConfigsManager& m = Initialized();
    m.Run();
    Run(0.1);
    EXPECT_EQ(m.Status(), Status::FetchedSuccess);
    EXPECT_TRUE(m.IsFirstFetchCompleted());
    EXPECT_TRUE(m.IsFirstFetchSuccessful());
    EXPECT_TRUE(m.IsRemoteConfigsExisted());
    EXPECT_EQ(engine::Prefs::GetInt(RemoteConfigsManager::KEY_REMOTE_CONFIGS_EXISTED), 1);
    EXPECT_EQ(m.LastSuccessfulFetchTimeStamp(), engine::Clock::UtcNowSeconds());
    EXPECT_EQ(m.GetValue("banner_ad_id")->StringValue(), "remote-banner");
    EXPECT_EQ(CountLines(engine::LogType::Log, "[RemoteConfigs] Waiting for cache expired: 600s"), 1);
    EXPECT_EQ(CountContaining("[RemoteConfigs] Remote data is loaded and ready (last fetch time "), 1);
    EXPECT_EQ(Fetches(), 1);

    engine::Time::SetTimeScale(0);  // the wait counts game time
    Run(kCache + 10);
    EXPECT_EQ(Fetches(), 1);
    engine::Time::SetTimeScale(1);
    Run(kCache - 1);
    EXPECT_EQ(Fetches(), 1);
    Run(2);
    EXPECT_EQ(Fetches(), 2);
}

TEST_F(RemoteConfigs, FailedAndPendingFetchesWaitAndTryAgain) {
    struct Case {
        FetchOutcome outcome;
        int wait;
        const char* line;
    };
    const Case cases[] = {
        {FetchOutcome::Failure, kRetry, "[RemoteConfigs] FetchRemoteConfigs failed with reason: Error"},
        {FetchOutcome::Throttled, RemoteConfigsManager::DURATION_THROTTLED_WAIT,
         "[RemoteConfigs] FetchRemoteConfigs failed with reason: Throttled"},
        {FetchOutcome::Pending, kRetry, "[RemoteConfigs] Fetch status: Pending (Invalid)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::FetchOutcomeName(c.outcome));
        backend().Reset();
        lines_.clear();
        RemoteConfigsManager& m = Initialized();
        backend().QueueFetchOutcome(c.outcome);
        const int64_t start = engine::Clock::UtcNowSeconds();
        m.Run();
        Run(0.1);
        EXPECT_EQ(CountLines(engine::LogType::Log, c.line), 1);
        EXPECT_EQ(m.Status(), Status::ShouldFetch);
        EXPECT_FALSE(m.IsFirstFetchCompleted());  // a failure sets neither flag
        EXPECT_EQ(m.ShouldWaitForNextFetchTime(), start + c.wait);
        EXPECT_EQ(CountContaining("[RemoteConfigs] Waiting for next fetch time: "), 1);
        Run(c.wait - 1);
        EXPECT_EQ(Fetches(), 1);
        Run(1.5);
        EXPECT_EQ(Fetches(), 2);
        Run(0.1);
        EXPECT_EQ(m.Status(), Status::FetchedSuccess);  // the script is used up
    }
}

TEST_F(RemoteConfigs, AFetchThatNeverCompletesIsAbandonedAndRetried) {
    RemoteConfigsManager& m = Initialized();
    backend().QueueFetchOutcome(FetchOutcome::NeverCompletes);
    m.Run();
    Run(30);
    EXPECT_EQ(m.Status(), Status::Fetching);
    Run(31);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "[RemoteConfigs] Fetch did not complete in 60s; retrying later"), 1);
    EXPECT_EQ(m.Status(), Status::ShouldFetch);
    Run(kRetry + 1);
    EXPECT_EQ(Fetches(), 2);
    EXPECT_EQ(m.Status(), Status::FetchedSuccess);
}

TEST_F(RemoteConfigs, RunningAgainAtANewSessionStartsNoSecondLoop) {
    RemoteConfigsManager& m = Initialized();
    m.Run();
    Run(0.1);
    m.Run();
    m.Run();
    Run(kCache + 5);
    EXPECT_EQ(Fetches(), 2);  // one loop: the first fetch and one after the cache expiry
    EXPECT_TRUE(m.IsRunning());
}

TEST_F(RemoteConfigs, ADestroyedManagerIgnoresLateCompletions) {
    RemoteConfigsManager& m = Initialized();
    m.Run();
    manager_.reset();
    Run(0.2);  // the fetch's completion arrives after the manager is gone
    SUCCEED();
}

TEST_F(RemoteConfigs, TheDummyAnswersWithTheDefaults) {
    DummyRemoteConfigsManager dummy(app_);
    EXPECT_TRUE(dummy.IsFirstFetchCompleted());
    EXPECT_TRUE(dummy.IsFirstFetchSuccessful());
    dummy.Initialize({{"flag", true}, {"count", int64_t{7}}, {"text", std::string("12")}, {"word", std::string("x")}});
    EXPECT_TRUE(dummy.IsInitialized());
    EXPECT_EQ(app_->applied, 2);  // applied, then applied again by the check
    EXPECT_EQ(dummy.GetValue("missing"), nullptr);
    EXPECT_TRUE(dummy.GetValue("flag")->BooleanValue());
    EXPECT_EQ(dummy.GetValue("flag")->StringValue(), "True");
    EXPECT_EQ(dummy.GetValue("count")->LongValue(), 7);
    EXPECT_DOUBLE_EQ(dummy.GetValue("count")->DoubleValue(), 7.0);
    EXPECT_EQ(dummy.GetValue("text")->LongValue(), 12);
    EXPECT_EQ(dummy.GetValue("word")->LongValue(), 0);
    EXPECT_FALSE(dummy.GetValue("word")->BooleanValue());
    engine::Clock::Advance(5);
    dummy.Run();
    EXPECT_EQ(app_->applied, 3);
    EXPECT_EQ(dummy.LastSuccessfulFetchTimeStamp(), engine::Clock::UtcNowSeconds());
    EXPECT_EQ(dummy.LastFetchTimeStamp(), engine::Clock::UtcNowSeconds());
}
