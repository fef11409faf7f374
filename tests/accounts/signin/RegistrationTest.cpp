#include "tests/accounts/signin/SignInFixture.h"

using namespace signin_test;

class Registration : public SignInTest {};

TEST(RegistrationRules, TheFirstRuleThatRefusesGivesTheNotice) {
    struct Case {
        const char* id;
        const char* pass;
        const char* repass;
        const char* email;
        bool online;
        const char* notice;  // nullptr: accepted
    };
    // The rows sit on both sides of the limits: an id of 5 characters is refused, 6 and 15 pass,
    // 16 is refused, and passwords have the same bounds. The pair of 4-character passwords breaks
    // two rules at once, which fixes the order in which they are asked. "Gear Pass" passes without
    // a digit, so strength does not depend on one. The escaped rows are UTF-8: an accented small
    // letter does not count as special, while an accented capital does count as the capital.
    const Case cases[] = {
        {"", "Gear!1", "Gear!1", "a@b.test", true, LoginTexts::FillInformation},
        {"Rook5", "Gear!1", "Gear!1", "a@b.test", true, LoginTexts::IdTooShort},
        {"Rook56", "Gear!1", "Gear!1", "a@b.test", true, nullptr},
        {"RookRiderRook15", "Gear!1", "Gear!1", "a@b.test", true, nullptr},
        {"RookRiderRook016", "Gear!1", "Gear!1", "a@b.test", true, LoginTexts::IdTooLong},
        {"RookRider", "", "Gear!1", "a@b.test", true, LoginTexts::FillInformation},
        {"RookRider", "Gear!1", "", "a@b.test", true, LoginTexts::FillInformation},
        {"RookRider", "Ge!1", "Gx!1", "a@b.test", true, LoginTexts::PasswordsDiffer},  // before the length
        {"RookRider", "Gea!1", "Gea!1", "a@b.test", true, LoginTexts::PasswordTooShort},
        {"RookRider", "Gear!Pass7Gear!P", "Gear!Pass7Gear!P", "a@b.test", true, LoginTexts::PasswordTooLong},
        {"RookRider", "Gear!Pass7Gear!", "Gear!Pass7Gear!", "a@b.test", true, nullptr},
        {"RookRider", "GearPass7", "GearPass7", "a@b.test", true, LoginTexts::PasswordWeak},   // letters and digits
        {"RookRider", "gear!pass7", "gear!pass7", "a@b.test", true, LoginTexts::PasswordWeak}, // no capital
        {"RookRider", "Gear Pass", "Gear Pass", "a@b.test", true, nullptr},                    // a space is special
        {"RookRider", "Gear\xE2\x82\xAC""ss", "Gear\xE2\x82\xAC""ss", "a@b.test", true, nullptr},  // so is a euro sign
        {"RookRider", "Gear\xC3\xA9ss", "Gear\xC3\xA9ss", "a@b.test", true, LoginTexts::PasswordWeak},  // not a letter
        {"RookRider", "\xC3\x89t\xC3\xA9!ss", "\xC3\x89t\xC3\xA9!ss", "a@b.test", true, nullptr},  // capital E acute
        {"RookRider", "Gear!1", "Gear!1", "", true, LoginTexts::FillInformation},
        {"RookRider", "Gear!1", "Gear!1", "a@b.test", false, LoginTexts::ConnectionFailed},
    };
    for (const Case& c : cases) {
        // The offline row is valid in its other fields, so its notice can come from nothing but
        // the missing connection.
        const auto notice = LoginManager::ValidateRegistration(c.id, c.pass, c.repass, c.email, c.online);
        if (c.notice) {
            // The expected text is wrapped in an optional, so a missing notice fails the
            // comparison instead of being dereferenced.
            EXPECT_EQ(notice, std::optional<std::string>(c.notice)) << c.id << " / " << c.pass;
        } else {
            // The streamed part is evaluated only when the expectation fails, and then notice
            // holds a value, so *notice is valid here.
            EXPECT_FALSE(notice) << c.id << " / " << c.pass << ": " << *notice;
        }
    }
}

