// The local operator service on a loopback port, talked to with a plain HTTP client.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "app/operator/OperatorService.h"

using operator_service::Behaviour;
using operator_service::Endpoint;
using operator_service::OperatorService;
using Json = nlohmann::json;

namespace {

// A complete registration. The store keeps the body as it was sent, so the tests compare against
// this very text, including its spacing and field order.
constexpr const char* kRegistration =
    R"({"m_platform":2,"email":"","social_id":"","phone_number":"","project_id":"gearfront-dev","ios_idfa":"","ios_idfv":"","android_advertising_id":"ad-1"})";

// Gives each test its own service, database file and client, so that row counts and queued answers
// start from nothing.
class OperatorServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs apart. The directory is cleared
        // first in case an earlier run with the same name ended before TearDown().
        dir_ = std::filesystem::temp_directory_path() /
               ("gf-operator-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        operator_service::ServiceSettings settings;
        // Port 0 lets the system pick a free port, so the real number has to be asked from Port()
        // once Start() has succeeded.
        settings.port = 0;
        settings.databasePath = (dir_ / "operator.sqlite").string();
        settings.userName = "dev";
        settings.password = "s3cret";
        service_ = std::make_unique<OperatorService>(settings);
        ASSERT_TRUE(service_->Start());
        client_ = std::make_unique<httplib::Client>("127.0.0.1", service_->Port());
        // Long enough for the 300 ms delay scripted below, and short enough that a service that
        // never answers cannot hang a test.
        client_->set_read_timeout(5, 0);
    }
    void TearDown() override {
        // The client goes first, then the service, which holds the database, and the files are
        // removed last, when nothing here uses them.
        client_.reset();
        service_.reset();
        std::filesystem::remove_all(dir_);
    }
    httplib::Result Register(const std::string& body, const std::string& user = "dev",
                             const std::string& password = "s3cret") {
        httplib::Headers headers;
        // An empty user name sends no Authorization header at all, which is how the
        // missing-credentials case is made.
        if (!user.empty()) headers.emplace(httplib::make_basic_authentication_header(user, password));
        return client_->Post(OperatorService::kUsersPath, headers, body, "application/json");
    }
    // Feedback is sent without credentials, unlike a registration.
    httplib::Result SendFeedback(const std::string& body) {
        return client_->Post(OperatorService::kFeedbackPath, body, "application/json");
    }

    std::filesystem::path dir_;
    std::unique_ptr<OperatorService> service_;
    std::unique_ptr<httplib::Client> client_;
};

}  // namespace

TEST_F(OperatorServiceTest, RegistrationGivesOneUserIdPerAdvertisingIdAndStoresEachRequest) {
    auto first = Register(kRegistration);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    const Json reply = Json::parse(first->body);
    EXPECT_TRUE(reply["success"].get<bool>());
    const std::string id = reply["result"]["orvane_id"];
    // rfind with position 0 looks at the start of the text only, so this is a prefix check.
    EXPECT_EQ(id.rfind("ovg-", 0), 0u);

    auto again = Register(kRegistration);
    ASSERT_TRUE(again);
    EXPECT_EQ(Json::parse(again->body)["result"]["orvane_id"], id);

    const auto rows = service_->Store().Registrations();
    // The repeated registration gets the same id but still adds a row: ids belong to the
    // advertising id, rows to the request.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].userId, id);
    EXPECT_EQ(rows[0].projectId, "gearfront-dev");
    EXPECT_EQ(rows[0].advertisingId, "ad-1");
    EXPECT_EQ(rows[0].body, kRegistration);
}

TEST_F(OperatorServiceTest, RegistrationChecksTheBasicCredentials) {
    struct Case {
        const char* user;
        const char* password;
    };
    // The last pair extends the right password by one character, which a comparison of the leading
    // part alone would let through.
    for (const Case& c : {Case{"dev", "wrong"}, Case{"other", "s3cret"}, Case{"", ""}, Case{"dev", "s3cret2"}}) {
        SCOPED_TRACE(std::string(c.user) + ":" + c.password);
        auto r = Register(kRegistration, c.user, c.password);
        // Without a response the result is empty, and reading its status would dereference
        // nothing, so the test stops here.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 401);
        EXPECT_FALSE(Json::parse(r->body)["success"].get<bool>());
    }
    EXPECT_TRUE(service_->Store().Registrations().empty());
}

