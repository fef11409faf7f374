#pragma once
// The sign-in module's account flows against the hosted player-account
// service: silent device sign-in by a custom id, guest and user-name sign-in,
// registration (also the guest upgrade "UPDATE INFO"), recovery mails, account
// information, sign-out and the linked-identity paths; and the screen
// operations that open each panel and wire it to those flows.
//
// Secrets never reach the plain preferences or the log: the remembered custom
// id, the per-install device secret and the social access token live in the
// engine's secure store; passwords stay in the form and the service call.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "accounts/signin/LoginAppManager.h"
#include "accounts/signin/LoginPanels.h"
#include "core/SingletonMono.h"
#include "engine/scene/Handle.h"

namespace engine {
struct AccountError;
struct AccountInfo;
struct LoginResult;
class GameObject;
}  // namespace engine

namespace DriftmoorFramework::SaveProgress {
class SocialLogin;
class AppleLogin;
}  // namespace DriftmoorFramework::SaveProgress

namespace VantID {

class LoginManager final : public CustomUtils::SingletonMono<LoginManager> {
    GF_COMPONENT(LoginManager, "VantID.LoginManager")
public:
    LoginManager();
    ~LoginManager() override;

    // --- settings (filled from the asset "LoginSetting" by the module's template)
    std::string _username, _userEmail, _userPassword;  // form values; no sample password ships
    std::string _titleId, _changePasswordTemplateId, _forgotPasswordTemplateId;

    // --- account state
    std::string _nameAccount, _emailAccount;
    bool _hasEmailAccount = false, _hasSocialAccount = false, _hasGoogleAccount = false, _hasAppleAccount = false;
    std::string _accountServiceUserId, _entityId, _entityType;
    bool _isNewAccountCreated = false;
    std::string _accountServiceId;
    std::string _appleIdToken;
    std::function<void()> _onLoginSuccess;
    std::function<void()> _onLoginFailure;
    std::unique_ptr<DriftmoorFramework::SaveProgress::SocialLogin> _socialLogin;
    std::unique_ptr<DriftmoorFramework::SaveProgress::AppleLogin> _appleLogin;  // not used
    bool _isLogin = false;                                                      // not used

    // --- open panels (read as absent once closed)
    engine::Handle<LoginUI> _LoginUI;
    engine::Handle<EmailLoginUI> _loginPopupUI;
    engine::Handle<RegisterUI> _registerUI;
    engine::Handle<NoticeUI> _noticePopupUI;
    engine::Handle<ConfirmUI> _confirmPopupUI;
    engine::Handle<MainVantSDKUI> _mainVantSDKUI;
    engine::Handle<GuestAccountUI> _guestAccountUI;
    engine::Handle<ChangePasswordUI> _changePasswordUI;
    engine::Handle<LinkAccountUI> _linkAccountUI;

    bool HidePassword() const { return _hidePassword; }
    void SetHidePassword(bool value) { _hidePassword = value; }
    const std::string& _socialToken() const { return socialToken_; }

    // --- sign-in
    // The custom-id sign-in with create-account on. `callback` runs on success;
    // `onFailure` (optional) after the failure was logged and the overlay hidden.
    void LoginWithDevices(std::function<void()> callback, std::function<void()> onFailure = {});
    // The remembered custom id, else this device's id followed by its secret.
    std::string GetDeviceID();
    void OnMobileDeviceLoginSuccess(const engine::LoginResult& result);
    void OnLoginFailure(const engine::AccountError& error);
    void LoginGuest();
    void LoginSucessful(const std::string& textLogin);
    void LoginAccountService();
    void OnLoginCustomSuccess(const engine::LoginResult& result);
    void OnLoginCustomFailure(const engine::AccountError& error);
    void LoginAccountServiceWithEmail();
    void LoginWithCustomID();

    // --- account information
    void GetAccountInfo();
    void OnAccountServiceRequestAccountComplete(const engine::AccountInfo& info);
    bool IsLoginWithAccountService() const;

