#pragma once
// The sign-in module in a clean game: the account stand-in in memory, the
// module's templates and its holder object, and helpers that step frames
// until the stand-in's completions have arrived.
#include "accounts/signin/LoginAppManager.h"
#include "accounts/signin/LoginManager.h"
#include "accounts/signin/LoginTemplates.h"
#include "accounts/signin/LoginTexts.h"
#include "core/GameTestSupport.h"
#include "engine/device/Device.h"
#include "engine/scene/Templates.h"
#include "engine/sdk/AccountsStandIn.h"
#include "engine/device/StandInSupport.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/audio/AudioSource.h"

namespace signin_test {

using VantID::LoginManager;
using VantID::LoginTexts;
using VantID::PlayerPrefKey;

class SignInTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Accounts().Reset();
        ASSERT_TRUE(Accounts().OpenInMemory());
        engine::StandIn::InstallFrameHook();
        engine::Device::SetOnline(true);
        VantID::LoginTemplates::Register();
    }
    void TearDown() override {
        Accounts().Reset();
        engine::Device::SetOnline(true);
        GameTest::TearDown();
    }

    static engine::AccountsStandIn& Accounts() { return engine::AccountsStandIn::Instance(); }

    // Brings the module up (its start flow runs at the first frame) and lets
    // the service answer.
    LoginManager& StartModule() {
        holder_ = engine::Templates::Instantiate(VantID::LoginTemplates::HolderTemplate);
        Settle();
        return Manager();
    }
    // The app closed and opened again: the module and the client's session go.
    LoginManager& Restart() {
        if (engine::GameObject* h = holder_.get()) engine::Object::Destroy(h);
        Accounts().ForgetAllCredentials();
        Run(0.1);
        return StartModule();
    }
    static LoginManager& Manager() { return *LoginManager::Instance(); }
    // Frames enough for every stand-in completion and deferred destroy.
    static void Settle() { Run(0.25); }

    static void Type(const engine::Handle<engine::InputField>& field, const std::string& text) {
        field.get()->SetText(text);
    }
    static std::string TextOf(const engine::Handle<engine::Text>& label) {
        return label.get() ? label.get()->text() : std::string("<none>");
    }
    static std::string NoticeText() {
        auto* notice = Manager()._noticePopupUI.get();
        return notice ? notice->_messageText.get()->text() : std::string();
    }
    static bool LoadingShown() { return VantID::LoginUIManager::Instance()->IsLoadingShown(); }

    // Registers the signed-in account from the register panel.
    void FillRegister(const std::string& id, const std::string& pass, const std::string& repass,
                      const std::string& email) {
        auto* panel = Manager()._registerUI.get();
        ASSERT_NE(panel, nullptr);
        Type(panel->_idInputField, id);
        Type(panel->_passwordInputField, pass);
        Type(panel->_confirmPasswordInputField, repass);
        Type(panel->_emailInputField, email);
    }
    // A device account upgraded with a user name, password and e-mail, then signed out.
    void MakeAccount(const std::string& id, const std::string& pass, const std::string& email) {
        LoginManager& m = StartModule();
        m.ShowRegisterPopup();
        Settle();
        FillRegister(id, pass, pass, email);
        m.RegisterAccountService();
        Settle();
    }
    // The same account, signed out again: the sign-in screen shows.
    void MakeSignedOutAccount(const std::string& id, const std::string& pass, const std::string& email) {
        MakeAccount(id, pass, email);
        Manager()._nameAccount = id;
        Manager().SignOut();
        Settle();
    }

    engine::Handle<engine::GameObject> holder_;
};

}  // namespace signin_test
