/*
 * Walks through the sign-in panels by calling the handlers behind their buttons, then checks what
 * is shown, stored and linked. Most tests begin with StartModule, whose login manager holds a
 * handle to each kind of panel; the handle gives null once its panel is gone. Sign-ins and the
 * removal of panels take effect as frames run, so Settle stands between an action and its checks.
 * Fields of the manager and the panels are also read and set directly, so renaming them breaks
 * these tests.
 */
#include "accounts/signin/LoginWidgets.h"
#include "accounts/signin/SignInScene.h"
#include "engine/device/SecureStore.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiQuery.h"
#include "tests/accounts/signin/SignInFixture.h"

using namespace signin_test;
using VantID::ChangePasswordUI;

class Panels : public SignInTest {};

TEST(PanelTexts, MaskedAddresses) {
    struct Case {
        const char* email;
        std::optional<std::string> shown;
    };
    // Leading at signs are dropped, up to three characters of the name are kept, and five stars
    // follow whatever its length: "@@ab@host" gives "ab*****@host". Without an at sign, or with
    // nothing after it, there is no result.
    for (const Case& c : {Case{"abcdefgh@host.test", "abc*****@host.test"}, Case{"a@host.test", "a*****@host.test"},
                          Case{"@@ab@host", "ab*****@host"}, Case{"no-at-sign", std::nullopt},
                          Case{"only@", std::nullopt}}) {
        EXPECT_EQ(ChangePasswordUI::MaskEmail(c.email), c.shown) << c.email;
    }
}

TEST_F(Panels, PanelsSitOnTheirLayersAndCloseByDestruction) {
    LoginManager& m = StartModule();
    auto* layers = VantID::LoginUIManager::Instance();
    ASSERT_EQ(layers->_UILayers.size(), 4u);
    EXPECT_EQ(m._LoginUI.get()->transform()->parent(), layers->_UILayers[0].get());
    m.ShowNoticePopupUI("first");
    // Keeps hold of the first notice, because the manager's member moves on to the second.
    engine::Handle<VantID::NoticeUI> older = m._noticePopupUI;
    m.ShowNoticePopupUI("second");
    EXPECT_EQ(m._noticePopupUI.get()->transform()->parent(), layers->_UILayers[3].get());
    // The newer notice must be the last child of its layer, here index 1 of 2.
    EXPECT_EQ(m._noticePopupUI.get()->gameObject()->transform()->GetSiblingIndex(),
              layers->_UILayers[3].get()->childCount() - 1);
    // Either notice's back button closes the newer one, the one the manager holds.
    older.get()->GoBack();
    Settle();
    ASSERT_NE(older.get(), nullptr);
    EXPECT_EQ(TextOf(older.get()->_messageText), "first");
    EXPECT_EQ(m._noticePopupUI.get(), nullptr);
    EXPECT_EQ(layers->_UILayers[3].get()->childCount(), 1);
}

TEST_F(Panels, WithoutNetworkGatedButtonsOnlyShowTheConnectionNotice) {
    engine::Prefs::SetInt(PlayerPrefKey::SecondTimeOpenApp, 1);
    LoginManager& m = StartModule();
    // Goes offline only after start-up, so it is the button handlers that meet the missing
    // network.
    engine::Device::SetOnline(false);
    auto* login = m._LoginUI.get();
    // Member pointers run the five handlers through the same steps. Each notice is closed before
    // the next press; otherwise an old one could satisfy the check for a handler that showed
    // nothing.
    for (auto press : {&VantID::LoginUI::ShowLoginPopupUI, &VantID::LoginUI::LoginGuest, &VantID::LoginUI::LoginSocial,
                       &VantID::LoginUI::LoginAppleId, &VantID::LoginUI::LoginGoogle}) {
        (login->*press)();
        Settle();
        EXPECT_EQ(NoticeText(), LoginTexts::ConnectionFailed);
        m._noticePopupUI.get()->GoBack();
        Settle();
    }
    EXPECT_EQ(m._loginPopupUI.get(), nullptr);
    EXPECT_FALSE(Accounts().IsSignedIn());
    // No entry in the account records means that no press got as far as the account service.
    EXPECT_TRUE(engine::StandIn::ReadJsonLines(dir_ / "data" / "sdk" / "accounts.jsonl").empty());
}

