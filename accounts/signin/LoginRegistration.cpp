// Registration, "UPDATE INFO" and the account-recovery mails.
#include <clocale>
#include <cwctype>

#include <locale.h>

#include "accounts/signin/LoginManager.h"
#include "accounts/signin/LoginService.h"
#include "accounts/signin/LoginTexts.h"
#include "core/LDebug.h"
#include "engine/device/Device.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"

namespace VantID {

using detail::Bind;
using detail::Service;

namespace {

// Counts code points, not bytes, so an accented letter that takes two bytes in UTF-8 counts once
// towards the limits below.
size_t Length(const std::string& text) { return engine::Utf8Decode(text).size(); }

// Upper-case letters of every script, from the C library's Unicode tables
// (an explicit UTF-8 locale, so the process locale plays no part).
bool IsUpperLetter(char32_t c) {
    // Created once, on the first call, and kept for the life of the process. If the C library has
    // no such locale, newlocale returns a null handle and each call falls back to the ASCII range
    // A to Z.
    static locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (utf8) return iswupper_l(static_cast<wint_t>(c), utf8) != 0;
    return c >= U'A' && c <= U'Z';
}

}  // namespace

// True at the first code point that is neither letter nor digit, so a space or an underscore
// counts as special. Empty text gives false.
bool LoginManager::HasSpecialChars(const std::string& text) {
    for (char32_t c : engine::Utf8Decode(text))
        if (!engine::IsLetterOrDigit(c)) return true;
    return false;
}

bool LoginManager::HasUpperChars(const std::string& text) {
    for (char32_t c : engine::Utf8Decode(text))
        if (IsUpperLetter(c)) return true;
    return false;
}

// Returns the first rule broken, or nullopt when the form may be sent. The order decides which
// notice the player sees: ID, then password, then e-mail. Both ID and password must have 6 to 15
// characters: 5 fails on "<= 5", while 16 fails on "> 15" for the ID and on ">= 16" for the
// password.
std::optional<std::string> LoginManager::ValidateRegistration(const std::string& id, const std::string& password,
                                                              const std::string& confirmation,
                                                              const std::string& email, bool online) {
    if (id.empty()) return LoginTexts::FillInformation;
    if (Length(id) <= 5) return LoginTexts::IdTooShort;
    if (Length(id) > 15) return LoginTexts::IdTooLong;
    if (password.empty() || confirmation.empty()) return LoginTexts::FillInformation;
    if (password != confirmation) return LoginTexts::PasswordsDiffer;
    if (Length(password) <= 5) return LoginTexts::PasswordTooShort;
    if (Length(password) >= 16) return LoginTexts::PasswordTooLong;
    // Needs at least one special and one upper-case character: "Secret1!" passes, "secret1!" and
    // "Secret12" do not.
    if (!HasSpecialChars(password) || !HasUpperChars(password)) return LoginTexts::PasswordWeak;
    if (email.empty()) return LoginTexts::FillInformation;
    // Checked last, so a mistake in the form is reported even while offline.
    if (!online) return LoginTexts::ConnectionFailed;
    return std::nullopt;
}

// Copies the form into the manager's fields, which the request is then built from. Without an open
// panel the fields keep their earlier values.
void LoginManager::GetRegisterInfo() {
    const RegisterUI* panel = _registerUI.get();
    if (!panel) return;
    _username = panel->GetID();
    _userPassword = panel->GetPass();
    _userEmail = panel->GetEmail();
    LDebug::Log("id:" + _username);
    LDebug::Log("email:" + _userEmail);
}

void LoginManager::RegisterAccountService() {
    GetRegisterInfo();
    const RegisterUI* panel = _registerUI.get();
    // The confirmation is read straight from the panel because it is needed for this check alone.
    // With no panel it is empty, and validation then refuses the request.
    const std::string confirmation = panel ? panel->GetRepass() : std::string();
    if (auto refused = ValidateRegistration(_username, _userPassword, confirmation, _userEmail, engine::Device::IsOnline())) {
        ShowNoticePopupUI(*refused);
        return;
    }
    // Set after validation, so a refusal has no loading state to undo. Both completions clear it
    // first.
    SetLoading(true);
    Service().AddUsernamePassword(
        _username, _userEmail, _userPassword,
        detail::BindValue<std::string>(this, [](LoginManager& m, const std::string&) { m.OnRegisterSuccess(); }),
        Bind(this, &LoginManager::OnRegisterFailure));
}

// Turns a service report into a notice by case-sensitive substring search, so extra text around
// the message does not matter. The first matching rule wins, and an unmatched report is shown
// unchanged.
std::string LoginManager::RegisterFailureNotice(const std::string& report) {
    struct Rule {
        const char* found;
        const char* notice;
    };
    static const Rule rules[] = {
        {"Email address is not valid", LoginTexts::EmailWrongFormat},
        {"User name already exists.", LoginTexts::IdExists},
        {"Email address already exists.", LoginTexts::EmailExists},
        {"Username contains invalid characters", LoginTexts::IdSpecialCharacters},
    };
    for (const Rule& rule : rules)
        if (report.find(rule.found) != std::string::npos) return rule.notice;
    return report;
}

void LoginManager::OnRegisterSuccess() {
    SetLoading(false);
    // An open account panel means a signed-in player was updating their details: they get a notice
    // first, and the login step runs from its callback. Otherwise it runs at once.
    if (_guestAccountUI.get())
        ShowNoticePopupUICallback(LoginTexts::AccountUpdated, Bind(this, [](LoginManager& m) { m.LoginSucessful(""); }));
    else
        LoginSucessful("");
    LDebug::Log("Register success");
}

void LoginManager::OnRegisterFailure(const engine::AccountError& error) {
    SetLoading(false);
    ShowNoticePopupUI(RegisterFailureNotice(error.Report()));
    LDebug::Log("Register failure");
    engine::Log::Error(error.Report());
}

void LoginManager::PasswordClick() {
    // The hint shares the line used for errors, so it replaces an error already shown there.
    if (RegisterUI* panel = _registerUI.get()) panel->SetErrorText(LoginTexts::PasswordHint);
}

void LoginManager::EmailClick() {
    if (RegisterUI* panel = _registerUI.get()) panel->SetEmailErrorText(LoginTexts::EmailHint);
}

// --- recovery mails -------------------------------------------------------------------------

void LoginManager::SendAccountRecoveryEmail(bool isChangePassword) {
    const ChangePasswordUI* panel = _changePasswordUI.get();
    // TextEmail gives the kept address when the field is not editable, so the masked text on
    // screen is never what gets sent.
    const std::string email = panel ? panel->TextEmail() : std::string();
    if (email.empty()) {
        ShowNoticePopupUI(LoginTexts::FillEmailToReset);
        return;
    }
    SetLoading(true);
    Service().SendAccountRecoveryEmail(_titleId, email,
                                       isChangePassword ? _changePasswordTemplateId : _forgotPasswordTemplateId,
                                       Bind(this, [](LoginManager& m) { m.OnSendAccountRecoveryEmailSuccess(); }),
                                       Bind(this, &LoginManager::OnSendAccountRecoveryEmailFailure));
}

// Works like RegisterFailureNotice, with the tests tried from top to bottom. Two different reports
// lead to the same "not linked" notice.
std::string LoginManager::RecoveryFailureNotice(const std::string& report) {
    auto has = [&](const char* text) { return report.find(text) != std::string::npos; };
    if (has("Email address is not valid.")) return LoginTexts::EmailWrongFormat;
    if (has("user not found") || has("Invalid email address")) return LoginTexts::EmailNotLinked;
    if (has(engine::AccountsStandIn::kDenyListedMessage)) return LoginTexts::EmailBanned;
    return report;
}

void LoginManager::OnSendAccountRecoveryEmailSuccess() {
    SetLoading(false);
    const char* notice = _guestAccountUI.get() ? LoginTexts::CheckEmailToChange : LoginTexts::NewPasswordSent;
    // The password panel is closed from the notice's callback. After a failure it is left open, so
    // the address can be corrected and sent again.
    ShowNoticePopupUICallback(notice, Bind(this, [](LoginManager& m) { Close(m._changePasswordUI); }));
}

void LoginManager::OnSendAccountRecoveryEmailFailure(const engine::AccountError& error) {
    SetLoading(false);
    ShowNoticePopupUI(RecoveryFailureNotice(error.Report()));
    engine::Log::Error(error.Report());
}

}  // namespace VantID
