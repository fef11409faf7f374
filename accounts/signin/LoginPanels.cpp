#include "accounts/signin/LoginPanels.h"

#include "accounts/signin/LoginTexts.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace VantID {

namespace {

std::string FieldText(const engine::Handle<engine::InputField>& field) {
    const engine::InputField* f = field.get();
    return f ? f->text() : std::string();
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

// Shows or hides an error line and moves the group below it out of its way.
void ShowError(const engine::Handle<engine::GameObject>& errorObject, const engine::Handle<engine::GameObject>& group,
               const engine::Handle<engine::Text>& errorText, const std::string& error) {
    SetActive(errorObject, !error.empty());
    if (engine::GameObject* g = group.get()) g->transform()->SetLocalPosition({0, error.empty() ? 0.0f : -100.0f, 0});
    SetText(errorText, error);
}

void SetButton(const engine::Handle<engine::GameObject>& button, const engine::Handle<engine::Text>& caption,
               bool linked, const char* connected, const char* signIn) {
    SetText(caption, linked ? connected : signIn);
    if (engine::GameObject* o = button.get())
        if (auto* b = o->GetComponent<engine::Button>()) b->SetInteractable(!linked);
}

}  // namespace

std::string EmailLoginUI::GetEmail() const { return FieldText(_emailInputField); }
std::string EmailLoginUI::GetPassword() const { return FieldText(_passInputField); }

void EmailLoginUI::SetErrorText(const std::string& error) {
    SetText(_errorText, error);
    if (error.empty() || _spriteTextError.empty()) return;
    for (const auto* field : {&_emailInputField, &_passInputField})
        if (engine::InputField* f = field->get())
            if (auto* background = f->gameObject()->GetComponent<engine::Image>()) background->SetSprite(_spriteTextError);
}

void RegisterUI::PasswordClick() {
    engine::Log::Info("============");
    Raise(OnPasswordClick);
}

void RegisterUI::EmailClick() {
    engine::Log::Info("============");
    Raise(OnEmailClick);
}

std::string RegisterUI::GetID() const { return FieldText(_idInputField); }
std::string RegisterUI::GetPass() const { return FieldText(_passwordInputField); }
std::string RegisterUI::GetRepass() const { return FieldText(_confirmPasswordInputField); }
std::string RegisterUI::GetEmail() const { return FieldText(_emailInputField); }

void RegisterUI::SetErrorText(const std::string& error) { ShowError(_errorObject, _groupConfirm, _errorText, error); }

void RegisterUI::SetEmailErrorText(const std::string& error) {
    ShowError(_emailErrorObject, _groupEmail, _emailErrorText, error);
}

void RegisterUI::SetHeaderText(const std::string& text) { SetText(_headerText, text); }
void RegisterUI::SetButtonText(const std::string& text) { SetText(_buttonText, text); }

void NoticeUI::SetMessageText(const std::string& message) { SetText(_messageText, message); }
void ConfirmUI::SetMessageText(const std::string& message) { SetText(_messageText, message); }

void GuestAccountUI::ShowUI(bool hasEmailAccount, const std::string& nameAccount, const std::string&) {
    SetText(_nameText, nameAccount);
    SetActive(_updateInfoButton, !hasEmailAccount);
    SetActive(_changePasswordButton, hasEmailAccount);
}

std::optional<std::string> ChangePasswordUI::MaskEmail(const std::string& emailAccount) {
    if (emailAccount.find('@') == std::string::npos) return std::nullopt;
    std::vector<std::string> pieces;
    for (std::string& piece : engine::Split(emailAccount, '@'))
        if (!piece.empty()) pieces.push_back(std::move(piece));
    if (pieces.size() < 2) return std::nullopt;
    const std::u32string name = engine::Utf8Decode(pieces[0]);
    return engine::Utf8Encode(name.substr(0, 3)) + "*****@" + pieces[1];
}

void ChangePasswordUI::ShowEmailAccount(const std::string& emailAccount, bool isInteractable) {
    _emailAccount = emailAccount;
    _isInteractable = isInteractable;
    engine::InputField* field = _emailInputField.get();
    if (field) {
        field->SetInteractable(isInteractable);
        if (auto masked = MaskEmail(emailAccount)) field->SetText(*masked);
        if (isInteractable) field->SetText("");
    }
    SetText(_logoText, isInteractable ? "FORGOT PASSWORD" : "CHANGE PASSWORD");
    SetText(_buttonText, isInteractable ? "CONTINUE" : "CHANGE PASSWORD");
}

std::string ChangePasswordUI::TextEmail() const { return _isInteractable ? FieldText(_emailInputField) : _emailAccount; }

void LinkAccountUI::ShowUI(bool hasGoogleAccount, bool hasAppleAccount, bool hasSocialAccount) {
    SetActive(_socialButton, true);
    SetActive(_googleButton, true);
    SetActive(_appleButton, false);
    SetButton(_socialButton, _socialText, hasSocialAccount, LoginTexts::SocialConnected, LoginTexts::SocialSignIn);
    SetButton(_googleButton, _googleText, hasGoogleAccount, "CONNECTED TO GOOGLE", "SIGN IN WITH GOOGLE");
    SetButton(_appleButton, _appleText, hasAppleAccount, "CONNECTED TO APPLE", "SIGN IN WITH APPLE");
}

}  // namespace VantID
