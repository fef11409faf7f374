// Template builders of the daily features: the free coins popup with its
// multiplier meter, and the daily challenge calendar with its completion screen.
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/render/Sprites.h"
#include "shell/DailyChallenge.h"
#include "shell/DailyFreeCoins.h"
#include "shell/FeatureTemplates.h"
#include "shell/ShellTemplates.h"

namespace Quillet {

using engine::Vector2;

namespace {

// ---- layout (canvas units of the 1080 x 1920 reference screen) ----
constexpr Vector2 kCoinsPanel{940, 1120};
// 800 of the panel's 940 leave 70 free on each side of the meter.
constexpr float kMeterWidth = 800;
constexpr float kMeterY = -20;
constexpr Vector2 kCoinsButton{560, 150};
constexpr float kCoinsButtonY = -400;
constexpr Vector2 kClose{100, 100};
constexpr engine::Color kPanelText{0.16f, 0.15f, 0.2f, 1};
// A vector cannot be a constexpr constant here, so it is a const one built during static
// initialisation; the builders that read it have to run after that, not from another file's static
// constructor.
const std::vector<int> kMultiplierPictures{1, 2, 3, 5};
constexpr engine::Color kBackdrop{0.12f, 0.16f, 0.27f, 1};
constexpr Vector2 kCalendarPanel{840, 880};
constexpr float kCalendarY = 170;
constexpr Vector2 kDayCell{106, 106};
// Columns of the week: cells of 106 at a step of 111 leave gaps of 5. The left offset is three
// steps, 3 x 111 = 333, which centres seven columns, so change the two together.
constexpr float kDayStep = 111, kDayLeft = 333;
constexpr Vector2 kArrow{120, 110};
constexpr Vector2 kPlayButton{520, 150};
constexpr float kPlayY = -470;
constexpr float kBadgeBarY = -700;
constexpr float kBadgeBarSize = 900;
constexpr Vector2 kBadge{110, 110};
// Ascending, with the last one standing for the full bar: BadgeBar puts that badge at the track's
// end.
const std::vector<int> kBadgeThresholds{5, 10, 20};
constexpr engine::Color kGrey{0.55f, 0.56f, 0.6f, 1};
constexpr engine::Color kGold{1, 0.86f, 0.3f, 1};

// Builds the free coins popup and fills the component's fields with the widgets as they are made.
// Positions count from the panel's centre, so top is 1120 / 2 = 560.
engine::GameObject* BuildFreeCoins() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("DailyFreeCoinsUI");
    auto* popup = root->AddComponent<DailyFreeCoinsUI>();
    ShellTemplates::Dimmer(root);
    engine::GameObject* panel =
        engine::UiFactory::CreateImage("Panel", root, "panel_white", {0, 0}, kCoinsPanel)->gameObject();
    const float top = kCoinsPanel.y / 2;
    // The title is 940 - 240 = 700 wide and so ends at x 350, just where the close button begins:
    // that one is centred at 400 and is 100 wide.
    ShellTemplates::Label(panel, "Title", "Daily Free Coins", 70, {0, top - 90}, {kCoinsPanel.x - 240, 110}, kPanelText)
        ->SetBold(true);
    popup->CloseBtn =
        ShellTemplates::ShellButton(panel, "CloseButton", "X", {kCoinsPanel.x / 2 - 70, top - 70}, kClose, "button_red");
    engine::UiFactory::CreateImage("Gift", panel, "icon_coin_pile", {0, 300}, {240, 240})->raycastTarget = false;
    popup->DescriptionTxt = ShellTemplates::Label(panel, "Description", "", 42, {0, 140}, {kCoinsPanel.x - 120, 150},
                                                  kPanelText);
    popup->DescriptionTxt->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
    popup->_multiplierIndicator = FeatureTemplates::BuildMeter(panel, {0, kMeterY}, kMeterWidth, kMultiplierPictures);
    engine::Button* watch = ShellTemplates::ShellButton(panel, "WatchAdsButton", "20 x2", {0, kCoinsButtonY + 130},
                                                        kCoinsButton, "button_green");
    popup->WatchAdsBtn = watch;
    popup->_watchAdsText = watch->gameObject()->GetComponentInChildren<engine::Text>(true);
    engine::Image* adIcon = engine::UiFactory::CreateImage("AdIcon", watch->gameObject(), "icon_video",
                                                           {-kCoinsButton.x / 2 + 60, 0}, {70, 70});
    adIcon->raycastTarget = false;
    // Shares the place and size of the watch button, y -400 + 130 = -270. It starts hidden so that
    // just one of the two is seen and tapped; code that shows it has to hide the other.
    popup->ConfirmBtn = ShellTemplates::ShellButton(panel, "ConfirmButton", "OK", {0, kCoinsButtonY + 130}, kCoinsButton,
                                                    "button_blue");
    popup->ConfirmBtn->gameObject()->SetActive(false);
    popup->RemainingTimesTxt = ShellTemplates::Label(panel, "RemainingTimes", "", 40, {0, kCoinsButtonY - 30},
                                                     {kCoinsPanel.x - 120, 70}, kPanelText);
    // A bare rect without a picture, hidden from the start: it fills the popup's field and draws
    // nothing by itself.
    engine::GameObject* x2 = engine::GameObject::CreateWith<engine::RectTransform>("x2Reward", panel);
    x2->SetActive(false);
    popup->_x2Reward = x2;
    return root;
}

// The rect under the calendar panel's top edge that the screen moves by week count.
engine::RectTransform* TopAnchored(const char* name, engine::GameObject* panel) {
    // Anchor and pivot are both the middle of the top edge, so position 0 lays the rect's top on
    // the panel's top, and y -100 means 100 below it whatever the panel's height.
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, panel, {0, 0}, {kCalendarPanel.x, 10}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    return rect;
}

// Builds one hidden day cell. Its background image serves twice, as the picture that has a normal
// and a grey sprite and as the button's target graphic, so the cell needs no second image for
// touches.
CalendarDateUI* DayCellTemplate(engine::GameObject* parent) {
    engine::Image* back = engine::UiFactory::CreateImage("DayCell", parent, "cell_day", {0, 0}, kDayCell);
    auto* cell = back->gameObject()->AddComponent<CalendarDateUI>();
    cell->_bgImage = back;
    cell->_bgSprite = engine::Sprites::Get("cell_day");
    cell->_bgGreySprite = engine::Sprites::Get("cell_day_grey");
    engine::Button* button = back->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    cell->_button = button;
    // The frame is 114 wide, 4 beyond the cell on each side, which still fits in the gap of 5
    // between columns.
    engine::Image* selected = ShellTemplates::Picture(back->gameObject(), "Selected", "frame_select", {0, 0}, {kDayCell.x + 8, kDayCell.y + 8},
                                      {0.2f, 0.75f, 1, 1});
    selected->gameObject()->SetActive(false);
    cell->_selectedImage = selected;
    cell->_dayText = ShellTemplates::Label(back->gameObject(), "Day", "1", 44, {0, 6}, kDayCell, kPanelText);
    cell->_dayText->SetBold(true);
    engine::Image* star = ShellTemplates::Picture(back->gameObject(), "Star", "icon_star", {30, -30}, {44, 44}, kGold);
    star->gameObject()->SetActive(false);
    cell->_starImage = star;
    // The template stays inactive, so its placeholder 1 is not seen; a copy has to be switched on
    // to show.
    back->gameObject()->SetActive(false);
    return cell;
}

// The badge bar. Badges sit at SIZE / 2 - SIZE x threshold / last: the track is
// turned half a turn so that the fill grows from the left towards them, and each
// badge is turned back upright.
ProgressBarUI* BadgeBar(engine::GameObject* root) {
    engine::RectTransform* track = engine::UiFactory::CreateRect("BadgeBar", root, {0, kBadgeBarY}, {kBadgeBarSize, 40});
    track->SetLocalEulerZ(180);
    ShellTemplates::Picture(track->gameObject(), "Back", "bar_back", {0, 0}, {kBadgeBarSize, 40}, {0.25f, 0.28f, 0.38f, 1});
    auto* bar = track->gameObject()->AddComponent<ProgressBarUI>();
    bar->SIZE = kBadgeBarSize;
    bar->BADGE_UNLOCK_REQUIRE = kBadgeThresholds;
    bar->_spriteBadge = engine::Sprites::Get("badge_star");
    bar->_spriteBadgeLocked = engine::Sprites::Get("badge_lock");
    engine::Image* fill = ShellTemplates::Picture(track->gameObject(), "Fill", "bar_fill", {kBadgeBarSize / 2, 0}, {0, 40}, kGold);
    // On the turned track, local +450 is the left end on screen. With the pivot on the fill's
    // right edge and that edge at +450, a larger width extends towards local -450, which the
    // player sees as growth to the right. The position is set after the pivot so that 450 means
    // the edge and not the centre.
    fill->rectTransform()->SetPivot({1, 0.5f});
    fill->rectTransform()->SetAnchoredPosition({kBadgeBarSize / 2, 0});
    bar->_progressBar = fill->rectTransform();
    for (size_t i = 0; i < kBadgeThresholds.size(); ++i) {
        // For thresholds 5, 10 and 20 the rule gives 450 - 900 x 5 / 20 = 225, then 0, then -450.
        // The last badge gets its place here, as it is the track's end for any thresholds; the
        // others start at the centre.
        const float x = i + 1 == kBadgeThresholds.size() ? -kBadgeBarSize / 2 : 0;
        engine::Image* badge = ShellTemplates::Picture(track->gameObject(), "Badge" + std::to_string(i), "badge_lock", {x, 0}, kBadge);
        // Half a turn on the track plus half a turn here make a full one, so the icon and the
        // number 80 below it read upright.
        badge->rectTransform()->SetLocalEulerZ(180);
        bar->_badgeIcon.emplace_back(badge);
        bar->_badgeText.emplace_back(
            ShellTemplates::Label(badge->gameObject(), "Text", std::to_string(kBadgeThresholds[i]), 40, {0, -80}, {120, 60}));
    }
    ShellTemplates::Label(root, "WinsLabel", "Wins this month", 40, {-200, kBadgeBarY + 110}, {500, 60});
    bar->_winCountText = ShellTemplates::Label(root, "WinCount", "0", 56, {150, kBadgeBarY + 110}, {160, 70}, kGold);
    return bar;
}

// Builds the calendar screen from top to bottom. The panel reaches from 170 + 440 = 610 down to
// 170 - 440 = -270, so the month row at 680 and the status line at -320 clear it; a taller panel
// needs both moved.
engine::GameObject* BuildCalendar() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("DailyChallengeUI");
    auto* screen = root->AddComponent<DailyChallengeUI>();
    engine::RectTransform* back = engine::UiFactory::CreateStretched("Backdrop", root);
    back->gameObject()->AddComponent<engine::Image>()->SetColor(kBackdrop);
    ShellTemplates::Label(root, "Title", "Daily Challenge", 80, {0, 820}, {900, 120})->SetBold(true);
    screen->_closeButton = ShellTemplates::ShellButton(root, "CloseButton", "X", {460, 830}, {110, 110}, "button_red");
    screen->_bannerMonthText = ShellTemplates::Label(root, "Month", "", 64, {0, 680}, {500, 100});
    screen->_bannerMonthText->SetBold(true);
    screen->_prevMonthButton = ShellTemplates::ShellButton(root, "PrevMonth", "<", {-380, 680}, kArrow, "button_blue");
    screen->_nextMonthButton = ShellTemplates::ShellButton(root, "NextMonth", ">", {380, 680}, kArrow, "button_blue");