TEST_F(OperatorServiceTest, RegistrationRefusesIncompleteBodiesWithAnErrorReply) {
    struct Case {
        std::string body;
        int status, code;
    };
    // There are two levels of refusal. A body that is empty or is not JSON gets HTTP 400, while a
    // readable one with a bad field gets HTTP 200 with success false and its own code, here 2 for
    // the platform and 6 for the empty project. A client must therefore read the reply and not
    // just the status.
    const Case cases[] = {
        {"", 400, 1},
        {"{not json", 400, 9999},
        {R"({"m_platform":1,"project_id":"p"})", 200, 2},
        {R"({"m_platform":2,"project_id":""})", 200, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        auto r = Register(c.body);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status);
        const Json reply = Json::parse(r->body);
        EXPECT_FALSE(reply["success"].get<bool>());
        EXPECT_EQ(reply["err"]["err_code"], c.code);
        EXPECT_FALSE(reply["err"]["message"].get<std::string>().empty());
    }
    EXPECT_TRUE(service_->Store().Registrations().empty());
}

TEST_F(OperatorServiceTest, FeedbackIsStoredAndAnsweredWithTheConfiguredStatus) {
    const std::string body =
        R"({"email":"a@b.c","feedback":"Nice","rating":5,"os":"android","device":"Phone","osVersion":"x","packageName":"p","projectName":"G","country":"United States","version":"1.0.0","timestamp":1773136800,"tracking":""})";
    auto ok = SendFeedback(body);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    // The values are a delay in milliseconds, a status where 0 keeps the normal one, a switch for
    // broken JSON and a body to send instead. Queued behaviours are used one per request, in the
    // order they were added.
    service_->QueueBehaviour(Endpoint::Feedback, Behaviour{0, 201, false, {}});
    service_->QueueBehaviour(Endpoint::Feedback, Behaviour{0, 204, false, {}});
    EXPECT_EQ(SendFeedback(body)->status, 201);
    auto noContent = SendFeedback(body);
    EXPECT_EQ(noContent->status, 204);
    EXPECT_TRUE(noContent->body.empty());
    // This is valid JSON but not an object, so it is refused and not stored.
    EXPECT_EQ(SendFeedback("[1]")->status, 400);

    const auto rows = service_->Store().Feedback();
    // The three rows come from the plain answer and the scripted 201 and 204: a scripted success
    // status still stores the feedback.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].email, "a@b.c");
    EXPECT_EQ(rows[0].feedback, "Nice");
    EXPECT_EQ(rows[0].rating, 5);
    EXPECT_EQ(rows[0].timestamp, 1773136800);
    EXPECT_EQ(rows[2].body, body);
}

TEST_F(OperatorServiceTest, ScriptedAnswersErrorStatusBrokenJsonAndDelay) {
    // The four answers are used up by the four requests below in this order: an error status, a
    // body that does not parse, a normal answer after 300 ms, and a given body.
    service_->QueueBehaviour(Endpoint::Users, Behaviour{0, 503, false, {}});
    service_->QueueBehaviour(Endpoint::Users, Behaviour{0, 0, true, {}});
    service_->QueueBehaviour(Endpoint::Users, Behaviour{300, 0, false, {}});
    service_->QueueBehaviour(Endpoint::Users, Behaviour{0, 0, false, "null"});

    auto error = Register(kRegistration);
    EXPECT_EQ(error->status, 503);
    auto broken = Register(kRegistration);
    EXPECT_EQ(broken->status, 200);
    // With exceptions turned off, the parser returns a discarded value for broken JSON instead of
    // throwing.
    EXPECT_TRUE(Json::parse(broken->body, nullptr, false).is_discarded());
    const auto start = std::chrono::steady_clock::now();
    auto slow = Register(kRegistration);
    EXPECT_EQ(slow->status, 200);
    // The bound is 250 ms for a delay of 300 ms, to leave room for timer inaccuracy.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    auto given = Register(kRegistration);
    EXPECT_EQ(given->status, 200);
    EXPECT_EQ(given->body, "null");
    EXPECT_EQ(service_->Store().Registrations().size(), 1u);  // only the slow one was handled
    // The counter includes requests that got a scripted answer and never reached the store, hence
    // 4 here against 1 row.
    EXPECT_EQ(service_->RequestCount(Endpoint::Users), 4);
    EXPECT_EQ(service_->LastRequest(Endpoint::Users).headers.at("content-type"), "application/json");
}

