// Templates of the battle's dialogs: win, fail, chest and round shop; the settings
// dialog the HUD opens is the home screen's.
#include "battle/BattleScreenArea.h"
#include "battle/BattleUiSetup.h"
#include "battle/FailDialog.h"
#include "battle/GameChestDialog.h"
#include "battle/InGameGearStoreDialog.h"
#include "battle/InGameStoreGearItem.h"
#include "battle/ResultPanels.h"
#include "battle/WinDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/SettingDialog.h"
#include "ui/DialogTemplates.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

namespace {

// Builds the object trees of the battle's dialogs in code and registers one builder function per
// dialog type. Each builder creates a frame or panel, hangs the widgets on it and stores them in
// the dialog component's fields, so the dialog gets its parts by pointer and not by object name.
// Win and fail run through the same result layout and differ in the second button, which each
// stores for itself. The result dialogs and the chest also share the reward row. Texts and numbers
// set here are starting values.
constexpr Color kDark = DialogTemplates::PanelTextColor;
constexpr Color kGold{0.98f, 0.78f, 0.3f, 1.0f};

// Raycasts are switched off so that a label lying on a button or a shop slot does not take the
// pointer from it.
engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 pos,
                    Vector2 box, Color color = kDark) {
    engine::Text* t = UiFactory::CreateText(name, parent, text, size, pos, box, engine::TextAnchor::MiddleCenter, color);
    t->raycastTarget = false;
    return t;
}

// A label that follows the language (the fallback while the table lacks the tag).
template <class T>
T* Localize(T* label, const char* tag, const char* fallback) {
    // The qualified name matters: a plain Localize here would find this same template and call
    // itself without end.
    return DialogTemplates::Localize(label, tag, fallback);
}

// The 110-unit icon is raised by 14 to make room for the count along the bottom edge: the count's
// box spans -87 to -37, the icon -41 to 69, so the two barely overlap.
RewardItem* BuildRewardCell(GameObject* parent, int index, Vector2 pos) {
    engine::Image* bg = UiFactory::CreateImage("Reward" + std::to_string(index), parent, "bg_silver_coin", pos, {170, 170});
    bg->raycastTarget = false;
    RewardItem* cell = bg->gameObject()->AddComponent<RewardItem>();
    cell->imgBG = bg;
    engine::Image* icon = UiFactory::CreateImage("Icon", bg->gameObject(), "icon_silver_coin", {0, 14}, {110, 110});
    icon->raycastTarget = false;
    cell->imgIcon = icon;
    cell->textCount = Label(bg->gameObject(), "Count", "x0", 40, {0, -62}, {170, 50}, Color::White());
    cell->textCount->SetBold(true);
    return cell;
}

// Centres the cells on pos with a pitch of 190, which leaves 20 between cells of 170. The first
// one sits half a pitch left of centre for each further cell: 3 cells stand at -190, 0 and 190, 4
// cells at -285, -95, 95 and 285.
ResultRewardPanel* BuildRewardPanel(GameObject* parent, Vector2 pos, int cells) {
    engine::RectTransform* row = UiFactory::CreateRect("RewardPanel", parent, pos, {cells * 190.0f, 180});
    ResultRewardPanel* panel = row->gameObject()->AddComponent<ResultRewardPanel>();
    const float x0 = -(cells - 1) * 95.0f;
    for (int i = 0; i < cells; ++i) panel->rewardItems.emplace_back(BuildRewardCell(row->gameObject(), i, {x0 + i * 190.0f, 0}));
    // The panel is told the pitch the loop used. A new pitch has to go into the row's width, the
    // 95 (half of it), the loop and this field alike.
    panel->cellSpacing = 190.0f;
    return panel;
}

