#include "accounts/LocalUserData.h"

#include "accounts/PelProfile.h"
#include "core/LDebug.h"
#include "core/Storage.h"
#include "engine/device/SecureStore.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"

bool IpInfoGroup::IsIPAvailable() const {
    const Models::IPInfo* first = IPInfo_1 ? &*IPInfo_1 : nullptr;
    const Models::IPInfo* second = IPInfo_2 ? &*IPInfo_2 : nullptr;
    for (const char* city : BlockedCities) {
        if (first && first->city == city) return false;
        if (second && second->city == city) return false;
    }
    if ((first && first->country == BlockedCountry) || (second && second->countryCode == BlockedCountry)) return false;
    for (const char* org : BlockedOrgs) {
        if (first && engine::ToLowerAscii(first->org).find(org) != std::string::npos) return false;
        if (second && engine::ToLowerAscii(second->org).find(org) != std::string::npos) return false;
    }
    return true;
}

LocalUserData::LocalUserData() {
    // A token left in the plain preferences by an older build moves to the secure store.
    Storage& storage = Storage::Instance();
    if (storage.HasKey(TokenSaveID)) {
        const std::string legacy = storage.GetString(TokenSaveID, "");
        if (!engine::SecureStore::Has(TokenSaveID) && !legacy.empty()) engine::SecureStore::Set(TokenSaveID, legacy);
        storage.DeleteKey(TokenSaveID);
    }
    Token = engine::SecureStore::Get(TokenSaveID).value_or("");
}

void LocalUserData::SetToken(const std::string& value) {
    Token = value;
    if (!engine::SecureStore::Set(TokenSaveID, value))
        engine::Log::Error("[LocalUserData] the session token could not be stored");
}

void LocalUserData::SetUser(const Models::User& user) {
    LDebug::Log("Receive local user data");
    User = user;
    SetToken(user.token);
    if (!PelProfile::IsInit() && !user.profile.empty()) {
        LDebug::Log("PelProfile", "PelProfile is not init, so use remote . " + user.profile);
        PelProfile::UpdateLocalJsonData(user.profile);
    }
    if (user.IsOwnHead()) PlayerHeadID.SetValue(user.GetHeadID());
}

void LocalUserData::SetNetGameConfig(const Models::GameConfigs& config) {
    LDebug::Log("Receive NetGameConfig");
    NetGameConfig = config;
    if (GetIsOrganic() && config.canRedeem) OpenRedeem();
}

void LocalUserData::SetIpInfo1(const Models::IPInfo& info) {
    IpGroup.IPInfo_1 = info;
    LDebug::Log("Receive ip info 1");
}

void LocalUserData::SetIpInfo2(const Models::IPInfo& info) {
    IpGroup.IPInfo_2 = info;
    LDebug::Log("Receive ip info 2");
}

bool LocalUserData::GetIsOrganic() const { return Storage::Instance().GetInt(OrganicInstallKey, 1) == 1; }

void LocalUserData::SetIsOrganic(bool value) { Storage::Instance().SetInt(OrganicInstallKey, value ? 1 : 0); }

void LocalUserData::OpenRedeem() {
    SetIsOrganic(false);
    OnCanRedeemValueChange.Invoke(true);
}
