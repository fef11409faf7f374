#include "accounts/signin/LoginManager.h"

#include "accounts/signin/LoginService.h"
#include "accounts/signin/LoginTexts.h"
#include "accounts/signin/LoginAppManager.h"
#include "accounts/signin/SocialLogin.h"
#include "core/LDebug.h"
#include "core/Storage.h"
#include "engine/device/AdvertisingId.h"
#include "engine/device/SecureStore.h"
#include "engine/formats/Crypto.h"
#include "engine/log/Log.h"

namespace VantID {

using detail::Bind;
using detail::Service;

LoginManager::LoginManager() = default;
LoginManager::~LoginManager() = default;

// --- the module's secrets --------------------------------------------------------------

std::string LoginManager::RememberedCustomId() {
    // A copy left in the plain preferences by an older build moves to the secure store.
    Storage& storage = Storage::Instance();
    if (storage.HasKey(PlayerPrefKey::CustomIDSignIn)) {
        const std::string legacy = storage.GetString(PlayerPrefKey::CustomIDSignIn, "");
        if (!legacy.empty() && !engine::SecureStore::Has(PlayerPrefKey::CustomIDSignIn))
            engine::SecureStore::Set(PlayerPrefKey::CustomIDSignIn, legacy);
        storage.DeleteKey(PlayerPrefKey::CustomIDSignIn);
    }
    return engine::SecureStore::Get(PlayerPrefKey::CustomIDSignIn).value_or("");
}

void LoginManager::SetRememberedCustomId(const std::string& customId) {
    if (customId.empty()) {
        engine::SecureStore::Remove(PlayerPrefKey::CustomIDSignIn);
        return;
    }
    if (!engine::SecureStore::Set(PlayerPrefKey::CustomIDSignIn, customId))
        engine::Log::Error("[LoginManager] the remembered sign-in could not be stored");
}

std::string LoginManager::GetDeviceID() {
    if (std::string remembered = RememberedCustomId(); !remembered.empty()) return remembered;
    Storage& storage = Storage::Instance();
    std::string device = storage.GetString(PlayerPrefKey::DeviceIDKey, "");
    if (device.empty()) {
        device = engine::AdvertisingId::DeviceUniqueId();
        storage.SetString(PlayerPrefKey::DeviceIDKey, device);
    }
    // The device id is no secret; the secret made once per install (and again
    // after a sign-out) is what makes the custom id unguessable.
    std::string secret = engine::SecureStore::Get(PlayerPrefKey::DeviceSecretKey).value_or("");
    if (secret.empty()) {
        auto random = engine::Crypto::RandomBytes(16);
        if (!random) {
            engine::Log::Error("[LoginManager] no random bytes for the device secret: " + random.error());
        } else {
            secret = engine::Crypto::ToHex(*random);
            if (!engine::SecureStore::Set(PlayerPrefKey::DeviceSecretKey, secret))
                engine::Log::Error("[LoginManager] the device secret could not be stored");
        }
    }
    return device + secret;
}

// --- sign-in -----------------------------------------------------------------------------

void LoginManager::LoginWithDevices(std::function<void()> callback, std::function<void()> onFailure) {
    _onLoginSuccess = std::move(callback);
    _onLoginFailure = std::move(onFailure);
    Service().LoginWithCustomId(GetDeviceID(), true, Bind(this, &LoginManager::OnMobileDeviceLoginSuccess),
                                Bind(this, &LoginManager::OnLoginFailure));
}

void LoginManager::StoreSignInResult(const engine::LoginResult& result) {
    _entityId = result.entityId;
    _entityType = result.entityType;
    _isNewAccountCreated = result.newlyCreated;
    _accountServiceUserId = result.accountId;
    Storage::Instance().SetString(PlayerPrefKey::AccountServiceID, result.accountId);
}

void LoginManager::OnMobileDeviceLoginSuccess(const engine::LoginResult& result) {
    LDebug::Log("OnMobileDeviceLoginSuccess");
    StoreSignInResult(result);
    if (_onLoginSuccess) {
        auto done = _onLoginSuccess;
        done();
    }
}

void LoginManager::OnLoginFailure(const engine::AccountError& error) {
    LDebug::Log("OnLoginFailure " + error.Report());
    SetLoading(false);
    if (_onLoginFailure) {
        auto failed = _onLoginFailure;
        failed();
    }
}

void LoginManager::LoginGuest() {
    if (Service().IsSignedIn()) {
        _nameAccount = LoginTexts::Guest;
        LoginSucessful("");
        return;
    }
    SetLoading(true);
    LoginWithDevices(
        Bind(this,
             [](LoginManager& m) {
                 m.SetLoading(false);
                 m._nameAccount = LoginTexts::Guest;
                 m.LoginSucessful("");
             }),
        Bind(this, [](LoginManager& m) { m.ShowNoticePopupUI(LoginTexts::ConnectionFailed); }));
}

void LoginManager::LoginSucessful(const std::string&) {
    ShowMainVantSDKUI();
    Close(_loginPopupUI);
    Close(_LoginUI);
    Close(_registerUI);
    GetAccountInfo();
}

void LoginManager::LoginAccountService() {
    const EmailLoginUI* popup = _loginPopupUI.get();
    const std::string name = popup ? popup->GetEmail() : std::string();
    const std::string password = popup ? popup->GetPassword() : std::string();
    Service().LoginWithUsername(name, password, Bind(this, &LoginManager::OnLoginCustomSuccess),
                                Bind(this, &LoginManager::OnLoginCustomFailure));
}

void LoginManager::OnLoginCustomSuccess(const engine::LoginResult& result) {
    Storage::Instance().SetString(PlayerPrefKey::AccountServiceID, result.accountId);
    LDebug::Log("Congratulations, On Login Email Success");
    LoginSucessful("");
    _accountServiceId = result.accountId;
}

void LoginManager::OnLoginCustomFailure(const engine::AccountError&) {
    if (EmailLoginUI* popup = _loginPopupUI.get()) popup->SetErrorText(LoginTexts::LoginIncorrect);
}

void LoginManager::LoginAccountServiceWithEmail() {
    const EmailLoginUI* popup = _loginPopupUI.get();
    Service().LoginWithEmail(popup ? popup->GetEmail() : std::string(), popup ? popup->GetPassword() : std::string(),
                             Bind(this, &LoginManager::OnLoginCustomSuccess),
                             Bind(this, &LoginManager::OnLoginCustomFailure));
}

void LoginManager::LoginWithCustomID() {
    Service().LoginWithCustomId(GetDeviceID(), false, Bind(this, &LoginManager::OnLoginCustomSuccess),
                                Bind(this, &LoginManager::OnLoginCustomFailure));
}

// --- account information ------------------------------------------------------------------

void LoginManager::GetAccountInfo() {
    Service().GetAccountInfo(Storage::Instance().GetString(PlayerPrefKey::AccountServiceID, ""),
                             Bind(this, &LoginManager::OnAccountServiceRequestAccountComplete),
                             [](const engine::AccountError&) {});
}

void LoginManager::OnAccountServiceRequestAccountComplete(const engine::AccountInfo& info) {
    _hasEmailAccount = info.privateEmail.has_value() && !info.privateEmail->empty();
    _hasSocialAccount = info.socialFullName.has_value();
    _hasGoogleAccount = info.storeAccountName.has_value();
    _hasAppleAccount = info.vendorId.has_value();
    _emailAccount = _hasEmailAccount ? *info.privateEmail : std::string();
    if (info.username) _nameAccount = *info.username;
    else if (info.socialFullName) _nameAccount = *info.socialFullName;
    else if (info.storeAccountName) _nameAccount = *info.storeAccountName;
    else _nameAccount = LoginTexts::Guest;
    if (info.customId && !info.customId->empty()) SetRememberedCustomId(*info.customId);
    if (GuestAccountUI* panel = _guestAccountUI.get()) panel->ShowUI(_hasEmailAccount, _nameAccount, _emailAccount);
}

bool LoginManager::IsLoginWithAccountService() const { return Service().IsSignedIn(); }

// --- sign-out -----------------------------------------------------------------------------

void LoginManager::SignOut() {
    if (_nameAccount != LoginTexts::Guest || _hasAppleAccount) {
        ActionSignOut();
        return;
    }
    ShowConfirmPopupUI(LoginTexts::SignOutWarning, Bind(this, [](LoginManager& m) { m.ActionSignOut(); }), {});
}

void LoginManager::ActionSignOut() {
    SetRememberedCustomId("");
    // The next device sign-in starts a new account, as an empty custom id always did.
    engine::SecureStore::Remove(PlayerPrefKey::DeviceSecretKey);
    Service().ForgetAllCredentials();
    _emailAccount.clear();
    _nameAccount.clear();
    Close(_mainVantSDKUI);
    Close(_linkAccountUI);
    Close(_guestAccountUI);
    ShowLoginUI();
}

void LoginManager::UpdateUserData(const std::string& keyData, const std::string& valueData) {
    Service().UpdateUserData({{keyData, valueData}}, [] { LDebug::Log("Successfully updated user data"); },
                             [](const engine::AccountError& error) {
                                 engine::Log::Error("[LoginManager] Got error setting user data");
                                 engine::Log::Error(error.Report());
                             });
}

}  // namespace VantID
