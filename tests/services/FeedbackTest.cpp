// The feedback sender against the local operator service on a loopback port.
#include <nlohmann/json.hpp>

#include "KitServiceFixture.h"
#include "engine/device/DeviceProfile.h"
#include "engine/prefs/Prefs.h"
#include "services/FeedbackManager.h"

using Orvane::GameOps::FeedbackManager;
using operator_service::Behaviour;
using operator_service::Endpoint;

namespace {

// A test plays several starts of the kit by replacing `sender_`, while the preferences and the
// service live on. Unsent messages pass from one sender to the next through the preference
// `KEY_PENDING_FEEDBACK`.
class Feedback : public kit_test::KitServiceTest {
protected:
    void SetUp() override {
        KitServiceTest::SetUp();
        StartOperator();
    }
    void TearDown() override {
        // The sender was built with the `app_` of the base fixture, so it goes before the base is
        // torn down.
        sender_.reset();
        KitServiceTest::TearDown();
    }
    // A start of the kit: a new sender (which resends what is pending).
    FeedbackManager& Start(std::string endPoint = {}) {
        // The old sender must be gone first. Assigning over it would construct the new one, and
        // begin its resend, while the old one was still alive.
        sender_.reset();
        // Without an argument the sender gets the address of the running service; tests that stop
        // the service pass in an address taken earlier.
        if (endPoint.empty()) endPoint = service_->BaseUrl() + operator_service::OperatorService::kFeedbackPath;
        sender_ = std::make_unique<FeedbackManager>(endPoint, app_);
        return *sender_;
    }
    std::vector<std::string> Received() {
        std::vector<std::string> texts;
        for (const auto& row : service_->Store().Feedback()) texts.push_back(row.feedback);
        return texts;
    }
    int Requests() const { return service_->RequestCount(Endpoint::Feedback); }
    // Matches the closing line of a send whether it succeeded or failed, but not "Sending pending
    // feedback...". Lines add up over the whole test, so callers pass a running total and not the
    // number since the last start.
    bool Finished(int lines) const { return CountContaining("[FeedbackManager] Send feedback") >= lines; }

    std::unique_ptr<FeedbackManager> sender_;
};

}  // namespace

TEST_F(Feedback, AMessageArrivesWithTheDeviceFactsInOrder) {
    // Taken before the post, as the lower bound for the message's own timestamp.
    const auto sentAt = engine::Clock::UtcNowSeconds();
    Start().PostFeedback("a@b.c", "Great game", 5, "1.0.0", "tag=x");
    ASSERT_TRUE(PumpUntil([&] { return Finished(1); }));
    EXPECT_EQ(CountLines(engine::LogType::Log, "[FeedbackManager] Send feedback finished!"), 1);
    const auto rows = service_->Store().Feedback();
    ASSERT_EQ(rows.size(), 1u);
    // `ordered_json` keeps members in the order of the text. The plain `json` type sorts them by
    // name, and the order check below would mean nothing.
    const auto body = nlohmann::ordered_json::parse(rows[0].body);
    std::vector<std::string> members;
    for (auto it = body.begin(); it != body.end(); ++it) members.push_back(it.key());
    EXPECT_EQ(members, (std::vector<std::string>{"email", "feedback", "rating", "os", "device", "osVersion",
                                                 "packageName", "projectName", "country", "version", "timestamp",
                                                 "tracking"}));
    EXPECT_EQ(body["os"], "android");
    EXPECT_EQ(body["rating"], 5);
    EXPECT_EQ(body["device"], engine::DeviceProfile::Model());
    EXPECT_EQ(body["country"], engine::DeviceProfile::CountryName());
    EXPECT_EQ(body["osVersion"], engine::DeviceProfile::OSDescription());
    EXPECT_TRUE(body["timestamp"].is_number_integer());
    // Stamped when it was sent; the clock runs on while the answer travels.
    EXPECT_GE(body["timestamp"].get<int64_t>(), sentAt);
    EXPECT_LE(body["timestamp"].get<int64_t>(), engine::Clock::UtcNowSeconds());
    EXPECT_EQ(service_->LastRequest(Endpoint::Feedback).headers.at("content-type"), "application/json");
    EXPECT_FALSE(engine::Prefs::HasKey(FeedbackManager::KEY_PENDING_FEEDBACK));
}

TEST_F(Feedback, Any2xxAnswerIsASuccess) {
    for (int status : {200, 201, 202, 204}) {
        SCOPED_TRACE(status);
        service_->QueueBehaviour(Endpoint::Feedback, Behaviour{0, status, false, {}});
        // Earlier rounds have left the same line in the log, so each round waits for one more than
        // it found.
        const int before = CountLines(engine::LogType::Log, "[FeedbackManager] Send feedback finished!");
        Start().PostFeedback("", "status " + std::to_string(status), 3, "1.0.0", "");
        ASSERT_TRUE(PumpUntil([&] {
            return CountLines(engine::LogType::Log, "[FeedbackManager] Send feedback finished!") == before + 1;
        }));
        EXPECT_FALSE(engine::Prefs::HasKey(FeedbackManager::KEY_PENDING_FEEDBACK));
    }
    EXPECT_EQ(Received().size(), 4u);
}

