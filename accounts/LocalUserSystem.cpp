#include "accounts/LocalUserSystem.h"

#include "accounts/LocalUserData.h"
#include "accounts/NetworkRequestManager.h"
#include "core/App.h"
#include "core/LDebug.h"
#include "engine/formats/Json.h"
#include "engine/log/Log.h"
#include "services/StaticModule.h"

AbstractUserService& LocalUserSystem::Service() {
    if (!service_) service_ = std::make_unique<UserServiceMockup>();
    return *service_;
}

void LocalUserSystem::GuestLogin(std::function<void(bool)> onLoginCompleted) {
    onLoginCompleted_ = std::move(onLoginCompleted);
    Service().GuestLogin([this](const Models::User* user, bool ok) { GuestLoginCompleted(user, ok); });
}

void LocalUserSystem::GuestLoginCompleted(const Models::User* newUser, bool isSuccess) {
    const double days = App::Instance().Model().GetCurrentDay();
    if (days > 6) StaticModule::LoginSevenDay();
    else if (days > 2) StaticModule::LoginThirdDay();
    else if (days > 1) StaticModule::LoginSecondDay();

    if (!isSuccess || !newUser) {
        // No stand-in user is made: the caller hears of the failure.
        engine::Log::Error("[LocalUserSystem] the guest login failed");
        if (onLoginCompleted_) onLoginCompleted_(false);
        return;
    }
    App::Instance().LocalUser().SetUser(*newUser);
    if (newUser->IsFetchFormService)
        if (NetworkRequestManager* requests = NetworkRequestManager::Instance()) requests->SetUserToken(newUser->token);
    if (onLoginCompleted_) onLoginCompleted_(true);
    StaticModule::SetAccount(std::to_string(newUser->user_id));
}

void LocalUserSystem::FetchGameConfig(std::function<void(bool)> onFetchGameConfigCompleted) {
    onFetchGameConfigCompleted_ = std::move(onFetchGameConfigCompleted);
    Service().FetchGameConfig([this](const Models::GameConfigs* config, bool ok) {
        if (ok && config) App::Instance().LocalUser().SetNetGameConfig(*config);
        if (onFetchGameConfigCompleted_) onFetchGameConfigCompleted_(ok && config);
    });
}

void LocalUserSystem::FetchIpInfo(std::function<void(bool)> onFetchIpCompleted) {
    onFetchIpCompleted_ = std::move(onFetchIpCompleted);
    Service().FetchIPInfo1([this](const Models::IPInfo* info, bool ok) {
        if (ok && info) App::Instance().LocalUser().SetIpInfo1(*info);
        if (onFetchIpCompleted_) onFetchIpCompleted_(ok && info);
    });
    Service().FetchIPInfo2([this](const Models::IPInfo* info, bool ok) {
        if (ok && info) App::Instance().LocalUser().SetIpInfo2(*info);
        if (onFetchIpCompleted_) onFetchIpCompleted_(ok && info);
    });
}

void LocalUserSystem::UpdateProfile(const std::string& value) { Service().UpdateUserProfile(value); }

void LocalUserSystem::SetUpdateHeadIcon(int index) {
    LDebug::Log("update head icon :" + std::to_string(index));
    Models::User& user = App::Instance().LocalUser().User;
    user.avatar_url = std::to_string(index);
    Service().UpdateUserInfo([](bool) {}, user.username, user.avatar_url);
    OnUserHeadIconChange.Invoke();
}

void LocalUserSystem::SetUpdateUserName(const std::string& userName) {
    LDebug::Log("update user name :" + userName);
    Models::User& user = App::Instance().LocalUser().User;
    user.username = userName;
    Service().UpdateUserInfo([](bool) {}, userName, user.avatar_url);
    OnUserNameChange.Invoke();
}

void LocalUserSystem::SetReferUser(const std::string& userId) {
    engine::Json body = engine::Json::object();
    body["refer_user"] = userId;  // built as JSON, so any id text stays one string member
    if (NetworkRequestManager* requests = NetworkRequestManager::Instance())
        requests->Post(ReferUserPath, engine::JsonWrite(body), [](bool, const std::string&) {});
}
