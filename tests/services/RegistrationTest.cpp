// User registration against the local operator service on a loopback port.
#include <nlohmann/json.hpp>

#include "KitServiceFixture.h"
#include "engine/device/AdvertisingId.h"
#include "engine/formats/Base64.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Time.h"
#include "services/OrvaneGameService.h"

using Orvane::GameOps::OrvaneGameService;
using ErrorCode = OrvaneGameService::ErrorCode;
using operator_service::Behaviour;
using operator_service::Endpoint;

namespace {

struct Failure {
    ErrorCode code;
    std::string message;
};

class Registration : public kit_test::KitServiceTest {
protected:
    void SetUp() override {
        KitServiceTest::SetUp();
        StartOperator();
        engine::AdvertisingId::Reload();
        engine::AdvertisingId::SetLimitedTracking(false);
        engine::AdvertisingId::SetFailure("");
    }
    void TearDown() override {
        subs_.clear();
        client_.reset();
        engine::AdvertisingId::SetLimitedTracking(false);
        KitServiceTest::TearDown();
    }

    OrvaneGameService& Client(int maxRetry = 3, int interval = 3600, std::string password = "s3cret",
                              std::string root = {}) {
        if (root.empty()) root = service_->BaseUrl() + "/api/v1/";
        client_ = std::make_unique<OrvaneGameService>("gearfront-dev", root, "users", "dev", std::move(password),
                                                      maxRetry, interval, app_);
        subs_.push_back(client_->OnRegisterSuccessEvent.Add([this](const std::string& id) { successes.push_back(id); }));
        subs_.push_back(client_->OnRegisterIgnoreByCache.Add([this](const std::string& id) { cached.push_back(id); }));
        subs_.push_back(client_->OnRegisterFailedEvent.Add(
            [this](ErrorCode c, const std::string& m) { failures.push_back({c, m}); }));
        return *client_;
    }
    bool Settled() const { return !client_->IsRegistering() && (!successes.empty() || !failures.empty()); }
    int Requests() const { return service_->RequestCount(Endpoint::Users); }

    std::unique_ptr<OrvaneGameService> client_;
    std::vector<engine::Subscription> subs_;
    std::vector<std::string> successes, cached;
    std::vector<Failure> failures;
};

}  // namespace

TEST_F(Registration, ASuccessStoresTheUserIdAndWholeSecondsAndSendsTheBodyInOrder) {
    Client().RegisterUser();
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_TRUE(failures.empty());
    const auto rows = service_->Store().Registrations();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(successes[0], rows[0].userId);
    EXPECT_EQ(engine::Prefs::GetString(OrvaneGameService::kOVGUserId), rows[0].userId);
    EXPECT_EQ(engine::Prefs::GetString(OrvaneGameService::kOVGLastSuccessTime),
              std::to_string(engine::Clock::UtcNowSeconds()));  // an integer, not a float
    EXPECT_EQ(OrvaneGameService::LastSuccessTime(), engine::Clock::UtcNowSeconds());

    const auto body = nlohmann::ordered_json::parse(rows[0].body);
    std::vector<std::string> members;
    for (auto it = body.begin(); it != body.end(); ++it) members.push_back(it.key());
    EXPECT_EQ(members, (std::vector<std::string>{"m_platform", "email", "social_id", "phone_number", "project_id",
                                                 "ios_idfa", "ios_idfv", "android_advertising_id"}));
    EXPECT_EQ(body["m_platform"], 2);
    EXPECT_EQ(body["project_id"], "gearfront-dev");
    EXPECT_EQ(body["android_advertising_id"], engine::AdvertisingId::Request().id);
    const auto last = service_->LastRequest(Endpoint::Users);
    EXPECT_EQ(last.headers.at("content-type"), "application/json");
    EXPECT_EQ(last.headers.at("authorization"), "Basic " + engine::Base64Encode("dev:s3cret"));
    EXPECT_EQ(CountContaining("s3cret"), 0);
}

TEST_F(Registration, WithinTheIntervalTheStoredIdAnswersAndNothingIsSent) {
    Client().RegisterUser();
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
    engine::Clock::Advance(10);
    client_->RegisterUser();
    EXPECT_EQ(cached, std::vector<std::string>{successes.at(0)});
    Pump(10);
    EXPECT_EQ(Requests(), 1);
    engine::Clock::Advance(3600);
    client_->RegisterUser();
    ASSERT_TRUE(PumpUntil([&] { return successes.size() == 2; }));
    EXPECT_EQ(Requests(), 2);
}

TEST_F(Registration, TheRegisterUrlJoinsRootAndPathWithOneSlash) {
    struct Case {
        const char* root;
        const char* path;
        const char* url;
    };
    const Case cases[] = {{"https://ovg.test/api/", "users", "https://ovg.test/api/users"},
                          {"https://ovg.test/api", "users", "https://ovg.test/api/users"},
                          {"https://ovg.test/api/", "/users", "https://ovg.test/api/users"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " + " + c.path);
        OrvaneGameService client("p", c.root, c.path, "u", "p", 0, 0, app_);
        EXPECT_EQ(client.RegisterUrl(), c.url);
    }
}

