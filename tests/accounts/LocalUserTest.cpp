/*
 * Checks the local user record against the plain preferences and the secure store: a fresh
 * install, where the token is kept, and how redeeming opens. Most tests build their own
 * LocalUserData, which reads the stores as it is constructed, so a second object plays the part of
 * a restart. The last test looks at a bare user record instead.
 */
#include "accounts/LocalUserData.h"
#include "accounts/User.h"
#include "core/GameTestSupport.h"

using namespace game_test;

class LocalUser : public GameTest {};

TEST_F(LocalUser, FreshInstallHasNoTokenAndIsOrganic) {
    LocalUserData& user = App::Instance().LocalUser();
    EXPECT_TRUE(user.Token.empty());
    EXPECT_FALSE(user.isLogin());
    EXPECT_TRUE(user.GetIsOrganic());
    EXPECT_FALSE(user.CanRedeem());
    EXPECT_FALSE(user.User.HasLoginTime());
    EXPECT_FALSE(user.User.IsFetchFormService);
    EXPECT_EQ(user.PlayerHeadID.Value(), 0);
    EXPECT_FALSE(user.IpGroup.HaveValidIp());
}

TEST_F(LocalUser, TokenLivesInTheSecureStoreNeverInPlainPrefsNorTheLog) {
    const std::string secret = "tok-3f9a-secret";
    {
        LocalUserData user;
        user.SetToken(secret);
        EXPECT_TRUE(user.isLogin());
    }
    EXPECT_FALSE(engine::Prefs::HasKey("user_token"));
    EXPECT_EQ(engine::SecureStore::Get("user_token"), secret);
    // The first object is gone, so this one can get the token from the stores alone.
    LocalUserData reloaded;
    EXPECT_EQ(reloaded.Token, secret);
    EXPECT_EQ(CountContaining(secret), 0);
}

TEST_F(LocalUser, TokenLeftInPlainPrefsMovesToTheSecureStore) {
    engine::Prefs::SetString("user_token", "legacy-token");
    LocalUserData user;
    EXPECT_EQ(user.Token, "legacy-token");
    EXPECT_FALSE(engine::Prefs::HasKey("user_token"));
    EXPECT_EQ(engine::SecureStore::Get("user_token"), "legacy-token");
}

TEST_F(LocalUser, RedeemOpensOnceForAnOrganicInstall) {
    LocalUserData user;
    int raised = 0;
    // Counts notices that carry true; one with false would not show here.
    auto sub = user.OnCanRedeemValueChange.Add([&](bool open) { raised += open ? 1 : 0; });
    user.OpenRedeem();
    // The fallback of 1 makes a missing key fail, so a stored 0 is required.
    EXPECT_EQ(engine::Prefs::GetInt("OrganicInstall", 1), 0);
    EXPECT_TRUE(user.CanRedeem());
    EXPECT_EQ(raised, 1);
}

TEST_F(LocalUser, UserRecordQueries) {
    Models::User user;
    EXPECT_EQ(user.Type, UserType::Novice);
    struct HeadCase {
        const char* avatar;
        int id;
    };
    // Text counts as a head id if all of it is a number; the rest falls back to 1.
    for (const HeadCase& c : {HeadCase{"7", 7}, HeadCase{"", 1}, HeadCase{"https://x/y.png", 1}, HeadCase{"7a", 1}}) {
        user.avatar_url = c.avatar;
        EXPECT_EQ(user.GetHeadID(), c.id) << c.avatar;
    }
    for (const char* name : {"", "Guest", "myGuest1", "xGuest"}) {
        user.username = name;
        EXPECT_TRUE(user.NeedChangeName()) << name;
    }
    // The search for "Guest" is case-sensitive and matches anywhere in the name.
    user.username = "guest";
    EXPECT_FALSE(user.NeedChangeName());
    user.server_time = -5;
    EXPECT_FALSE(user.HasLoginTime());
    // Read as milliseconds since 1970, 1000 is second 1; as seconds it would give 16:40, second
    // 40.
    user.server_time = 1000;
    EXPECT_TRUE(user.HasLoginTime());
    const engine::DateTime login = user.GetLoginTime();
    EXPECT_EQ(login.year, 1970);
    EXPECT_EQ(login.second, 1);

    // The type is read on construction, so the preference must be set first.
    engine::Prefs::SetInt("UserTypeKey", 1);
    EXPECT_EQ(Models::User().Type, UserType::OldHand);
}
