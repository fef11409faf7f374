// The story level list, the tab bar and menu events, and the rating and
// settings popups.
#include "ShellTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "services/TrackingManager.h"
#include "shell/AppManager.h"
#include "shell/AudioManager.h"
#include "shell/FeatureTemplates.h"
#include "shell/MainMenu.h"
#include "shell/RatingSettings.h"
#include "shell/StoryLevels.h"

using namespace shell_test;
using namespace Quillet;

namespace {

// Fixture for the story, tab bar, menu and settings tests, and the base of the rating fixture. It
// builds the shell once per test and leaves an empty Services object, to which a test adds just
// the managers it needs.
class MenuFeatures : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        FeatureTemplates::Register();
        BuildShell();
        services = engine::GameObject::Create("Services");
        Frame();
    }
    void TearDown() override {
        // The opened addresses are kept by Device itself, not by the fixture, so they would
        // outlast the test. Clearing them keeps a store page opened here out of a later test's
        // list.
        engine::Device::ClearOpenedUrls();
        ShellTest::TearDown();
    }
    // Adds an AudioManager with one sound source and one music source as children of Services,
    // both wired before Init runs. A test that wants a switch to start off must store it before
    // calling this, as the settings test does with the music.
    AudioManager* Audio() {
        auto* audio = services->AddComponent<AudioManager>();
        audio->_soundAudioSource.emplace_back(engine::GameObject::Create("Sound", services)->AddComponent<engine::AudioSource>());
        audio->_musicAudioSource = engine::GameObject::Create("Music", services)->AddComponent<engine::AudioSource>();
        audio->Init({});
        return audio;
    }
    engine::GameObject* services = nullptr;
};

// ---- story ----

TEST_F(MenuFeatures, NamedRowsOpenChaptersAndTheUnnamedRowsAfterThemJoin) {
    // A row with a name opens a chapter, and unnamed rows join the chapter opened last. Forest
    // therefore takes 1, 2 and 3, and Cave starts a new chapter with 4 alone.
    const std::vector<QuestStoryData> rows = {{1, "Forest", 1}, {2, "", 2}, {3, "", 3}, {4, "Cave", 4}};
    const auto chapters = GroupStoryChapters(rows);
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].Name, "Forest");
    EXPECT_EQ(chapters[0].Levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(chapters[1].Levels, std::vector<int>{4});
    // Row 7 has no name and no chapter before it to join, so it is dropped. The result starts at
    // Town and holds only 8.
    const auto town = GroupStoryChapters({{7, "", 7}, {8, "Town", 8}});
    ASSERT_EQ(town.size(), 1u);
    EXPECT_EQ(town[0].Name, "Town");
    EXPECT_EQ(town[0].Levels, std::vector<int>{8});

    // The number is added to the value of the text, 12 + 3 = 15, not appended to it. Text that is
    // not wholly a number, such as "12a", comes back unchanged.
    EXPECT_EQ(SelectLevelManager::ChangeStringNumber("12", 3), "15");
    EXPECT_EQ(SelectLevelManager::ChangeStringNumber("12a", 3), "12a");
    // Unreadable text gives 0, which a caller cannot tell from a real 0. Blanks around the number
    // are skipped and the sign is kept.
    EXPECT_EQ(SelectLevelManager::ParseInt("x1"), 0);
    EXPECT_EQ(SelectLevelManager::ParseInt(" -4 "), -4);
}

