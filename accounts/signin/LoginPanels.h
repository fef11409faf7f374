#pragma once
// The sign-in module's panels. Each is a component on its template; its
// events are plain actions that LoginManager fills when it opens the panel, and
// a button handler raises its event only when one is set.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace VantID {

using PanelAction = std::function<void()>;

// Raises an event when it is set.
inline void Raise(const PanelAction& action) {
    if (action) action();
}

class LoginUI final : public engine::Component {
    GF_COMPONENT(LoginUI, "VantID.LoginUI")
public:
    PanelAction OnShowLoginPopupUI, OnLoginGuest, OnLoginSocial, OnLoginAppleId, OnLoginGoogle;
    engine::Handle<engine::GameObject> _loginAppleButton, _loginGoogleButton;

    void ShowLoginPopupUI() { Raise(OnShowLoginPopupUI); }
    void LoginGuest() { Raise(OnLoginGuest); }
    void LoginSocial() { Raise(OnLoginSocial); }
    void LoginAppleId() { Raise(OnLoginAppleId); }
    void LoginGoogle() { Raise(OnLoginGoogle); }
    void ShowUI() {}
};

class EmailLoginUI final : public engine::Component {
    GF_COMPONENT(EmailLoginUI, "VantID.EmailLoginUI")
public:
    PanelAction OnGoBack, OnLogin, OnShowRegisterUI, OnForgotPassword;
    engine::Handle<engine::InputField> _emailInputField, _passInputField;
    engine::Handle<engine::Text> _errorText;
    std::string _spriteTextError;  // the fields' background when an error shows

    void GoBack() { Raise(OnGoBack); }
    void Login() { Raise(OnLogin); }
    void ShowRegister() { Raise(OnShowRegisterUI); }
    void ForgotPassword() { Raise(OnForgotPassword); }
    std::string GetEmail() const;
    std::string GetPassword() const;
    // A non-empty error also marks both fields (an empty one does not restore them).
    void SetErrorText(const std::string& error);
};

class RegisterUI final : public engine::Component {
    GF_COMPONENT(RegisterUI, "VantID.RegisterUI")
public:
    PanelAction OnGoBack, OnRegister, OnPasswordClick, OnEmailClick;
    engine::Handle<engine::InputField> _idInputField, _passwordInputField, _confirmPasswordInputField, _emailInputField;
    engine::Handle<engine::GameObject> _errorObject, _emailErrorObject, _groupConfirm, _groupEmail;
    engine::Handle<engine::Text> _errorText, _emailErrorText, _headerText, _buttonText;

    void GoBack() { Raise(OnGoBack); }
    void Register() { Raise(OnRegister); }
    void PasswordClick();
    void EmailClick();
    std::string GetID() const;
    std::string GetPass() const;
    std::string GetRepass() const;
    std::string GetEmail() const;
    // An empty text hides the error line and closes the gap below it; any other
    // shows it and moves what follows down by 100.
    void SetErrorText(const std::string& error);
    void SetEmailErrorText(const std::string& error);
    void SetHeaderText(const std::string& text);
    void SetButtonText(const std::string& text);
};

class NoticeUI final : public engine::Component {
    GF_COMPONENT(NoticeUI, "VantID.NoticeUI")
public:
    PanelAction OnGoBack;
    engine::Handle<engine::Text> _messageText;
    void GoBack() { Raise(OnGoBack); }
    void SetMessageText(const std::string& message);
};

class ConfirmUI final : public engine::Component {
    GF_COMPONENT(ConfirmUI, "VantID.ConfirmUI")
public:
    PanelAction OnOK, OnCancel;
    engine::Handle<engine::Text> _messageText;
    void OnOKClick() { Raise(OnOK); }
    void OnCancelClick() { Raise(OnCancel); }
    void SetMessageText(const std::string& message);
};

// The floating account button.
class MainVantSDKUI final : public engine::Component {
    GF_COMPONENT(MainVantSDKUI, "VantID.MainVantSDKUI")
public:
    PanelAction OnShowGuestAccountUI, OnSwitchAccount;
    void ShowGuestAccountUI() { Raise(OnShowGuestAccountUI); }
    void SwitchAccount() { Raise(OnSwitchAccount); }
};

class GuestAccountUI final : public engine::Component {
    GF_COMPONENT(GuestAccountUI, "VantID.GuestAccountUI")
public:
    PanelAction OnGoBack, OnShowUpdateInfoUI, OnShowChangePasswordUI, OnShowLinkAccountUI, OnSwitchAccount;
    engine::Handle<engine::GameObject> _updateInfoButton, _changePasswordButton;
    engine::Handle<engine::Text> _nameText, _coinText;

    void GoBack() { Raise(OnGoBack); }
    void ShowUpdateInfoUI() { Raise(OnShowUpdateInfoUI); }
    void ShowChangePasswordUI() { Raise(OnShowChangePasswordUI); }
    void ShowLinkAccountUI() { Raise(OnShowLinkAccountUI); }
    void SwitchAccount() { Raise(OnSwitchAccount); }
    // Update info only without an e-mail account, change password only with one.
    void ShowUI(bool hasEmailAccount, const std::string& nameAccount, const std::string& emailAccount);
};

class ChangePasswordUI final : public engine::Component {
    GF_COMPONENT(ChangePasswordUI, "VantID.ChangePasswordUI")
public:
    PanelAction OnGoBack, OnConfirm;
    engine::Handle<engine::InputField> _idInputField, _emailInputField;
    engine::Handle<engine::Text> _logoText, _buttonText;
    std::string _emailAccount;
    bool _isInteractable = false;

    void GoBack() { Raise(OnGoBack); }
    void Confirm() { Raise(OnConfirm); }
    // The field's text when editable, else the kept address.
    std::string TextEmail() const;
    // Shows a masked address ("abc*****@host") and sets the title and caption for
    // changing (not editable) or a forgotten password (editable, emptied).
    void ShowEmailAccount(const std::string& emailAccount, bool isInteractable);
    // "abcdefgh@host.test" -> "abc*****@host.test"; nullopt when the text has no
    // two pieces around an "@".
    static std::optional<std::string> MaskEmail(const std::string& emailAccount);
};

class LinkAccountUI final : public engine::Component {
    GF_COMPONENT(LinkAccountUI, "VantID.LinkAccountUI")
public:
    PanelAction OnGoBack, OnLinkSocial, OnLinkGoogle, OnLinkAppleId, OnLinkUserEmail;
    engine::Handle<engine::GameObject> _socialButton, _googleButton, _appleButton;
    engine::Handle<engine::Text> _socialText, _googleText, _appleText;

    void GoBack() { Raise(OnGoBack); }
    void LinkSocial() { Raise(OnLinkSocial); }
    void LinkGoogle() { Raise(OnLinkGoogle); }
    void LinkAppleId() { Raise(OnLinkAppleId); }
    void LinkUserEmail() { Raise(OnLinkUserEmail); }
    void ShowUI(bool hasGoogleAccount, bool hasAppleAccount, bool hasSocialAccount);
};

}  // namespace VantID
