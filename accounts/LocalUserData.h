#pragma once
// The player's local identity record, held by the application root. The session
// token is a secret: it is kept in the engine's secure store (never in the plain
// preferences) and never logged.
#include <optional>
#include <string>

#include "accounts/User.h"
#include "core/PersistenceData.h"
#include "engine/scene/Event.h"

class IpInfoGroup {
public:
    std::optional<Models::IPInfo> IPInfo_1;
    std::optional<Models::IPInfo> IPInfo_2;

    bool HaveValidIp() const { return IPInfo_1.has_value() || IPInfo_2.has_value(); }
    const Models::IPInfo* GetValidIp() const {
        if (IPInfo_1) return &*IPInfo_1;
        return IPInfo_2 ? &*IPInfo_2 : nullptr;
    }
};

class LocalUserData {
public:
    static constexpr const char* TokenSaveID = "user_token";
    static constexpr const char* OrganicInstallKey = "OrganicInstall";

    LocalUserData();

    std::string Token;
    IpInfoGroup IpGroup;
    Models::User User;
    std::string InstallTrackerShareLink;
    engine::Event<bool> OnCanRedeemValueChange;
    PersistenceData<int> PlayerHeadID{"LocalUserData_PlayerHeadID", 0};

    bool isLogin() const { return !Token.empty(); }
    // Keeps the token and stores it in the secure store.
    void SetToken(const std::string& value);
    void ResetUser() { User = Models::User(); }
    void SetIpInfo1(const Models::IPInfo& info);
    void SetIpInfo2(const Models::IPInfo& info);

    bool GetIsOrganic() const;
    void SetIsOrganic(bool value);
    bool CanRedeem() const { return !GetIsOrganic(); }
    void OpenRedeem();
};