// The bar is 640 wide and centred, so its ends lie at -320 and 320. The two point rects mark those
// ends at the bar's own height, and both actors start above the left one. Changing the bar's width
// means moving the points and the actors too.
ResultProgressPanel* BuildProgressPanel(GameObject* parent, Vector2 pos) {
    engine::RectTransform* root = UiFactory::CreateRect("ProgressPanel", parent, pos, {700, 200});
    ResultProgressPanel* panel = root->gameObject()->AddComponent<ResultProgressPanel>();
    engine::Image* back = UiFactory::CreateImage("BarBG", root->gameObject(), "bar_bg", {0, -20}, {640, 44});
    back->raycastTarget = false;
    engine::Image* fill = UiFactory::CreateImage("Bar", root->gameObject(), "bar_fill", {0, -20}, {640, 44},
                                                 Color{0.36f, 0.78f, 0.32f, 1});
    // A filled image shows part of its picture by fill amount while its rect keeps the full 640,
    // so the end points stay true at any progress.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    panel->imgProgress = fill;
    panel->imgProgressLeftPoint = UiFactory::CreateRect("LeftPoint", root->gameObject(), {-320, -20}, {1, 1});
    panel->imgProgressRightPoint = UiFactory::CreateRect("RightPoint", root->gameObject(), {320, -20}, {1, 1});
    engine::Image* win = UiFactory::CreateImage("WinActor", root->gameObject(), "hero_win", {-320, 50}, {90, 90});
    engine::Image* fail = UiFactory::CreateImage("FailActor", root->gameObject(), "hero_fail", {-320, 50}, {90, 90});
    // Neither actor is hidden here, although both stand on the same spot; the choice between them
    // is left to the panel's user.
    win->raycastTarget = fail->raycastTarget = false;
    panel->winActorObj = win->gameObject();
    panel->failActorObj = fail->gameObject();
    panel->textProgress = Label(root->gameObject(), "Percent", "0%", 40, {0, -75}, {300, 50});
    panel->textWave = Label(root->gameObject(), "Wave", "0/0", 40, {260, -75}, {200, 50});
    return panel;
}

// The layout both result dialogs share: title, progress panel, rewards, Collect on
// the left and the dialog's own second button on the right.
template <class T>
engine::Button* BuildResultDialog(DialogFrame& f, const char* titleTag, const char* title, const char* secondName,
                                  const char* secondTag, const char* second) {
    // T has to offer progressPanel, rewardPanel and btnCollect. The frame goes back through f, and
    // the second button is the return value because its field exists under a different name in
    // each dialog.
    const Vector2 size{900, 1000};
    f = DialogTemplates::BuildFrame<T>(size, "");
    Localize(f.title, titleTag, title);
    // The cast is unchecked. It relies on BuildFrame having been called with the same T just
    // above.
    auto* dialog = static_cast<T*>(f.dialog);
    dialog->progressPanel = BuildProgressPanel(f.panel, {0, 230});
    Localize(Label(f.panel, "RewardsTitle", "", 48, {0, 50}, {700, 70}), "tag_rewards", "Rewards");
    dialog->rewardPanel = BuildRewardPanel(f.panel, {0, -100}, 3);
    dialog->btnCollect = Localize(DialogTemplates::AddButton(f.panel, "BtnCollect", "", {-210, -380}, "button_blue"),
                                  "tag_collect", "Collect");
    return Localize(DialogTemplates::AddButton(f.panel, secondName, "", {210, -380}, "button_green"), secondTag,
                    second);
}

// The shared layout fills f by reference, so f.dialog and f.root may be read only after that call.
GameObject* BuildWinDialog() {
    DialogFrame f;
    engine::Button* twice =
        BuildResultDialog<WinDialog>(f, "tag_win_title", "Victory!", "BtnCollectDouble", "tag_collect_double",
                                     "Collect x2");
    static_cast<WinDialog*>(f.dialog)->btnCollectDouble = twice;
    return f.root;
}

// Same pattern as the win dialog; the button on the right goes into btnRevive here.
GameObject* BuildFailDialog() {
    DialogFrame f;
    engine::Button* revive =
        BuildResultDialog<FailDialog>(f, "tag_failed", "Defeated", "BtnRevive", "tag_revive", "Revive");
    static_cast<FailDialog*>(f.dialog)->btnRevive = revive;
    return f.root;
}

