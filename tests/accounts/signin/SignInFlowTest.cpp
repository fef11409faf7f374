/*
 * Follows the sign-in module from its start through guest and user-name sign-in to sign-out, and
 * checks what is kept between starts. The start flow runs inside StartModule(), so saved
 * preferences and injected errors that should affect it are set before that call, and those meant
 * for a later sign-in after it. The SecondTimeOpenApp preference and the remembered custom id
 * together decide whether a start signs in silently, shows the sign-in screen or goes straight to
 * the main button. Requests are answered over later frames, so the overlay is checked before
 * Settle() and the result after it.
 */
#include "engine/device/SecureStore.h"
#include "tests/accounts/signin/SignInFixture.h"

using namespace signin_test;

class SignInFlow : public SignInTest {};

TEST_F(SignInFlow, FirstStartSignsInSilentlyThenOffersTheSignInScreen) {
    LoginManager& m = StartModule();
    EXPECT_TRUE(Accounts().IsSignedIn());  // a device account was made before anything showed
    EXPECT_NE(m._LoginUI.get(), nullptr);
    EXPECT_EQ(m._mainVantSDKUI.get(), nullptr);
    // The flag is saved once the silent sign-in has worked, and later starts read it to know they
    // are not the first.
    EXPECT_EQ(engine::Prefs::GetInt(PlayerPrefKey::SecondTimeOpenApp, 0), 1);
    EXPECT_FALSE(m._accountServiceUserId.empty());
    EXPECT_TRUE(m._isNewAccountCreated);
    EXPECT_EQ(engine::Prefs::GetString(PlayerPrefKey::AccountServiceID, ""), m._accountServiceUserId);

    // Guest: the client is signed in already, so no second request.
    m._LoginUI.get()->LoginGuest();
    Settle();
    EXPECT_EQ(m._LoginUI.get(), nullptr);
    EXPECT_NE(m._mainVantSDKUI.get(), nullptr);
    EXPECT_EQ(m._nameAccount, "Guest");
    // The account information remembered the custom id, in the secure store only.
    EXPECT_FALSE(LoginManager::RememberedCustomId().empty());
    EXPECT_FALSE(engine::Prefs::HasKey(PlayerPrefKey::CustomIDSignIn));

    // The next start signs the same account in again and shows only the button.
    const std::string account = m._accountServiceUserId;
    // Restart() destroys the holder and drops the client's credentials but leaves the preferences
    // and the secure store, so the account can be found again through what was remembered there.
    // The reference m belongs to the destroyed module from here on, which is why the account id
    // was copied first.
    LoginManager& again = Restart();
    EXPECT_EQ(again._LoginUI.get(), nullptr);
    EXPECT_NE(again._mainVantSDKUI.get(), nullptr);
    EXPECT_EQ(again._accountServiceUserId, account);
    EXPECT_FALSE(again._isNewAccountCreated);
}

TEST_F(SignInFlow, AStartAfterSignOutShowsTheSignInScreenWithoutARequest) {
    // The flag without a remembered custom id is the state a sign-out leaves behind. It is set
    // before the module starts, because the start flow reads it in its first frame.
    engine::Prefs::SetInt(PlayerPrefKey::SecondTimeOpenApp, 1);
    LoginManager& m = StartModule();
    EXPECT_NE(m._LoginUI.get(), nullptr);
    EXPECT_FALSE(Accounts().IsSignedIn());
    // An empty call record proves that no request was made, which the signed-out state alone would
    // not.
    EXPECT_TRUE(engine::StandIn::ReadJsonLines(dir_ / "data" / "sdk" / "accounts.jsonl").empty());
}

TEST_F(SignInFlow, DeviceIdIsStableUntilSignOutAndItsSecretStaysSecret) {
    LoginManager& m = StartModule();
    // The start's own sign-in has remembered a custom id, and GetDeviceID() would return that one.
    // Clearing it makes the call build the id from its two halves.
    LoginManager::SetRememberedCustomId("");
    const std::string first = m.GetDeviceID();
    EXPECT_EQ(m.GetDeviceID(), first);  // not a new id (and account) per call
    const std::string device = engine::Prefs::GetString(PlayerPrefKey::DeviceIDKey, "");
    // The device id is 64 characters long: the first 32 are kept in plain preferences, the other
    // 32 are the secret and are kept in the secure store.
    ASSERT_EQ(device.size(), 32u);
    ASSERT_EQ(first.size(), 64u);
    EXPECT_EQ(first.substr(0, 32), device);
    EXPECT_EQ(engine::SecureStore::Get(PlayerPrefKey::DeviceSecretKey), first.substr(32));

    // A remembered custom id wins; a sign-out forgets it and the secret.
    LoginManager::SetRememberedCustomId("remembered-id");
    EXPECT_EQ(m.GetDeviceID(), "remembered-id");
    m._nameAccount = "RookRider";
    m.SignOut();
    Settle();
    EXPECT_TRUE(LoginManager::RememberedCustomId().empty());
    // The secret was dropped at sign-out, so the id built now differs from the first one and no
    // longer leads to the old account.
    EXPECT_NE(m.GetDeviceID(), first);

    // Nothing secret went to the log or the call record.
    for (const auto& line : engine::StandIn::ReadJsonLines(dir_ / "data" / "sdk" / "accounts.jsonl"))
        EXPECT_EQ(line.dump().find(first.substr(32)), std::string::npos) << line.dump();
    // The search is for the second half alone, because the first half is no secret.
    EXPECT_EQ(CountContaining(first.substr(32)), 0);
}

