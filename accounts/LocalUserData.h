#pragma once
// The player's local identity record, held by the application root. The session
// token is a secret: it is kept in the engine's secure store (never in the plain
// preferences) and never logged.
#include <optional>
#include <string>

#include "accounts/GameRecords.h"
#include "accounts/User.h"
#include "core/PersistenceData.h"
#include "engine/scene/Event.h"

class IpInfoGroup {
public:
    // Cities, the country and the companies whose lookups count as unavailable.
    static constexpr const char* BlockedCities[] = {"Cupertino", "San Jos\xC3\xA9", "San Jose", "Reno", "Austin"};
    static constexpr const char* BlockedCountry = "SG";
    static constexpr const char* BlockedOrgs[] = {"apple", "fernlink", "google"};

    std::optional<Models::IPInfo> IPInfo_1;
    std::optional<Models::IPInfo> IPInfo_2;

    bool HaveValidIp() const { return IPInfo_1.has_value() || IPInfo_2.has_value(); }
    const Models::IPInfo* GetValidIp() const {
        if (IPInfo_1) return &*IPInfo_1;
        return IPInfo_2 ? &*IPInfo_2 : nullptr;
    }
    // False when either lookup places the device in a blocked city, country or
    // company network; absent records are skipped.
    bool IsIPAvailable() const;
};

class LocalUserData {
public:
    static constexpr const char* TokenSaveID = "user_token";
    static constexpr const char* OrganicInstallKey = "OrganicInstall";

    LocalUserData();

    std::string Token;
    IpInfoGroup IpGroup;
    Models::User User;
    std::optional<Models::GameConfigs> NetGameConfig;  // none until fetched
    std::string InstallTrackerShareLink;
    engine::Event<bool> OnCanRedeemValueChange;
    PersistenceData<int> PlayerHeadID{"LocalUserData_PlayerHeadID", 0};

    bool isLogin() const { return !Token.empty(); }
    // Keeps the token and stores it in the secure store.
    void SetToken(const std::string& value);
    // Takes the user and its token; a server profile replaces the local one while
    // the local profile is not initialised; an own head sets PlayerHeadID.
    void SetUser(const Models::User& user);
    void ResetUser() { User = Models::User(); }
    void SetNetGameConfig(const Models::GameConfigs& config);
    void SetIpInfo1(const Models::IPInfo& info);
    void SetIpInfo2(const Models::IPInfo& info);

    bool GetIsOrganic() const;
    void SetIsOrganic(bool value);
    bool CanRedeem() const { return !GetIsOrganic(); }
    void OpenRedeem();
    bool IsSocialLogin() const { return !User.social_id.empty(); }
};
