// The "Home" scene's views: the canvas fitted to the width of a portrait screen,
// the safe area above the banner strip, the currency bar at the top, the four tab
// pages, the tab bar at the bottom and the flight layer above the dialogs.
#include <array>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/BattleMiddle.h"
#include "home/GoodsConfig.h"
#include "home/GuideUIItem.h"
#include "home/HomeBottomPanel.h"
#include "home/HomeShopPanel.h"
#include "home/HomeStrengthenPanel.h"
#include "home/HomeSafeArea.h"
#include "home/HomeTemplateKit.h"
#include "home/HomeTemplates.h"
#include "home/MiddleManger.h"
#include "ui/ItemFlyAnim.h"
#include "ui/ToggleGroup.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace home_ui;

namespace {

// Layout, in canvas units of a canvas 1080 wide (its height follows the screen).
constexpr float kWidthMatch = 0.0f;
constexpr int kHomeSortingOrder = 0;
constexpr int kFlySortingOrder = 920;  // above the dialogs (100 to 900), below the toast (950)
// The two bar heights are also the bottom and top insets of the page area in BuildHomeViews, so
// changing one moves the edge of the pages with it.
constexpr float kCurrencyBarHeight = 150.0f;
constexpr float kTabBarHeight = 210.0f;
constexpr Vector2 kCounterSize{300, 100};
// Counter centres lie 340 apart and a counter is 300 wide, which leaves a gap of 40 between
// neighbours.
constexpr std::array<float, 3> kCounterX{-340, 0, 340};
// Four entries of 270 fill the 1080 units of the canvas width exactly; another tab count needs
// another width.
constexpr float kEntryWidth = 270.0f;
constexpr Vector2 kEntryTile{96, 96};
constexpr Vector2 kPlaySize{520, 170};
constexpr float kPlayY = 210.0f;  // above the page's bottom edge
// Indexed by grade minus one, so a higher grade is drawn larger.
constexpr std::array<Vector2, 3> kGradeSizes{Vector2{150, 190}, Vector2{175, 222}, Vector2{200, 254}};
constexpr std::array<float, 3> kTroopX{-300, 0, 300};

constexpr Color kScreenColor{0.12f, 0.27f, 0.24f, 1.0f};
constexpr Color kBarColor{0.08f, 0.12f, 0.16f, 0.92f};
constexpr Color kLockColor{0.05f, 0.05f, 0.07f, 0.72f};

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};

struct TabLook {
    const char* name;
    const char* icon;
    const char* tag;
    const char* english;
};
// The order must follow the tab indices of HomeBottomPanel, because BuildEntry looks a tab up by
// its index. The page names in BuildHomeViews and the guide steps in BuildEntry rely on the same
// order.
constexpr std::array<TabLook, HomeBottomPanel::EntryCount> kTabs{{
    {"TabShop", "icon_shop_gem", "tag_shop", "Shop"},
    {"TabStrengthen", "icon_troop", "tag_troops", "Troops"},
    {"TabBattle", "icon_castle", "tag_battle", "Battle"},
    {"TabTalent", "icon_talent_star", "tag_talent", "Talents"},
}};

// The goods table decides the icon; the fallback covers both a missing row and a row whose icon is
// empty.
std::string GoodsIcon(GoodsID id, const char* fallback) {
    const GoodsData* row = GoodsConfig::Instance().GetConfigByID(static_cast<int>(id));
    return row && !row->icon.empty() ? row->icon : fallback;
}

// The anchors span the parent's top edge, so the width of 0 adds nothing to the parent's width.
// The centre is lowered by half the height to keep the strip inside: a height of 150 puts it 75
// below the edge.
engine::RectTransform* TopStrip(const std::string& name, GameObject* parent, float height) {
    engine::RectTransform* rect = UiFactory::CreateRect(name, parent, {0, -height / 2}, {0, height});
    rect->SetAnchors({0, 1}, {1, 1});
    return rect;
}

// Mirror of TopStrip at the lower edge: a height of 210 puts the centre 105 above it.
engine::RectTransform* BottomStrip(const std::string& name, GameObject* parent, float height) {
    engine::RectTransform* rect = UiFactory::CreateRect(name, parent, {0, height / 2}, {0, height});
    rect->SetAnchors({0, 0}, {1, 0});
    return rect;
}

// ---- currency bar ----

