#pragma once
// The user record the game server hands out (and the device makes for itself),
// the friend record and the IP-geolocation reply. Records travel as JSON objects
// whose members are the field names, in field order; `last_login` stays out.
#include <cstdint>
#include <memory>
#include <string>

#include "core/PlayerDataStorage.h"
#include "engine/clock/Calendar.h"
#include "engine/formats/JsonRecord.h"

class PelProfileUnit;

// The JSON keys of a record as one text, its macro arguments expanded first.
#define GF_ACCOUNTS_KEYS_TEXT(...) #__VA_ARGS__
#define GF_ACCOUNTS_KEYS(...) GF_ACCOUNTS_KEYS_TEXT(__VA_ARGS__)

// The user record's JSON members in order (shared by User and Friend).
#define GF_USER_JSON_FIELDS                                                                                        \
    IsFetchFormService, Type, user_id, username, avatar_url, balance, balance_token, balance_energy, device_id,     \
        social_id, gp_id, city, country, gender, email, token, refer_code, refer_user, profile, isInvited,          \
        InvitedCode, ranking_tokens, ranking, can_redeem, server_time

namespace Models {

class User {
public:
    // Made on the device: not from the server, the stored user type.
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
    // Head pictures are not resolved here: always none.
    const void* GetHead() const { return nullptr; }
    const std::string& GetUserName() const { return username; }
    engine::DateTime GetLoginTime() const;
    bool HasLoginTime() const { return server_time > 0; }
    bool HasBindSocial() const { return !social_id.empty(); }
    // The server copy of the profile, parsed; none when `profile` is empty.
    std::unique_ptr<PelProfileUnit> GetServerProfile() const;

    GF_JSON_FIELDS_AS(GF_ACCOUNTS_KEYS(GF_USER_JSON_FIELDS), GF_USER_JSON_FIELDS)
};

class Friend : public User {
public:
    int level = 0;
    int bonus_energy = 0;

    GF_JSON_FIELDS_AS(GF_ACCOUNTS_KEYS(GF_USER_JSON_FIELDS, level, bonus_energy), GF_USER_JSON_FIELDS, level,
                      bonus_energy)
};

// One IP-geolocation reply (the members of both services' replies).
struct IPInfo {
    std::string ip, city, region, country, country_code, countryCode, country_name;
    bool in_eu = false;
    std::string postal;
    float longitude = 0.0f, latitude = 0.0f;
    std::string timezone, currency, languages, org;

    GF_JSON_FIELDS(ip, city, region, country, country_code, countryCode, country_name, in_eu, postal, longitude,
                   latitude, timezone, currency, languages, org)
};

}  // namespace Models
