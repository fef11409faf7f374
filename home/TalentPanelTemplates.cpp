// The talent tab's page: the six buff totals on a plate at the top and, below, a
// scroll view whose content stacks the row views cloned from the row template
// (an inactive row kept on the page). A cell shows its buff's picture and amount
// in each of its three states; an open cell carries its claim button with the
// price in green coins.
#include <array>
#include <string>

#include "engine/ui/Animator.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/GoodsConfig.h"
#include "home/HomeTemplateKit.h"
#include "home/HomeTemplates.h"
#include "home/TalentNode.h"
#include "home/TalentPanel.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace home_ui;

namespace {

// Layout, in canvas units of the page (1080 wide).
constexpr float kPageInset = 20.0f;
// The plate holds the title, centred 50 below its top edge, and two lines of boxes. A box is 105
// high, so the lines centred at -135 and -255 end at -187.5 and -307.5, inside the 330.
constexpr float kTotalsHeight = 330.0f;
constexpr float kTotalsGap = 12.0f;
constexpr float kTitleHeight = 80.0f;
constexpr Vector2 kTotalSize{320, 105};
// Boxes 320 wide at steps of 340 leave gaps of 20 and span -500 to 500, which fits the plate's
// 1040 on a 1080 page.
constexpr std::array<float, 3> kTotalX{-340, 0, 340};
constexpr std::array<float, 2> kTotalY{-135, -255};  // from the plate's top edge
constexpr Vector2 kRowSize{1000, 320};
// Cells 290 wide at steps of 330 leave gaps of 40 and span -475 to 475 within the row's 1000.
// Changing the cell width or these centres means checking both.
constexpr std::array<float, 3> kCellX{-330, 0, 330};
constexpr Vector2 kCellSize{290, 300};
constexpr Vector2 kIconSize{120, 120};
// Heights inside a cell count from its centre, so its edges are at 150 and -150. The icon spans
// 120 to 0, the amount plate 5 to -45 and the claim button -62 to -138.
constexpr float kIconY = 60.0f;
constexpr float kValueY = -20.0f;
constexpr Vector2 kValueSize{150, 50};
constexpr Vector2 kClaimSize{220, 76};
constexpr float kClaimY = -100.0f;
// Three rows at kRowSize's height take 1068 units: 3 * 320, two gaps of 24 and a padding of 30 at
// both ends.
constexpr int kRowSpacing = 24;
constexpr int kContentPadding = 30;

constexpr Color kPageColor{0.1f, 0.2f, 0.2f, 0.6f};
constexpr Color kPlateColor{0.06f, 0.1f, 0.14f, 0.85f};
constexpr Color kRowColor{1.0f, 1.0f, 1.0f, 0.06f};
constexpr Color kLockedCell{0.3f, 0.3f, 0.34f, 1.0f};
constexpr Color kLockedIcon{0.45f, 0.45f, 0.45f, 1.0f};
constexpr Color kOpenCell{0.97f, 0.93f, 0.84f, 1.0f};
constexpr Color kShortCell{0.62f, 0.6f, 0.58f, 1.0f};
constexpr Color kClaimedCell{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Color kMaskColor{1.0f, 0.85f, 0.2f, 0.35f};
constexpr Color kValueColor{0.05f, 0.08f, 0.1f, 0.7f};
constexpr Color kGlowColor{1.0f, 0.9f, 0.45f, 0.9f};

// The six buffs in the cells' picture order (Damage, Defense, HP, Dodge, Luck, Income).
struct BuffLook {
    // The plain picture's name; LitSprite derives the lit one from it, so both sprites must exist
    // under matching names.
    const char* sprite;
    const char* tag;
    const char* english;
};
// The position is the buff's index: BuildTotals picks entries by number and BuildCell copies them
// by index into the cell's sprite arrays, so a reorder must be carried through both. An entry left
// out would hold null pointers, from which LitSprite cannot build a string.
constexpr std::array<BuffLook, TalentSmallNodeParts::BuffCount> kBuffs{{
    {"talent_damage", "tag_damage", "Damage"},
    {"talent_defense", "tag_defense", "Defense"},
    {"talent_health", "tag_health", "Health"},
    {"talent_dodge", "tag_dodge", "Dodge"},
    {"talent_luck", "tag_luck", "Luck"},
    {"talent_income", "tag_income", "Income"},
}};
// "talent_damage" becomes "talent_damage_on".
std::string LitSprite(const BuffLook& look) { return std::string(look.sprite) + "_on"; }

// The goods table decides the icon; the fixed name is used when the row is absent or its icon is
// empty.
std::string GreenCoinIcon() {
    const GoodsData* row = GoodsConfig::Instance().GetConfigByID(static_cast<int>(GoodsID::GreenCoin));
    return row && !row->icon.empty() ? row->icon : "icon_green_coin";
}

// Call this before adding a parent's other children, since later siblings are drawn above it. It
// ignores raycasts so that it does not take presses or drags meant for the controls around it.
engine::Image* Backing(GameObject* parent, const std::string& name, const std::string& sprite, Color color) {
    engine::Image* back = UiFactory::CreateStretched(name, parent)->gameObject()->AddComponent<engine::Image>();
    back->SetSprite(sprite);
    back->SetColor(color);
    back->raycastTarget = false;
    return back;
}

// A state of a cell: its background and the plate under the amount.
GameObject* StatePanel(GameObject* cell, const std::string& name, const std::string& sprite, Color color) {
    GameObject* panel = UiFactory::CreateStretched(name, cell)->gameObject();
    Backing(panel, "Bg", sprite, color);
    return panel;
}

// Called after the icon is added: the plate's top edge at 5 reaches slightly over the icon's lower
// edge at 0 and must be drawn above it.
void ValuePlate(GameObject* panel) { Picture(panel, "ValueBg", "panel_talent_value", {0, kValueY}, kValueSize, kValueColor); }

// ---- totals ----

engine::Handle<engine::Text> BuildTotal(GameObject* plate, const BuffLook& look, Vector2 pos) {
    engine::Image* box = Picture(plate, std::string("Total_") + look.english, "panel_talent_total", pos, kTotalSize,
                                 Color{1, 1, 1, 0.12f});
    // Anchored to the top centre, the box reads its negative y as a distance down from the plate's
    // top edge.
    RectOf(box)->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Offsets count from the box's centre, whose sides are at -160 and 160. The icon spans -150 to
    // -70 and the texts -65 to 135, with the name above the value.
    Picture(box->gameObject(), "Icon", LitSprite(look), {-110, 0}, {80, 80});
    Tagged(box->gameObject(), "Name", look.tag, look.english, 30, {35, 22}, {200, 44}, engine::TextAnchor::MiddleLeft);
    engine::Text* value = Label(box->gameObject(), "Value", "0", 42, {35, -22}, {200, 50}, engine::TextAnchor::MiddleLeft);
    value->SetBold(true);
    return value;
}

void BuildTotals(GameObject* page, HomeTalentPanel& panel) {
    // The anchors set below stretch the plate across the page, so the width of -40 means the
    // page's width less 20 on each side. The centre lies 20 + 165 = 185 below the page's top.
    engine::RectTransform* plate =
        UiFactory::CreateRect("Totals", page, {0, -(kPageInset + kTotalsHeight / 2)}, {-2 * kPageInset, kTotalsHeight});
    plate->SetAnchors({0, 1}, {1, 1});
    Backing(plate->gameObject(), "Backing", "panel_talent_plate", kPlateColor);
    engine::Text* title = Tagged(plate->gameObject(), "Title", "tag_talent", "Talents", 56, {0, -kTitleHeight / 2 - 10},
                                 {800, kTitleHeight});
    title->SetBold(true);
    RectOf(title)->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Damage, income, health on the first line; defence, dodge, luck on the second.
    const std::array<std::pair<int, engine::Handle<engine::Text>*>, 6> order{{
        {0, &panel.DamageText}, {5, &panel.IncomeText}, {2, &panel.HealthText},
        {1, &panel.DefenseText}, {3, &panel.DodgeText}, {4, &panel.LuckText},
    }};
    // i % 3 picks the column and i / 3 the line. For i = 4 that is x 0 and y -255, and the entry's
    // buff index 3 puts dodge in the middle of the second line.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Vector2 pos{kTotalX[i % 3], kTotalY[i / 3]};
        *order[i].second = BuildTotal(plate->gameObject(), kBuffs[static_cast<std::size_t>(order[i].first)], pos);
    }
}

// ---- the row template ----

TalentSmallNode* BuildCell(GameObject* row, int nodeNum) {
    // nodeNum must be 1 to 3, as it indexes kCellX after subtracting 1; cell 1 sits at the left.
    engine::RectTransform* rect = UiFactory::CreateRect("TalentSmallNode" + std::to_string(nodeNum), row,
                                                        {kCellX[static_cast<std::size_t>(nodeNum - 1)], 0}, kCellSize);
    GameObject* go = rect->gameObject();
    auto* cell = go->AddComponent<TalentSmallNode>();
    // Each cell carries the pictures of all six buffs, so one template serves any row; the Damage
    // picture given to the icons below is only their starting sprite.
    for (std::size_t i = 0; i < kBuffs.size(); ++i) {
        cell->sprites[i] = kBuffs[i].sprite;
        cell->unlockSprites[i] = LitSprite(kBuffs[i]);
    }

    GameObject* lock = StatePanel(go, "LockPanel", "panel_talent_cell", kLockedCell);
    cell->Icon1 = Picture(lock, "Icon1", kBuffs[0].sprite, {0, kIconY}, kIconSize, kLockedIcon);
    ValuePlate(lock);
    Picture(lock, "LockIcon", "icon_lock", {0, kClaimY}, {64, 80});
    cell->lockPanel = lock;

    GameObject* open = UiFactory::CreateStretched("UnlockPanel", go)->gameObject();
    cell->unlockPanelBg1 = Backing(open, "Bg1", "panel_talent_cell", kOpenCell)->gameObject();
    cell->unlockPanelBg2 = Backing(open, "Bg2", "panel_talent_cell", kShortCell)->gameObject();
    // Both backgrounds fill the panel with the same sprite, and Bg2 is drawn over Bg1, so it has
    // to start hidden for Bg1 to be seen.
    cell->unlockPanelBg2->SetActive(false);
    cell->Icon2 = Picture(open, "Icon2", kBuffs[0].sprite, {0, kIconY}, kIconSize);
    ValuePlate(open);
    engine::Button* claim = UiFactory::CreateButton("ClaimBtn", open, "", {0, kClaimY}, kClaimSize, "button_green");
    // Looked up before PriceText is added, so the text found can only be the one the factory made
    // for the button. It is kept from taking the button's raycasts.
    if (engine::Text* empty = claim->gameObject()->GetComponentInChildren<engine::Text>(true)) empty->raycastTarget = false;
    // The coin spans -88 to -36 and the price text -37 to 93, side by side within the button's
    // 220.
    Picture(claim->gameObject(), "CoinIcon", GreenCoinIcon(), {-62, 0}, {52, 52});
    cell->priceText = Label(claim->gameObject(), "PriceText", "0", 42, {28, 0}, {130, 64});
    cell->priceText->SetBold(true);
    cell->claimBtn = claim;
    cell->unlockPanel = open;

    GameObject* claimed = StatePanel(go, "ClaimedPanel", "panel_talent_cell", kClaimedCell);
    cell->Icon3 = Picture(claimed, "Icon3", LitSprite(kBuffs[0]), {0, kIconY}, kIconSize);
    ValuePlate(claimed);
    // The tick takes the claim button's height in the cell, as the lock icon does in the locked
    // state.
    Picture(claimed, "Tick", "icon_check", {0, kClaimY}, {76, 76});
    claimed->SetActive(false);
    cell->claimedPanel = claimed;

    // The amount shows in every state, above the state panels.
    cell->valueText = Label(go, "ValueText", "", 40, {0, kValueY}, kValueSize);
    cell->valueText->SetBold(true);

    // Added after the state panels and the amount so that it is drawn over them. It starts
    // inactive, and the cell keeps the object to switch it on.
    engine::Image* glow = Picture(go, "UpgradeEffect", "star_glow", {0, kIconY}, {260, 260}, kGlowColor);
    glow->gameObject()->AddComponent<engine::Animator>("TalentUpgrade");
    glow->gameObject()->SetActive(false);
    cell->upgradeEffect = glow->gameObject();

    // The frame is 314 by 324, 12 beyond the cell on each side. Being the last child, it is drawn
    // above the rest of the cell.
    engine::Image* mask = Picture(go, "GuideMask", "panel_guide_frame", {0, 0}, {kCellSize.x + 24, kCellSize.y + 24},
                                  kMaskColor);
    mask->gameObject()->SetActive(false);
    cell->GuideMask = mask->gameObject();
    return cell;
}

// The template hangs on the page and not on the scroll content, so the layout group never counts
// it as a row. It stays inactive; HomeTalentPanel::InitNodes activates each clone.
TalentNode* BuildRowTemplate(GameObject* page) {
    engine::RectTransform* rect = UiFactory::CreateRect("TalentNode", page, {0, 0}, kRowSize);
    GameObject* go = rect->gameObject();
    auto* row = go->AddComponent<TalentNode>();
    Backing(go, "Backing", "panel_talent_row", kRowColor);
    // Cells are added in order, so cell n is at index n - 1 of smallNodes.
    for (int n = 1; n <= 3; ++n) row->smallNodes.emplace_back(BuildCell(go, n));
    go->SetActive(false);
    return row;
}

}  // namespace

