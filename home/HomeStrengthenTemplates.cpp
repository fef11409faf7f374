// The strengthen tab's page: a scroll view with the three troop strips under the
// troops' title and the six weapon cards (three a row) under the weapons' title;
// and the tab's three popups: the grade-up animation, the weapon information and
// the weapon unlock animation.
#include <array>
#include <string>

#include "engine/ui/Animator.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/GuideUIItem.h"
#include "home/HomeStrengthenPanel.h"
#include "home/HomeTemplateKit.h"
#include "home/HomeTemplates.h"
#include "home/StrengthenDialogs.h"
#include "ui/DialogTemplates.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace home_ui;

namespace {

// Layout of the scroll content, in canvas units from its top edge.
constexpr int kTroopStrips = 3;
// Strip i is given weapon row i + 1. The places are fixed while the page is built, so a strip
// hidden for want of a row leaves a gap, and the content's height still counts it.
constexpr int kWeaponStrips = 6;
constexpr int kPerRow = 3;
constexpr float kPageInset = 16.0f;
constexpr float kTopPadding = 20.0f;
constexpr float kBottomPadding = 40.0f;
constexpr float kHeaderHeight = 110.0f;
constexpr Vector2 kTroopSize{1000, 300};
constexpr float kTroopGap = 20.0f;
constexpr Vector2 kCardSize{320, 380};
constexpr float kCardGap = 20.0f;
// Inside a troop strip, from its centre.
constexpr float kPortraitX = -370.0f;
constexpr Vector2 kPortraitSize{200, 250};
constexpr float kStatsX = -110.0f;
constexpr float kButtonX = 340.0f;
constexpr Vector2 kButtonSize{260, 130};
constexpr Vector2 kBarSize{340, 36};
// Inside a weapon card.
constexpr float kPictureY = 55.0f;
constexpr Vector2 kPictureSize{220, 220};
// The footer's claim panel, 100 high, spans -185 to -85. That clears the picture, which ends at 55
// - 110 = -55, and stays within the card's edge at -190.
constexpr float kCardFootY = -135.0f;
// Popups.
constexpr Vector2 kInfoSize{780, 900};
constexpr Vector2 kUnlockBox{900, 900};

constexpr Color kStripColor{0.97f, 0.93f, 0.84f, 1.0f};
constexpr Color kCoverColor{0.08f, 0.08f, 0.1f, 0.7f};
constexpr Color kButtonCover{0.35f, 0.35f, 0.38f, 0.75f};
constexpr Color kGlowColor{1.0f, 0.85f, 0.3f, 0.6f};
constexpr Color kMaskColor{1.0f, 0.85f, 0.2f, 0.35f};
constexpr Color kGradeColor{1.0f, 0.55f, 0.1f, 1.0f};
constexpr Color kFillColor{0.36f, 0.78f, 0.32f, 1.0f};
constexpr Color kGrey{0.45f, 0.42f, 0.38f, 1.0f};
constexpr Color kDim{0, 0, 0, 0.72f};

// Used for the names of the strips' objects. A higher kTroopStrips needs more entries, as the
// missing ones would be null pointers that cannot be joined to a string.
constexpr std::array<const char*, kTroopStrips> kTroopNames{"Melee", "Arrow", "Spear"};

// Takes the upper edge of the title's band and centres the text in it: a top of 1090 puts it at
// -(1090 + 55) = -1145. The caller adds kHeaderHeight to its own offset afterwards.
engine::Text* Header(GameObject* content, const std::string& name, const char* tag, const char* english, float top) {
    engine::Text* title = Tagged(content, name, tag, english, 56, {0, -(top + kHeaderHeight / 2)}, {900, kHeaderHeight});
    RectOf(title)->SetAnchors({0.5f, 1}, {0.5f, 1});
    return title;
}

// The shared back of troop strips and weapon cards. Its position is the centre, measured from the
// top centre of the content, so it does not move when the content's height is set at the end.
engine::Image* Strip(GameObject* content, const std::string& name, Vector2 pos, Vector2 size) {
    engine::Image* strip = UiFactory::CreateImage(name, content, "panel_card", pos, size, kStripColor);
    RectOf(strip)->SetAnchors({0.5f, 1}, {0.5f, 1});
    strip->raycastTarget = false;
    return strip;
}

// A glow that pops in each time it is switched on and stays; with `once`, it
// plays once and switches itself off.
GameObject* Effect(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, bool once) {
    engine::Image* glow = Picture(parent, name, "effect_circle_glow", pos, size, kGlowColor);
    GameObject* go = glow->gameObject();
    go->AddComponent<engine::CanvasGroup>();
    if (once) {
        go->AddComponent<OneShotEffect>();
    } else {
        go->AddComponent<engine::Animator>("Dialog");
        go->AddComponent<AutoShowPopup>();
    }
    // Left off, so the effect starts when its owner switches it on, as
    // TroopStrip::PlayUpgradeEffect does.
    go->SetActive(false);
    return go;
}

// ---- troop strip ----

void BuildTroopStrip(GameObject* content, int index, float top, HomeStrengthenPanel& panel) {
    // The centre of strip i, each strip taking 300 plus a gap of 20: with top at 130 the three lie
    // at -280, -600 and -920.
    const float y = -(top + index * (kTroopSize.y + kTroopGap) + kTroopSize.y / 2);
    engine::Image* back = Strip(content, std::string("TroopStrip_") + kTroopNames[static_cast<std::size_t>(index)],
                                {0, y}, kTroopSize);
    GameObject* go = back->gameObject();
    auto* strip = go->AddComponent<TroopStrip>();

    // Created before the portrait and 12 units larger on each side, so it shows as a pale rim
    // behind it. RefreshUI gives both images the same sprite.
    strip->SoliderImg2 = Picture(go, "SoliderImg2", "", {kPortraitX, 0}, {kPortraitSize.x + 24, kPortraitSize.y + 24},
                                 Color{1, 1, 1, 0.35f});
    strip->SoliderImg = Picture(go, "SoliderImg", "", {kPortraitX, 0}, kPortraitSize);
    strip->upgradeEffect = Effect(go, "UpgradeEffect", {kPortraitX, 0}, {320, 320}, true);
    strip->GradeText = Label(go, "GradeText", "", 44, {kPortraitX + 70, 100}, {90, 60}, engine::TextAnchor::MiddleCenter,
                             kGradeColor);
    strip->GradeText->SetBold(true);
    // Hidden until RefreshUI finds a grade above 3.
    strip->GradeText->gameObject()->SetActive(false);

    // This panel and the stats panel both start switched on; CheckUnlock leaves one of them with
    // the first refresh. The level-up button belongs to neither, so a locked troop still shows it.
    engine::Image* lock = Picture(go, "LockPanel", "panel_white", {kPortraitX, 0}, kPortraitSize, kCoverColor);
    Picture(lock->gameObject(), "LockIcon", "icon_lock", {0, 20}, {100, 100});
    Tagged(lock->gameObject(), "Locked", "tag_locked", "Locked", 36, {0, -70}, {190, 56});
    strip->lockPanel = lock->gameObject();

    // A bare rectangle that holds the name, level, stats and progress, so one switch hides them
    // all. Positions inside it count from its own centre, not from the strip's.
    GameObject* stats = UiFactory::CreateRect("UnlockPanel", go, {kStatsX, 0}, {400, 270})->gameObject();
    strip->unlockPanel = stats;
    strip->Name = Label(stats, "Name", "", 44, {0, 100}, {400, 60}, engine::TextAnchor::MiddleLeft, kDarkText);
    strip->Name->SetBold(true);
    Tagged(stats, "LevelLabel", "tag_level_short", "Lv.", 36, {-150, 45}, {100, 50}, engine::TextAnchor::MiddleLeft,
           kDarkText);
    strip->level = Label(stats, "Level", "", 40, {-40, 45}, {120, 50}, engine::TextAnchor::MiddleLeft, kDarkText);
    Picture(stats, "AttackIcon", "icon_attack_axe", {-180, -10}, {44, 44});
    strip->Attack = Label(stats, "Attack", "", 34, {-75, -10}, {170, 50}, engine::TextAnchor::MiddleLeft, kDarkText);
    Picture(stats, "HPIcon", "icon_heart", {40, -10}, {44, 44});
    strip->HP = Label(stats, "HP", "", 34, {130, -10}, {140, 50}, engine::TextAnchor::MiddleLeft, kDarkText);
    // The fill and the progress text are children of the bar, so hiding FillObj at the top level
    // takes them along.
    engine::Image* bar = Picture(stats, "FillObj", "bar_bg", {-30, -80}, kBarSize, Color{0.25f, 0.22f, 0.2f, 1});
    strip->FillObj = bar->gameObject();
    engine::Image* fill = Picture(bar->gameObject(), "Fill", "bar_fill", {0, 0}, kBarSize, kFillColor);
    // The fill amount has an effect only on an image of the Filled type; with another type the bar
    // would look full at any progress.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    strip->ProgressFillImg = fill;
    strip->Progress = Label(bar->gameObject(), "Progress", "", 26, {0, 0}, kBarSize);

    // Added before the button so that it lies behind it, with 20 units of glow showing on each
    // side.
    strip->buttonEffect = Picture(go, "ButtonEffect", "panel_glow", {kButtonX, 0},
                                  {kButtonSize.x + 40, kButtonSize.y + 40}, kGlowColor)
                              ->gameObject();
    strip->buttonEffect->SetActive(false);
    engine::Button* button = UiFactory::CreateButton("LevelUpBtn", go, "", {kButtonX, 0}, kButtonSize, "button_green");
    strip->LevelUpBtn = button;
    GameObject* b = button->gameObject();
    strip->CoinIcon = Picture(b, "CoinIcon", "icon_silver_coin", {-60, 0}, {60, 60})->gameObject();
    // Starts at the minimum width; TroopStrip::RefreshCost widens it to suit the number of digits.
    strip->Cost = Label(b, "Cost", "", 40, {25, 0}, {TroopStrip::CostMinWidth, 70});
    strip->Cost->SetBold(true);
    engine::Text* max = Tagged(b, "MaxText", "tag_max", "MAX", 48, {0, 0}, {220, 90});
    max->SetBold(true);
    max->gameObject()->SetActive(false);
    strip->MaxText = max->gameObject();
    // Added as the last child of the button, with the same sprite and size, so it greys the coin
    // and the cost as well as the button itself.
    engine::Image* cover = Picture(b, "SilverBtnCover", "button_green", {0, 0}, kButtonSize, kButtonCover);
    cover->gameObject()->SetActive(false);
    strip->SilverBtnCover = cover->gameObject();

    // The melee strip's button is the target of both troop steps of the guide.
    if (index == 0)
        for (GuideUIType step : {GuideUIType::UpgradeTroops1, GuideUIType::UpgradeTroops2}) {
            // A marker names a single guide step, so the button carries two of them, one for each
            // step.
            GuideUIItem* marker = b->AddComponent<GuideUIItem>();
            marker->guideType = step;
            marker->btnGuide = button;
        }
    // The position in soliders decides the troop type the panel gives the strip, so strips must be
    // added in the order of kTroopNames.
    panel.soliders.emplace_back(strip);
}

// ---- weapon card ----

Vector2 CardPosition(int index, float top) {
    const int row = index / kPerRow, column = index % kPerRow;
    const float x = (column - (kPerRow - 1) / 2.0f) * (kCardSize.x + kCardGap);
    return {x, -(top + row * (kCardSize.y + kCardGap) + kCardSize.y / 2)};
}

void BuildWeaponStrip(GameObject* content, int index, float top, HomeStrengthenPanel& panel) {
    engine::Image* back = Strip(content, "WeaponStrip" + std::to_string(index + 1), CardPosition(index, top), kCardSize);
    GameObject* go = back->gameObject();
    auto* strip = go->AddComponent<WeaponStrip>();

    // Both pictures are built without a sprite; WeaponStrip::RefreshUI sets them from the weapon
    // row.
    strip->WeaponBg = Picture(go, "WeaponBg", "", {0, kPictureY}, kPictureSize);
    strip->WeaponIcon = Picture(go, "WeaponIcon", "", {0, kPictureY}, {150, 150});
    // An unseen button over the whole picture. Its image is made clear and not removed, because
    // the button needs it to receive taps.
    engine::Button* info = UiFactory::CreateButton("InfoBtn", go, "", {0, kPictureY}, kPictureSize, "");
    if (engine::Image* hit = info->gameObject()->GetComponent<engine::Image>()) hit->SetColor(Color::Clear());
    strip->InfoBtn = info;

    engine::Image* lock = Picture(go, "LockPanel", "panel_white", {0, kPictureY}, kPictureSize, kCoverColor);
    Picture(lock->gameObject(), "LockIcon", "icon_lock", {0, 40}, {90, 90});
    Tagged(lock->gameObject(), "UnlockAt", "tag_unlock_at", "Unlocks at", 30, {0, -30}, {210, 44});
    strip->UnlockLevelText = Label(lock->gameObject(), "UnlockLevelText", "", 44, {0, -75}, {210, 56});
    strip->UnlockLevelText->SetBold(true);
    strip->lockPanel = lock->gameObject();

    // Kept outside the lock and the footer panels because it follows a rule of its own: RefreshUI
    // shows it for locked and owned weapons and hides it while a claim is waiting.
    GameObject* question = UiFactory::CreateRect("QuestionPanel", go, {120, 150}, {70, 70})->gameObject();
    strip->InfoBtn2 = UiFactory::CreateButton("InfoBtn2", question, "?", {0, 0}, {64, 64}, "button_blue");
    strip->questionPanel = question;

    // Shares the card's foot with the claim panel below. RefreshUI shows one of them for an
    // available weapon and neither for a locked one.
    engine::RectTransform* owned = UiFactory::CreateRect("UnlockPanel", go, {0, kCardFootY}, {280, 90});
    Picture(owned->gameObject(), "Tick", "icon_check", {-80, 0}, {60, 60});
    Tagged(owned->gameObject(), "Owned", "tag_owned", "Owned", 38, {30, 0}, {170, 70}, engine::TextAnchor::MiddleCenter,
           kGrey);
    strip->unlockPanel = owned->gameObject();

    GameObject* claim = UiFactory::CreateRect("CanClaimPanel", go, {0, kCardFootY}, {280, 100})->gameObject();
    strip->unlockBtn = DialogTemplates::Localize(
        UiFactory::CreateButton("UnlockBtn", claim, "", {0, 0}, {260, 96}, "button_green"), "tag_claim", "Claim");
    // Switched on for good: it is a child of the claim panel and so appears and goes with it.
    RedPoint(claim, {120, 40})->SetActive(true);
    claim->SetActive(false);
    strip->canClaimPanel = claim;

    // Off until the guide step needs it; HomeStrengthenPanel::DelayShowTalentGuide shows it on the
    // first strip and its close callback hides it.
    engine::Image* mask = Picture(go, "GuideMask", "panel_guide_frame", {0, 0}, {kCardSize.x + 24, kCardSize.y + 24},
                                  kMaskColor);
    mask->gameObject()->SetActive(false);
    strip->GuideMask = mask->gameObject();
    // The first weapon's picture is the target of the weapon step.
    if (index == 0) {
        // Sits on the information button, not on the claim button, so the step points at the
        // picture whatever state the weapon is in.
        GuideUIItem* marker = info->gameObject()->AddComponent<GuideUIItem>();
        marker->guideType = GuideUIType::UnlockFirstWeapon;
        marker->btnGuide = info;
    }
    // Entry i is later given weapon row i + 1, and the guide takes the front entry as the first
    // weapon, so the order must stay as built.
    panel.weapons.emplace_back(strip);
}

// ---- popups ----

GameObject* DimmedRoot(const char* name) {
    GameObject* root = UiFactory::CreateCanvas(name, 0, 0.5f)->gameObject();
    // The dim layer is the first child, so whatever a popup adds later is drawn over it.
    UiFactory::CreateStretched("Mask", root)->gameObject()->AddComponent<engine::Image>()->SetColor(kDim);
    return root;
}

// A full-screen tap that closes the popup, with its hint at the bottom.
void TapToClose(GameObject* root, Pellam::Dialog::Dialog& dialog) {
    engine::RectTransform* full = UiFactory::CreateStretched("BtnClose", root);
    // A button needs a graphic to be hit, so the tap area gets a full-screen image made clear.
    engine::Image* hit = full->gameObject()->AddComponent<engine::Image>();
    hit->SetColor(Color::Clear());
    engine::Button* button = full->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(hit);
    // The click is not handled here: the dialog does the closing through this list, and a button
    // left out of it would do nothing.
    dialog._closeButtons.emplace_back(button);
    Tagged(root, "TapHint", "tag_tap_to_continue", "Tap to continue", 40, {0, -620}, {700, 70});
}

GameObject* BuildUpgradeAnimationDialog() {
    GameObject* root = DimmedRoot("UpgradeAnimationDialog");
    auto* dialog = root->AddComponent<UpgradeAnimationDialog>();
    engine::Text* title = Tagged(root, "Title", "tag_grade_up", "Grade up!", 72, {0, 420}, {800, 110});
    title->SetBold(true);
    // Created before the icons, so the glow lies behind them.
    dialog->upgradeEffect = Effect(root, "UpgradeEffect", {0, 0}, {760, 760}, true);
    // Both icons start on the same spot with no sprite. TroopStrip::ClickLevelUpBtn passes the old
    // and the next troop icon to the dialog's Show.
    dialog->Icon1 = Picture(root, "Icon1", "", {0, 0}, {150, 180});
    dialog->Icon2 = Picture(root, "Icon2", "", {0, 0}, {150, 180});
    // The root is switched off once it is complete, so a freshly built popup does not appear by
    // itself.
    root->SetActive(false);
    return root;
}

GameObject* BuildWeaponInfoDialog() {
    DialogFrame f = DialogTemplates::BuildFrame<WeaponInfoDialog>(kInfoSize, "");
    // The cast holds because BuildFrame was asked for this very dialog type.
    auto* dialog = static_cast<WeaponInfoDialog*>(f.dialog);
    dialog->_quickHide = true;
    // The frame's title doubles as the weapon's name, which is why the frame is built with an
    // empty title.
    dialog->Name = f.title;
    // Placed from the panel's upper right corner: {390 - 60, 450 - 70} = {330, 380}. The button,
    // 84 wide, ends 18 units inside the right edge and follows a change of kInfoSize.
    engine::Button* close = UiFactory::CreateButton("BtnClose", f.panel, "", {kInfoSize.x / 2 - 60, kInfoSize.y / 2 - 70},
                                                    {84, 84}, "icon_close");
    dialog->_closeButtons.emplace_back(close);
    dialog->WeaponBg = Picture(f.panel, "WeaponBg", "", {0, 150}, {260, 260});
    dialog->WeaponIcon = Picture(f.panel, "WeaponIcon", "", {0, 150}, {180, 180});
    dialog->Desc = DialogTemplates::AddText(f.panel, "Desc", "", 40, {0, -60}, {kInfoSize.x - 120, 150});
    Tagged(f.panel, "PriceLabel", "tag_gear_price", "Gear price", 36, {-110, -175}, {260, 60},
           engine::TextAnchor::MiddleRight, kDarkText);
    Picture(f.panel, "PriceIcon", "icon_in_game_money", {45, -175}, {56, 56});
    dialog->Price = Label(f.panel, "Price", "", 44, {140, -175}, {120, 60}, engine::TextAnchor::MiddleLeft, kDarkText);
    dialog->Price->SetBold(true);
    // A second way to close, in the same list as the corner button.
    dialog->_closeButtons.emplace_back(DialogTemplates::Localize(
        DialogTemplates::AddButton(f.panel, "BtnOk", "", {0, -320}, "button_green"), "tag_ok", "OK"));
    return f.root;
}

GameObject* BuildWeaponUnlockDialog() {
    GameObject* root = DimmedRoot("WeaponUnlockDialog");
    auto* dialog = root->AddComponent<WeaponUnlockDialog>();
    // Added before the container, so the full-screen tap area lies behind the popup's content.
    TapToClose(root, *dialog);
    engine::RectTransform* box = UiFactory::CreateRect("Container", root, {0, 0}, kUnlockBox);
    dialog->container = box;
    GameObject* c = box->gameObject();
    engine::Text* title = Tagged(c, "Title", "tag_new_weapon", "New weapon!", 72, {0, 360}, {800, 110});
    title->SetBold(true);
    // Without `once`, the glow stays on behind the weapon for as long as the popup is shown. It
    // comes before the two pictures so as not to cover them.
    dialog->unlockEffect = Effect(c, "UnlockEffect", {0, 0}, {760, 760}, false);
    dialog->WeaponBg = Picture(c, "WeaponBg", "", {0, 0}, {420, 420});
    dialog->WeaponIcon = Picture(c, "WeaponIcon", "", {0, 0}, {300, 300});
    root->SetActive(false);
    return root;
}

}  // namespace

