#include "accounts/UserServiceStub.h"

#include "accounts/Configs.h"
#include "accounts/LocalUserData.h"
#include "accounts/NetworkRequestManager.h"
#include "core/App.h"
#include "core/GameConfig.h"
#include "core/LDebug.h"
#include "engine/device/AdvertisingId.h"
#include "engine/formats/Json.h"
#include "engine/log/Log.h"

namespace {

NetworkRequestManager* Requests() {
    NetworkRequestManager* manager = NetworkRequestManager::Instance();
    if (!manager) engine::Log::Error("[UserServiceStub] no request manager: the request is dropped");
    return manager;
}

// The reply read as a record; none with an error line when it is not one.
template <class T>
std::optional<T> ReadReply(const std::string& reply, const char* what) {
    auto read = engine::RecordFromJson<T>(reply);
    if (!read) {
        engine::Log::Error(std::string("[UserServiceStub] the ") + what + " reply is not readable: " + read.error());
        return std::nullopt;
    }
    return std::move(*read);
}

}  // namespace

void UserServiceStub::UpdateUserLocationByIp(Models::User& user) {
    const Models::IPInfo* info = App::Instance().LocalUser().IpGroup.GetValidIp();
    if (!info) return;
    user.city = info->city;
    user.country = info->country;
}

void UserServiceStub::GuestLogin(UserCompletion onCompleted) {
    Models::User user;
    user.device_id = engine::AdvertisingId::DeviceUniqueId() + GameConfig::Instance().DebugUserString;
    UpdateUserLocationByIp(user);
    NetworkRequestManager* requests = Requests();
    if (!requests) return;
    requests->Post(SignInPath, engine::RecordToJson(user), [onCompleted](bool error, const std::string& reply) {
        std::optional<Models::User> made = error ? std::nullopt : ReadReply<Models::User>(reply, "sign-in");
        if (!made) {
            if (onCompleted) onCompleted(nullptr, false);
            return;
        }
        made->IsFetchFormService = true;
        made->Type = PlayerDataStorage::GetUserType();
        if (onCompleted) onCompleted(&*made, true);
    });
}

void UserServiceStub::FetchGameConfig(GameConfigCompletion onCompleted) {
    NetworkRequestManager* requests = Requests();
    if (!requests) return;
    requests->Get(GameConfigPath, [onCompleted](bool error, const std::string& reply) {
        if (!error) LDebug::Log("FetchGameConfig", reply);
        std::optional<Models::GameConfigs> config =
            error ? std::nullopt : ReadReply<Models::GameConfigs>(reply, "game configuration");
        if (onCompleted) onCompleted(config ? &*config : nullptr, config.has_value());
    });
}

void UserServiceStub::FetchIPInfo1(IPInfoCompletion onCompleted) {
    NetworkRequestManager* requests = Requests();
    if (!requests) return;
    requests->Get(
        Configs::Instance().ipInfoHost1 + IpInfoPath,
        [onCompleted](bool error, const std::string& reply) {
            if (error) engine::Log::Error(reply);
            else LDebug::Log("FetchIP", "ip info 1 is:" + reply);
            std::optional<Models::IPInfo> info = error ? std::nullopt : ReadReply<Models::IPInfo>(reply, "IP lookup");
            if (info) App::Instance().LocalUser().SetIpInfo1(*info);
            if (onCompleted) onCompleted(info ? &*info : nullptr, info.has_value());
        },
        true);
}

void UserServiceStub::FetchIPInfo2(IPInfoCompletion onCompleted) {
    NetworkRequestManager* requests = Requests();
    if (!requests) return;
    requests->Get(
        Configs::Instance().ipInfoHost2 + IpInfoPath,
        [onCompleted](bool error, const std::string& reply) {
            if (error) LDebug::Log(reply);
            else LDebug::Log("FetchIP", "ip info 2 is:" + reply);
            std::optional<Models::IPInfo> info = error ? std::nullopt : ReadReply<Models::IPInfo>(reply, "IP lookup");
            if (onCompleted) onCompleted(info ? &*info : nullptr, info.has_value());
        },
        true);
}

void UserServiceStub::UpdateUserInfo(std::function<void(bool)> onCompleted, const std::string& userName,
                                     const std::string& avatarURL) {
    NetworkRequestManager* requests = Requests();
    if (!requests) return;
    engine::Json body = engine::Json::object();
    body["username"] = userName;
    body["avatar_url"] = avatarURL;
    requests->Post(UserInfoPath, engine::JsonWrite(body), [onCompleted](bool error, const std::string&) {
        if (onCompleted) onCompleted(!error);
    });
}

void UserServiceStub::UpdateUserProfile(const std::string& profile) {
    NetworkRequestManager* requests = Requests();
    if (!requests) return;
    engine::Json body = engine::Json::object();
    body["profile"] = profile;
    requests->Post(UserProfilePath, engine::JsonWrite(body), [](bool error, const std::string& reply) {
        LDebug::Log(error ? "updateUserProfile err:" + reply : "updateUserProfile :" + reply);
    });
}
