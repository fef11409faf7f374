#include "accounts/DailyTask.h"
#include "accounts/LocalUserData.h"
#include "accounts/LocalUserSystem.h"
#include "accounts/PelProfile.h"
#include "core/GameTestSupport.h"
#include "tests/accounts/RecordingUserService.h"

using namespace game_test;

class UserSystem : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PelProfile::Reload();
    }
    void TearDown() override {
        PelProfile::Reload();
        GameTest::TearDown();
    }
    LocalUserSystem& System() { return App::Instance().GetSystem<LocalUserSystem>(); }
    RecordingUserService& UseRecording() {
        auto service = std::make_unique<RecordingUserService>();
        RecordingUserService& ref = *service;
        System().UseService(std::move(service));
        return ref;
    }
};

TEST_F(UserSystem, MockupGuestLoginMakesALocalUser) {
    int completed = 0;
    System().GuestLogin([&](bool ok) { completed += ok ? 1 : 100; });
    EXPECT_EQ(completed, 1);
    const Models::User& user = App::Instance().LocalUser().User;
    EXPECT_EQ(user.username, "MockupLoginName");
    EXPECT_FALSE(user.IsFetchFormService);
    EXPECT_EQ(user.device_id.size(), 32u);
    EXPECT_EQ(sink_->Count("SetAccount:0"), 1);
}

TEST_F(UserSystem, FailedGuestLoginMakesNoUserAndSaysSo) {
    RecordingUserService& service = UseRecording();
    service.loginSucceeds = false;
    bool heard = true;
    System().GuestLogin([&](bool ok) { heard = ok; });
    EXPECT_FALSE(heard);
    EXPECT_TRUE(App::Instance().LocalUser().User.username.empty());
    EXPECT_EQ(CountContaining("the guest login failed"), 1);
    EXPECT_EQ(sink_->Count("SetAccount:0"), 0);
}

TEST_F(UserSystem, LoginDayStatisticsOnEveryCompletion) {
    // First start now; logins 0.5, 1.5, 3 and 8 days later, failed ones as well.
    App::Instance().Model().GetCurrentDay();
    RecordingUserService& service = UseRecording();
    service.loginSucceeds = false;
    struct Step {
        double days;
        const char* event;  // "" = none
    };
    double elapsed = 0;
    for (const Step& step : {Step{0.5, ""}, Step{1.5, "LoginSecondDay"}, Step{3, "LoginThirdDay"},
                             Step{8, "LoginSevenDay"}}) {
        engine::Clock::Jump((step.days - elapsed) * 86400.0);
        elapsed = step.days;
        sink_->events.clear();
        System().GuestLogin({});
        const std::vector<std::string> expected =
            *step.event ? std::vector<std::string>{step.event} : std::vector<std::string>{};
        EXPECT_EQ(sink_->events, expected) << step.days;
    }
}

TEST_F(UserSystem, GameConfigOpensRedeemOnceOnAnOrganicInstall) {
    UseRecording();
    int opened = 0;
    auto sub = App::Instance().LocalUser().OnCanRedeemValueChange.Add([&](bool) { ++opened; });
    int completions = 0;
    System().FetchGameConfig([&](bool ok) { completions += ok; });
    System().FetchGameConfig([&](bool ok) { completions += ok; });
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(engine::Prefs::GetInt("OrganicInstall", 1), 0);
    EXPECT_TRUE(App::Instance().LocalUser().NetGameConfig.has_value());
}

TEST_F(UserSystem, IpLookupsRunTheCallbackPerFinishedLookup) {
    UseRecording();
    std::vector<bool> heard;
    System().FetchIpInfo([&](bool ok) { heard.push_back(ok); });
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(App::Instance().LocalUser().IpGroup.GetValidIp()->city, "Lyon");
}

TEST_F(UserSystem, NameAndHeadChangesGoToTheService) {
    RecordingUserService& service = UseRecording();
    int names = 0, heads = 0;
    auto a = System().OnUserNameChange.Add([&] { ++names; });
    auto b = System().OnUserHeadIconChange.Add([&] { ++heads; });
    System().SetUpdateUserName("Rook");
    System().SetUpdateHeadIcon(3);
    EXPECT_EQ(names, 1);
    EXPECT_EQ(heads, 1);
    ASSERT_EQ(service.infos.size(), 2u);
    EXPECT_EQ(service.infos[0], (std::pair<std::string, std::string>{"Rook", ""}));
    EXPECT_EQ(service.infos[1], (std::pair<std::string, std::string>{"Rook", "3"}));
    EXPECT_EQ(App::Instance().LocalUser().User.avatar_url, "3");
    EXPECT_EQ(System().GetFightPower(), 0);
}

TEST_F(UserSystem, IpAvailability) {
    struct Case {
        const char* city1;
        const char* country1;
        const char* org1;
        bool second;
        const char* city2;
        const char* code2;
        const char* org2;
        bool available;
    };
    const Case cases[] = {
        {"Lyon", "FR", "Orange", true, "Lyon", "FR", "Orange SA", true},
        {"Cupertino", "US", "", false, "", "", "", false},
        {"Lyon", "FR", "", true, "San Jos\xC3\xA9", "US", "", false},
        {"Lyon", "SG", "", false, "", "", "", false},
        {"Lyon", "FR", "", true, "Lyon", "SG", "", false},
        {"Lyon", "FR", "Google LLC", false, "", "", "", false},
        {"Lyon", "FR", "", true, "Lyon", "FR", "APPLE Inc", false},
        {"Lyon", "FR", "Fernlink Platforms", false, "", "", "", false},
        {"austin", "FR", "", false, "", "", "", true},  // cities compare exactly
    };
    for (const Case& c : cases) {
        IpInfoGroup group;
        group.IPInfo_1 = Models::IPInfo{};
        group.IPInfo_1->city = c.city1;
        group.IPInfo_1->country = c.country1;
        group.IPInfo_1->org = c.org1;
        if (c.second) {
            group.IPInfo_2 = Models::IPInfo{};
            group.IPInfo_2->city = c.city2;
            group.IPInfo_2->countryCode = c.code2;
            group.IPInfo_2->org = c.org2;
        }
        EXPECT_EQ(group.IsIPAvailable(), c.available) << c.city1 << "/" << c.city2 << "/" << c.org1 << c.org2;
    }
    EXPECT_TRUE(IpInfoGroup{}.IsIPAvailable());
}

TEST_F(UserSystem, DailyTaskRedDot) {
    DailyTask task;
    EXPECT_FALSE(task.needRedot());
    task.checkin_done = 1;
    task.extra_done = 1;
    EXPECT_FALSE(task.needRedot());
    task.video_done = 1;
    EXPECT_TRUE(task.needRedot());
}
