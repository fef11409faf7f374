#include "StandInFixture.h"

#include <fstream>

#include "engine/log/Log.h"
#include "engine/sdk/RemoteConfigStandIn.h"

using namespace engine;

namespace {

class RemoteConfigStandInTest : public StandInFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first because it points Paths at a fresh directory. Reset picks up
        // activated values and scripted outcomes from that directory, so in the other order it
        // would look in the wrong place. It is needed at all because the instance is shared and
        // outlives each test.
        StandInFixture::SetUp();
        config.Reset();
    }
    void WriteRemote(const std::string& json) {
        // An ofstream does not create missing directories; without this the write would fail
        // silently.
        std::filesystem::create_directories(dir_);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next fetch reads it. Writing again replaces the old file.
        std::ofstream(dir_ / "remote_config.json") << json;
    }
    // Fetch and wait; returns the task result (nullopt: never completed).
    std::optional<TaskResult> Fetch(int64_t cacheSeconds = 0) {
        std::optional<TaskResult> result;
        config.FetchAsync(cacheSeconds, [&](TaskResult r) { result = r; });
        // Callers rely on completion being queued and not run inside FetchAsync, so this is
        // checked on every fetch made through this helper.
        EXPECT_FALSE(result) << "completion ran inside the call";
        // Three frames are the limit: a fetch without a result by then is reported as nullopt.
        Step(3);
        return result;
    }
    RemoteConfigStandIn& config = RemoteConfigStandIn::Instance();
};

TEST_F(RemoteConfigStandInTest, DefaultsThenFetchedValuesAfterActivation) {
    bool defaultsSet = false;
    config.SetDefaultsAsync({{"banner_ad_id", std::string("local-banner")},
                             {"padding_banner_x_value", int64_t{0}},
                             {"use_adaptive_banner", false},
                             {"test_devices", std::string()}},
                            [&](TaskResult) { defaultsSet = true; });
    EXPECT_FALSE(defaultsSet);
    Step();
    EXPECT_TRUE(defaultsSet);
    EXPECT_EQ(config.GetValue("banner_ad_id").StringValue(), "local-banner");
    EXPECT_EQ(config.GetValue("banner_ad_id").Source(), ConfigValueSource::DefaultValue);

    // test_devices is left out and ratio is new, so the checks below cover both a default without
    // a remote value and a remote value without a default.
    WriteRemote(R"({"banner_ad_id": "remote-banner", "padding_banner_x_value": 12, "use_adaptive_banner": true,
                   "ratio": 0.75})");
    const auto result = Fetch();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isFaulted);
    EXPECT_EQ(config.GetLastFetchStatus(), LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("banner_ad_id").StringValue(), "local-banner");  // not active yet

    // The optional tells a callback that did not run from one that ran with false.
    std::optional<bool> activated;
    config.ActivateAsync([&](bool a) { activated = a; });
    Step();
    ASSERT_TRUE(activated);
    EXPECT_TRUE(*activated);
    EXPECT_EQ(config.GetValue("banner_ad_id").StringValue(), "remote-banner");
    EXPECT_EQ(config.GetValue("banner_ad_id").Source(), ConfigValueSource::RemoteValue);
    EXPECT_EQ(config.GetValue("padding_banner_x_value").LongValue(), 12);
    EXPECT_TRUE(config.GetValue("use_adaptive_banner").BooleanValue());
    EXPECT_DOUBLE_EQ(config.GetValue("ratio").DoubleValue(), 0.75);
    EXPECT_EQ(config.GetValue("test_devices").StringValue(), "");
    // A key with neither a remote value nor a default still gives a usable value, marked
    // StaticValue, which reads as false.
    EXPECT_EQ(config.GetValue("unknown").Source(), ConfigValueSource::StaticValue);
    EXPECT_FALSE(config.GetValue("unknown").BooleanValue());
    // The virtual clock has not been advanced since the fetch, so the times match exactly.
    EXPECT_EQ(config.LastFetchTimeMs(), Clock::UtcNowMs());
}