TEST_F(OperatorServiceTest, ControlRequestsNeedTheCredentials) {
    httplib::Headers auth{httplib::make_basic_authentication_header("dev", "s3cret")};
    EXPECT_EQ(client_->Post(OperatorService::kControlPath, R"({"status":500})", "application/json")->status, 401);
    // With "once" set, the status applies to the next feedback request and then lapses, so the two
    // calls below see 500 and then 200.
    auto set = client_->Post(OperatorService::kControlPath, auth,
                             R"({"endpoint":"feedback","status":500,"once":true})", "application/json");
    EXPECT_EQ(set->status, 200);
    EXPECT_EQ(SendFeedback(R"({"feedback":"x"})")->status, 500);
    EXPECT_EQ(SendFeedback(R"({"feedback":"x"})")->status, 200);
    EXPECT_EQ(client_->Post(OperatorService::kControlPath, auth, R"({"endpoint":"else"})", "application/json")->status,
              400);
}

TEST_F(OperatorServiceTest, StopDoesNotWaitForASlowAnswer) {
    // SetBehaviour stays in force, unlike a queued one. A delay of 60 seconds is far beyond the 5
    // allowed for Stop(), so waiting for the answer would show.
    service_->SetBehaviour(Endpoint::Users, Behaviour{60'000, 0, false, {}});
    std::thread caller([this] { Register(kRegistration); });
    // Gives the request time to reach the service; otherwise Stop() might run with no answer
    // pending.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    service_->Stop();
    // This must not be an ASSERT: leaving the test before join() would destroy a joinable thread,
    // and that ends the whole program.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    caller.join();
}

TEST(OperatorServiceSettings, RefusesToRunWithoutCredentials) {
    operator_service::ServiceSettings settings;
    settings.databasePath = ":memory:";
    // The refusal comes from the constructor, before Start(). The braces matter, because with
    // parentheses the statement would declare a variable named settings.
    EXPECT_THROW(OperatorService{settings}, std::runtime_error);
}

TEST(OperatorServiceBinary, ServesOnAPortOfItsOwnAndKeepsTheFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("gf-operator-bin-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto portFile = dir / "port";
    // The shell starts the service in the background and prints its process id. The service's own
    // output goes to the log file, so the pipe carries nothing but that number.
    const std::string command = std::string("GEARFRONT_OPERATOR_USER=dev GEARFRONT_OPERATOR_PASSWORD=s3cret '") +
                                GEARFRONT_OPERATOR_BINARY + "' --port 0 --port-file '" + portFile.string() +
                                "' --db '" + (dir / "op.sqlite").string() + "' > '" + (dir / "log").string() +
                                "' 2>&1 & echo $!";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    int pid = 0;
    ASSERT_EQ(std::fscanf(pipe, "%d", &pid), 1);
    ::pclose(pipe);
    int port = 0;
    // Waits up to 5 seconds, 100 times 50 ms. While the file is missing or empty, the read fails
    // and port stays 0, so the loop goes on.
    for (int i = 0; i < 100 && port == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream(portFile) >> port;
    }
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    httplib::Headers auth{httplib::make_basic_authentication_header("dev", "s3cret")};
    auto r = client.Post(OperatorService::kUsersPath, auth, kRegistration, "application/json");
    ::kill(pid, SIGTERM);
    // Checked after the SIGTERM is sent, since a failed assertion leaves the test at once and the
    // process would keep running.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    // Opens the file anew at each call, so that lines written since the last one are seen.
    auto readLog = [&] {
        std::ifstream log(dir / "log");
        return std::string((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    };
    // The process shuts down on its own time, so the log is polled for up to 5 seconds, 250 times
    // 20 ms, until the closing line appears.
    for (int i = 0; i < 250 && readLog().find("[operator] stopped") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string text = readLog();
    EXPECT_NE(text.find("[operator] stopped"), std::string::npos);
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    // The database is opened again in this process, which shows that the registration outlived the
    // one that stored it.
    operator_service::OperatorStore store((dir / "op.sqlite").string());
    EXPECT_EQ(store.Registrations().size(), 1u);
    std::filesystem::remove_all(dir);
}