// A report from the service may span two lines, with the field named on the second. The last row
// of both tables shows the fallback: a report with no notice of its own is passed on unchanged.
TEST(RegistrationRules, ServiceErrorsBecomeTheirNotices) {
    struct Case {
        const char* report;
        std::string notice;
    };
    const Case registration[] = {
        {"Invalid input parameters\nEmail: Email address is not valid.", LoginTexts::EmailWrongFormat},
        {"User name already exists.", LoginTexts::IdExists},
        {"Email address already exists.", LoginTexts::EmailExists},
        {"Invalid input parameters\nUsername: Username contains invalid characters", LoginTexts::IdSpecialCharacters},
        {"Service unavailable", "Service unavailable"},
    };
    for (const Case& c : registration) EXPECT_EQ(LoginManager::RegisterFailureNotice(c.report), c.notice) << c.report;
    const Case recovery[] = {
        {"Invalid input parameters\nEmail: Email address is not valid.", LoginTexts::EmailWrongFormat},
        {"Invalid email address\nEmail: user not found", LoginTexts::EmailNotLinked},
        {engine::AccountsStandIn::kDenyListedMessage, LoginTexts::EmailBanned},
        {"Service unavailable", "Service unavailable"},
    };
    for (const Case& c : recovery) EXPECT_EQ(LoginManager::RecoveryFailureNotice(c.report), c.notice) << c.report;
}

// The silent sign-in of the first start has already made a device account, and registering adds a
// name, password and e-mail to it. The panel is reached as a player reaches it, from the sign-in
// screen through the login popup.
TEST_F(Registration, RegisterUpgradesTheDeviceAccount) {
    LoginManager& m = StartModule();
    m._LoginUI.get()->ShowLoginPopupUI();
    m._loginPopupUI.get()->ShowRegister();
    Settle();
    auto* panel = m._registerUI.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->_headerText), "REGISTER");
    EXPECT_EQ(TextOf(panel->_buttonText), "REGISTER");
    EXPECT_FALSE(panel->_errorObject.get()->activeSelf());

    // Clicking into a field puts its hint in the error text. While that text shows, the confirm
    // group sits 100 units lower to make room, and an empty error text hides the object and brings
    // the group back to 0.
    panel->PasswordClick();
    EXPECT_EQ(TextOf(panel->_errorText), LoginTexts::PasswordHint);
    EXPECT_TRUE(panel->_errorObject.get()->activeSelf());
    EXPECT_FLOAT_EQ(panel->_groupConfirm.get()->transform()->localPosition().y, -100);
    panel->EmailClick();
    EXPECT_EQ(TextOf(panel->_emailErrorText), LoginTexts::EmailHint);
    panel->SetErrorText("");
    EXPECT_FALSE(panel->_errorObject.get()->activeSelf());
    EXPECT_FLOAT_EQ(panel->_groupConfirm.get()->transform()->localPosition().y, 0);

    FillRegister("RookRider", "Gear!Pass7", "Gear!Pass8", "rook@gearfront.test");
    panel->Register();
    // There is no Settle() before this check, so the notice has to come from the call itself,
    // without the overlay.
    EXPECT_EQ(NoticeText(), LoginTexts::PasswordsDiffer);
    EXPECT_FALSE(LoadingShown());

    FillRegister("RookRider", "Gear!Pass7", "Gear!Pass7", "rook@gearfront.test");
    panel->Register();
    // The overlay has to be checked before any frame runs, because Settle() lets the answer arrive
    // and hides it again.
    EXPECT_TRUE(LoadingShown());
    Settle();
    EXPECT_FALSE(LoadingShown());
    // The panel is gone by now, so the raw pointer taken above must not be used past this point.
    EXPECT_EQ(m._registerUI.get(), nullptr);
    EXPECT_NE(m._mainVantSDKUI.get(), nullptr);
    EXPECT_EQ(m._nameAccount, "RookRider");
    EXPECT_EQ(CountContaining("id:RookRider"), 2);  // both tries
    EXPECT_EQ(CountContaining("email:rook@gearfront.test"), 2);
    EXPECT_EQ(CountContaining("Gear!Pass7"), 0);  // the password is never logged
    // The stored record must not contain the plain password and must still verify against it.
    const std::string record = Accounts().StoredPasswordRecord(m._accountServiceUserId);
    EXPECT_EQ(record.find("Gear!Pass7"), std::string::npos);
    EXPECT_TRUE(engine::AccountsStandIn::VerifyPassword("Gear!Pass7", record));
}