TEST_F(Feedback, AFailedMessageIsKeptAndArrivesAtTheNextStart) {
    service_->QueueBehaviour(Endpoint::Feedback, Behaviour{0, 500, false, {}});
    Start().PostFeedback("", "first", 4, "1.0.0", "");
    ASSERT_TRUE(PumpUntil([&] { return Finished(1); }));
    EXPECT_TRUE(Received().empty());
    ASSERT_EQ(FeedbackManager::PendingFeedback().size(), 1u);

    // The resend begins in the constructor: its log line is checked before anything has been
    // pumped.
    Start();
    EXPECT_EQ(CountLines(engine::LogType::Log, "[FeedbackManager] Sending pending feedback..."), 1);
    // Still kept while the resend runs: a failure or a quit now loses nothing.
    EXPECT_EQ(FeedbackManager::PendingFeedback().size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return Received().size() == 1; }));
    EXPECT_EQ(Received(), std::vector<std::string>{"first"});
    // The service stores the row before the sender has handled the answer, so the removal of the
    // preference needs a wait of its own.
    ASSERT_TRUE(PumpUntil([&] { return !engine::Prefs::HasKey(FeedbackManager::KEY_PENDING_FEEDBACK); }));
}

TEST_F(Feedback, MessagesSentWhileTheServiceIsDownArriveInOrderOnceItIsBack) {
    // Read before the stop, so that the senders below aim at an address where nothing answers.
    const std::string endPoint = service_->BaseUrl() + operator_service::OperatorService::kFeedbackPath;
    service_->Stop();
    Start(endPoint).PostFeedback("", "one", 1, "1.0.0", "");
    sender_->PostFeedback("", "two", 2, "1.0.0", "");
    ASSERT_TRUE(PumpUntil([&] { return Finished(2); }));
    const auto pending = FeedbackManager::PendingFeedback();
    ASSERT_EQ(pending.size(), 2u);  // the second failure keeps the first
    // The quotes are part of the search, so only the complete JSON string "one" matches.
    EXPECT_NE(pending[0].find("\"one\""), std::string::npos);
    EXPECT_NE(pending[1].find("\"two\""), std::string::npos);

    // A start while still down keeps both, in order.
    Start(endPoint);
    // Two lines come from the first sender, so a third shows that this start has tried and failed
    // as well.
    ASSERT_TRUE(PumpUntil([&] { return Finished(3); }));
    EXPECT_EQ(FeedbackManager::PendingFeedback(), pending);

    ASSERT_TRUE(service_->Start());
    // The address is read again, so the test does not rely on the service coming back on the same
    // port.
    Start(service_->BaseUrl() + operator_service::OperatorService::kFeedbackPath);
    ASSERT_TRUE(PumpUntil([&] { return Received().size() == 2; }));
    EXPECT_EQ(Received(), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(PumpUntil([&] { return !engine::Prefs::HasKey(FeedbackManager::KEY_PENDING_FEEDBACK); }));
}

TEST_F(Feedback, AMessageInFlightIsKeptUntilItIsAnswered) {
    // The answer is held back so that the message can be observed while it is still under way.
    service_->QueueBehaviour(Endpoint::Feedback, Behaviour{20'000, 0, false, {}});
    Start().PostFeedback("", "slow", 2, "1.0.0", "");
    ASSERT_TRUE(PumpUntil([&] { return Requests() == 1; }));
    // The message is stored when it is sent, not when it fails; otherwise a quit before the answer
    // would lose it.
    EXPECT_EQ(FeedbackManager::PendingFeedback().size(), 1u);
    sender_.reset();  // the game quits mid-send
    Start();
    // At least one row, not exactly one: the abandoned request may be stored as well, which would
    // give "slow" twice.
    ASSERT_TRUE(PumpUntil([&] { return Received().size() >= 1 && Finished(1); }));
    EXPECT_EQ(Received().back(), "slow");
}

TEST_F(Feedback, StoredPendingValues) {
    // One message as a bare JSON object (the single-message form) is read as one message.
    engine::Prefs::SetString(FeedbackManager::KEY_PENDING_FEEDBACK, R"({"feedback":"old"})");
    EXPECT_EQ(FeedbackManager::PendingFeedback(), std::vector<std::string>{R"({"feedback":"old"})"});
    Start();
    ASSERT_TRUE(PumpUntil([&] { return Received().size() == 1; }));
    EXPECT_EQ(Received(), std::vector<std::string>{"old"});

    engine::Prefs::SetString(FeedbackManager::KEY_PENDING_FEEDBACK, "{broken");
    // This read also changes the store: a value that does not parse is logged and its key removed,
    // so it is reported once and not at every start.
    EXPECT_TRUE(FeedbackManager::PendingFeedback().empty());
    EXPECT_EQ(CountContaining("stored pending feedback is unreadable"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey(FeedbackManager::KEY_PENDING_FEEDBACK));

    FeedbackManager& sender = Start();
    sender.SavePendingFeedback(R"({"feedback":"a"})");
    // Saving the same body twice keeps one entry, so storing a message again does not multiply it.
    sender.SavePendingFeedback(R"({"feedback":"a"})");
    EXPECT_EQ(FeedbackManager::PendingFeedback().size(), 1u);
    sender.ClearPendingFeedback();
    EXPECT_FALSE(engine::Prefs::HasKey(FeedbackManager::KEY_PENDING_FEEDBACK));
}
