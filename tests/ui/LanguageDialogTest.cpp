/*
 * Drives the language dialog, the message dialog and the waiting dialog through the real
 * localization manager, to show that a language switch reaches texts on screen as well as in
 * closed dialogs. The fixture hosts a dialog manager on an object that outlives scene loads and
 * records the code of each announced switch in one list. A test opens a dialog, presses a button
 * or sets the language directly, steps some frames and then reads labels, fonts and toggles. The
 * message and waiting dialogs must be registered before they are asked for.
 */
#include <string>
#include <vector>

#include "UiKitTestSupport.h"
#include "core/DialogManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/LocalizationDialog.h"
#include "engine/ui/UiFactory.h"
#include "ui/DialogTemplates.h"
#include "ui/LocalizationEvent.h"
#include "ui/LocalizedText.h"
#include "ui/WaitingDialog.h"
#include "ui/YesNoDialog.h"

using Pellam::Dialog::DialogManager;

namespace {

class LanguageDialog : public uikit_test::UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        // The singleton is reset here and again in TearDown, so no dialog manager carries over
        // from one test to the next.
        MonoSingleton<DialogManager>::ResetForNewRun();
        engine::GameObject* kept = engine::GameObject::Create("Kept");
        kept->AddComponent<JobManager>();
        engine::SceneManager::DontDestroyOnLoad(kept);
        // Made as a child of the kept object, so it shares that object's lifetime; the job manager
        // is already in place by then.
        engine::GameObject::Create("DialogManager", kept)->AddComponent<DialogManager>();
        sub = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string& c) { switches.push_back(c); });
    }
    void TearDown() override {
        // The handler captures the fixture, so it is unsubscribed before the rest of the teardown
        // runs.
        sub.Reset();
        UiKitTest::TearDown();
        MonoSingleton<DialogManager>::ResetForNewRun();
    }
    // Searches by language code, skipping empty handles, and gives null for a code without a
    // button. The tests dereference the result directly, so they may ask only for listed codes.
    LocalizationLanguageButton* Button(LocalizationDialog* d, const std::string& code) {
        for (const auto& h : d->_languageButtons)
            if (h.get() && h->LanguageCode == code) return h.get();
        return nullptr;
    }
    // Read from the manager's model and not from the dialog, so it shows that a choice really left
    // the dialog.
    static std::string Current() { return LocalizationManager::Instance().Model().CurrentLanguageCode; }
    engine::Subscription sub;
    std::vector<std::string> switches;
};

TEST_F(LanguageDialog, TheFirstShowingMakesOneButtonPerListedLanguageAndLaterOnesNone) {
    LocalizationDialog* d = LocalizationDialog::Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsListed());
    ASSERT_EQ(d->_languageButtons.size(), LocalizationConfig::Instance().LanguageList.size());
    EXPECT_EQ(d->_languageButtons[0]->LanguageCode, "en");
    EXPECT_EQ(d->_languageButtons[1]->LanguageCode, "zh");
    EXPECT_EQ(d->_languageButtons[1]->_languageName->text(), "简体中文");
    d->DeactivateDirectly();
    // Opening again returns the same dialog object, which is why the buttons of the first showing
    // must be reused.
    EXPECT_EQ(LocalizationDialog::Open(), d);
    EXPECT_EQ(d->_languageButtons.size(), 2u);
    // The child count is checked beside the list: a second set of button objects would show here
    // even if the list itself had been refilled.
    EXPECT_EQ(d->_languageParent->gameObject()->childCount(), 2);
}

TEST_F(LanguageDialog, TheCurrentLanguageIsShownChosen) {
    LocalizationDialog* d = LocalizationDialog::Open();
    LocalizationLanguageButton* en = Button(d, "en");
    LocalizationLanguageButton* zh = Button(d, "zh");
    EXPECT_TRUE(en->Toggle->IsOn());
    EXPECT_FALSE(zh->Toggle->IsOn());
    EXPECT_EQ(en->_languageName->color(), en->_selectedColor);
    EXPECT_EQ(zh->_languageName->color(), zh->_unselectedColor);
    // The index is a position in the button list, where "en" comes first.
    EXPECT_EQ(d->_selectedIndex, 0);
}

TEST_F(LanguageDialog, ChoosingSwitchesAtOnceAndEveryTextFollows) {
    engine::Text* label = engine::UiFactory::CreateText("Label", engine::UiFactory::CreateCanvas("Screen")->gameObject(),
                                                        "", 40, {0, 0}, {400, 80});
    label->gameObject()->AddComponent<LocalizedText>()->SetTag("tag_win");
    label->gameObject()->AddComponent<LocalizedFontText>();
    LocalizationDialog* d = LocalizationDialog::Open();
    Frame(2);
    EXPECT_EQ(d->_languageButtons[0]->_languageName->font(), engine::FontFace::Latin);

    // Presses the button beneath the toggle, so the choice takes the same path as a click.
    Button(d, "zh")->Toggle->_button->Press();
    EXPECT_EQ(Current(), "zh");
    EXPECT_EQ(switches, (std::vector<std::string>{"zh"}));
    EXPECT_EQ(label->text(), "胜利");
    EXPECT_EQ(label->font(), engine::FontFace::SC);
    // The font follows the current language, not the one the button names: the "en" button also
    // changes to SC.
    EXPECT_EQ(d->_languageButtons[0]->_languageName->font(), engine::FontFace::SC);
    EXPECT_FALSE(Button(d, "en")->Toggle->IsOn());
    EXPECT_EQ(Button(d, "zh")->_languageName->color(), Button(d, "zh")->_selectedColor);

    d->_btnSelected->Press();  // switches once more, then closes
    // Confirming announces "zh" a second time although it is already current, so listeners must
    // cope with a repeated code.
    EXPECT_EQ(switches, (std::vector<std::string>{"zh", "zh"}));
    Seconds(1);
    EXPECT_FALSE(d->IsListed());
    EXPECT_EQ(Current(), "zh");
}