TEST_F(MenuFeatures, TheStoryListShowsEachChapterOnceAndHandsOnItsLevels) {
    auto* manager = services->AddComponent<SelectLevelManager>();
    // One element is added per call of the callback, so the size tells how often a chapter was
    // started and the element tells with which levels.
    std::vector<std::vector<int>> played;
    auto play = [&](const std::vector<int>& levels) { played.push_back(levels); };
    SelectLevelUI* screen = manager->Setup(FeatureTemplateNames::SelectLevelUI, "QuestStory", play);
    ASSERT_NE(screen, nullptr);
    // The expected chapters are worked out from the same story data the screen loads, so the story
    // can change without breaking the test. It must keep at least two chapters, because the second
    // entry is pressed below.
    const auto story = QuestStoryContainer::Load("QuestStory");
    const auto chapters = GroupStoryChapters(story->questStoryDatas);
    ASSERT_EQ(screen->Entries().size(), chapters.size());
    // A second fill of the same screen replaces the entries.
    EXPECT_EQ(manager->Setup(FeatureTemplateNames::SelectLevelUI, "QuestStory", play), screen);
    Frame();
    // The entries are fetched anew after the second fill, since pointers from the first fill may
    // no longer be valid. A fill that appended would give twice the number of chapters here.
    const auto entries = screen->Entries();
    ASSERT_EQ(entries.size(), chapters.size());
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i]->TextName->text(), chapters[i].Name);
    // The second entry is pressed rather than the first, which shows that a button carries its own
    // chapter's levels and not simply the start of the list.
    entries[1]->ButtonPlay->onClick.Invoke();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], chapters[1].Levels);
    // A story that cannot be loaded gives null instead of an empty screen, so a caller has to
    // check the result.
    EXPECT_EQ(manager->Setup(FeatureTemplateNames::SelectLevelUI, "NoSuchStory", play), nullptr);
}

// ---- tab bar and menu ----

TEST_F(MenuFeatures, TheTabBarStartsOnTabOneAndShowsOnlyTheSelectedPage) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    canvas->gameObject()->SetActive(false);  // as a template: the tabs are set before the bar wakes
    auto* bar = canvas->gameObject()->AddComponent<DownContainerUI>();
    bar->_spriteActive = engine::Sprites::Get("tab_active");
    bar->_spriteInactive = engine::Sprites::Get("tab_inactive");
    std::vector<UIController*> pages;
    // Button, icon, label and page are tied together by index alone: page i belongs to
    // _floatingButtons[i]. Both lists must be filled in the same order and to the same length.
    for (int i = 0; i < 3; ++i) {
        engine::Image* icon = engine::UiFactory::CreateImage("Icon" + std::to_string(i), canvas->gameObject(), "", {0, 0}, {10, 10});
        FloatingButton tab;
        tab.IconSprite = icon;
        tab.IconAnimator = icon->gameObject()->AddComponent<engine::Animator>("TabIcon");
        tab.TextName = engine::GameObject::Create("Label" + std::to_string(i), canvas->gameObject());
        tab.Button = engine::UiFactory::CreateButton("Tab" + std::to_string(i), canvas->gameObject(), "", {0, 0});
        bar->_floatingButtons.push_back(tab);
        pages.push_back(engine::GameObject::Create("Page" + std::to_string(i), canvas->gameObject())->AddComponent<UIController>());
    }
    canvas->gameObject()->SetActive(true);
    bar->InitFloatingUI(pages);
    // Writes four marks per tab: page shown, label shown, active sprite, animator flag. "PLA1" is
    // a fully selected tab and "---0" a fully idle one, so a tab whose parts disagree shows up as
    // a mix such as "P--0".
    auto state = [&] {
        std::string s;
        for (int i = 0; i < 3; ++i)
            s += std::string(pages[static_cast<size_t>(i)]->gameObject()->activeSelf() ? "P" : "-") +
                 (bar->_floatingButtons[static_cast<size_t>(i)].TextName->activeSelf() ? "L" : "-") +
                 (bar->_floatingButtons[static_cast<size_t>(i)].IconSprite->sprite() == bar->_spriteActive ? "A" : "-") +
                 (bar->_floatingButtons[static_cast<size_t>(i)].IconAnimator->GetBool("Active") ? "1" : "0") + " ";
        return s;
    };
    // Indexes count from 0, so tab one is the middle of the three.
    EXPECT_EQ(state(), "---0 PLA1 ---0 ");
    bar->_floatingButtons[0].Button->onClick.Invoke();
    EXPECT_EQ(state(), "PLA1 ---0 ---0 ");
    // Choosing the selected tab again must leave it on. A toggle would give "---0" for the first
    // tab here.
    bar->PlayButton(0);
    EXPECT_EQ(state(), "PLA1 ---0 ---0 ");
    // No tab has index 5, so nothing matches and every tab goes idle. The selection then reads -1
    // instead of keeping the old index, and code that uses it as an index must allow for that.
    bar->ActiveButton(5);
    EXPECT_EQ(state(), "---0 ---0 ---0 ");
    EXPECT_EQ(bar->SelectedIndex(), -1);
}

