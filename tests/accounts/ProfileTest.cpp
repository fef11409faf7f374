/*
 * Exercises the player's local profile, a JSON object kept as text in the preferences, and its
 * exchange with the user service. The profile is static state, so the fixture reloads it before
 * and after each test. A recording service is given to the user system to show what is sent out.
 * The last test runs the other way, from a signed-in user record into the profile.
 */
#include "accounts/LocalUserData.h"
#include "accounts/LocalUserSystem.h"
#include "accounts/PelProfile.h"
#include "core/GameTestSupport.h"
#include "tests/accounts/RecordingUserService.h"

using namespace game_test;

class Profile : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PelProfile::Reload();
        auto service = std::make_unique<RecordingUserService>();
        // The pointer is taken before the move. From then on the system owns the service, and this
        // pointer is good only while the system keeps it.
        service_ = service.get();
        App::Instance().GetSystem<LocalUserSystem>().UseService(std::move(service));
    }
    void TearDown() override {
        PelProfile::Reload();
        GameTest::TearDown();
    }
    RecordingUserService* service_ = nullptr;
};

TEST_F(Profile, FreshProfileIsNotInit) {
    EXPECT_FALSE(PelProfile::IsInit());
    EXPECT_EQ(PelProfile::LocalJson(), "{\"init\":false}");
    // Reading a fresh profile must not write its default text to the store.
    EXPECT_FALSE(engine::Prefs::HasKey("PersistenceData_System.String_PelProfile_LocalJson"));
}

TEST_F(Profile, ValuesKeepTheirTypesAndTextStaysText) {
    PelProfile::Set("init", true);
    PelProfile::Set("level", 7);
    PelProfile::Set("speed", 1.5f);
    // Text that looks like a number or a boolean must stay quoted; otherwise "007" would come back
    // as 7.
    PelProfile::Set("code", std::string("007"));
    PelProfile::Set("flag", std::string("true"));
    const std::string stored = engine::Prefs::GetString("PersistenceData_System.String_PelProfile_LocalJson", "");
    EXPECT_EQ(stored, R"({"init":true,"level":7,"speed":1.5,"code":"007","flag":"true"})");
    // The service gets the whole profile, not just the value that changed.
    EXPECT_EQ(service_->profiles.back(), stored);
    EXPECT_EQ(service_->profiles.size(), 5u);  // every change goes to the service

    PelProfile::Reload();  // read back from the store
    EXPECT_TRUE(PelProfile::IsInit());
    EXPECT_EQ(PelProfile::Get<int>("level", 0), 7);
    EXPECT_FLOAT_EQ(PelProfile::Get<float>("speed", 0), 1.5f);
    EXPECT_EQ(PelProfile::Get<std::string>("code", ""), "007");
    EXPECT_EQ(PelProfile::Get<std::string>("flag", ""), "true");
}

TEST_F(Profile, MissingKeysAndWrongTypes) {
    PelProfile::UpdateLocalJsonData(R"({"a":"12","b":"yes","n":12})");
    EXPECT_EQ(PelProfile::Get<std::string>("a", "x"), "12");
    EXPECT_EQ(PelProfile::Get<std::string>("b", "x"), "yes");
    EXPECT_EQ(PelProfile::Get<int>("missing", 5), 5);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "You use key:missing get profile is not exist"), 1);
    EXPECT_EQ(PelProfile::Get<std::string>("n", "fallback"), "");  // wrong type: the empty value, not the default
    // Even an integer is not converted: 12 read as a float gives 0, not 12 and not the fallback 3.
    EXPECT_EQ(PelProfile::Get<float>("n", 3.0f), 0.0f);
    EXPECT_EQ(CountLines(engine::LogType::Error, "Parse error. check type"), 2);
}

TEST_F(Profile, BrokenStoredTextGivesAnEmptyProfile) {
    engine::Prefs::SetString("PersistenceData_System.String_PelProfile_LocalJson", "[1,2");
    PelProfile::Reload();
    EXPECT_FALSE(PelProfile::IsInit());
    EXPECT_EQ(CountContaining("is not a JSON object"), 1);
    // Setting a value works on the emptied profile, and nothing of the broken text returns.
    PelProfile::Set("init", true);
    EXPECT_EQ(PelProfile::LocalJson(), R"({"init":true})");
}

TEST_F(Profile, ServerProfileReplacesTheLocalOneOnlyBeforeInit) {
    LocalUserData& local = App::Instance().LocalUser();
    Models::User user;
    user.profile = R"({"init":true,"gold":3})";
    user.avatar_url = "4";
    user.token = "srv-token-1";
    // The local profile is not init yet, so the server's text replaces it and gold becomes 3.
    local.SetUser(user);
    EXPECT_EQ(PelProfile::Get<int>("gold", 0), 3);
    EXPECT_EQ(local.PlayerHeadID.Value(), 4);
    EXPECT_EQ(engine::SecureStore::Get("user_token"), "srv-token-1");
    EXPECT_EQ(CountContaining("srv-token-1"), 0);

    user.profile = R"({"init":true,"gold":99})";
    // The text taken over has set init to true, so this second one is ignored and gold stays 3,
    // not 99.
    local.SetUser(user);
    EXPECT_EQ(PelProfile::Get<int>("gold", 0), 3);
}