TEST_F(LanguageDialog, ConfirmingWithoutAChoiceKeepsTheCurrentLanguage) {
    LocalizationManager::Instance().SetLanguage("zh");
    switches.clear();
    LocalizationDialog* d = LocalizationDialog::Open();
    EXPECT_EQ(d->_selectedIndex, 1);
    EXPECT_TRUE(Button(d, "zh")->Toggle->IsOn());
    // Opening has already set the index to 1, the place of "zh", so confirming without a click
    // applies the current language again.
    d->_btnSelected->Press();
    EXPECT_EQ(Current(), "zh");
    Seconds(1);
    EXPECT_FALSE(d->IsListed());

    // A later showing follows a switch made elsewhere.
    LocalizationManager::Instance().SetLanguage("en");
    // The same dialog is shown again, so its index must be worked out anew on opening; a kept 1
    // would still mark "zh".
    LocalizationDialog::Open();
    EXPECT_EQ(d->_selectedIndex, 0);
    EXPECT_TRUE(Button(d, "en")->Toggle->IsOn());
    EXPECT_FALSE(Button(d, "zh")->Toggle->IsOn());
}

// ---- the common dialogs' labels ----

engine::Text* LabelOf(engine::Button* button) { return button->gameObject()->GetComponentInChildren<engine::Text>(true); }

TEST_F(LanguageDialog, CommonDialogLabelsFollowASwitchWhetherShownOrClosed) {
    DialogTemplates::RegisterCommonDialogs();
    auto* dialogs = DialogManager::Instance();
    YesNoDialog* yesNo = dialogs->GetDialog<YesNoDialog>();
    ASSERT_NE(yesNo, nullptr);
    yesNo->Show("msg", [] {}, [] {});
    WaitingDialog* waiting = dialogs->GetDialog<WaitingDialog>();  // built, never shown before the switch
    ASSERT_NE(waiting, nullptr);
    LocalizationDialog* language = LocalizationDialog::Open();
    Frame(2);

    // The label pointers are taken once, before the switch, so both loops read the same text
    // objects in the two languages.
    struct Case {
        const char* what;
        engine::Text* label;
        const char* en;
        const char* zh;
    };
    const Case cases[] = {
        {"message title", yesNo->_titleText.get(), "Notice", "提示"},
        {"ok", yesNo->_okText.get(), "OK", "确定"},
        {"cancel", yesNo->_noText.get(), "Cancel", "取消"},
        {"waiting text", waiting->gameObject()->transform()->Find("Panel/Text")->gameObject()->GetComponent<engine::Text>(),
         "Please wait...", "请稍候..."},
        {"language confirm", LabelOf(language->_btnSelected.get()), "OK", "确定"},
    };
    for (const Case& c : cases) {
        // Asserted before the label is read, so a missing label ends the test with its name
        // instead of a null dereference.
        ASSERT_NE(c.label, nullptr) << c.what;
        EXPECT_EQ(c.label->text(), c.en) << c.what;
    }

    Button(language, "zh")->Toggle->_button->Press();
    // Activated only after the switch, so its label has to be in the new language on a first
    // showing. The two frames after it give texts that update late the time to do so.
    waiting->Activate();
    Frame(2);
    for (const Case& c : cases) EXPECT_EQ(c.label->text(), c.zh) << c.what;
    EXPECT_EQ(yesNo->_text->text(), "msg");  // the message is the caller's
}

TEST_F(LanguageDialog, TextsGivenToTheMessageDialogOutliveASwitchAndTheNextShowing) {
    DialogTemplates::RegisterCommonDialogs();
    YesNoDialog* d = DialogManager::Instance()->GetDialog<YesNoDialog>();
    // The order is title, body, confirm action and its label, then cancel action and its label.
    // Labels given this way replace the translated ones, so the switch to "zh" below must leave
    // them alone.
    d->Show("Title", "Body", [] {}, "Sure", [] {}, "Nope");
    Frame(2);
    LocalizationManager::Instance().SetLanguage("zh");
    Frame(2);
    EXPECT_EQ(d->_titleText->text(), "Title");
    EXPECT_EQ(d->_okText->text(), "Sure");
    EXPECT_EQ(d->_noText->text(), "Nope");

    d->DeactivateDirectly();
    // This shorter call passes just the body. The title and the confirm label keep what the
    // previous call gave them and do not return to the translated defaults.
    d->Show("Again", [] {}, [] {});
    Frame(2);
    EXPECT_EQ(d->_titleText->text(), "Title");
    EXPECT_EQ(d->_okText->text(), "Sure");
    EXPECT_EQ(d->_text->text(), "Again");
}

}  // namespace
