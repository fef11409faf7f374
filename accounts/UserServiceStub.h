#pragma once
// The user service over the game server and two public IP-geolocation
// services. Every operation hands one request to NetworkRequestManager and
// returns; the reply arrives in its completion.
#include "accounts/UserService.h"

class UserServiceStub final : public AbstractUserService {
public:
    static constexpr const char* SignInPath = "auth/signinD";
    static constexpr const char* GameConfigPath = "game/config2";
    static constexpr const char* UserInfoPath = "/user/info";
    static constexpr const char* UserProfilePath = "/user/updateUserProfile";
    static constexpr const char* IpInfoPath = "/json";

    void GuestLogin(UserCompletion onCompleted) override;
    void FetchGameConfig(GameConfigCompletion onCompleted) override;
    void FetchIPInfo1(IPInfoCompletion onCompleted) override;
    void FetchIPInfo2(IPInfoCompletion onCompleted) override;
    void UpdateUserInfo(std::function<void(bool)> onCompleted, const std::string& userName,
                        const std::string& avatarURL) override;
    void UpdateUserProfile(const std::string& profile) override;

    // City and country of the first IP record present (the second when the first is absent).
    static void UpdateUserLocationByIp(Models::User& user);
};