TEST_F(Registration, RepliesThatAreNotASuccessAreReportedAsFailures) {
    struct Case {
        const char* name;
        Behaviour answer;
        ErrorCode code;
        std::string message;
    };
    const Case cases[] = {
        {"error reply", Behaviour{0, 0, false, R"({"success":false,"err":{"err_code":6,"message":"no project"}})"},
         ErrorCode::MissingSomeFields, "6_no project"},
        {"broken JSON", Behaviour{0, 0, true, {}}, ErrorCode::ParseJsonException, "ParseJsonException"},
        {"parses to nothing", Behaviour{0, 0, false, "null"}, ErrorCode::ParseJsonException, "ParseJsonException"},
        {"not an object", Behaviour{0, 0, false, "[1,2]"}, ErrorCode::ParseJsonException, "ParseJsonException"},
        {"wrong member type", Behaviour{0, 0, false, R"({"success":"yes"})"}, ErrorCode::ParseJsonException,
         "ParseJsonException"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        service_->QueueBehaviour(Endpoint::Users, c.answer);
        Client().RegisterUser();
        ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].code, c.code);
        EXPECT_EQ(failures[0].message, c.message);
        EXPECT_TRUE(successes.empty());
        EXPECT_EQ(client_->CurrentRetryCount(), 0);  // not retried
    }
    EXPECT_FALSE(engine::Prefs::HasKey(OrvaneGameService::kOVGUserId));
}

TEST_F(Registration, AnHttpErrorWhileOnlineIsRetriedAfterThreeSecondsNotReported) {
    service_->QueueBehaviour(Endpoint::Users, Behaviour{0, 500, false, {}});
    Client().RegisterUser();
    ASSERT_TRUE(PumpUntil([&] { return Requests() == 1 && !client_->IsRegistering(); }));
    Pump(170);  // under 3 s
    EXPECT_EQ(Requests(), 1);
    // The retry and its answer travel in real time: wait for them however busy the machine is.
    ASSERT_TRUE(PumpUntil([&] { return Requests() == 2; }));
    ASSERT_TRUE(PumpUntil([&] { return !successes.empty(); }));
    EXPECT_EQ(Requests(), 2);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(client_->CurrentRetryCount(), 0);  // reset by the success
}

TEST_F(Registration, RetriesStopWhenTheCountIsUsedUp) {
    service_->SetBehaviour(Endpoint::Users, Behaviour{0, 503, false, {}});
    Client(2).RegisterUser();
    PumpUntil([&] { return CountLines(engine::LogType::Warning, "[OVG] No more chances to retry!") == 1; }, 900);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "[OVG] No more chances to retry!"), 1);
    EXPECT_EQ(Requests(), 3);  // the first try and two retries
    EXPECT_TRUE(failures.empty());
    Pump(400);
    EXPECT_EQ(Requests(), 3);

    // With no retries allowed the warning comes at once.
    service_->SetBehaviour(Endpoint::Users, Behaviour{0, 503, false, {}});
    Client(0).RegisterUser();
    ASSERT_TRUE(PumpUntil([&] { return Requests() == 4 && !client_->IsRegistering(); }));
    Pump(2);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "[OVG] No more chances to retry!"), 2);
}

TEST_F(Registration, ATimedOutRequestIsAbortedAndRetried) {
    service_->QueueBehaviour(Endpoint::Users, Behaviour{20'000, 0, false, {}});
    Client().RegisterUser();
    engine::Time::SetTimeScale(0);  // a paused battle: the time-out counts real time regardless
    ASSERT_TRUE(PumpUntil([&] { return CountLines(engine::LogType::Warning, "[OVG] Register user has been timeout!") == 1; },
                          1900));
    EXPECT_FALSE(client_->IsRegistering());
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(PumpUntil([&] { return !successes.empty(); }, 1500));
    EXPECT_EQ(Requests(), 2);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(service_->Store().Registrations().size(), 1u);
}

TEST_F(Registration, WrongCredentialsAreRefusedByTheService) {
    Client(0, 3600, "wrong").RegisterUser();
    ASSERT_TRUE(PumpUntil([&] { return Requests() == 1 && !client_->IsRegistering(); }));
    Pump(5);
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(service_->Store().Registrations().empty());
    EXPECT_EQ(CountLines(engine::LogType::Warning, "[OVG] No more chances to retry!"), 1);
}

TEST_F(Registration, CredentialsGoOnlyOverHttpsOrToThisMachine) {
    Client(3, 3600, "s3cret", "http://ovg.example.invalid/v1").RegisterUser();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code, ErrorCode::NetworkError);
    EXPECT_FALSE(client_->IsRegistering());
    Pump(200);
    EXPECT_EQ(failures.size(), 1u);  // not retried
    EXPECT_EQ(Requests(), 0);
}

TEST_F(Registration, OfflineFailuresAreReportedWithTheirCode) {
    engine::Device::SetOnline(false);
    Client().RegisterUser();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code, ErrorCode::NoInternet);
    EXPECT_EQ(failures[0].message, "NoInternet");
    EXPECT_EQ(CountLines(engine::LogType::Log, "[OVG] No internet!"), 1);

    // Online when it starts, offline when the error answer comes back: reported, not retried.
    failures.clear();
    engine::Device::SetOnline(true);
    service_->QueueBehaviour(Endpoint::Users, Behaviour{0, 500, false, {}});
    client_->RegisterUser();
    engine::Device::SetOnline(false);
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code, ErrorCode::HttpError);
    EXPECT_EQ(failures[0].message.rfind("HttpError_", 0), 0u);
    EXPECT_EQ(client_->CurrentRetryCount(), 0);
}

TEST_F(Registration, ALimitedTrackingDeviceIsRegisteredWithoutItsAdvertisingId) {
    engine::AdvertisingId::SetLimitedTracking(true);
    Client().RegisterUser();
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(service_->Store().Registrations().at(0).advertisingId, "");
}

TEST_F(Registration, AnUnreadableStoredTimeRegistersAgain) {
    engine::Prefs::SetString(OrvaneGameService::kOVGLastSuccessTime, "soon");
    Client().RegisterUser();
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
    EXPECT_EQ(successes.size(), 1u);
}
