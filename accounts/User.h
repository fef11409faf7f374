#pragma once
// Game-server records of the local identity.
#include <cstdint>
#include <string>

#include "core/PlayerDataStorage.h"
#include "engine/clock/Calendar.h"

namespace Models {

class User {
public:
    User();
    virtual ~User() = default;

    bool IsFetchFormService = false;
    UserType Type = UserType::Novice;
    int user_id = 0;
    std::string username;
    std::string avatar_url;
    int balance = 0;
    int balance_token = 0;
    int balance_energy = 0;
    std::string device_id;
    std::string social_id;
    std::string gp_id;
    std::string city;
    std::string country;
    int gender = 0;
    std::string email;
    engine::DateTime last_login;  // not carried in the JSON form
    std::string token;
    std::string refer_code;
    int refer_user = 0;
    std::string profile;
    bool isInvited = false;
    std::string InvitedCode;
    int ranking_tokens = 0;
    int ranking = 0;
    bool can_redeem = false;
    int64_t server_time = 0;  // ms since the Unix epoch; 0 = none

    // Empty name or one containing "Guest".
    bool NeedChangeName() const;
    bool IsOwnHead() const { return !avatar_url.empty(); }
    // avatar_url as a decimal id; 1 when it is not one.
    int GetHeadID() const;
    const std::string& GetUserName() const { return username; }
    engine::DateTime GetLoginTime() const;
    bool HasLoginTime() const { return server_time > 0; }
    bool HasBindSocial() const { return !social_id.empty(); }
};

// One IP-geolocation reply (the members of both services' replies).
struct IPInfo {
    std::string ip, city, region, country, country_code, countryCode, country_name;
    bool in_eu = false;
    std::string postal;
    float longitude = 0.0f, latitude = 0.0f;
    std::string timezone, currency, languages, org;
};

}  // namespace Models