// Reading the id is what moves it: the call returns the old value, stores it under the same key in
// the secure store and removes the plain preference. No module has to be started for this.
TEST_F(SignInFlow, LegacyPlainCustomIdMovesToTheSecureStore) {
    engine::Prefs::SetString(PlayerPrefKey::CustomIDSignIn, "legacy-id");
    EXPECT_EQ(LoginManager::RememberedCustomId(), "legacy-id");
    EXPECT_FALSE(engine::Prefs::HasKey(PlayerPrefKey::CustomIDSignIn));
    EXPECT_EQ(engine::SecureStore::Get(PlayerPrefKey::CustomIDSignIn), "legacy-id");
}

TEST_F(SignInFlow, FailedDeviceSignInHidesTheOverlayAndSaysSo) {
    // Marking this as a later start keeps the start flow from signing in, so the error injected
    // below is met by the guest sign-in.
    engine::Prefs::SetInt(PlayerPrefKey::SecondTimeOpenApp, 1);
    LoginManager& m = StartModule();
    Accounts().InjectError("LoginWithCustomId", {engine::kAccountServiceUnavailable, "Service unavailable", {}});
    m._LoginUI.get()->LoginGuest();
    EXPECT_TRUE(LoadingShown());
    Settle();
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(NoticeText(), LoginTexts::ConnectionFailed);
    EXPECT_EQ(m._mainVantSDKUI.get(), nullptr);
    EXPECT_EQ(CountContaining("OnLoginFailure Service unavailable"), 1);

    // Retried: the overlay shows while the service works and the button comes.
    m._LoginUI.get()->LoginGuest();
    Settle();
    EXPECT_FALSE(LoadingShown());
    EXPECT_NE(m._mainVantSDKUI.get(), nullptr);
    EXPECT_EQ(m._nameAccount, "Guest");
}

TEST_F(SignInFlow, FirstStartWhoseDeviceSignInFailsStillOffersTheSignInScreen) {
    // Injected before the start, so that the silent sign-in is the request that fails.
    Accounts().InjectError("LoginWithCustomId", {engine::kAccountServiceUnavailable, "Service unavailable", {}});
    LoginManager& m = StartModule();
    EXPECT_NE(m._LoginUI.get(), nullptr);
    // The flag stays at 0, so the next start still counts as the first.
    EXPECT_EQ(engine::Prefs::GetInt(PlayerPrefKey::SecondTimeOpenApp, 0), 0);
}

TEST_F(SignInFlow, UserNameSignIn) {
    MakeSignedOutAccount("RookRider", "Gear!Pass7", "rook@gearfront.test");
    LoginManager& m = Manager();
    ASSERT_NE(m._LoginUI.get(), nullptr);

    m._LoginUI.get()->ShowLoginPopupUI();
    auto* popup = m._loginPopupUI.get();
    ASSERT_NE(popup, nullptr);
    // The field takes the user name here, despite being called an e-mail field.
    Type(popup->_emailInputField, "RookRider");
    Type(popup->_passInputField, "wrong!Pass1");
    popup->Login();
    Settle();
    // A refused sign-in is reported inside the popup, by text and by the error sprite on the
    // field. The popup stays open, so the pointer is still good for the second try.
    EXPECT_EQ(TextOf(popup->_errorText), LoginTexts::LoginIncorrect);
    EXPECT_EQ(popup->_emailInputField.get()->gameObject()->GetComponent<engine::Image>()->sprite()->name,
              popup->_spriteTextError);

    Type(popup->_passInputField, "Gear!Pass7");
    popup->Login();
    Settle();
    EXPECT_EQ(m._loginPopupUI.get(), nullptr);
    EXPECT_EQ(m._LoginUI.get(), nullptr);
    EXPECT_NE(m._mainVantSDKUI.get(), nullptr);
    EXPECT_EQ(m._nameAccount, "RookRider");
    EXPECT_EQ(m._emailAccount, "rook@gearfront.test");
    EXPECT_TRUE(m._hasEmailAccount);
    EXPECT_FALSE(m._accountServiceId.empty());
    // This covers the registration that made the account as well as the sign-in.
    EXPECT_EQ(CountContaining("Gear!Pass7"), 0);
}