TEST_F(RemoteConfigStandInTest, ScriptedFetchOutcomes) {
    struct Case {
        FetchOutcome outcome;
        // False means the callback does not run at all, which is different from a fetch that
        // completes with a fault.
        bool completes;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    const Case cases[] = {
        {FetchOutcome::Throttled, true, LastFetchStatus::Failure, FetchFailureReason::Throttled},
        {FetchOutcome::Failure, true, LastFetchStatus::Failure, FetchFailureReason::Error},
        {FetchOutcome::NeverCompletes, false, LastFetchStatus::Pending, FetchFailureReason::Invalid},
        {FetchOutcome::Pending, true, LastFetchStatus::Pending, FetchFailureReason::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FetchOutcomeName(c.outcome));
        // Drops the status left by the previous case before the next outcome is queued.
        config.Reset();
        config.QueueFetchOutcome(c.outcome);
        const auto result = Fetch();
        EXPECT_EQ(result.has_value(), c.completes);
        if (result) {
            // Pending completes without a fault although its status is not Success; of the
            // statuses here only Failure goes with a faulted task.
            EXPECT_EQ(result->isFaulted, c.status == LastFetchStatus::Failure);
        }
        EXPECT_EQ(config.GetLastFetchStatus(), c.status);
        // For NeverCompletes the reason in the table is just a filler and is not compared.
        if (c.completes) {
            EXPECT_EQ(config.GetLastFetchFailureReason(), c.reason);
        }
        // The script is used up: the next fetch succeeds.
        const auto next = Fetch();
        ASSERT_TRUE(next);
        EXPECT_FALSE(next->isFaulted);
    }
    EXPECT_STREQ(FetchFailureReasonName(FetchFailureReason::Throttled), "Throttled");
}

TEST_F(RemoteConfigStandInTest, FreshCacheCountsAsFetchedWithoutReading) {
    WriteRemote(R"({"k": "first"})");
    ASSERT_TRUE(Fetch(3600));
    WriteRemote(R"({"k": "second"})");
    // The first fetch is 60 s old, under the 3600 s allowed, so the next one completes without
    // looking at the rewritten file and "first" is what gets activated.
    Advance(60);
    ASSERT_TRUE(Fetch(3600));
    config.ActivateAsync(nullptr);
    Step();
    EXPECT_EQ(config.GetValue("k").StringValue(), "first");
    // The values read by the first fetch are now 3660 s old, past the limit, so the file is read
    // again.
    Advance(3600);
    ASSERT_TRUE(Fetch(3600));
    config.ActivateAsync(nullptr);
    Step();
    EXPECT_EQ(config.GetValue("k").StringValue(), "second");
}

TEST_F(RemoteConfigStandInTest, BrokenRemoteFileIsAFailedFetch) {
    WriteRemote("{ not json");
    Log::SetConsoleEnabled(false);
    // Errors are counted even with the console off. Clearing the counts here makes the check below
    // cover this fetch alone.
    Log::ResetCounts();
    const auto result = Fetch();
    // Switched back on before the ASSERT, which would leave the test early and keep the console
    // off for later ones.
    Log::SetConsoleEnabled(true);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isFaulted);
    EXPECT_EQ(config.GetLastFetchStatus(), LastFetchStatus::Failure);
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(RemoteConfigStandInTest, CallsAndOutcomesAreRecordedOnDisk) {
    config.SetDefaultsAsync({{"k", std::string("d")}}, nullptr);
    config.QueueFetchOutcome(FetchOutcome::Throttled);
    Fetch();
    WriteRemote(R"({"k": "remote"})");
    Fetch();
    config.ActivateAsync(nullptr);
    Step();
    std::vector<std::string> names;
    for (const auto& line : Lines("sdk/remote_config.jsonl")) names.push_back(line["kind"].get<std::string>() + ":" + line["name"].get<std::string>());
    // Calls are logged even with a null callback, and queueing an outcome leaves no line. Each
    // fetch gives a call line followed by a completion line, and that order fixes the indexes used
    // below.
    EXPECT_EQ(names, (std::vector<std::string>{"call:set_defaults", "call:fetch", "event:fetch_completed", "call:fetch",
                                               "event:fetch_completed", "call:activate", "event:activated"}));
    const auto lines = Lines("sdk/remote_config.jsonl");
    EXPECT_EQ(lines[1]["params"]["outcome"], "throttled");
    EXPECT_EQ(lines[2]["params"]["reason"], "Throttled");
    EXPECT_EQ(lines[0]["params"]["k"], "d");
}

TEST_F(RemoteConfigStandInTest, ActivatedValuesOutliveTheRun) {
    WriteRemote(R"({"banner_ad_id": "remote-banner"})");
    Fetch();
    config.ActivateAsync(nullptr);
    Step();
    config.Reset();  // a new run in the same data directory
    // The same key gets a new default and nothing is fetched in this run, so only the value saved
    // by the earlier activation can give "remote-banner".
    config.SetDefaultsAsync({{"banner_ad_id", std::string("local")}}, nullptr);
    Step();
    EXPECT_EQ(config.GetValue("banner_ad_id").StringValue(), "remote-banner");
    EXPECT_EQ(config.GetValue("banner_ad_id").Source(), ConfigValueSource::RemoteValue);
}

TEST_F(RemoteConfigStandInTest, OutcomesCanBeScriptedFromTheSettingsFile) {
    std::filesystem::create_directories(dir_ / "stand-ins");
    std::ofstream(dir_ / "stand-ins" / "remote_config.json")
        << R"({"outcomes": ["pending", "throttled", "bogus"], "default_outcome": "failure"})";
    Log::SetConsoleEnabled(false);
    Log::ResetCounts();
    config.Reset();
    Fetch();
    EXPECT_EQ(config.GetLastFetchStatus(), LastFetchStatus::Pending);
    Fetch();
    EXPECT_EQ(config.GetLastFetchFailureReason(), FetchFailureReason::Throttled);
    // The third entry is no known outcome. It is logged as one error, and this fetch ends as the
    // configured default, a failure.
    Fetch();
    EXPECT_EQ(config.GetLastFetchFailureReason(), FetchFailureReason::Error);  // the default outcome
    Log::SetConsoleEnabled(true);
    EXPECT_EQ(Log::ErrorCount(), 1);  // the unknown outcome
}

}  // namespace