engine::Button* BuildCounter(GameObject* bar, const std::string& name, const std::string& icon, float x,
                             engine::Handle<engine::Text>& count, engine::Handle<engine::Transform>& flyTarget) {
    // Builds one currency plate and fills two handles of the caller: the text with the amount, and
    // the point that granted money flies to.
    engine::Button* plate = UiFactory::CreateButton(name, bar, "", {x, 0}, kCounterSize, "panel_currency");
    // The button is made with an empty caption, which is kept from catching the taps meant for the
    // plate.
    if (engine::Text* empty = plate->gameObject()->GetComponentInChildren<engine::Text>(true)) empty->raycastTarget = false;
    engine::Image* picture = Picture(plate->gameObject(), "Icon", icon, {-105, 0}, {80, 80});
    // The flight point is the icon, not the plate, so it sits 105 to the left of the plate's
    // centre.
    flyTarget = picture->transform();
    // The digits start a gap to the right of the icon.
    count = Label(plate->gameObject(), "Count", "0", 48, {40, 0}, {170, 80}, engine::TextAnchor::MiddleLeft);
    count->SetBold(true);
    return plate;
}

// Needs the tab panel to exist already, since the counters are handed to it as its currency
// buttons. The MiddleManger is added before the counters because BuildCounter writes straight into
// its handles.
void BuildCurrencyBar(GameObject* safeArea, HomeBottomPanel& tabs) {
    engine::RectTransform* bar = TopStrip("CurrencyBar", safeArea, kCurrencyBarHeight);
    auto* money = bar->gameObject()->AddComponent<MiddleManger>();
    tabs.CurrencyBtn1 = BuildCounter(bar->gameObject(), "CurrencySilver", GoodsIcon(GoodsID::SilverCoin, "icon_silver_coin"),
                                     kCounterX[0], money->silverCoinText, money->animToPointSilverCoin);
    tabs.CurrencyBtn2 = BuildCounter(bar->gameObject(), "CurrencyGreen", GoodsIcon(GoodsID::GreenCoin, "icon_green_coin"),
                                     kCounterX[1], money->greenCoinText, money->animToPointGreenCoin);
    engine::Button* gems = BuildCounter(bar->gameObject(), "CurrencyGem", GoodsIcon(GoodsID::Diamond, "icon_gem"),
                                        kCounterX[2], money->gemText, money->animToPointGem);
    tabs.CurrencyBtn3 = gems;
    // A button of its own on top of the gem plate. Its centre is 125 from the plate's centre and
    // it is 64 wide, so it reaches 157, 7 past the plate's right edge.
    tabs.CurrencyBtn4 = UiFactory::CreateButton("BtnAddGem", gems->gameObject(), "+", {125, 0}, {64, 64}, "button_green");
}

// ---- battle tab ----

void BuildTroopPreview(GameObject* page, BattleMiddle& tab) {
    engine::RectTransform* troops = UiFactory::CreateRect("Troops", page, {0, 60}, {1000, 300});
    const std::array<const char*, 3> kinds{"melee", "archer", "spear"};
    // Paired by position with the kinds above: melee fills Soliders1, archer Soliders2 and spear
    // Soliders3. Reordering one array without the other would mix up the troops.
    std::array<std::vector<engine::Handle<GameObject>>*, 3> lists{&tab.Soliders1, &tab.Soliders2, &tab.Soliders3};
    for (std::size_t t = 0; t < kinds.size(); ++t) {
        engine::RectTransform* column =
            UiFactory::CreateRect(std::string("Troop_") + kinds[t], troops->gameObject(), {kTroopX[t], 0}, {220, 300});
        Picture(column->gameObject(), "Shadow", "dot_shadow", {0, -128}, {190, 40}, Color{0, 0, 0, 0.3f});
        // g counts from 0 but names count from 1, so g = 0 for the first kind gives the object
        // "Grade1" with the sprite "solider_melee_grade1".
        for (std::size_t g = 0; g < kGradeSizes.size(); ++g) {
            const Vector2 size = kGradeSizes[g];
            // Half the height minus 140 puts the lower edge of each figure at -140 whatever its
            // size, so the grades share one ground line over the shadow: heights 190, 222 and 254
            // give centres at -45, -29 and -13.
            engine::Image* figure = Picture(column->gameObject(), "Grade" + std::to_string(g + 1),
                                            std::string("solider_") + kinds[t] + "_grade" + std::to_string(g + 1),
                                            {0, size.y / 2 - 140}, size);
            // The three grades of a troop stand on the same spot, so they start hidden. Each list
            // holds them in rising grade, index 0 being grade 1.
            figure->gameObject()->SetActive(false);
            lists[t]->emplace_back(figure->gameObject());
        }
    }
}

