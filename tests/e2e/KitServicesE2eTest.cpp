// The developer services screen against the local operator service: a person
// presses "Register user" and "Post feedback", and what they sent lands in the
// service's SQLite file; a message sent while the service is down arrives after
// the next start.
#include <gtest/gtest.h>

#include <fstream>

#include "E2e.h"
#include "app/operator/OperatorService.h"

namespace {

class KitServicesE2e : public ::testing::Test {
protected:
    void SetUp() override {
        operator_service::ServiceSettings settings;
        settings.port = 0;
        settings.databasePath = (data_.path() / "operator.sqlite").string();
        settings.userName = "e2e-user";
        settings.password = "e2e-password";
        service_ = std::make_unique<operator_service::OperatorService>(settings);
        ASSERT_TRUE(service_->Start());
        // The game finds the service and its credentials in the developer's local settings.
        std::ofstream(data_.path() / "app_configs.local")
            << "[OVG]\novg_root_api=" << service_->BaseUrl() << "\novg_user_name=e2e-user\novg_password=e2e-password\n"
            << "[Feedback]\napi_endpoint=" << service_->BaseUrl() << operator_service::OperatorService::kFeedbackPath
            << "\n";
    }
    E2eRun Run(const std::string& script) { return RunGearfront(data_.path(), script, "--scene DevServices"); }

    E2eDataDir data_;
    std::unique_ptr<operator_service::OperatorService> service_;
};

}  // namespace

TEST_F(KitServicesE2e, RegistrationAndFeedbackFromTheDeveloperScreenArrive) {
    const E2eRun run = Run(
        "wait 1\n"
        "tap-text \"Register user\"\n"
        "expect-text \"registered: user ovg-\" 30\n"
        "tap-text \"Post feedback\"\n"
        "expect-text \"feedback delivered\" 30\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("e2e-password"), std::string::npos);

    const auto registrations = service_->Store().Registrations();
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].projectId, "gearfront-standin");
    EXPECT_NE(run.log.find("[OVG] Success with orvane id: ovg-"), std::string::npos);
    const auto feedback = service_->Store().Feedback();
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedback[0].feedback, "Feedback from the developer services screen");
}

TEST_F(KitServicesE2e, FeedbackSentWhileTheServiceIsDownArrivesAfterTheNextStart) {
    service_->Stop();
    const E2eRun offline = Run(
        "wait 1\n"
        "tap-text \"Post feedback\"\n"
        "expect-text \"feedback not delivered: kept for the next start\" 30\n"
        "quit\n");
    ASSERT_EQ(offline.exitCode, 0) << offline.output;
    EXPECT_NE(offline.log.find("kept for the next start"), std::string::npos) << offline.log;

    ASSERT_TRUE(service_->Start());  // a new port: point the game at it again
    std::ofstream(data_.path() / "app_configs.local", std::ios::trunc)
        << "[Feedback]\napi_endpoint=" << service_->BaseUrl() << operator_service::OperatorService::kFeedbackPath << "\n";
    const E2eRun next = Run("wait 60\nquit\n");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.log.find("[FeedbackManager] Sending pending feedback..."), std::string::npos);
    const auto feedback = service_->Store().Feedback();
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedback[0].feedback, "Feedback from the developer services screen");
}