TEST_F(Registration, ServiceRefusalsShowTheirNotices) {
    MakeSignedOutAccount("RookRider", "Gear!Pass7", "rook@gearfront.test");
    LoginManager& m = Manager();
    struct Case {
        const char* id;
        const char* email;
        const char* notice;
    };
    // The first two rows reuse one value of the existing account each, name or e-mail, so the
    // notice shows which of the two clashed. The last row has a name of legal length whose dot is
    // refused.
    const Case cases[] = {
        {"RookRider", "other@gearfront.test", LoginTexts::IdExists},
        {"KnightRider", "rook@gearfront.test", LoginTexts::EmailExists},
        {"KnightRider", "not-an-address", LoginTexts::EmailWrongFormat},
        {"Knight.Rider", "knight@gearfront.test", LoginTexts::IdSpecialCharacters},
    };
    // A refused registration leaves its panel open with the typed values. The round therefore ends
    // by closing the notice and the panel, so that the next one starts on a fresh panel.
    for (const Case& c : cases) {
        m.ShowRegisterPopup();
        Settle();
        FillRegister(c.id, "Gear!Pass7", "Gear!Pass7", c.email);
        m._registerUI.get()->Register();
        Settle();
        EXPECT_FALSE(LoadingShown()) << c.id;
        EXPECT_EQ(NoticeText(), c.notice) << c.id << " " << c.email;
        EXPECT_NE(m._registerUI.get(), nullptr);
        m._noticePopupUI.get()->GoBack();
        LoginManager::Close(m._registerUI);
        Settle();
    }
    // The injected error is an answer the notice lookup does not know, so its text reaches the
    // player as it is.
    Accounts().InjectError("AddUsernamePassword", {engine::kAccountServiceUnavailable, "Service unavailable", {}});
    m.ShowRegisterPopup();
    Settle();
    FillRegister("KnightRider", "Gear!Pass7", "Gear!Pass7", "knight@gearfront.test");
    m._registerUI.get()->Register();
    Settle();
    EXPECT_EQ(NoticeText(), "Service unavailable");
    EXPECT_FALSE(LoadingShown());
}

// A guest reaches the same register panel from the account panel, with another header and button
// text. Here the sign-in waits until the player closes the notice, whereas a plain registration
// goes straight on to the main button.
TEST_F(Registration, UpdateInfoFromTheAccountPanel) {
    LoginManager& m = StartModule();
    m._LoginUI.get()->LoginGuest();
    Settle();
    m._mainVantSDKUI.get()->ShowGuestAccountUI();
    auto* account = m._guestAccountUI.get();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(TextOf(account->_nameText), "Guest");
    EXPECT_TRUE(account->_updateInfoButton.get()->activeSelf());
    account->ShowUpdateInfoUI();
    Settle();
    auto* panel = m._registerUI.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->_headerText), "UPDATE INFO");
    EXPECT_EQ(TextOf(panel->_buttonText), "CONFIRM");
    FillRegister("RookRider", "Gear!Pass7", "Gear!Pass7", "rook@gearfront.test");
    panel->Register();
    Settle();
    EXPECT_EQ(NoticeText(), LoginTexts::AccountUpdated);
    m._noticePopupUI.get()->GoBack();  // its close signs the account in
    Settle();
    EXPECT_EQ(m._registerUI.get(), nullptr);
    EXPECT_EQ(m._nameAccount, "RookRider");
    EXPECT_EQ(TextOf(m._guestAccountUI.get()->_nameText), "RookRider");
    // With an e-mail on the account, the panel offers a password change.
    EXPECT_TRUE(m._guestAccountUI.get()->_changePasswordButton.get()->activeSelf());
}

