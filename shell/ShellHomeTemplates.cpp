// The template of the Shell scene's first screen: top bar, three pages (events,
// main menu, more) and the tab bar.
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "shell/FeatureTemplates.h"
#include "shell/ShellHome.h"
#include "shell/ShellTemplates.h"

namespace Quillet {

using engine::Vector2;

namespace {

// ---- layout (canvas units of the 1080 x 1920 reference screen) ----
constexpr engine::Color kBackdrop{0.12f, 0.16f, 0.27f, 1};
constexpr engine::Color kBar{0.07f, 0.09f, 0.16f, 1};
constexpr engine::Color kHint{0.75f, 0.8f, 0.9f, 1};
constexpr engine::Color kGold{1, 0.86f, 0.3f, 1};
constexpr engine::Color kTabBack{0.17f, 0.21f, 0.34f, 1};
// Offsets from the screen's centre, which runs from -960 to 960: the top bar, 160 high around 880,
// fills 800 to 960.
constexpr float kTopY = 880, kTabsY = -880;
constexpr Vector2 kTopBar{1080, 160};
constexpr Vector2 kTabBar{1080, 180};
constexpr Vector2 kTab{340, 160};
constexpr Vector2 kBigButton{720, 170};
constexpr Vector2 kButton{620, 140};

// The insets keep the page clear of both bars: 180 units at the bottom and 160 at the top, so on a
// 1920 high screen it is 1580 high. It starts inactive, so nothing on it shows until other code
// activates it.
engine::RectTransform* Page(engine::GameObject* root, const char* name) {
    engine::RectTransform* page = engine::UiFactory::CreateStretched(name, root, 0, kTabBar.y, 0, kTopBar.y);
    page->gameObject()->SetActive(false);
    return page;
}

engine::Button* Big(engine::GameObject* page, const char* name, const char* label, float y, const char* sprite,
                    Vector2 size = kBigButton) {
    return ShellTemplates::ShellButton(page, name, label, {0, y}, size, sprite);
}

// Hands the coin icon's rectangle back through coinIcon, because the home screen and not TopUI
// keeps that handle.
TopUI* BuildTop(engine::GameObject* root, engine::Handle<engine::RectTransform>& coinIcon) {
    engine::Image* bar = engine::UiFactory::CreateImage("TopUI", root, "", {0, kTopY}, kTopBar, kBar);
    auto* top = bar->gameObject()->AddComponent<TopUI>();
    engine::Image* coin = engine::UiFactory::CreateImage("CoinIcon", bar->gameObject(), "icon_coin", {-450, 0}, {100, 100});
    coin->raycastTarget = false;
    coinIcon = coin->rectTransform();
    top->TextCoin = ShellTemplates::Label(bar->gameObject(), "TextCoin", "0", 60, {-230, 0}, {320, 90}, kGold);
    // Keeps the number starting next to the coin however long it grows: the icon ends at -450 + 50
    // = -400 and the text box begins at -230 - 160 = -390.
    top->TextCoin->SetAlignment(engine::TextAnchor::MiddleLeft);
    top->TextCoin->SetBold(true);
    top->_settingButton = ShellTemplates::ShellButton(bar->gameObject(), "SettingButton", "Settings", {380, 0},
                                                      {260, 110}, "button_blue");
    return top;
}

// Each tab carries its name twice, a dim caption and a gold one on a strip that hides the dim one.
// The order of names matches the pages BuildHome numbers 0 to 2, so the two must change together.
DownContainerUI* BuildTabs(engine::GameObject* root) {
    engine::Image* bar = engine::UiFactory::CreateImage("DownContainerUI", root, "", {0, kTabsY}, kTabBar, kBar);
    auto* tabs = bar->gameObject()->AddComponent<DownContainerUI>();
    tabs->_spriteActive = engine::Sprites::Get("icon_star");
    tabs->_spriteInactive = engine::Sprites::Get("circle_grey");
    const char* names[] = {"Events", "Home", "More"};
    for (int i = 0; i < 3; ++i) {
        // The step is the tab's width plus a gap of 20, so the centres fall at -360, 0 and 360 and
        // the outer edges at -530 and 530, inside the 1080 wide bar.
        engine::Button* button = engine::UiFactory::CreateButton(std::string(names[i]) + "Tab", bar->gameObject(), "",
                                                                 {(static_cast<float>(i) - 1) * (kTab.x + 20), 0}, kTab, "");
        button->gameObject()->GetComponent<engine::Image>()->SetColor(kTabBack);
        FloatingButton tab;
        tab.Button = button;
        // Starts on the same sprite as _spriteInactive, so a tab's icon looks unselected until it
        // is changed.
        engine::Image* icon = engine::UiFactory::CreateImage("Icon", button->gameObject(), "circle_grey", {0, 20}, {80, 80});
        icon->raycastTarget = false;
        tab.IconSprite = icon;
        tab.IconAnimator = icon->gameObject()->AddComponent<engine::Animator>("TabIcon");
        // Every tab is named; the selected one's name lights up over it.
        ShellTemplates::Label(button->gameObject(), "Caption", names[i], 38, {0, -52}, {kTab.x, 50}, kHint);
        // Created after the caption so that it draws over it, in the tab's own background colour:
        // 54 high against the caption's 50 at the same centre, it covers the dim name from top to
        // bottom.
        engine::Image* lit = engine::UiFactory::CreateImage("Text", button->gameObject(), "", {0, -52}, {kTab.x - 20, 54}, kTabBack);
        lit->raycastTarget = false;
        ShellTemplates::Label(lit->gameObject(), "Label", names[i], 40, {0, 0}, {kTab.x, 54}, kGold)->SetBold(true);
        // The strip and not the label is kept here, so switching this one object shows or hides
        // the cover and the gold name together.
        tab.TextName = lit->gameObject();
        // push_back stores a copy, so the fields of tab must be set before this.
        tabs->_floatingButtons.push_back(tab);
    }
    return tabs;
}

// Builds the object tree and stores handles to its parts in the controllers; it connects no clicks
// and selects no page.
engine::GameObject* BuildHome() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("MainMenuUI");
    auto* home = root->AddComponent<ShellHomeUI>();
    home->_ignoredBackKey = true;  // the first screen stays
    engine::RectTransform* back = engine::UiFactory::CreateStretched("Backdrop", root);
    back->gameObject()->AddComponent<engine::Image>()->SetColor(kBackdrop);