TEST_F(SignInFlow, SignOut) {
    LoginManager& m = StartModule();
    m._LoginUI.get()->LoginGuest();
    Settle();
    m.ShowGuestAccountUI();

    // A guest without an Apple identity is asked first; Cancel keeps everything.
    m._guestAccountUI.get()->SwitchAccount();
    ASSERT_NE(m._confirmPopupUI.get(), nullptr);
    EXPECT_EQ(TextOf(m._confirmPopupUI.get()->_messageText), LoginTexts::SignOutWarning);
    // Cancelling must leave the session, the main button and the remembered id untouched, so that
    // the second SwitchAccount() starts from the same state.
    m._confirmPopupUI.get()->OnCancelClick();
    Settle();
    EXPECT_TRUE(Accounts().IsSignedIn());
    EXPECT_NE(m._mainVantSDKUI.get(), nullptr);
    EXPECT_FALSE(LoginManager::RememberedCustomId().empty());

    m._guestAccountUI.get()->SwitchAccount();
    m._confirmPopupUI.get()->OnOKClick();
    Settle();
    EXPECT_FALSE(Accounts().IsSignedIn());
    EXPECT_EQ(m._mainVantSDKUI.get(), nullptr);
    EXPECT_EQ(m._guestAccountUI.get(), nullptr);
    EXPECT_NE(m._LoginUI.get(), nullptr);
    EXPECT_TRUE(m._nameAccount.empty());
    EXPECT_TRUE(LoginManager::RememberedCustomId().empty());

    // The next device sign-in makes a new account.
    const std::string before = m._accountServiceUserId;
    m._LoginUI.get()->LoginGuest();
    Settle();
    // With the remembered id and the secret both gone, the device signs in under a new custom id,
    // which the service answers with a new account.
    EXPECT_NE(m._accountServiceUserId, before);
    EXPECT_TRUE(m._isNewAccountCreated);
}

TEST_F(SignInFlow, AccountInformationNames) {
    LoginManager& m = StartModule();
    struct Case {
        std::optional<std::string> username, social, google;
        const char* shown;
    };
    // The first name present wins, in the order user name, social name, store account name, and
    // "Guest" stands in when none is there. In the last row the user name is present but empty, so
    // the empty text is shown and not "Rook Social".
    const Case cases[] = {
        {"Rook", "Rook Social", "Rook G", "Rook"},
        {std::nullopt, "Rook Social", "Rook G", "Rook Social"},
        {std::nullopt, std::nullopt, "Rook G", "Rook G"},
        {std::nullopt, std::nullopt, std::nullopt, "Guest"},
        {"", "Rook Social", std::nullopt, ""},  // presence counts, not emptiness
    };
    for (const Case& c : cases) {
        engine::AccountInfo info;
        info.username = c.username;
        info.socialFullName = c.social;
        info.storeAccountName = c.google;
        // The handler is called directly with made-up information, so no request runs and no
        // frames are needed.
        m.OnAccountServiceRequestAccountComplete(info);
        EXPECT_EQ(m._nameAccount, c.shown);
        EXPECT_EQ(m._hasSocialAccount, c.social.has_value());
        EXPECT_EQ(m._hasGoogleAccount, c.google.has_value());
    }
    engine::AccountInfo mail;
    // For the e-mail the rule is the reverse of the one for names: an empty address counts as
    // none.
    mail.privateEmail = "";
    m.OnAccountServiceRequestAccountComplete(mail);
    EXPECT_FALSE(m._hasEmailAccount);
    mail.privateEmail = "rook@gearfront.test";
    mail.vendorId = "v";
    // The panel is opened before the second answer arrives, to show that an open panel is
    // refreshed by it.
    m.ShowGuestAccountUI();
    m.OnAccountServiceRequestAccountComplete(mail);
    EXPECT_TRUE(m._hasEmailAccount);
    EXPECT_TRUE(m._hasAppleAccount);
    EXPECT_EQ(m._emailAccount, "rook@gearfront.test");
    // The open account panel follows: change password instead of update info.
    auto* panel = m._guestAccountUI.get();
    EXPECT_TRUE(panel->_changePasswordButton.get()->activeSelf());
    EXPECT_FALSE(panel->_updateInfoButton.get()->activeSelf());
}