TEST_F(Panels, LinkPanelCaptions) {
    LoginManager& m = StartModule();
    // Set by hand in place of a real link, and before the panel opens, since the captions are
    // chosen on opening.
    m._hasSocialAccount = true;
    m.ShowLinkAccountUI();
    auto* link = m._linkAccountUI.get();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(TextOf(link->_socialText), LoginTexts::SocialConnected);
    EXPECT_EQ(TextOf(link->_googleText), "SIGN IN WITH GOOGLE");
    EXPECT_FALSE(link->_socialButton.get()->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(link->_googleButton.get()->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(link->_appleButton.get()->activeSelf());
    // Refreshes the open panel from the arguments instead of the manager's flags. The last one is
    // the social account, which is why its caption goes back to the sign-in text.
    link->ShowUI(true, true, false);
    EXPECT_EQ(TextOf(link->_googleText), "CONNECTED TO GOOGLE");
    EXPECT_EQ(TextOf(link->_appleText), "CONNECTED TO APPLE");
    EXPECT_EQ(TextOf(link->_socialText), LoginTexts::SocialSignIn);
}

TEST_F(Panels, PasswordToggle) {
    LoginManager& m = StartModule();
    m.ShowLoginPopup();
    Settle();
    auto* popup = m._loginPopupUI.get();
    auto* toggle = popup->gameObject()->GetComponentInChildren<VantID::HidePassword>(true);
    ASSERT_NE(toggle, nullptr);
    engine::InputField* field = popup->_passInputField.get();
    EXPECT_EQ(field->contentType(), engine::InputField::ContentType::Password);
    toggle->OnHideButtonClick();
    EXPECT_EQ(field->contentType(), engine::InputField::ContentType::Standard);
    // The sprite follows the field's state: this one goes with readable text, the other with
    // hidden text.
    EXPECT_EQ(toggle->_hideImage.get()->sprite()->name, toggle->_unHideSprite);
    toggle->OnHideButtonClick();
    EXPECT_EQ(field->contentType(), engine::InputField::ContentType::Password);
    EXPECT_EQ(toggle->_hideImage.get()->sprite()->name, toggle->_hideSprite);
}

TEST_F(Panels, AccountButtonClickOpensThePanelAndADragIsKept) {
    LoginManager& m = StartModule();
    m._LoginUI.get()->LoginGuest();
    Settle();
    auto* dragger = m._mainVantSDKUI.get()->gameObject()->GetComponentInChildren<VantID::UIElementDragger>(true);
    ASSERT_NE(dragger, nullptr);
    const auto start = engine::UiQuery::FindName("AccountButton");
    ASSERT_TRUE(start);
    // Presses at the button's first position and releases dx units to the right. Both points come
    // from the saved start, not from where the button is now, so it has to be put back between two
    // presses.
    auto press = [&](float dx) {
        const engine::Vector2 from = engine::UiQuery::ReferenceToScreen(*start);
        engine::PointerEventData e;
        e.position = from;
        dragger->OnPointerDown(e);
        // The pointer moves by dx button units (the canvas maps reference pixels 1:1).
        const engine::Vector2 to = engine::UiQuery::ReferenceToScreen({start->x + dx, start->y});
        e.position = to;
        dragger->OnPointerUp(e);
        Settle();
    };
    const engine::Vector3 home = dragger->transform()->localPosition();
    // The two presses pin the limit between click and drag: 19 units still open the account panel
    // and store nothing, while 20 store a position and open nothing.
    press(19);
    EXPECT_NE(m._guestAccountUI.get(), nullptr);
    EXPECT_FALSE(engine::Prefs::HasKey(PlayerPrefKey::VantSDKButtonPositionX));
    // Without closing this panel, the null check after the second press would find the one the
    // first press opened.
    LoginManager::Close(m._guestAccountUI);
    dragger->transform()->SetLocalPosition(home);
    Settle();
    press(20);
    EXPECT_EQ(m._guestAccountUI.get(), nullptr);
    ASSERT_TRUE(engine::Prefs::HasKey(PlayerPrefKey::VantSDKButtonPositionX));
    EXPECT_NEAR(engine::Prefs::GetFloat(PlayerPrefKey::VantSDKButtonPositionX, 0), home.x + 20, 0.01);

    // A new button (after the next sign-in) starts where the last one was left.
    m._nameAccount = "Rook";
    m.ActionSignOut();
    Settle();
    m._LoginUI.get()->LoginGuest();
    Settle();
    auto* again = m._mainVantSDKUI.get()->gameObject()->GetComponentInChildren<VantID::UIElementDragger>(true);
    EXPECT_NEAR(again->transform()->localPosition().x, home.x + 20, 0.01);
}

TEST_F(Panels, SoundSwitchesStoreAndAnnounceOnlyChanges) {
    StartModule();
    auto* audio = VantID::LoginAudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    int announced = 0;
    auto sub = audio->OnSfxChanged.Add([&](bool) { ++announced; });
    audio->SetIsSfxOn(true);
    // Repeats the same value, which must not be announced again.
    audio->SetIsSfxOn(true);
    EXPECT_EQ(announced, 1);
    // The fallback of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(engine::Prefs::GetInt("SFX", -1), 1);
    // Reads the stored 1 back, so the toggle that follows turns the sound off and writes 0.
    audio->LoadSoundSettings();
    audio->ToggleSfx();
    EXPECT_EQ(engine::Prefs::GetInt("SFX", -1), 0);
    // Switching off also silences the source at once, not just sounds started later.
    EXPECT_FLOAT_EQ(audio->_audioSource.get()->volume(), 0);
    audio->ToggleVibrate();
    EXPECT_EQ(engine::Prefs::GetInt("VIBRATE", -1), 0);
}

TEST_F(Panels, LandscapeModeReadsTheOtherFolder) {
    LoginManager& m = StartModule();
    auto* app = VantID::LoginAppManager::Instance();
    EXPECT_EQ(app->TemplatePath("NoticeUI"), "UIPrefabs/NoticeUI");
    // The folder is chosen each time a path is built, so the flag can change while the module runs
    // and counts for panels opened afterwards.
    app->_landscapeMode = true;
    EXPECT_EQ(app->TemplatePath("NoticeUI"), "UILandscapePrefabs/NoticeUI");
    m.ShowNoticePopupUI("sideways");
    EXPECT_EQ(NoticeText(), "sideways");
}

TEST_F(Panels, TheSignInSceneAndTheConsoleEntry) {
    VantID::SignInScene::Register();
    EXPECT_TRUE(engine::SceneManager::HasScene(VantID::SignInScene::Name));
    // The result tells whether this call opened the flow, so the repeated call below returns false
    // with the manager already there.
    EXPECT_TRUE(VantID::SignInScene::OpenSignInFlow());
    Settle();
    EXPECT_NE(LoginManager::Instance(), nullptr);
    EXPECT_FALSE(VantID::SignInScene::OpenSignInFlow());  // once is enough
}

TEST_F(Panels, LinkedIdentities) {
    LoginManager& m = StartModule();
    m._LoginUI.get()->LoginGuest();
    Settle();
    // An Apple token no account knows: the sign-in fails and the token is linked to this one.
    m.ShowLinkAccountUI();
    m.LoginWithAppleId("apple-token-1");
    Settle();
    EXPECT_EQ(engine::Prefs::GetInt(PlayerPrefKey::AppleLinkedKey, 0), 1);
    EXPECT_TRUE(m._hasAppleAccount);
    EXPECT_EQ(TextOf(m._linkAccountUI.get()->_appleText), "CONNECTED TO APPLE");
    // Signed in with it again: the same account.
    const std::string account = m._accountServiceUserId;
    // With the credentials forgotten, the Apple token is all that can lead back to an account, so
    // an equal id proves the link.
    Accounts().ForgetAllCredentials();
    m.LoginWithAppleId("apple-token-1");
    Settle();
    EXPECT_EQ(m._accountServiceUserId, account);

    // Social network: linked the same way; its token never reaches the plain store.
    m.LoginWithSocial("social-token-1");
    Settle();
    EXPECT_EQ(engine::Prefs::GetInt(PlayerPrefKey::SocialLinkedKey, 0), 1);
    EXPECT_TRUE(m._hasSocialAccount);
    EXPECT_EQ(CountContaining("social-token-1"), 0);

    // Tokens that belong to another account are refused with the notice.
    m._nameAccount = "Rook";
    m.ActionSignOut();
    Settle();
    // This guest is a new account, while both tokens still belong to the one that signed out.
    m._LoginUI.get()->LoginGuest();
    Settle();
    m.LinkAccountServiceAndAppleId("apple-token-1", false);
    Settle();
    EXPECT_EQ(NoticeText(), LoginTexts::AlreadyLinked);
    // Closed so that the next check cannot read the notice left by this one.
    m._noticePopupUI.get()->GoBack();
    m.LinkAccountServiceAndSocial("social-token-1", false);
    Settle();
    EXPECT_EQ(NoticeText(), LoginTexts::AlreadyLinked);

    // The provider's own sign-in never finishes its start-up, so nothing follows.
    m.LoginSocialAndLink();
    m.AccountLinkSocial();
    Settle();
    EXPECT_FALSE(engine::SecureStore::Has(PlayerPrefKey::SocialAccessToken));
}