// Reuses the reward row of the result dialogs with four cells: 4 x 190 = 760 units, which fits the
// panel's width of 900.
GameObject* BuildChestDialog() {
    const Vector2 size{900, 760};
    DialogFrame f = DialogTemplates::BuildFrame<GameChestDialog>(size, "");
    Localize(f.title, "reward_chest", "Treasure Chest");
    auto* dialog = static_cast<GameChestDialog*>(f.dialog);
    engine::Image* chest = UiFactory::CreateImage("Chest", f.panel, "chest_open", {0, 150}, {200, 200});
    chest->raycastTarget = false;
    ResultRewardPanel* row = BuildRewardPanel(f.panel, {0, -70}, 4);
    // The chest dialog has no field for a reward panel, so it takes over the row's cells and their
    // pitch directly. Both come from the row, which keeps them in step with BuildRewardPanel.
    dialog->rewardItems = row->rewardItems;
    dialog->cellSpacing = row->cellSpacing;
    dialog->btnClaim = Localize(DialogTemplates::AddButton(f.panel, "BtnClaim", "", {0, -270}, "button_green"),
                                "tag_claim", "Claim");
    return f.root;
}

// The gear picture, its content icon and the number hang under one Gear object, so they can be
// moved or hidden as one while the price plate and the luck mark stay on the slot.
InGameStoreGearItem* BuildStoreSlot(GameObject* parent, int index, Vector2 pos) {
    engine::Image* back = UiFactory::CreateImage("Slot" + std::to_string(index), parent, "panel_white", pos, {250, 300},
                                                 Color{0.93f, 0.88f, 0.78f, 1});
    InGameStoreGearItem* slot = back->gameObject()->AddComponent<InGameStoreGearItem>();
    // The drag handler sits on the back image's object. That image keeps its raycast setting while
    // those on top of it have theirs switched off, so the pointer reaches the handler.
    slot->dragHandler = back->gameObject()->AddComponent<StoreSlotDragHandler>();
    engine::RectTransform* gearRoot = UiFactory::CreateRect("Gear", back->gameObject(), {0, 40}, {200, 200});
    slot->gearItem = gearRoot->gameObject();
    engine::Image* gear = UiFactory::CreateImage("GearIcon", gearRoot->gameObject(), "gear_power", {0, 0}, {180, 180});
    gear->raycastTarget = false;
    slot->imgGear = gear;
    engine::Image* content = UiFactory::CreateImage("Content", gearRoot->gameObject(), "soldier_icon", {0, 0}, {90, 90});
    content->raycastTarget = false;
    slot->imgContent = content;
    // The gear picture's middle disc (about 99 of its 180 units) holds the icon and the number.
    slot->contentBox = {90, 90};
    slot->textNum = Label(gearRoot->gameObject(), "Num", "", 56, {0, 0}, {96, 80}, Color::White());
    slot->textNum->SetBold(true);
    // Long numbers shrink from size 56 down to 20 at the least to stay inside the 96 x 80 box.
    slot->textNum->SetResizeTextForBestFit(true);
    slot->textNum->SetResizeTextMinSize(20);
    slot->textNum->SetResizeTextMaxSize(56);
    engine::Image* priceBG = UiFactory::CreateImage("PriceBG", back->gameObject(), "panel_orange", {0, -110}, {180, 62});
    priceBG->raycastTarget = false;
    slot->imgPriceBG = priceBG;
    engine::Image* coin = UiFactory::CreateImage("Coin", priceBG->gameObject(), "icon_cash", {-55, 0}, {48, 48});
    coin->raycastTarget = false;
    slot->textPrice = Label(priceBG->gameObject(), "Price", "0", 44, {25, 0}, {110, 56}, Color::White());
    slot->textPrice->SetBold(true);
    engine::Image* luck = UiFactory::CreateImage("Luck", back->gameObject(), "luck_mark", {90, 125}, {80, 80},
                                                 Color{0.3f, 0.85f, 0.35f, 1});
    luck->raycastTarget = false;
    slot->objLuck = luck->gameObject();
    // The mark starts hidden, and objLuck is the handle for showing it. Centred at 90, 125 with a
    // size of 80, it juts out of the slot's top right corner by 5 and 15 units.
    luck->gameObject()->SetActive(false);
    return slot;
}