TEST_F(Registration, RecoveryMails) {
    // Unlike MakeSignedOutAccount, this leaves the account signed in, which the account panel
    // needs.
    MakeAccount("RookRider", "Gear!Pass7", "rook@gearfront.test");
    LoginManager& m = Manager();

    // Change password from the account panel: the account's address, masked.
    m.ShowGuestAccountUI();
    m._guestAccountUI.get()->ShowChangePasswordUI();
    auto* change = m._changePasswordUI.get();
    ASSERT_NE(change, nullptr);
    // Three letters stay and five stars follow, although "rook" hides just one letter, so the
    // number of stars does not give away the length of the name.
    EXPECT_EQ(change->_emailInputField.get()->text(), "roo*****@gearfront.test");
    EXPECT_EQ(TextOf(change->_logoText), "CHANGE PASSWORD");
    EXPECT_FALSE(change->_emailInputField.get()->interactable());
    change->Confirm();
    EXPECT_TRUE(LoadingShown());
    Settle();
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(NoticeText(), LoginTexts::CheckEmailToChange);
    m._noticePopupUI.get()->GoBack();
    Settle();
    EXPECT_EQ(m._changePasswordUI.get(), nullptr);  // the notice's close closes the panel
    LoginManager::Close(m._guestAccountUI);
    Settle();

    // Forgotten password from the sign-in popup.
    m.ShowForgotPasswordUI();
    // Both recovery panels use the same handle, which is why the change panel had to be closed
    // first. The header text tells them apart.
    auto* forgot = m._changePasswordUI.get();
    EXPECT_EQ(TextOf(forgot->_logoText), "FORGOT PASSWORD");
    EXPECT_EQ(TextOf(forgot->_buttonText), "CONTINUE");
    EXPECT_TRUE(forgot->_emailInputField.get()->text().empty());
    // An empty address is answered at once, with no overlay and no mail, as the count of the
    // outbox below confirms.
    forgot->Confirm();
    EXPECT_EQ(NoticeText(), LoginTexts::FillEmailToReset);
    EXPECT_FALSE(LoadingShown());
    Type(forgot->_emailInputField, "rook@gearfront.test");
    forgot->Confirm();
    Settle();
    EXPECT_EQ(NoticeText(), LoginTexts::NewPasswordSent);

    const auto outbox = Accounts().Outbox();
    // One mail comes from the change panel and one from the second Confirm() of the
    // forgotten-password panel.
    ASSERT_EQ(outbox.size(), 2u);
    EXPECT_EQ(outbox[0].templateId, "change-password");
    EXPECT_EQ(outbox[1].templateId, "forgot-password");
    EXPECT_EQ(outbox[1].email, "rook@gearfront.test");
    EXPECT_EQ(outbox[1].titleId, "gearfront");

    struct Case {
        const char* email;
        const char* notice;
    };
    Accounts().AddDenyListedEmail("bounced@gearfront.test");
    for (const Case& c : {Case{"not-an-address", LoginTexts::EmailWrongFormat},
                          Case{"nobody@gearfront.test", LoginTexts::EmailNotLinked},
                          Case{"bounced@gearfront.test", LoginTexts::EmailBanned}}) {
        m.ShowForgotPasswordUI();
        Type(m._changePasswordUI.get()->_emailInputField, c.email);
        m._changePasswordUI.get()->Confirm();
        Settle();
        EXPECT_FALSE(LoadingShown());
        EXPECT_EQ(NoticeText(), c.notice) << c.email;
    }
    // The outbox is fetched again, since the earlier copy could not show new mail. The three
    // refused addresses must have added nothing.
    EXPECT_EQ(Accounts().Outbox().size(), 2u);
}