// Registers all three popups of the tab, not just the one whose class it belongs to, so a single
// call is enough. The build functions are handed over without being called, and a template already
// registered under a path is kept.
void UpgradeAnimationDialog::RegisterTemplates() {
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<UpgradeAnimationDialog>(), BuildUpgradeAnimationDialog);
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<WeaponInfoDialog>(), BuildWeaponInfoDialog);
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<WeaponUnlockDialog>(), BuildWeaponUnlockDialog);
}

namespace home_ui {

// Places both blocks with top as a running offset. The troops' title takes 20 to 130, three strips
// of 320 reach 1090, and the weapons' title ends at 1200. Each height must be added before the
// next block is built, since the builders get top by value.
HomeStrengthenPanel* BuildStrengthenPanel(GameObject* page) {
    auto* panel = page->AddComponent<HomeStrengthenPanel>();
    engine::ScrollRect* scroll = PageScroll(page, kPageInset);
    panel->scrollRect = scroll;
    GameObject* content = scroll->content()->gameObject();

    float top = kTopPadding;
    Header(content, "TroopsTitle", "tag_troops", "Troops", top);
    top += kHeaderHeight;
    for (int i = 0; i < kTroopStrips; ++i) BuildTroopStrip(content, i, top, *panel);
    top += kTroopStrips * (kTroopSize.y + kTroopGap);
    Header(content, "WeaponsTitle", "tag_weapons", "Weapons", top);
    top += kHeaderHeight;
    for (int i = 0; i < kWeaponStrips; ++i) BuildWeaponStrip(content, i, top, *panel);
    // Rounded up, so a last row with one or two cards still counts: 6 cards give (6 + 2) / 3 = 2
    // rows, 7 give 3.
    const int rows = (kWeaponStrips + kPerRow - 1) / kPerRow;
    top += rows * (kCardSize.y + kCardGap) + kBottomPadding;
    // Two card rows of 400 and the bottom padding of 40 bring top from 1200 to 2040, the height
    // the view can scroll through.
    RectOf(scroll->content())->SetSizeDelta({0, top});
    return panel;
}

}  // namespace home_ui
