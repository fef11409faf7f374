#pragma once
// The registered user-service system. In the running game it only exists; its
// operations run when a caller asks, against the local mock-up service.
#include <functional>
#include <memory>
#include <string>

#include "accounts/UserService.h"
#include "core/PelSystem.h"
#include "engine/scene/Event.h"

class LocalUserSystem final : public PelSystem {
public:
    static constexpr const char* ReferUserPath = "/user/refer/set";

    engine::Event<> OnUserNameChange;
    engine::Event<> OnUserHeadIconChange;

    void Init() override {}
    void Destroy() override {}

    // The service, made as the local mock-up on first use.
    AbstractUserService& Service();
    // Puts another service in its place (tests).
    void UseService(std::unique_ptr<AbstractUserService> service) { service_ = std::move(service); }

    // Each keeps its callback (the latest call's) and asks the service. The
    // callback hears whether the call succeeded; a failed guest login makes no user.
    void GuestLogin(std::function<void(bool isSuccess)> onLoginCompleted);
    void FetchGameConfig(std::function<void(bool isSuccess)> onFetchGameConfigCompleted);
    // Both lookups; the callback runs once per finished lookup.
    void FetchIpInfo(std::function<void(bool isSuccess)> onFetchIpCompleted);

    void UpdateProfile(const std::string& value);
    void SetUpdateHeadIcon(int index);
    void SetUpdateUserName(const std::string& userName);
    // Posts {"refer_user":"<id>"} to "/user/refer/set".
    void SetReferUser(const std::string& userId);
    int GetFightPower() const { return 0; }

    void GuestLoginCompleted(const Models::User* newUser, bool isSuccess);

private:
    std::unique_ptr<AbstractUserService> service_;
    std::function<void(bool)> onLoginCompleted_;
    std::function<void(bool)> onFetchGameConfigCompleted_;
    std::function<void(bool)> onFetchIpCompleted_;
};
