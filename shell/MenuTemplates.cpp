// Template builders of the story level list, the leaderboard, the rating popup
// with its thank-you popup, and the settings popup.
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "shell/FeatureTemplates.h"
#include "shell/Leaderboard.h"
#include "shell/RatingSettings.h"
#include "shell/ShellTemplates.h"
#include "shell/StoryLevels.h"

namespace Quillet {

using engine::Vector2;

namespace {

// ---- layout (canvas units of the 1080 x 1920 reference screen) ----
constexpr engine::Color kBackdrop{0.12f, 0.16f, 0.27f, 1};
constexpr engine::Color kPanelText{0.16f, 0.15f, 0.2f, 1};
constexpr engine::Color kGold{1, 0.86f, 0.3f, 1};
constexpr engine::Color kRow{0.2f, 0.25f, 0.4f, 1};
constexpr Vector2 kClose{110, 110};
constexpr Vector2 kCloseAt{460, 830};
constexpr Vector2 kList{1000, 1380};
constexpr float kListY = -60;
constexpr Vector2 kChapter{940, 200};
constexpr Vector2 kRowSize{940, 100};
constexpr Vector2 kPopup{880, 760};
constexpr Vector2 kStar{130, 130};
constexpr float kStarStep = 150;
constexpr Vector2 kSettings{880, 1180};

engine::GameObject* FullScreen(const char* name, const char* title) {
    engine::GameObject* root = ShellTemplates::ScreenRoot(name);
    engine::RectTransform* back = engine::UiFactory::CreateStretched("Backdrop", root);
    back->gameObject()->AddComponent<engine::Image>()->SetColor(kBackdrop);
    ShellTemplates::Label(root, "Title", title, 80, {0, 820}, {800, 120})->SetBold(true);
    return root;
}

// A vertical list: a scroll view whose content stacks its children.
engine::RectTransform* List(engine::GameObject* root, Vector2 size, float y, float spacing) {
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("List", root, {0, y}, size, true);
    engine::RectTransform* content = scroll->content();
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding = {20, 20, 20, 20};
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    auto* fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return content;
}

// ---- story levels ----

engine::GameObject* BuildStory() {
    engine::GameObject* root = FullScreen("SelectLevelUI", "Story");
    auto* screen = root->AddComponent<SelectLevelUI>();
    screen->_closeButton = ShellTemplates::ShellButton(root, "CloseButton", "X", kCloseAt, kClose, "button_red");
    screen->Content = List(root, kList, kListY, 24);

    engine::Image* entry = engine::UiFactory::CreateImage("ChapterEntry", root, "panel_white", {0, 0}, kChapter);
    engine::Button* whole = entry->gameObject()->AddComponent<engine::Button>();
    whole->SetTargetGraphic(entry);
    auto* item = entry->gameObject()->AddComponent<SelectLevelItem>();
    item->Icon = ShellTemplates::Picture(entry->gameObject(), "Icon", "icon_chapter", {-kChapter.x / 2 + 110, 0}, {150, 150});
    item->TextName = ShellTemplates::Label(entry->gameObject(), "Name", "Chapter", 54, {-40, 0}, {480, 90}, kPanelText);
    item->TextName->SetBold(true);
    item->TextName->SetAlignment(engine::TextAnchor::MiddleLeft);
    item->ButtonPlay = ShellTemplates::ShellButton(entry->gameObject(), "PlayButton", "Play", {kChapter.x / 2 - 150, 0},
                                                   {220, 110}, "button_green");
    entry->gameObject()->SetActive(false);
    screen->ItemTemplate = entry->gameObject();
    return root;
}

// ---- leaderboard ----

void RowTexts(engine::GameObject* row, engine::Handle<engine::Text>& rank, engine::Handle<engine::Text>& points,
              engine::Handle<engine::Text>& name, engine::Color colour) {
    rank = ShellTemplates::Label(row, "Rank", "1", 48, {-kRowSize.x / 2 + 80, 0}, {120, 80}, colour);
    rank->SetBold(true);
    name = ShellTemplates::Label(row, "Name", "", 46, {-60, 0}, {520, 80}, colour);
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    ShellTemplates::Picture(row, "CrownIcon", "icon_star", {kRowSize.x / 2 - 230, 0}, {56, 56}, kGold);
    points = ShellTemplates::Label(row, "Points", "0", 46, {kRowSize.x / 2 - 100, 0}, {180, 80}, colour);
}

engine::GameObject* BuildLeaderboard() {
    engine::GameObject* root = FullScreen("LeaderboardUI", "Leaderboard");
    auto* screen = root->AddComponent<LeaderboardUI>();
    screen->_closeButton = ShellTemplates::ShellButton(root, "CloseButton", "X", kCloseAt, kClose, "button_red");
    screen->_infoButton = ShellTemplates::ShellButton(root, "InfoButton", "i", {-460, 830}, kClose, "button_blue");

    engine::Image* user = engine::UiFactory::CreateImage("UserPanel", root, "panel_white", {0, 630}, {kRowSize.x, 130},
                                                         {1, 0.93f, 0.7f, 1});
    auto* panel = user->gameObject()->AddComponent<UserPanel>();
    screen->UserPanel = panel;
    RowTexts(user->gameObject(), panel->Rank, panel->StatValue, panel->Name, kPanelText);
    panel->_bgRank = ShellTemplates::Picture(user->gameObject(), "RankBack", "circle_white", {-kRowSize.x / 2 + 80, 0}, {110, 110},
                             {1, 0.8f, 0.3f, 0.5f});
    panel->_bgRank->transform()->SetAsFirstSibling();
    panel->_rankBgObj = panel->_bgRank->gameObject();
    panel->_renameButton = ShellTemplates::ShellButton(user->gameObject(), "RenameButton", "Rename", {110, 0},
                                                       {170, 64}, "button_grey");

    screen->Content = List(root, {kList.x, 1200}, -20, 12);
    engine::Image* row = engine::UiFactory::CreateImage("Row", root, "panel_row", {0, 0}, kRowSize, kRow);
    row->raycastTarget = false;
    auto* item = row->gameObject()->AddComponent<LeaderboardItemPanel>();
    RowTexts(row->gameObject(), item->Rank, item->StatValue, item->Name, engine::Color::White());
    row->gameObject()->SetActive(false);
    screen->itemTemplate = item;
    screen->_playButton = ShellTemplates::ShellButton(root, "PlayButton", "Play", {0, -790}, {440, 140}, "button_green");
    return root;
}

// ---- rating ----

engine::GameObject* PopupRoot(const char* name, Vector2 size, engine::GameObject** panel) {
    engine::GameObject* root = ShellTemplates::ScreenRoot(name);
    root->AddComponent<engine::CanvasGroup>();
    ShellTemplates::Dimmer(root);
    *panel = engine::UiFactory::CreateImage("Panel", root, "panel_white", {0, 0}, size)->gameObject();
    return root;
}

engine::GameObject* BuildRating() {
    engine::GameObject* panel = nullptr;
    engine::GameObject* root = PopupRoot("RatingUI", kPopup, &panel);
    auto* popup = root->AddComponent<RatingUI>();
    ShellTemplates::Label(panel, "Title", "Enjoying Gearfront?", 64, {0, 270}, {760, 100}, kPanelText)->SetBold(true);
    ShellTemplates::Label(panel, "Text", "Tap a star to rate us", 44, {0, 160}, {760, 80}, kPanelText);
    for (int i = 0; i < RatingUI::kStars; ++i) {
        const float x = (static_cast<float>(i) - 2) * kStarStep;
        engine::Button* star = engine::UiFactory::CreateButton("Star" + std::to_string(i + 1), panel, "", {x, 10}, kStar,
                                                               "star_empty");
        ShellTemplates::Picture(star->gameObject(), "Icon", "icon_star", {0, 0}, kStar, kGold);
        popup->_stars[static_cast<size_t>(i)] = star;
    }
    popup->_spriteButtonEnabled = engine::Sprites::Get("button_green");
    popup->_spriteButtonDisabled = engine::Sprites::Get("button_grey");
    popup->_sendButton = ShellTemplates::ShellButton(panel, "SendButton", "Send", {0, -230}, {420, 140}, "button_green");
    popup->_cancelButton = ShellTemplates::ShellButton(panel, "CloseButton", "X", {kPopup.x / 2 - 60, kPopup.y / 2 - 60},
                                                       {100, 100}, "button_red");
    return root;
}

engine::GameObject* BuildThanks() { return ShellTemplates::ConfirmPopup("FeedbackThankUI"); }

// ---- settings ----

engine::GameObject* BuildSettings() {
    engine::GameObject* panel = nullptr;
    engine::GameObject* root = PopupRoot("SettingUI", kSettings, &panel);
    auto* popup = root->AddComponent<SettingUI>();
    const float top = kSettings.y / 2;
    ShellTemplates::Label(panel, "Title", "Settings", 72, {0, top - 90}, {600, 110}, kPanelText)->SetBold(true);
    popup->_closeButton = ShellTemplates::ShellButton(panel, "CloseButton", "X", {kSettings.x / 2 - 70, top - 70},
                                                      {100, 100}, "button_red");
    popup->_soundButton = ShellTemplates::SwitchRow(panel, "Sound", 330, -180, 230, kPanelText, popup->_soundSwitchUI);
    popup->_musicButton = ShellTemplates::SwitchRow(panel, "Music", 190, -180, 230, kPanelText, popup->_musicSwitchUI);
    popup->_vibrationButton =
        ShellTemplates::SwitchRow(panel, "Vibration", 50, -180, 230, kPanelText, popup->_vibrationSwitchUI);
    const Vector2 button{560, 130};
    popup->_leaderboardButton = ShellTemplates::ShellButton(panel, "LeaderboardButton", "Leaderboard", {0, -130}, button,
                                                            "button_blue");
    popup->_moreButton = ShellTemplates::ShellButton(panel, "MoreButton", "More", {0, -290}, button, "button_blue");
    // Buttons of a running game; a host that uses them shows them.
    engine::Handle<engine::Button>* inGame[] = {&popup->_homeButton, &popup->_retryButton, &popup->_tutorialButton,
                                                &popup->_quitButton};
    const char* labels[] = {"Home", "Retry", "Tutorial", "Quit"};
    for (int i = 0; i < 4; ++i) {
        *inGame[i] = ShellTemplates::ShellButton(panel, std::string(labels[i]) + "Button", labels[i],
                                                 {i % 2 == 0 ? -150.0f : 150.0f, -440.0f - 140.0f * (i / 2)}, {280, 120},
                                                 "button_yellow");
        (*inGame[i])->gameObject()->SetActive(false);
    }
    return root;
}

}  // namespace

void FeatureTemplates::RegisterMenus() {
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::SelectLevelUI), BuildStory);
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::LeaderboardUI), BuildLeaderboard);
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::RatingUI), BuildRating);
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::FeedbackThankUI), BuildThanks);
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::SettingUI), BuildSettings);
}

}  // namespace Quillet