    // --- registration and update info
    void RegisterAccountService();
    void GetRegisterInfo();
    static bool HasSpecialChars(const std::string& text);
    static bool HasUpperChars(const std::string& text);
    // The notice of the first validation rule that refuses the form, or none.
    static std::optional<std::string> ValidateRegistration(const std::string& id, const std::string& password,
                                                           const std::string& confirmation, const std::string& email,
                                                           bool online);
    static std::string RegisterFailureNotice(const std::string& report);
    void OnRegisterSuccess();
    void OnRegisterFailure(const engine::AccountError& error);
    void PasswordClick();
    void EmailClick();

    // --- password recovery
    void SendAccountRecoveryEmail(bool isChangePassword);
    static std::string RecoveryFailureNotice(const std::string& report);
    void OnSendAccountRecoveryEmailSuccess();
    void OnSendAccountRecoveryEmailFailure(const engine::AccountError& error);

    // --- sign-out
    void SignOut();
    void ActionSignOut();

    void UpdateUserData(const std::string& keyData, const std::string& valueData);

    // --- Apple identity
    void LoginWithAppleId(const std::string& token);
    void LinkAccountServiceAndAppleId(const std::string& token, bool forceLink);
    void LoginAppleAndLink() {}
    void LoginAppleNormal(bool) {}
    void AccountLinkApple() {}

    // --- social network
    void LoginSocialAndLink();
    void AccountLinkSocial();
    void LoginSocialNormal(bool loginAndLink, bool isForceLink);
    void LoginWithSocial(const std::string& token);
    void LinkAccountServiceAndSocial(const std::string& token, bool forceLink);

    // --- Google (not provided)
    void InitGoogle() {}
    void LoginGoogleAndLinkNormal(bool) {}
    void LoginGoogleAndLink() {}
    void AccountLinkGoogle() {}
    void OnSignOut() {}
    void OnDisconnect() {}

    // --- screen operations
    void ShowLoginUI();
    void ShowLoginPopup();
    void DisplayRegisterPopup(const std::string& headerText, const std::string& buttonText);
    void ShowRegisterPopup();
    void ShowUpdateInfoPopup();
    void ShowMainVantSDKUI();
    void ShowGuestAccountUI();
    void ShowChangePasswordUI();
    void ShowForgotPasswordUI();
    void ShowLinkAccountUI();
    void ShowNoticePopupUI(const std::string& message);
    void ShowNoticePopupUICallback(const std::string& message, std::function<void()> callback);
    void ShowConfirmPopupUI(const std::string& message, std::function<void()> okCallback,
                            std::function<void()> cancelCallback);
    void ShowLoginNoticePopupUI(const std::string& message) { ShowNoticePopupUI(message); }
    void ShowRegisterNoticePopupUI(const std::string& message, bool) { ShowNoticePopupUI(message); }

    // Closes the panel the field holds (the latest of its kind) by destroying it.
    template <class T>
    static void Close(engine::Handle<T>& panel) {
        if (T* open = panel.get()) LoginAppManager::ReleaseUI(open->gameObject());
        panel.Reset();
    }

    // The secrets kept for this module (also for the start flow and tests).
    static std::string RememberedCustomId();
    static void SetRememberedCustomId(const std::string& customId);

private:
    // True when the device is reachable; otherwise shows the connection notice.
    bool Gate();
    // An action that first passes the gate.
    PanelAction Gated(std::function<void(LoginManager&)> action);
    // An action that runs `action` on this manager while it lives.
    PanelAction Bound(std::function<void(LoginManager&)> action);
    void SetLoading(bool show);
    void StoreSignInResult(const engine::LoginResult& result);
    // Sign-in with an Apple (true) or social-network token.
    void SignInWithIdentity(bool apple, const std::string& token);
    // The change-password or forgot-password panel.
    void OpenPasswordPanel(bool isChangePassword);
    void SetSocialToken(const std::string& token);

    std::string socialToken_;
    bool _hidePassword = false;
};

}  // namespace VantID