    // Page 0: the events.
    engine::RectTransform* events = Page(root, "EventsPage");
    home->_eventsPage = events->gameObject()->AddComponent<UIController>();
    ShellTemplates::Label(events->gameObject(), "Title", "Events", 80, {0, 560}, {800, 120})->SetBold(true);
    home->_dailyChallengeButton = Big(events->gameObject(), "DailyChallengeButton", "Daily Challenge", 340, "button_green");
    home->_freeCoinsButton = Big(events->gameObject(), "FreeCoinsButton", "Free Coins", 130, "button_yellow");
    home->_piggyBankButton = Big(events->gameObject(), "PiggyBankButton", "Piggy Bank", -80, "button_blue");
    // Fits between two buttons: the piggy bank button ends at -80 - 85 = -165, this line takes
    // -160 to -220 and the leaderboard button starts at -330 + 85 = -245.
    home->_piggyBankText = ShellTemplates::Label(events->gameObject(), "PiggyBankCoins", "", 40, {0, -190}, {700, 60}, kHint);
    home->_leaderboardButton = Big(events->gameObject(), "LeaderboardButton", "Leaderboard", -330, "button_blue");

    // Page 1: the main menu.
    engine::RectTransform* menuPage = Page(root, "MainMenuPage");
    auto* menu = menuPage->gameObject()->AddComponent<MainMenuUI>();
    home->_mainMenu = menu;
    engine::Text* logo = ShellTemplates::Label(menuPage->gameObject(), "Logo", "Gearfront", 120, {0, 500}, {1000, 170}, kGold);
    logo->SetBold(true);
    home->_progressText = ShellTemplates::Label(menuPage->gameObject(), "Progress", "", 44, {0, 370}, {900, 70}, kHint);
    // The four menu buttons belong to the page's own MainMenuUI, while the events and developer
    // buttons sit on the home controller.
    menu->_playButton = Big(menuPage->gameObject(), "PlayButton", "Play", 170, "button_green", {760, 200});
    menu->_settingButton = Big(menuPage->gameObject(), "SettingButton", "Settings", -60, "button_blue", kButton);
    menu->_ratingButton = Big(menuPage->gameObject(), "RatingButton", "Rate us", -230, "button_blue", kButton);
    menu->_messagesButton = Big(menuPage->gameObject(), "MessagesButton", "Messages", -400, "button_blue", kButton);

    // Page 2: more.
    engine::RectTransform* more = Page(root, "MorePage");
    home->_morePage = more->gameObject()->AddComponent<UIController>();
    ShellTemplates::Label(more->gameObject(), "Title", "More", 80, {0, 560}, {800, 120})->SetBold(true);
    home->_developerButton = Big(more->gameObject(), "DeveloperButton", "Developer screens", 300, "button_blue");
    ShellTemplates::Label(more->gameObject(), "Hint", "The shell's store, payout and widget benches", 40, {0, 170},
                          {960, 70}, kHint);

    home->_topUI = BuildTop(root, home->_coinIcon);
    home->_tabBar = BuildTabs(root);
    return root;
}

}  // namespace

// Only records BuildHome as the builder for the path; a template already registered there is kept.
void ShellHomeUI::Register() {
    FeatureTemplates::Register();
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(ShellHomeNames::Home), BuildHome);
}

}  // namespace Quillet