// The reroll button: its localised name above, its price in cash below.
engine::Button* BuildRerollButton(GameObject* panel, Vector2 pos) {
    engine::Button* button = DialogTemplates::AddButton(panel, "BtnReroll", "", pos, "button_blue", {230, 120});
    // The search runs before the price label is added below, so it can find only a text that came
    // with the button. Without one, the button just gets its coin and price.
    if (engine::Text* name = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        auto* rect = static_cast<engine::RectTransform*>(name->transform());
        // The name is stretched over the upper 55 percent of the button, 66 of its 120 units. The
        // size delta of -16 then trims 8 units on each side, and the lower part stays free for
        // coin and price.
        rect->SetAnchors({0.0f, 0.45f}, {1.0f, 1.0f});
        rect->SetSizeDelta({-16, 0});
        rect->SetAnchoredPosition({0, -4});
        name->SetResizeTextMaxSize(44);
        Localize(name, "tag_reroll", "Reroll");
    }
    engine::Image* coin = UiFactory::CreateImage("Coin", button->gameObject(), "icon_cash", {-34, -28}, {44, 44});
    coin->raycastTarget = false;
    // The price is read from the dialog's own constant, so the label shows the same number. It is
    // written once, when the button is built.
    engine::Text* price = Label(button->gameObject(), "Price", std::to_string(InGameGearStoreDialog::RerollPrice), 44,
                                {22, -28}, {90, 50}, Color::White());
    price->SetBold(true);
    return button;
}

// The shop leaves the board above it free: no full-screen dimmer, a panel at the bottom.
GameObject* BuildStoreDialog() {
    engine::Canvas* canvas = UiFactory::CreateCanvas("InGameGearStoreDialog", 0, 0.5f);
    GameObject* root = canvas->gameObject();
    auto* dialog = root->AddComponent<InGameGearStoreDialog>();
    // The panel stands on the bottom of the battle's play area, above the banner.
    engine::RectTransform* area = BattleAreaFitter::AddTo(root);
    // Anchored to the bottom edge with its centre 230 above it, half its height of 460, so the
    // panel's lower edge rests exactly on the area's.
    engine::RectTransform* panelRect =
        UiFactory::CreateRect("Panel", area->gameObject(), {0, 230}, {1080, 460}, Vector2{0.5f, 0.0f});
    GameObject* panel = panelRect->gameObject();
    engine::Image* back = panel->AddComponent<engine::Image>();
    back->SetSprite("panel_store");
    back->SetColor(Color{0.25f, 0.2f, 0.16f, 0.92f});
    // The group and the animator below act on the panel. The hand is a child of the root, so
    // fading or moving the panel leaves it alone.
    panel->AddComponent<engine::CanvasGroup>();
    dialog->_animator = panel->AddComponent<engine::Animator>("Dialog");
    // The slots stand at -380, -120 and 140, 10 units apart. The last one ends at 265 and the
    // buttons begin at 285, so a fourth slot or a wider pitch would run into them.
    for (int i = 0; i < 3; ++i) dialog->storeGearItems.emplace_back(BuildStoreSlot(panel, i, {-380.0f + i * 260.0f, 40}));
    dialog->btnReroll = BuildRerollButton(panel, {400, 95});
    dialog->btnFight = Localize(DialogTemplates::AddButton(panel, "BtnFight", "", {400, -45}, "button_red", {230, 120}),
                                "tag_fight", "Fight");
    // The hand hangs on the root, not on the panel or the fitted area, so it can point anywhere on
    // the screen. It starts hidden.
    engine::Image* hand = UiFactory::CreateImage("Hand", root, "guide_hand", {0, 0}, {120, 120});
    hand->raycastTarget = false;
    dialog->hand = hand->transform();
    hand->gameObject()->SetActive(false);
    return root;
}

}  // namespace

// The type given to PathOf has to be the dialog its builder attaches, since the path is derived
// from that type. A new dialog needs a builder above and a line here.
void BattleUiSetup::RegisterDialogTemplates() {
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<WinDialog>(), BuildWinDialog);
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<FailDialog>(), BuildFailDialog);
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<GameChestDialog>(), BuildChestDialog);
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<InGameGearStoreDialog>(), BuildStoreDialog);
    SettingDialog::RegisterTemplate();  // the home screen's settings, opened from the HUD
}