// Fills two components: the BattleMiddle it adds to the page, and the tab panel, which gets the
// mission icon. The background is created first so that everything added later draws over it.
void BuildBattlePage(GameObject* page, HomeBottomPanel& tabs) {
    auto* tab = page->AddComponent<BattleMiddle>();
    engine::RectTransform* bgRect = UiFactory::CreateStretched("BackGround", page);
    engine::Image* bg = bgRect->gameObject()->AddComponent<engine::Image>();
    bg->SetSprite("chapter_bg_1");
    // The picture fills the whole page and must not catch taps.
    bg->raycastTarget = false;
    tab->BackGround = bg;

    tab->ChapterName = Label(page, "ChapterName", "", 64, {0, -80}, {600, 90});
    tab->ChapterName->SetBold(true);
    // With the anchors on the top edge, the offset of -80 counts down from the top of the page
    // instead of from its centre. The task and setting buttons are re-anchored for the same
    // reason.
    RectOf(tab->ChapterName.get())->SetAnchors(kTop, kTop);
    engine::RectTransform* levelLine = UiFactory::CreateRect("LevelLine", page, {0, -160}, {600, 70}, kTop);
    tab->levelTextObj = levelLine->gameObject();
    tab->levelText = Label(levelLine->gameObject(), "LevelText", "", 46, {0, 0}, {600, 70});

    engine::Button* task = UiFactory::CreateButton("BtnTask", page, "", {-430, -95}, {180, 140}, "button_blue");
    RectOf(task)->SetAnchors(kTop, kTop);
    engine::Image* taskIcon = Picture(task->gameObject(), "Icon", "icon_mission_check", {0, 18}, {70, 70});
    DialogTemplates::Localize(task->gameObject()->GetComponentInChildren<engine::Text>(true), "tag_mission", "Missions");
    if (engine::Text* caption = task->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        // Confines the caption to the lowest 40% of the button, 56 of its 140 units, and leaves
        // the rest to the icon. The size cap keeps longer translations small as well.
        RectOf(caption)->SetAnchors({0, 0}, {1, 0.4f});
        caption->SetResizeTextMaxSize(34);
    }
    tab->btnTask = task;
    tab->missionRedPoint = RedPoint(task->gameObject(), {78, 58});
    // The mission icon goes to the tab panel as an object and a transform, the same pair that the
    // gated tabs hand over in BuildEntry.
    tabs.missionIcon = taskIcon->gameObject();
    tabs.missionTs = taskIcon->transform();

    engine::Button* setting = UiFactory::CreateButton("BtnSetting", page, "\u2699", {450, -95}, {120, 120}, "button_blue");
    RectOf(setting)->SetAnchors(kTop, kTop);
    tab->btnSetting = setting;

    BuildTroopPreview(page, *tab);

    engine::Button* play = UiFactory::CreateButton("BtnPlay", page, "", {0, kPlayY}, kPlaySize, "button_green");
    RectOf(play)->SetAnchors(kBottom, kBottom);
    tab->btnPlay = play;
    // The two captions share one place and size on the button, so just one of them may be shown at
    // a time. The play caption starts visible and the all-cleared one hidden.
    engine::Text* fight = Tagged(play->gameObject(), "FightText1", "tag_play", "Play", 76, {0, 0}, {480, 140});
    fight->SetBold(true);
    tab->FightText1 = fight->gameObject();
    engine::Text* done = Tagged(play->gameObject(), "FightText2", "tag_all_levels_cleared", "All levels cleared", 48,
                                {0, 0}, {480, 140});
    done->gameObject()->SetActive(false);
    tab->FightText2 = done->gameObject();
    engine::Image* hand = Picture(play->gameObject(), "Hand", "guide_hand", {170, -90}, {130, 130});
    hand->gameObject()->SetActive(false);
    tab->handImg = hand->gameObject();
    // Marks the play button as the target of the guide's ClickPlayBtn step.
    GuideUIItem* playMarker = play->gameObject()->AddComponent<GuideUIItem>();
    playMarker->guideType = GuideUIType::ClickPlayBtn;
    playMarker->btnGuide = play;
}

// ---- tab bar ----

