#pragma once
// The user-service interface and its local mock-up, the one LocalUserSystem
// uses. Completions carry the record (none on failure) and a success flag.
#include <functional>
#include <string>

#include "accounts/GameRecords.h"
#include "accounts/User.h"

using UserCompletion = std::function<void(const Models::User* user, bool isSuccess)>;
using GameConfigCompletion = std::function<void(const Models::GameConfigs* config, bool isSuccess)>;
using IPInfoCompletion = std::function<void(const Models::IPInfo* info, bool isSuccess)>;

class AbstractUserService {
public:
    virtual ~AbstractUserService() = default;
    virtual void GuestLogin(UserCompletion onCompleted) = 0;
    virtual void FetchGameConfig(GameConfigCompletion onCompleted) = 0;
    virtual void FetchIPInfo1(IPInfoCompletion onCompleted) = 0;
    virtual void FetchIPInfo2(IPInfoCompletion onCompleted) = 0;
    virtual void UpdateUserInfo(std::function<void(bool)> onCompleted, const std::string& userName,
                                const std::string& avatarURL) = 0;
    virtual void UpdateUserProfile(const std::string& profile) = 0;

    UserType GetUserType() const;
};

class UserServiceMockup final : public AbstractUserService {
public:
    static constexpr const char* MockupLoginName = "MockupLoginName";

    // A device user named "MockupLoginName", reported at once.
    void GuestLogin(UserCompletion onCompleted) override;
    // A configuration with canRedeem false, reported at once.
    void FetchGameConfig(GameConfigCompletion onCompleted) override;
    // The lookups never answer.
    void FetchIPInfo1(IPInfoCompletion) override {}
    void FetchIPInfo2(IPInfoCompletion) override {}
    void FakeFetchIp(IPInfoCompletion) {}
    void UpdateUserInfo(std::function<void(bool)> onCompleted, const std::string&, const std::string&) override {
        if (onCompleted) onCompleted(true);
    }
    void UpdateUserProfile(const std::string&) override {}
};