TEST_F(MenuFeatures, MenuAndTopBarButtonsRaiseTheirEvents) {
    auto* menu = services->AddComponent<MainMenuUI>();
    auto* top = services->AddComponent<TopUI>();
    menu->ClickButtonPlay();  // no subscriber: nothing
    std::vector<std::string> heard;
    // The returned subscriptions are held in locals so that they last for as long as the handlers
    // are expected to run.
    auto a = menu->OnButtonPlayClick.Add([&] { heard.push_back("play"); });
    auto b = menu->OnOpenSetting.Add([&] { heard.push_back("setting"); });
    auto c = menu->OnOpenRating.Add([&] { heard.push_back("rating"); });
    auto d = menu->OnOpenMessages.Add([&] { heard.push_back("messages"); });
    auto e = top->OnButtonSettingClick.Add([&] { heard.push_back("top"); });
    menu->ClickButtonPlay();
    menu->OpenSetting();
    menu->OpenRating();
    menu->OpenMessages();
    top->ClickButtonSetting();
    // Comparing the whole list checks the order and also that no call raised a second event. The
    // click made before anyone subscribed must not turn up as an extra "play".
    EXPECT_EQ(heard, (std::vector<std::string>{"play", "setting", "rating", "messages", "top"}));
}

// ---- rating ----

class Rating : public MenuFeatures {
protected:
    void SetUp() override {
        MenuFeatures::SetUp();
        manager = services->AddComponent<RatingManager>();
        // Sending a rating reports it through tracking, so a TrackingManager has to be present for
        // the event that the rating test looks for in the log.
        services->AddComponent<TrackingManager>();
    }
    // The manager under test. It differs from the base fixture's manager_, which the tests ask for
    // the visible screens.
    RatingManager* manager = nullptr;
};

TEST_F(Rating, TheStarsPlayThroughOnceWithInputOffThenWaitForAChoice) {
    manager->ShowUI();
    RatingUI* popup = manager->RatingUI();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsInputOn());
    EXPECT_FALSE(popup->_sendButton->interactable());
    // This samples the popup at 0.6 s, in the middle of the play-through: the first star is lit
    // and input is still off.
    Seconds(0.3 + 0.25 + 0.05);  // the pop, the wait, then the first star
    EXPECT_TRUE(popup->IsStarLit(0));
    EXPECT_FALSE(popup->IsInputOn());
    // At 1.6 s in total the play-through is over, the five stars are dark again and input is on.
    // The next test waits 1.7 s before it presses anything for this reason.
    Seconds(1.0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(popup->IsStarLit(i));
    EXPECT_TRUE(popup->IsInputOn());
}

