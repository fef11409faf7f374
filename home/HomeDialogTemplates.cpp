// Templates of the home dialogs: settings (also opened from a battle), missions
// with their two panels and the strip template, and the lock description.
#include <array>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/HomePopups.h"
#include "home/HomeTemplateKit.h"
#include "home/MissionDialog.h"
#include "home/SettingDialog.h"
#include "ui/DialogTemplates.h"
#include "ui/LocalizationDialog.h"
#include "ui/ToggleGroup.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace home_ui;

namespace {

// Settings.
constexpr Vector2 kSettingSize{820, 1040};
// With the panel centre as origin, neighbouring rows must stay more than 120 apart: music at 270
// ends at 210 and sound at 130 starts at 190, which leaves a gap of 20.
constexpr Vector2 kRowSize{680, 120};
constexpr float kMusicY = 270, kSoundY = 130, kLanguageY = -10, kPrivacyY = -160, kEndRunY = -320;
// Missions.
constexpr Vector2 kMissionSize{960, 1480};
constexpr float kTabsY = 555;
constexpr Vector2 kTabSize{380, 100};
constexpr Vector2 kMissionPanelSize{900, 1220};
// The panel's box reaches up to -95 + 610 = 515, above the tabs' lower edge at 505, but its
// topmost text ends at 503. Moving the panel up by more than 2 puts that text under the tabs.
constexpr float kMissionPanelY = -95;
constexpr Vector2 kStripSize{880, 180};
// Five strips take 5 x 180 + 4 x 14 = 956 units of the 1000 high list; a sixth would need 1150.
constexpr float kStripSpacing = 14;
// Lock description.
constexpr Vector2 kDescSize{760, 600};

constexpr Color kRowColor{0.9f, 0.85f, 0.74f, 1.0f};
constexpr Color kStripColor{0.93f, 0.88f, 0.78f, 1.0f};
// Used for the texts of the two strip states that offer nothing to tap, in progress and claimed.
constexpr Color kGrey{0.45f, 0.42f, 0.38f, 1.0f};
constexpr Color kFillColor{0.36f, 0.78f, 0.32f, 1.0f};

// Places the cross relative to the panel's top right corner, so it follows any dialog size: 820 x
// 1040 gives {350, 450}. No click listener is added here; the button is only entered in the
// dialog's _closeButtons.
engine::Button* CloseButton(DialogFrame& f, Vector2 size) {
    engine::Button* close =
        UiFactory::CreateButton("BtnClose", f.panel, "", {size.x / 2 - 60, size.y / 2 - 70}, {84, 84}, "icon_close");
    f.dialog->_closeButtons.emplace_back(close);
    return close;
}

// A bar: its backing and the filled image over it.
engine::Image* FillBar(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
    engine::Image* back = Picture(parent, name, "bar_bg", pos, size, Color{0.25f, 0.22f, 0.2f, 1});
    // The fill is a child of the backing with the same size, so {0, 0} keeps the two aligned
    // wherever the bar is placed.
    engine::Image* fill = Picture(back->gameObject(), "Fill", "bar_fill", {0, 0}, size, kFillColor);
    // The fill amount only has an effect on an image of type Filled; a plain image would always
    // show the full bar.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    // The fill is returned, not the backing, because callers need it both to set the amount and as
    // the parent of the text on the bar.
    return fill;
}

// ---- settings ----

// A row that is one button: its name on the left, a two-state switch on the right.
engine::Button* SwitchRow(GameObject* panel, const std::string& name, const char* tag, const char* english, float y,
                          engine::Handle<engine::Slider>& slider) {
    // The row's own image doubles as the button's target graphic, which makes the full 680 x 120
    // area the tap target.
    engine::Image* back = UiFactory::CreateImage(name, panel, "panel_row", {0, y}, kRowSize, kRowColor);
    engine::Button* button = back->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    Tagged(back->gameObject(), "Label", tag, english, 48, {-150, 0}, {340, 90}, engine::TextAnchor::MiddleLeft, kDarkText);
    engine::Slider* s = UiFactory::CreateSlider("Switch", back->gameObject(), {200, 0}, {200, 64});
    // The range 0 to 1 gives the switch its two states at the ends; the value itself is not set
    // here.
    s->SetMinValue(0);
    s->SetMaxValue(1);
    // The switch shows the state; the whole row takes the tap.
    for (engine::Image* image : s->gameObject()->GetComponentsInChildren<engine::Image>(true)) image->raycastTarget = false;
    // The slider leaves through the reference and the button through the return value, so one call
    // fills both of the dialog's fields for a row.
    slider = s;
    return button;
}

// Builds the frame, then fills the dialog's public fields with the controls it creates. Listeners
// are attached here to the language and privacy buttons only; music, sound and end run are just
// stored in their fields.
GameObject* BuildSettingDialog() {
    DialogFrame f = DialogTemplates::BuildFrame<SettingDialog>(kSettingSize, "");
    DialogTemplates::Localize(f.title, "tag_setting", "Settings");
    // BuildFrame hands back the dialog through a base pointer. The cast holds only while its type
    // matches the template argument above, so change both together.
    auto* dialog = static_cast<SettingDialog*>(f.dialog);
    dialog->_quickHide = true;
    CloseButton(f, kSettingSize);
    dialog->_btnMusic = SwitchRow(f.panel, "BtnMusic", "setting_music", "Music", kMusicY, dialog->_sliderMusic);
    dialog->_btnSound = SwitchRow(f.panel, "BtnSound", "setting_sound", "Sound", kSoundY, dialog->_sliderSound);

    Tagged(f.panel, "LanguageLabel", "setting_language", "Language", 48, {-190, kLanguageY}, {300, 90},
           engine::TextAnchor::MiddleLeft, kDarkText);
    engine::Button* language =
        DialogTemplates::AddButton(f.panel, "BtnLanguage", "", {170, kLanguageY}, "button_blue", {320, 110});
    // The language list, as the battle's settings have always offered it.
    language->onClick.AddListener([] { LocalizationDialog::Open(); });
    dialog->_btnLang = language;

    engine::Button* privacy = DialogTemplates::Localize(
        DialogTemplates::AddButton(f.panel, "BtnPrivacy", "", {0, kPrivacyY}, "button_blue", {480, 110}),
        "setting_privacy", "Privacy policy");
    // The listener keeps a handle instead of the raw pointer and tests it on each click, so a
    // click after the dialog is gone does nothing.
    privacy->onClick.AddListener([self = engine::Handle<SettingDialog>(dialog)] {
        if (SettingDialog* d = self.get()) d->ClickPrivacy();
    });
    dialog->_btnPrivacy = privacy;
    dialog->_btnEndRun = DialogTemplates::Localize(
        DialogTemplates::AddButton(f.panel, "BtnEndRun", "", {0, kEndRunY}, "button_red", {480, 110}), "tag_end_run",
        "End run");
    return f.root;
}

// ---- missions ----

ToggleButton* TabButton(GameObject* parent, const std::string& name, const char* tag, const char* english, float x) {
    // A tab is a blue button with an orange image of the same size on top; showing or hiding that
    // one object switches the look, without touching the button's own sprite.
    engine::Image* back = UiFactory::CreateImage(name, parent, "button_blue", {x, 0}, kTabSize);
    engine::Button* button = back->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    engine::Image* on = Picture(back->gameObject(), "Selected", "button_orange", {0, 0}, kTabSize);
    // Starts unselected, so a tab looks chosen only once its Selected object is activated.
    on->gameObject()->SetActive(false);
    Tagged(back->gameObject(), "Label", tag, english, 46, {0, 0}, {kTabSize.x - 20, kTabSize.y - 10});
    auto* toggle = back->gameObject()->AddComponent<ToggleButton>();
    toggle->_button = button;
    toggle->_onObject = on->gameObject();
    return toggle;
}

// Builds one mission row, 880 wide, in three columns: icon up to x -300, title and bar from -280
// to 200, state area from 210 to 430. Widening the bar by more than 10 on the right runs it into
// the claim area.
MissionStrip* BuildStrip(GameObject* list, const std::string& name) {
    engine::Image* back = UiFactory::CreateImage(name, list, "panel_strip", {0, 0}, kStripSize, kStripColor);
    // The background is no tap target; the claim button is the part of the strip meant to be
    // pressed.
    back->raycastTarget = false;
    GameObject* go = back->gameObject();
    auto* strip = go->AddComponent<MissionStrip>();
    engine::Image* glow = Picture(go, "FinishEffect", "star_glow", {320, 0}, {250, 170}, Color{1, 0.85f, 0.3f, 0.6f});
    glow->gameObject()->SetActive(false);
    strip->finishEffect = glow->gameObject();
    // The icon is a child of this background, so both move together, and 90 inside 120 leaves a
    // rim of 15 on each side.
    engine::Image* iconBg = Picture(go, "IconBg", "bg_silver_coin", {-360, 14}, {120, 120});
    strip->IconBg = iconBg;
    strip->Icon = Picture(iconBg->gameObject(), "Icon", "icon_silver_coin", {0, 0}, {90, 90});
    strip->rewardCountText = Label(go, "RewardCount", "+0", 34, {-360, -64}, {170, 44}, engine::TextAnchor::MiddleCenter,
                                   kDarkText);
    strip->rewardCountText->SetBold(true);
    strip->textTitle = Label(go, "Title", "", 38, {-40, 40}, {480, 60}, engine::TextAnchor::MiddleLeft, kDarkText);
    engine::Image* fill = FillBar(go, "Progress", {-40, -35}, {480, 40});
    strip->fillImage = fill;
    strip->textProgress = Label(fill->gameObject(), "Text", "(0/0)", 28, {0, 0}, {480, 40});

    // CanClaim, InProgress and Finished share the place at x 320, so one of them at a time is to
    // be active. The template hides only Finished and the glow; the state has to be settled when a
    // strip receives its mission.
    engine::RectTransform* claimArea = UiFactory::CreateRect("CanClaim", go, {320, 0}, {220, 120});
    strip->canClaimPanel = claimArea->gameObject();
    strip->btnClaim = DialogTemplates::Localize(
        DialogTemplates::AddButton(claimArea->gameObject(), "BtnClaim", "", {0, 0}, "button_green", {200, 100}),
        "tag_claim", "Claim");
    // The text's own object serves as the panel here, since this state has nothing but a label.
    strip->progressPanel =
        Tagged(go, "InProgress", "tag_in_progress", "In progress", 34, {320, 0}, {220, 90}, engine::TextAnchor::MiddleCenter,
               kGrey)
            ->gameObject();
    engine::RectTransform* finished = UiFactory::CreateRect("Finished", go, {320, 0}, {220, 120});
    Picture(finished->gameObject(), "Tick", "icon_check", {-65, 0}, {70, 70});
    Tagged(finished->gameObject(), "Label", "tag_claimed", "Claimed", 34, {35, 0}, {140, 90},
           engine::TextAnchor::MiddleCenter, kGrey);
    finished->gameObject()->SetActive(false);
    strip->finishPanel = finished->gameObject();
    return strip;
}

// Pointers to the parts of one built panel, passed back by value so that the same builder serves
// both tabs. It owns nothing; the objects belong to the dialog's hierarchy.
struct MissionPanel {
    GameObject* root = nullptr;
    engine::Text* remain = nullptr;
    engine::Text* progress = nullptr;
    engine::Image* fill = nullptr;
    MissionStrip* strip = nullptr;
};

MissionPanel BuildMissionPanel(GameObject* parent, const std::string& name, const char* stripName) {
    MissionPanel p;
    p.root = UiFactory::CreateRect(name, parent, {0, kMissionPanelY}, kMissionPanelSize)->gameObject();
    // Half of 1220 is 610, so the remaining time sits at y 570 and the total bar at 500.
    const float top = kMissionPanelSize.y / 2;
    p.remain = Label(p.root, "RemainTime", "", 36, {0, top - 40}, {860, 56}, engine::TextAnchor::MiddleCenter, kDarkText);
    p.fill = FillBar(p.root, "Total", {0, top - 110}, {760, 48});
    p.progress = Label(p.fill->gameObject(), "Text", "0/0", 34, {0, 0}, {760, 48});
    p.progress->SetBold(true);
    // The list spans y 430 down to -570, which leaves 46 units below the total bar, whose lower
    // edge is at 476.
    engine::RectTransform* list = UiFactory::CreateRect("List", p.root, {0, -70}, {kMissionPanelSize.x, 1000});
    auto* layout = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = kStripSpacing;
    // Strips stack from the top edge, so a short list leaves its free space at the bottom.
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // The layout group positions the strip, so the {0, 0} given in BuildStrip is not its final
    // place.
    p.strip = BuildStrip(list->gameObject(), stripName);
    return p;
}

GameObject* BuildMissionDialog() {
    DialogFrame f = DialogTemplates::BuildFrame<MissionDialog>(kMissionSize, "");
    DialogTemplates::Localize(f.title, "tag_mission", "Missions");
    auto* dialog = static_cast<MissionDialog*>(f.dialog);
    CloseButton(f, kMissionSize);
    // Tabs of 380 at x -200 and 200 reach from -390 to 390 within the 800 wide row, with 20
    // between them.
    engine::RectTransform* tabs = UiFactory::CreateRect("Tabs", f.panel, {0, kTabsY}, {800, kTabSize.y});
    auto* group = tabs->gameObject()->AddComponent<ToggleGroup>();
    // Daily goes in before weekly, the same order as panelObjs below; keep the two orders equal so
    // that a tab's index matches its panel.
    group->AddToggle(TabButton(tabs->gameObject(), "TabDay", "tag_daily", "Daily", -200));
    group->AddToggle(TabButton(tabs->gameObject(), "TabWeek", "tag_weekly", "Weekly", 200));
    dialog->toggleGroup = group;

    // Both panels occupy the same area under the tabs and differ only in their names, so only one
    // is meant to show at a time.
    const MissionPanel day = BuildMissionPanel(f.panel, "DayPanel", "MissionStrip");
    const MissionPanel week = BuildMissionPanel(f.panel, "WeekPanel", "WeeklyMissionStrip");
    dialog->panelObjs = {day.root, week.root};
    dialog->textRemainTime1 = day.remain;
    dialog->textRemainTime2 = week.remain;
    dialog->dailyProgress = day.progress;
    dialog->dailyProgressfillImage = day.fill;
    dialog->weeklyProgress = week.progress;
    dialog->weeklyProgressfillImage = week.fill;
    dialog->missionStrip = day.strip;
    dialog->weeklyMissionStrip = week.strip;
    return f.root;
}

// ---- lock description ----

GameObject* BuildUnlockDescDialog() {
    DialogFrame f = DialogTemplates::BuildFrame<FunctionUnlockDescDialog>(kDescSize, "");
    auto* dialog = static_cast<FunctionUnlockDescDialog*>(f.dialog);
    dialog->_quickHide = true;
    // The title stays empty here and is kept as a field because RefreshText picks it by the locked
    // feature; the other two dialogs have a fixed title tag.
    dialog->titleText = f.title;
    CloseButton(f, kDescSize);
    dialog->contentText = DialogTemplates::AddText(f.panel, "Content", "", 44, {0, 20}, {kDescSize.x - 120, 240});
    // The OK button joins the cross in _closeButtons, so both close the dialog in the same way.
    dialog->_closeButtons.emplace_back(DialogTemplates::Localize(
        DialogTemplates::AddButton(f.panel, "BtnOk", "", {0, -200}, "button_green"), "tag_ok", "OK"));
    return f.root;
}

}  // namespace

// A template already registered under this path stays in place, and this builder is then not used.
void SettingDialog::RegisterTemplate() {
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<SettingDialog>(), BuildSettingDialog);
}

// The path is derived from the dialog type, so the type named here must be the one the builder
// creates.
void MissionDialog::RegisterTemplate() {
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<MissionDialog>(), BuildMissionDialog);
}

void FunctionUnlockDescDialog::RegisterTemplate() {
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<FunctionUnlockDescDialog>(), BuildUnlockDescDialog);
}