HomeBottomEntry* BuildEntry(GameObject* bar, int index, HomeBottomPanel& tabs, ToggleGroup& group) {
    // index must lie in 0 to EntryCount - 1; it selects the look here, the gating below and the
    // guide step at the end.
    const TabLook& look = kTabs[static_cast<std::size_t>(index)];
    // Centres the row on the bar: with four entries the factors are -1.5, -0.5, 0.5 and 1.5, so x
    // is -405, -135, 135 and 405.
    const float x = (index - (HomeBottomPanel::EntryCount - 1) / 2.0f) * kEntryWidth;
    engine::RectTransform* root = UiFactory::CreateRect(look.name, bar, {x, 0}, {kEntryWidth, kTabBarHeight});
    GameObject* go = root->gameObject();
    engine::Image* hit = go->AddComponent<engine::Image>();
    // Fully transparent: it draws nothing, but gives the button a graphic the size of the whole
    // cell, so a tap beside the icon counts too.
    hit->SetColor(Color::Clear());
    engine::Button* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(hit);
    auto* toggle = go->AddComponent<ToggleButton>();
    toggle->_button = button;
    // BuildHomeViews builds the entries in rising index, so the toggles join the group in tab
    // order.
    group.AddToggle(toggle);
    auto* entry = go->AddComponent<HomeBottomEntry>();

    // Created before the tile and the content so that the glow lies behind both. It becomes the
    // toggle's on-object and starts hidden.
    engine::Image* selected = Picture(go, "Selected", "tab_glow", {0, 0}, {kEntryWidth - 16, kTabBarHeight - 16},
                                      Color{1.0f, 0.85f, 0.4f, 0.35f});
    selected->gameObject()->SetActive(false);
    toggle->_onObject = selected->gameObject();
    // Reads the off sprite from the tab panel, so BuildTabBar must have set it before an entry is
    // built.
    entry->imgBG = Picture(go, "BG", tabs.entryOffSprite, {0, 22}, kEntryTile);

    engine::RectTransform* content = UiFactory::CreateRect("Content", go, {0, 0}, {kEntryWidth, kTabBarHeight});
    // offPanel is the container of the icon and the label; the glow, the tile and the lock lie
    // outside it.
    entry->offPanel = content->gameObject();
    engine::Image* icon = Picture(content->gameObject(), "Icon", look.icon, {0, 22}, {84, 84});
    Tagged(content->gameObject(), "Label", look.tag, look.english, 40, {0, -62}, {250, 56});

    // Made after the content so that it covers it, with a margin of 8 on each side. Each entry
    // gets this overlay, hidden at first, but only the gated tabs get a button on it.
    engine::Image* lock = UiFactory::CreateStretched("Lock", go, 8, 8, 8, 8)->gameObject()->AddComponent<engine::Image>();
    lock->SetColor(kLockColor);
    Picture(lock->gameObject(), "LockIcon", "icon_lock", {0, 10}, {90, 90});
    lock->gameObject()->SetActive(false);
    entry->lockPanel = lock->gameObject();

    // The gated tabs: the lock takes the tap, and the tab's icon is where its unlock popup flies.
    auto gate = [&](engine::Handle<engine::Button>& lockButton, engine::Handle<GameObject>& popupIcon,
                    engine::Handle<engine::Transform>& popupTarget) {
        // The button sits on the overlay and not on the entry, so it can be tapped only while the
        // overlay is shown; otherwise the tap reaches the entry's own button.
        lockButton = lock->gameObject()->AddComponent<engine::Button>();
        lockButton->SetTargetGraphic(lock);
        popupIcon = icon->gameObject();
        popupTarget = icon->transform();
    };
    // Shop is gated without a red point, strengthen has a red point without a gate, talent has
    // both, and battle, the start tab, has neither.
    switch (index) {
        case HomeBottomPanel::ShopIndex: gate(tabs.shopLockBtn, tabs.shopIcon, tabs.shopTs); break;
        case HomeBottomPanel::StrengthenIndex: tabs.Panel2RedPoint = RedPoint(go, {80, 70}); break;
        case HomeBottomPanel::TalentIndex:
            tabs.Panel4RedPoint = RedPoint(go, {80, 70});
            gate(tabs.skillLockBtn, tabs.skillIcon, tabs.skillTs);
            break;
        default: break;
    }

    // The tab's guide marker: strengthen 1 (re-typed by the guide for 5 and 9),
    // battle 3, talent 7, shop 11.
    constexpr std::array<GuideUIType, HomeBottomPanel::EntryCount> kSteps{
        GuideUIType::ClickShopPanel, GuideUIType::ClickStrengthenPanel, GuideUIType::ClickBattlePanel,
        GuideUIType::ClickTalentPanel};
    GuideUIItem* marker = go->AddComponent<GuideUIItem>();
    marker->guideType = kSteps[static_cast<std::size_t>(index)];
    // The marker points at the entry's own button, not at the lock's.
    marker->btnGuide = button;
    if (index == HomeBottomPanel::StrengthenIndex) tabs.TroopsPanelGuideUIItem = marker;
    return entry;
}