namespace home_ui {

// The component comes first because the builders below write their results into its handles. The
// page backing precedes the totals and the scroll view so that it is drawn behind them.
HomeTalentPanel* BuildTalentPanel(GameObject* page) {
    auto* panel = page->AddComponent<HomeTalentPanel>();
    Backing(page, "Backing", "panel_page", kPageColor);
    BuildTotals(page, *panel);

    engine::ScrollRect* scroll = UiFactory::CreateScrollView("Scroll", page, {0, 0}, {1000, 1000});
    engine::RectTransform* view = RectOf(scroll);
    // Stretching the view makes the two offsets below decide its size in place of the 1000 by 1000
    // given at creation. It ends 20 from the left, right and bottom, and 20 + 330 + 12 = 362 from
    // the top, just under the totals.
    view->SetAnchors({0, 0}, {1, 1});
    view->SetOffsetMin({kPageInset, kPageInset});
    view->SetOffsetMax({-kPageInset, -(kPageInset + kTotalsHeight + kTotalsGap)});
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    panel->scrollRect = scroll;

    GameObject* content = scroll->content()->gameObject();
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = kRowSpacing;
    layout->padding = {0, 0, kContentPadding, kContentPadding};
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // The content's height follows its rows, which gives the scroll rect its range once InitNodes
    // has added the clones.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    panel->content = content;
    panel->nodeTemplate = BuildRowTemplate(page);
    return panel;
}

}  // namespace home_ui
