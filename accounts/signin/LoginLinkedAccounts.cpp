// Sign-in with and linking of an Apple identity or a social-network account.
#include "accounts/signin/LoginManager.h"
#include "accounts/signin/LoginService.h"
#include "accounts/signin/LoginTexts.h"
#include "accounts/signin/SocialLogin.h"
#include "core/LDebug.h"
#include "core/Storage.h"
#include "engine/device/SecureStore.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

namespace DriftmoorFramework::SaveProgress {

void SocialLogin::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace DriftmoorFramework::SaveProgress

namespace VantID {

using detail::Bind;
using detail::BindValue;
using detail::Service;

namespace {

void MarkLinked(const char* key) {
    Storage& storage = Storage::Instance();
    if (storage.GetInt(key, 0) <= 0) storage.SetInt(key, 1);
}

}  // namespace

void LoginManager::SetSocialToken(const std::string& token) {
    socialToken_ = token;
    if (!engine::SecureStore::Set(PlayerPrefKey::SocialAccessToken, token))
        engine::Log::Error("[LoginManager] the social access token could not be stored");
}

// --- Apple identity --------------------------------------------------------------------------

void LoginManager::SignInWithIdentity(bool apple, const std::string& token) {
    auto signedIn = BindValue<engine::LoginResult>(this, [apple](LoginManager& m, const engine::LoginResult& result) {
        m.StoreSignInResult(result);
        Storage::Instance().SetInt(apple ? PlayerPrefKey::AppleLinkedKey : PlayerPrefKey::SocialLinkedKey, 1);
        m.LoginSucessful("");
    });
    // A token that no account knows is linked to the signed-in (or a new device) account.
    auto link = [apple, token](LoginManager& m) {
        if (apple) m.LinkAccountServiceAndAppleId(token, false);
        else m.LinkAccountServiceAndSocial(token, false);
    };
    auto refused = BindValue<engine::AccountError>(this, [link](LoginManager& m, const engine::AccountError&) {
        if (Service().IsSignedIn()) link(m);
        else m.LoginWithDevices(Bind(&m, link));
    });
    if (apple) Service().LoginWithVendor(token, false, std::move(signedIn), std::move(refused));
    else Service().LoginWithSocial(token, false, std::move(signedIn), std::move(refused));
}

void LoginManager::LoginWithAppleId(const std::string& token) {
    _appleIdToken = token;
    SignInWithIdentity(true, token);
}

void LoginManager::LinkAccountServiceAndAppleId(const std::string& token, bool forceLink) {
    LDebug::Log("LinkAccountServiceAndAppleId");
    _appleIdToken = token;
    Service().LinkVendor(
        token, forceLink,
        Bind(this,
             [](LoginManager& m) {
                 LDebug::Log("Link Apple success");
                 m.LoginSucessful("");
                 if (LinkAccountUI* panel = m._linkAccountUI.get())
                     panel->ShowUI(m._hasGoogleAccount, true, m._hasSocialAccount);
                 MarkLinked(PlayerPrefKey::AppleLinkedKey);
             }),
        BindValue<engine::AccountError>(this, [](LoginManager& m, const engine::AccountError& error) {
            LDebug::Log("Link Apple failure " + error.Report());
            if (error.code == engine::kAccountLinkedIdentifierAlreadyClaimed ||
                error.code == engine::kAccountLinkedAccountAlreadyClaimed)
                m.ShowNoticePopupUI(LoginTexts::AlreadyLinked);
        }));
}

// --- social network ----------------------------------------------------------------------------

void LoginManager::LoginSocialAndLink() {
    _socialLogin = std::make_unique<DriftmoorFramework::SaveProgress::SocialLogin>();
    _socialLogin->Init(Bind(this, [](LoginManager& m) { m.LoginSocialNormal(true, false); }));
}

void LoginManager::AccountLinkSocial() {
    _socialLogin = std::make_unique<DriftmoorFramework::SaveProgress::SocialLogin>();
    _socialLogin->Init(Bind(this, [](LoginManager& m) { m.LoginSocialNormal(false, false); }));
}

void LoginManager::LoginSocialNormal(bool loginAndLink, bool isForceLink) {
    LDebug::Log(std::string("LoginSocialNormal isForceLink: ") + (isForceLink ? "True" : "False"));
    if (!_socialLogin) _socialLogin = std::make_unique<DriftmoorFramework::SaveProgress::SocialLogin>();
    engine::Handle<LoginManager> self(this);
    _socialLogin->Login([self, loginAndLink, isForceLink](bool isSuccess, const std::string& token) {
        LoginManager* m = self.get();
        if (!m) return;
        if (!isSuccess) {
            Storage::Instance().SetInt(PlayerPrefKey::SocialLinkedKey, 0);
            return;
        }
        m->SetSocialToken(token);
        if (loginAndLink) m->LoginWithSocial(token);
        else m->LinkAccountServiceAndSocial(token, isForceLink);
    });
}

void LoginManager::LoginWithSocial(const std::string& token) {
    socialToken_ = token;
    SignInWithIdentity(false, token);
}

void LoginManager::LinkAccountServiceAndSocial(const std::string& token, bool forceLink) {
    socialToken_ = token;
    Service().LinkSocial(
        token, forceLink,
        Bind(this,
             [](LoginManager& m) {
                 LDebug::Log("Link social network success");
                 m.LoginSucessful("");
                 if (LinkAccountUI* panel = m._linkAccountUI.get())
                     panel->ShowUI(m._hasGoogleAccount, m._hasAppleAccount, true);
                 MarkLinked(PlayerPrefKey::SocialLinkedKey);
             }),
        BindValue<engine::AccountError>(this, [](LoginManager& m, const engine::AccountError& error) {
            LDebug::Log("Link social network failure " + error.Report());
            if (error.code == engine::kAccountLinkedAccountAlreadyClaimed) m.ShowNoticePopupUI(LoginTexts::AlreadyLinked);
        }));
}

}  // namespace VantID