// Makes the bar with its group and panel but no entries: those need the pages' parts and are added
// at the end of BuildHomeViews. The group and both sprites must be set here, because BuildEntry
// and its caller read them.
void BuildTabBar(GameObject* safeArea, HomeBottomPanel*& tabsOut, engine::RectTransform*& barOut) {
    engine::RectTransform* bar = BottomStrip("TabBar", safeArea, kTabBarHeight);
    engine::Image* back = bar->gameObject()->AddComponent<engine::Image>();
    back->SetSprite("panel_tabbar");
    back->SetColor(kBarColor);
    auto* group = bar->gameObject()->AddComponent<ToggleGroup>();
    auto* tabs = bar->gameObject()->AddComponent<HomeBottomPanel>();
    tabs->toggleGroup = group;
    tabs->entryOnSprite = "tab_on";
    tabs->entryOffSprite = "tab_off";
    tabsOut = tabs;
    barOut = bar;
}

}  // namespace

namespace home_ui {

// Builds the whole view tree under one root, which holds both canvases, and returns it. The order
// matters: the tab panel exists before the pages and the currency bar that fill its handles, and
// the entries come last.
GameObject* BuildHomeViews() {
    GameObject* root = GameObject::Create("HomeViews");
    engine::Canvas* canvas = UiFactory::CreateCanvas("HomeCanvas", kHomeSortingOrder, kWidthMatch, root);
    // A child of the canvas and not of the safe area, so its colour also covers the margins that
    // the safe area leaves free.
    engine::Image* screen = UiFactory::CreateStretched("Background", canvas->gameObject())->gameObject()->AddComponent<engine::Image>();
    screen->SetColor(kScreenColor);
    screen->raycastTarget = false;

    GameObject* safeArea = UiFactory::CreateStretched("SafeArea", canvas->gameObject())->gameObject();
    // Insets this one rect; the bars and pages are its descendants and move with it.
    safeArea->AddComponent<HomeSafeArea>();

    // The tab bar is made first so the pages and the bar can hand it their parts;
    // it is moved below them, so it wakes after them and draws above them.
    HomeBottomPanel* tabs = nullptr;
    engine::RectTransform* bar = nullptr;
    BuildTabBar(safeArea, tabs, bar);

    // Leaves 210 at the bottom for the tab bar and 150 at the top for the currency bar, so a page
    // never runs under either.
    GameObject* pages = UiFactory::CreateStretched("Pages", safeArea, 0, kTabBarHeight, 0, kCurrencyBarHeight)->gameObject();
    const std::array<const char*, HomeBottomPanel::EntryCount> pageNames{"ShopPanel", "StrengthenPanel", "BattlePanel",
                                                                         "TalentPanel"};
    for (int i = 0; i < HomeBottomPanel::EntryCount; ++i) {
        GameObject* page = UiFactory::CreateStretched(pageNames[static_cast<std::size_t>(i)], pages)->gameObject();
        // Appended in tab order, so that the position in panelObjs equals the tab index, as it
        // does for bottomEntries below.
        tabs->panelObjs.emplace_back(page);
        // The shop and strengthen panels are kept in the tab panel. The battle page writes its own
        // parts into it, and the talent page, which takes the default branch, leaves no handle
        // there.
        switch (i) {
            case HomeBottomPanel::ShopIndex: tabs->shopPanel = BuildShopPanel(page); break;
            case HomeBottomPanel::StrengthenIndex: tabs->strengthenPanel = BuildStrengthenPanel(page); break;
            case HomeBottomPanel::BattleIndex: BuildBattlePage(page, *tabs); break;
            default: BuildTalentPanel(page); break;
        }
        // Only the start tab wakes with the scene; the others on their first visit.
        page->SetActive(i == HomeBottomPanel::BattleIndex);
    }
    // A sibling of the pages and not part of one, so it stays in place when the tab changes.
    BuildCurrencyBar(safeArea, *tabs);

    auto* group = tabs->toggleGroup.get();
    for (int i = 0; i < HomeBottomPanel::EntryCount; ++i)
        tabs->bottomEntries.emplace_back(BuildEntry(bar->gameObject(), i, *tabs, *group));
    // Must follow the last object created under the safe area, or that object would end up after
    // the bar.
    bar->SetAsLastSibling();

    // A canvas of its own, because the flights need a higher sorting order than the home views. It
    // uses the same width match, so its units are scaled like those of the home canvas.
    engine::Canvas* fly = UiFactory::CreateCanvas("HomeFlyCanvas", kFlySortingOrder, kWidthMatch, root);
    engine::RectTransform* layer = UiFactory::CreateStretched("FlyLayer", fly->gameObject());
    fly->gameObject()->AddComponent<ItemFlyAnim>()->_coinParent = layer;
    return root;
}

}  // namespace home_ui