    engine::GameObject* panel =
        engine::UiFactory::CreateImage("CalendarPanel", root, "panel_white", {0, kCalendarY}, kCalendarPanel)->gameObject();
    engine::RectTransform* labels = TopAnchored("WeekDays", panel);
    const char* names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // Monday comes first: it stands at 0 - 333 = -333, Thursday at 333 - 333 = 0 and Sunday at 666
    // - 333 = 333.
    for (int i = 0; i < 7; ++i)
        ShellTemplates::Label(labels->gameObject(), names[i], names[i], 36, {kDayStep * static_cast<float>(i) - kDayLeft, 0},
                              {kDayCell.x, 50}, kGrey);
    screen->_calendarDateTextsContent = labels;
    engine::RectTransform* days = TopAnchored("Days", panel);
    screen->_calendarDatesContent = days;
    // The template hangs on the panel and not on the Days rect, so it is not found among the
    // children of Days.
    screen->_calendarDateTemplate = DayCellTemplate(panel);

    screen->_statusDateText = ShellTemplates::Label(root, "Status", "", 44, {0, -320}, {800, 70});
    engine::Button* play = ShellTemplates::ShellButton(root, "PlayButton", "Play", {0, kPlayY}, kPlayButton, "button_green");
    screen->_playButton = play;
    screen->_btnPlay = play->gameObject();
    screen->_playIcon = ShellTemplates::Picture(play->gameObject(), "PlayIcon", "icon_play", {-kPlayButton.x / 2 + 70, 0}, {80, 80})->gameObject();
    screen->_adIcon = ShellTemplates::Picture(play->gameObject(), "AdIcon", "icon_video", {-kPlayButton.x / 2 + 70, 0}, {80, 80})->gameObject();
    // Searched before the date text is added, so the text found cannot be the date. Moving the
    // caption up to 18 makes room for the date line at -48; a button without a caption is left as
    // it is.
    if (engine::Text* label = play->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        label->rectTransform()->SetAnchoredPositionY(18);
        label->SetResizeTextMaxSize(58);
    }
    engine::Text* dateOnButton =
        ShellTemplates::Label(play->gameObject(), "Date", "", 32, {20, -48}, {kPlayButton.x - 160, 44});
    screen->_btnDateText = dateOnButton;
    // The two grey plates lie exactly where the play button is. They are plain images without a
    // Button, so a tap on them starts nothing, and they begin hidden while the play button is
    // visible.
    engine::Image* complete = engine::UiFactory::CreateImage("CompleteButton", root, "button_grey", {0, kPlayY}, kPlayButton);
    ShellTemplates::Label(complete->gameObject(), "Text", "Completed", 52, {0, 0}, kPlayButton)->SetBold(true);
    screen->_btnComplete = complete->gameObject();
    engine::Image* later = engine::UiFactory::CreateImage("UnavailableButton", root, "button_grey", {0, kPlayY}, kPlayButton);
    ShellTemplates::Label(later->gameObject(), "Text", "Not yet", 52, {0, 0}, kPlayButton)->SetBold(true);
    screen->_btnUnavailable = later->gameObject();
    complete->gameObject()->SetActive(false);
    later->gameObject()->SetActive(false);
    screen->ProgressBarUI = BadgeBar(root);
    return root;
}

