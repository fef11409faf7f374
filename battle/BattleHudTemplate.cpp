// The template of the battle scene's views: the HUD with its sell zone, the money
// flights and their fly layer, and the damage numbers.
#include "battle/BattleScreenArea.h"
#include "battle/BattleUiSetup.h"
#include "battle/DamageNumPanel.h"
#include "battle/InGameMoneyAnimManager.h"
#include "battle/InGameUI.h"
#include "battle/ResultPanels.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/DialogTemplates.h"
#include "ui/ItemFlyAnim.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

namespace {

// Builds the battle scene's views as one tree under a single root: the HUD canvas, a canvas for
// flying items above it, and a world-space canvas for damage numbers one step below the HUD. Each
// part is built by its own function, which adds the controlling component and fills its fields
// with the widgets just made. Sorting orders decide what covers what, so the constants here belong
// together. The HUD's widgets lie in the fitted play area, while the fly layer spans its whole
// canvas.
constexpr int kHudSortingOrder = 10;
// Has to stay above the HUD's order, or flying items would vanish behind the plates they cross.
constexpr int kFlySortingOrder = 60;
constexpr Color kPlate{0.1f, 0.09f, 0.08f, 0.72f};

// Raycasts are off, so HUD texts do not catch presses meant for the board or a button.
engine::Text* HudText(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 pos,
                      Vector2 box, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::Text* t = UiFactory::CreateText(name, parent, text, size, pos, box, align, Color::White());
    t->SetBold(true);
    t->raycastTarget = false;
    return t;
}

// A flat tinted backing without a sprite. The anchor is a parameter because pos counts from it:
// with the top anchor, a y of -110 means 110 below the top edge of the area.
engine::Image* Plate(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Vector2 anchor) {
    engine::RectTransform* r = UiFactory::CreateRect(name, parent, pos, size, anchor);
    engine::Image* img = r->gameObject()->AddComponent<engine::Image>();
    img->SetColor(kPlate);
    img->raycastTarget = false;
    return img;
}

// The sell zone is three layers stretched over the same rect, one for each look, and the view gets
// a field for each. Anchored to the bottom left corner, the zone keeps 30 units from the left
// edge: 170 minus half of 280.
InGameRecyclePanelView* BuildRecyclePanel(GameObject* parent) {
    engine::RectTransform* r = UiFactory::CreateRect("RecyclePanel", parent, {170, 560}, {280, 170}, {0.0f, 0.0f});
    InGameRecyclePanelView* panel = r->gameObject()->AddComponent<InGameRecyclePanelView>();
    panel->rectTransform = r;
    struct Look {
        const char* name;
        Color color;
    };
    // The names also steer the comparisons in the loop. Renaming a look only here would leave its
    // panel field unset.
    const Look looks[] = {{"Normal", {0.35f, 0.3f, 0.26f, 0.8f}},
                          {"HighLight", {0.85f, 0.6f, 0.2f, 0.9f}},
                          {"CanSell", {0.3f, 0.75f, 0.3f, 0.95f}}};
    for (const Look& look : looks) {
        engine::RectTransform* lr = UiFactory::CreateStretched(look.name, r->gameObject());
        engine::Image* img = lr->gameObject()->AddComponent<engine::Image>();
        img->SetColor(look.color);
        img->raycastTarget = false;
        DialogTemplates::Localize(HudText(lr->gameObject(), "Caption", "", 40, {0, 35}, {260, 60}), "tag_sell", "Sell");
        // The Normal layer has a caption but no price. The price list therefore holds two texts,
        // HighLight first and CanSell second, and a price change has to be written to both.
        if (std::string(look.name) != "Normal") {
            engine::Text* price = HudText(lr->gameObject(), "Price", "0", 48, {0, -30}, {260, 60});
            panel->textRecyclePrices.emplace_back(price);
        }
        // Wrapped in std::string because comparing two char pointers with == would compare
        // addresses, not letters.
        if (std::string(look.name) == "Normal") panel->normalPanel = lr->gameObject();
        if (std::string(look.name) == "HighLight") panel->highLightPanel = lr->gameObject();
        if (std::string(look.name) == "CanSell") panel->canSellPanel = lr->gameObject();
    }
    return panel;
}

// The InGameUI and the money flights sit on the canvas object, while the widgets go under the
// fitted area, so the layout can follow the safe area without moving the components' own object.
void BuildHud(GameObject* root) {
    engine::Canvas* canvas = UiFactory::CreateCanvas("InGameUICanvas", kHudSortingOrder, 0.5f, root);
    GameObject* canvasObj = canvas->gameObject();
    InGameUI* ui = canvasObj->AddComponent<InGameUI>();
    // Everything lies in the battle's play area (the safe area above the banner).
    GameObject* hud = BattleAreaFitter::AddTo(canvasObj)->gameObject();
    const Vector2 top{0.5f, 1.0f};

    // Money, top left.
    engine::Image* money = Plate(hud, "MoneyPanel", {-370, -110}, {300, 100}, top);
    engine::Image* cash = UiFactory::CreateImage("MoneyIcon", money->gameObject(), "icon_cash", {-105, 0}, {80, 80});
    cash->raycastTarget = false;
    ui->textInGameMoney = HudText(money->gameObject(), "TextMoney", "0", 56, {35, 0}, {200, 90});
    // Base hit points, top right of centre.
    engine::Image* hp = Plate(hud, "BaseHPPanel", {250, -110}, {240, 100}, top);
    engine::Image* heart = UiFactory::CreateImage("HPIcon", hp->gameObject(), "icon_heart", {-75, 0}, {70, 70},
                                                  Color{0.92f, 0.25f, 0.25f, 1});
    heart->raycastTarget = false;
    ui->textPlayerBaseHP = HudText(hp->gameObject(), "TextBaseHP", "10", 56, {30, 0}, {160, 90});
    // Settings, top right corner.
    ui->btnSetting = UiFactory::CreateButton("BtnSetting", hud, "II", {465, -110}, {110, 100}, "button_blue");
    // The button is created without an anchor and pinned to the top centre afterwards. Its y of
    // -110 then counts from the top edge, which puts it level with the money and hit point plates.
    ui->btnSetting->transform()->gameObject()->GetComponent<engine::RectTransform>()->SetAnchors(top, top);
    // Wave text and bar, top centre.
    ui->textRound = HudText(hud, "TextRound", "Wave 1/1", 44, {-40, -200}, {420, 60});
    static_cast<engine::RectTransform*>(ui->textRound->transform())->SetAnchors(top, top);
    engine::Image* barBG = UiFactory::CreateImage("WaveBarBG", hud, "wave_bar_bg_1", {0, -250}, {700, 30},
                                                  Color{0.2f, 0.2f, 0.2f, 0.85f});
    static_cast<engine::RectTransform*>(barBG->transform())->SetAnchors(top, top);
    barBG->raycastTarget = false;
    // The bar is a child of its background with the same size and no offset, so moving the
    // background moves both.
    engine::Image* bar = UiFactory::CreateImage("WaveBar", barBG->gameObject(), "wave_bar_1", {0, 0}, {700, 30},
                                                Color{0.95f, 0.75f, 0.25f, 1});
    // Progress is shown through the fill amount; the rect stays 700 wide.
    bar->type = engine::Image::Type::Filled;
    bar->raycastTarget = false;
    ui->imgProgress = bar;
    ui->imgProgressBG = barBG;
    // Both lists grow in step, so one index gives a bar and its matching background: index 0 holds
    // wave_bar_1 and wave_bar_bg_1, index 4 the pair ending in 5.
    for (int k = 1; k <= 5; ++k) {
        ui->progressSprites.push_back("wave_bar_" + std::to_string(k));
        ui->progressBGSprites.push_back("wave_bar_bg_" + std::to_string(k));
    }
    // Enemies left, right of the wave text.
    engine::Image* enemies = Plate(hud, "EnemyCountPanel", {300, -200}, {200, 64}, top);
    engine::Image* skull = UiFactory::CreateImage("EnemyIcon", enemies->gameObject(), "icon_enemy", {-60, 0}, {52, 52},
                                                  Color{0.85f, 0.3f, 0.3f, 1});
    skull->raycastTarget = false;
    ui->textEnemyCount = HudText(enemies->gameObject(), "TextEnemyCount", "0", 44, {25, 0}, {120, 60});
    // The whole plate is kept, not just the text, so that icon and number can be hidden together.
    ui->enemyCountPanel = enemies->gameObject();
    // The tutorial hand and the sell zone.
    engine::Image* hand = UiFactory::CreateImage("Hand", hud, "guide_hand", {0, 0}, {120, 120});
    hand->raycastTarget = false;
    ui->hand = hand->transform();
    ui->recyclePanel = BuildRecyclePanel(hud);

    // Money flights go from where money is earned to the money icon.
    InGameMoneyAnimManager* flights = canvasObj->AddComponent<InGameMoneyAnimManager>();
    // Flights end at the cash icon itself, so moving the money plate moves their target along.
    flights->animToPoint = cash->transform();
    flights->animFromDefaultPoint = UiFactory::CreateRect("MoneyFromDefault", hud, {0, 0}, {1, 1})->transform();
}

// The layer is stretched over the whole canvas and not fitted to the play area, so flights may
// start or end outside that area.
void BuildFlyLayer(GameObject* root) {
    engine::Canvas* canvas = UiFactory::CreateCanvas("FlyCanvas", kFlySortingOrder, 0.5f, root);
    engine::RectTransform* layer = UiFactory::CreateStretched("FlyLayer", canvas->gameObject());
    ItemFlyAnim* anim = canvas->gameObject()->AddComponent<ItemFlyAnim>();
    anim->_coinParent = layer;
}

void BuildDamageNumbers(GameObject* root) {
    // Created with a RectTransform from the start, which the cast on the next line depends on.
    GameObject* panelRoot = GameObject::CreateWith<engine::RectTransform>("DamageNumPanel", root);
    auto* rect = static_cast<engine::RectTransform*>(panelRoot->transform());
    // At the scale set below, this makes the panel 1 x 1 world unit, and the number's box of 200 x
    // 60 becomes 2 x 0.6.
    rect->SetSizeDelta({100, 100});
    rect->SetLocalScale({0.01f, 0.01f, 1});  // 100 canvas units = 1 world unit
    engine::Canvas* canvas = panelRoot->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    // Without the override, the canvas's own sorting order would not count if it is nested under
    // another canvas.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kHudSortingOrder - 1);
    DamageNumPanel* panel = panelRoot->AddComponent<DamageNumPanel>();
    engine::Text* tpl = UiFactory::CreateText("DamageNum", panelRoot, "0", 40, {0, 0}, {200, 60},
                                              engine::TextAnchor::MiddleCenter, Color::White());
    tpl->SetBold(true);
    tpl->raycastTarget = false;
    // Text, DamageNumObj and canvas group share one object, so a copy of the template brings along
    // everything a number needs.
    DamageNumObj* number = tpl->gameObject()->AddComponent<DamageNumObj>();
    number->textNum = tpl;
    number->canvasGroup = tpl->gameObject()->AddComponent<engine::CanvasGroup>();
    panel->damageNumObjTemplate = number;
}

// With all views under one root, creating or destroying the template's instance handles them
// together.
GameObject* BuildSceneViewsTemplate() {
    GameObject* root = GameObject::Create("InGameViews");
    BuildHud(root);
    BuildFlyLayer(root);
    BuildDamageNumbers(root);
    return root;
}

}  // namespace

void BattleUiSetup::RegisterHudTemplate() {
    engine::Templates::RegisterIfMissing(HudTemplate, BuildSceneViewsTemplate);
}