TEST_F(Rating, EveryRatingTakesTheSamePathToTheStorePageAndTheThanks) {
    // A high, a middle and a low rating must act alike. Each pass ends with no popup left open, so
    // the next one starts from an empty screen list.
    for (int stars : {3, 5, 1}) {
        engine::Device::ClearOpenedUrls();
        manager->ShowUI();
        RatingUI* popup = manager->RatingUI();
        // The popup is destroyed further down, after which the raw pointer must not be used. The
        // handle turns null instead, so it can still be asked.
        engine::Handle<RatingUI> handle(popup);
        Seconds(1.7);
        // Called directly and not through the send button, so the method itself has to refuse
        // while no star is chosen.
        popup->OnOKPressed();  // no star yet: nothing
        EXPECT_TRUE(engine::Device::OpenedUrls().empty());
        // Ratings count from 1 and buttons from 0: a rating of 3 presses _stars[2] and lights
        // stars 0, 1 and 2.
        popup->_stars[static_cast<size_t>(stars - 1)]->onClick.Invoke();
        EXPECT_EQ(manager->StarCount(), stars);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(popup->IsStarLit(i), i < stars) << stars;
        EXPECT_TRUE(popup->_sendButton->interactable());
        popup->_sendButton->onClick.Invoke();
        Frame();
        SCOPED_TRACE(stars);
        EXPECT_EQ(handle.get(), nullptr);  // released
        // The full list is compared, so a page opened twice fails as well as a missing one.
        EXPECT_EQ(engine::Device::OpenedUrls(), std::vector<std::string>{Global::STORE_URL()});
        const auto& records = manager_->VisibleUIs()[0]->ActiveControllers;
        ASSERT_EQ(records.size(), 1u);
        auto* thanks = dynamic_cast<ConfirmUI*>(records.back().Controller.get());
        ASSERT_NE(thanks, nullptr);
        EXPECT_EQ(thanks->_title->text(), "Rating");
        EXPECT_EQ(thanks->_text->text(), "Thank you");
        EXPECT_EQ(thanks->_buttonText->text(), "OK");
        EXPECT_TRUE(Logged("event dropped: bi_rate"));  // handed to the tracking facade (no kit here)
        thanks->OnOKPressed();
        Frame();
        EXPECT_TRUE(manager_->VisibleUIs()[0]->ActiveControllers.empty());
    }
}

// ---- settings ----

TEST_F(MenuFeatures, TheSettingsSwitchesShowAndToggleTheStoredSwitches) {
    // Stored before Audio() so that the manager starts with music off. Sound and vibration are not
    // stored by this test and come up on.
    engine::Prefs::SetInt(AudioManager::KEY_MUSIC, 0);
    AudioManager* audio = Audio();
    auto* manager = services->AddComponent<SettingManager>();
    SettingUI* popup = manager->ShowUI();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_musicSwitchUI->IsOn());
    EXPECT_TRUE(popup->_soundSwitchUI->IsOn());
    EXPECT_TRUE(popup->_vibrationSwitchUI->IsOn());
    // One press has to change three things together: the manager's flag, the stored number and the
    // switch drawn on the popup.
    popup->_musicButton->onClick.Invoke();
    EXPECT_TRUE(audio->IsEnableMusic());
    // The default of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(engine::Prefs::GetInt(AudioManager::KEY_MUSIC, -1), 1);
    EXPECT_TRUE(popup->_musicSwitchUI->IsOn());
    popup->_vibrationButton->onClick.Invoke();
    EXPECT_EQ(engine::Prefs::GetInt(AudioManager::KEY_VIBRATE, -1), 0);
    EXPECT_FALSE(popup->_vibrationSwitchUI->IsOn());
    popup->_soundButton->onClick.Invoke();
    EXPECT_FALSE(audio->IsEnableSound());
    EXPECT_FALSE(popup->_soundSwitchUI->IsOn());
    // Buttons the shell sets no callback for only tap.
    popup->_moreButton->onClick.Invoke();
    EXPECT_EQ(manager->SettingUI(), popup);
}

TEST_F(MenuFeatures, TheBackKeyClosesTheSettingsOnlyWhileNothingLiesAbove) {
    auto* manager = services->AddComponent<SettingManager>();
    SettingUI* popup = manager->ShowUI();
    RegisterScreen("Above");
    RecordingScreen* above = Show("Above");
    // The key press is only queued, so frames have to run before its effect can be checked.
    engine::Input::QueueKeyPress(engine::KeyCode::Escape);
    Frame(2);
    EXPECT_EQ(manager->SettingUI(), popup);
    // With the upper screen gone, the same key now reaches the settings, and the manager's popup
    // goes back to null.
    manager_->ReleaseUI(above, true);
    engine::Input::QueueKeyPress(engine::KeyCode::Escape);
    Frame(2);
    EXPECT_EQ(manager->SettingUI(), nullptr);
}

}  // namespace