// Builds the completion popup. The star is handed over as a GameObject, so it can be switched as a
// whole. The text box of 760 wraps its lines and stays 50 inside each side of the 860 panel.
engine::GameObject* BuildCompleted() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("DailyLevelCompletedUI");
    auto* screen = root->AddComponent<DailyLevelCompleteUI>();
    ShellTemplates::Dimmer(root, 0.75f);
    engine::GameObject* panel =
        engine::UiFactory::CreateImage("Panel", root, "panel_white", {0, 0}, {860, 760})->gameObject();
    ShellTemplates::Label(panel, "Title", "Well done!", 72, {0, 280}, {700, 110}, kPanelText)->SetBold(true);
    screen->_star = ShellTemplates::Picture(panel, "Star", "icon_star", {0, 110}, {200, 200}, kGold)->gameObject();
    screen->_completeText = ShellTemplates::Label(panel, "Text", "", 46, {0, -80}, {760, 160}, kPanelText);
    screen->_completeText->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
    screen->_collectButton =
        ShellTemplates::ShellButton(panel, "CollectButton", "Collect", {0, -270}, {420, 140}, "button_green");
    return root;
}

}  // namespace

void FeatureTemplates::RegisterDaily() {
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::DailyChallengeUI), BuildCalendar);
    // This name starts with Vireo/ where the other two start with Quillet/, so open the screen
    // through the constant rather than a path put together by hand.
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::DailyLevelCompletedUI),
                                         BuildCompleted);
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::DailyFreeCoinsUI), BuildFreeCoins);
}

}  // namespace Quillet
