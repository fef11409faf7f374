#include "accounts/UserService.h"

#include "engine/device/AdvertisingId.h"

UserType AbstractUserService::GetUserType() const { return PlayerDataStorage::GetUserType(); }

void UserServiceMockup::GuestLogin(UserCompletion onCompleted) {
    Models::User user;
    user.IsFetchFormService = false;
    user.device_id = engine::AdvertisingId::DeviceUniqueId();
    user.Type = PlayerDataStorage::GetUserType();
    user.username = MockupLoginName;
    if (onCompleted) onCompleted(&user, true);
}

void UserServiceMockup::FetchGameConfig(GameConfigCompletion onCompleted) {
    Models::GameConfigs config;
    config.canRedeem = false;
    if (onCompleted) onCompleted(&config, true);
}
