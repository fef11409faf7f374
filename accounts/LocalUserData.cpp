#include "accounts/LocalUserData.h"

#include "core/LDebug.h"
#include "core/Storage.h"
#include "engine/device/SecureStore.h"
#include "engine/log/Log.h"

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
