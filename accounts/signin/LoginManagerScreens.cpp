// LoginManager's screen operations: each opens a new instance of its panel,
// keeps it in the manager's field for that panel and fills the panel's events.
#include "accounts/signin/LoginAppManager.h"
#include "accounts/signin/LoginManager.h"
#include "accounts/signin/LoginService.h"
#include "accounts/signin/LoginTexts.h"
#include "engine/device/Device.h"

namespace VantID {

using detail::Service;

namespace {

template <class T>
T* Open(const char* name, int layer) {
    LoginAppManager* app = LoginAppManager::Instance();
    return app ? app->ShowUI<T>(name, false, layer) : nullptr;
}

}  // namespace

bool LoginManager::Gate() {
    if (engine::Device::IsOnline()) return true;
    ShowNoticePopupUI(LoginTexts::ConnectionFailed);
    return false;
}

PanelAction LoginManager::Bound(std::function<void(LoginManager&)> action) {
    return detail::Bind(this, std::move(action));
}

PanelAction LoginManager::Gated(std::function<void(LoginManager&)> action) {
    return Bound([action = std::move(action)](LoginManager& m) {
        if (m.Gate() && action) action(m);
    });
}

void LoginManager::SetLoading(bool show) {
    if (LoginUIManager* layers = LoginUIManager::Instance()) layers->ShowLoading(show);
}

void LoginManager::ShowLoginUI() {
    LoginUI* ui = Open<LoginUI>("LoginUI", 0);
    _LoginUI = ui;
    if (!ui) return;
    ui->OnShowLoginPopupUI = Gated([](LoginManager& m) { m.ShowLoginPopup(); });
    ui->OnLoginGuest = Gated([](LoginManager& m) { m.LoginGuest(); });
    ui->OnLoginSocial = Gated([](LoginManager& m) { m.LoginSocialAndLink(); });
    ui->OnLoginAppleId = Gated({});
    ui->OnLoginGoogle = Gated({});
}

void LoginManager::ShowLoginPopup() {
    EmailLoginUI* ui = Open<EmailLoginUI>("EmailLoginUI", 1);
    _loginPopupUI = ui;
    if (!ui) return;
    ui->OnGoBack = Bound([](LoginManager& m) { Close(m._loginPopupUI); });
    ui->OnShowRegisterUI = Gated([](LoginManager& m) { m.ShowRegisterPopup(); });
    ui->OnLogin = Gated([](LoginManager& m) { m.LoginAccountService(); });
    ui->OnForgotPassword = Gated([](LoginManager& m) { m.ShowForgotPasswordUI(); });
    ui->SetErrorText("");
}

void LoginManager::DisplayRegisterPopup(const std::string& headerText, const std::string& buttonText) {
    RegisterUI* ui = Open<RegisterUI>("RegisterUI", 1);
    _registerUI = ui;
    if (!ui) return;
    ui->OnGoBack = Bound([](LoginManager& m) { Close(m._registerUI); });
    ui->OnRegister = Gated([](LoginManager& m) { m.RegisterAccountService(); });
    ui->OnPasswordClick = Bound([](LoginManager& m) { m.PasswordClick(); });
    ui->OnEmailClick = Bound([](LoginManager& m) { m.EmailClick(); });
    ui->SetErrorText("");
    ui->SetHeaderText(headerText);
    ui->SetButtonText(buttonText);
}

void LoginManager::ShowRegisterPopup() {
    SetLoading(true);
    auto display = [](LoginManager& m) {
        m.SetLoading(false);
        m.DisplayRegisterPopup("REGISTER", "REGISTER");
    };
    if (Service().IsSignedIn()) {
        display(*this);
        return;
    }
    LoginWithDevices(Bound(display), Bound([](LoginManager& m) { m.ShowNoticePopupUI(LoginTexts::ConnectionFailed); }));
}

void LoginManager::ShowUpdateInfoPopup() {
    auto display = [](LoginManager& m) { m.DisplayRegisterPopup("UPDATE INFO", "CONFIRM"); };
    if (Service().IsSignedIn()) {
        display(*this);
        return;
    }
    LoginWithDevices(Bound(display), Bound([](LoginManager& m) { m.ShowNoticePopupUI(LoginTexts::ConnectionFailed); }));
}

void LoginManager::ShowMainVantSDKUI() {
    if (_mainVantSDKUI.get()) return;
    MainVantSDKUI* ui = Open<MainVantSDKUI>("MainVantSDKUI", 0);
    _mainVantSDKUI = ui;
    if (!ui) return;
    ui->OnShowGuestAccountUI = Bound([](LoginManager& m) { m.ShowGuestAccountUI(); });
}

void LoginManager::ShowGuestAccountUI() {
    GuestAccountUI* ui = Open<GuestAccountUI>("GuestAccountUI", 1);
    _guestAccountUI = ui;
    if (!ui) return;
    ui->ShowUI(_hasEmailAccount, _nameAccount, _emailAccount);
    ui->OnGoBack = Bound([](LoginManager& m) { Close(m._guestAccountUI); });
    ui->OnShowUpdateInfoUI = Gated([](LoginManager& m) { m.ShowUpdateInfoPopup(); });
    ui->OnShowChangePasswordUI = Gated([](LoginManager& m) { m.ShowChangePasswordUI(); });
    ui->OnShowLinkAccountUI = Gated([](LoginManager& m) { m.ShowLinkAccountUI(); });
    ui->OnSwitchAccount = Gated([](LoginManager& m) { m.SignOut(); });
}

void LoginManager::OpenPasswordPanel(bool isChangePassword) {
    ChangePasswordUI* ui = Open<ChangePasswordUI>("ChangePasswordUI", 1);
    _changePasswordUI = ui;
    if (!ui) return;
    ui->OnGoBack = Bound([](LoginManager& m) { Close(m._changePasswordUI); });
    ui->OnConfirm = Gated([isChangePassword](LoginManager& m) { m.SendAccountRecoveryEmail(isChangePassword); });
    ui->ShowEmailAccount(isChangePassword ? _emailAccount : std::string(), !isChangePassword);
}

void LoginManager::ShowChangePasswordUI() { OpenPasswordPanel(true); }

void LoginManager::ShowForgotPasswordUI() { OpenPasswordPanel(false); }

void LoginManager::ShowLinkAccountUI() {
    LinkAccountUI* ui = Open<LinkAccountUI>("LinkAccountUI", 1);
    _linkAccountUI = ui;
    if (!ui) return;
    ui->ShowUI(_hasGoogleAccount, _hasAppleAccount, _hasSocialAccount);
    ui->OnGoBack = Bound([](LoginManager& m) { Close(m._linkAccountUI); });
    ui->OnLinkSocial = Gated([](LoginManager& m) { m.AccountLinkSocial(); });
    ui->OnLinkAppleId = Gated({});
    ui->OnLinkGoogle = Gated({});
}

void LoginManager::ShowNoticePopupUI(const std::string& message) { ShowNoticePopupUICallback(message, {}); }

void LoginManager::ShowNoticePopupUICallback(const std::string& message, std::function<void()> callback) {
    NoticeUI* ui = Open<NoticeUI>("NoticeUI", 3);
    _noticePopupUI = ui;
    if (!ui) return;
    ui->SetMessageText(message);
    ui->OnGoBack = Bound([callback](LoginManager& m) {
        Close(m._noticePopupUI);
        if (callback) callback();
    });
}

void LoginManager::ShowConfirmPopupUI(const std::string& message, std::function<void()> okCallback,
                                      std::function<void()> cancelCallback) {
    ConfirmUI* ui = Open<ConfirmUI>("ConfirmUI", 3);
    _confirmPopupUI = ui;
    if (!ui) return;
    ui->SetMessageText(message);
    ui->OnOK = Bound([okCallback](LoginManager& m) {
        Close(m._confirmPopupUI);
        if (okCallback) okCallback();
    });
    ui->OnCancel = Bound([cancelCallback](LoginManager& m) {
        Close(m._confirmPopupUI);
        if (cancelCallback) cancelCallback();
    });
}

}  // namespace VantID
