// The shop tab's page: a scroll view with the goods cards (three a row) under the
// shop's title and the free cards under theirs. A card shows the goods of its
// table row; a row priced with a rewarded ad gets the ad look on its button.
#include <array>
#include <string>

#include "core/IAPItemData.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/GoodsConfig.h"
#include "home/GuideUIItem.h"
#include "home/HomeShopPanel.h"
#include "home/HomeTemplateKit.h"
#include "home/HomeTemplates.h"
#include "home/ShopSystem.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace home_ui;

namespace {

// Layout of the scroll content, in canvas units from its top edge.
constexpr int kGoodsStrips = ShopSystem::FreeItemStart;
// Free card i shows table row FreeItemStart + i and takes guide step ClaimFreeGoods1 + i, so a
// higher count here needs table rows and guide types to match.
constexpr int kFreeStrips = 3;
constexpr int kPerRow = 3;
constexpr Vector2 kCardSize{320, 400};
constexpr float kCardGap = 20.0f;
constexpr float kHeaderHeight = 110.0f;
constexpr float kTopPadding = 20.0f;
constexpr float kBottomPadding = 40.0f;
constexpr float kPageInset = 16.0f;
constexpr Vector2 kButtonSize{260, 100};
// Measured from the card's centre: a button 100 high spans -185 to -85 here, which leaves 15 units
// to the card's lower edge at -200.
constexpr float kButtonY = -135.0f;

constexpr Color kCardColor{0.97f, 0.93f, 0.84f, 1.0f};
constexpr Color kMaskColor{1.0f, 0.85f, 0.2f, 0.35f};
constexpr Color kClaimedColor{0.1f, 0.1f, 0.12f, 0.55f};

// What a card takes from its table row while the page is built. The defaults stand when the row,
// its reward or the goods entry is missing, so the card still has a picture.
struct CardLook {
    std::string icon = "icon_silver_coin";
    std::string iconBG = "bg_silver_coin";
    bool adPrice = false;
};

// Finds the row by its position in the table, not by an id. Only the first reward gives the
// picture, however many the row holds. The price type is read before the reward, so an ad row with
// an empty reward still gets the ad look.
CardLook LookOf(int position) {
    CardLook look;
    const auto& rows = ShopDataConfig::Instance().All();
    if (position < 0 || position >= static_cast<int>(rows.size())) return look;
    const Pellam::IAP::IAPItemData& row = rows[static_cast<std::size_t>(position)];
    look.adPrice = row.PriceData.PriceType == Pellam::IAP::IAPPriceType::AD;
    if (!row.Reward.empty())
        if (const GoodsData* goods = GoodsConfig::Instance().GetConfigByID(row.Reward[0].id)) {
            look.icon = goods->icon;
            look.iconBG = goods->iconBG;
        }
    return look;
}

// Counts each row together with the gap under it: row 1 starts at 420. Used as the height of a
// whole block, it therefore leaves 20 free units below the last card.
float RowTop(int row) { return row * (kCardSize.y + kCardGap); }

// Gives the card's centre; y is negative because it runs down from the content's top edge. Columns
// are spread around the middle one, so x is -340, 0 or 340. Index 4 with top 130 is row 1, column
// 1, which gives {0, -(130 + 420 + 200)} = {0, -750}.
Vector2 CardPosition(int index, float top) {
    const int row = index / kPerRow, column = index % kPerRow;
    const float x = (column - (kPerRow - 1) / 2.0f) * (kCardSize.x + kCardGap);
    return {x, -(top + RowTop(row) + kCardSize.y / 2)};
}

engine::Image* BuildCard(GameObject* content, const std::string& name, Vector2 pos) {
    engine::Image* card = UiFactory::CreateImage(name, content, "panel_card", pos, kCardSize, kCardColor);
    // Anchored to the top centre, so the cards keep their distance from the titles when
    // BuildShopPanel sets the content's height at the end.
    RectOf(card)->SetAnchors({0.5f, 1}, {0.5f, 1});
    card->raycastTarget = false;
    return card;
}

// The goods' picture and amount, shared by both cards.
void BuildGoodsPicture(GameObject* card, const CardLook& look, ShopStripBase& strip) {
    engine::Image* bg = Picture(card, "IconBg", look.iconBG, {0, 85}, {170, 170});
    strip.IconBg = bg;
    // The icon is a child of its background, so {0, 0} is the middle of that picture and not of
    // the card.
    strip.Icon = Picture(bg->gameObject(), "Icon", look.icon, {0, 0}, {120, 120});
    strip.NumText = Label(card, "NumText", "", 38, {0, -38}, {300, 60}, engine::TextAnchor::MiddleCenter, kDarkText);
}

void BuildGoodsCard(GameObject* content, int index, float top, HomeShopPanel& panel) {
    // The button's colour, its icon and its text all follow the adPrice read here, once, so the
    // three agree with each other.
    const CardLook look = LookOf(index);
    engine::Image* card = BuildCard(content, "GoodsCard" + std::to_string(index + 1), CardPosition(index, top));
    auto* strip = card->gameObject()->AddComponent<ShopGoodsStrip>();
    BuildGoodsPicture(card->gameObject(), look, *strip);
    engine::Button* buy = UiFactory::CreateButton("BtnBuy", card->gameObject(), "", {0, kButtonY}, kButtonSize,
                                                  look.adPrice ? "button_blue" : "button_green");
    strip->btnClaim = buy;
    strip->GemIcon = Picture(buy->gameObject(), "GemIcon", look.adPrice ? "icon_video_arrowright" : "icon_gem",
                             {-75, 0}, {56, 56})
                         ->gameObject();
    strip->PriceText = look.adPrice ? Tagged(buy->gameObject(), "PriceText", "tag_watch_ad", "Watch", 42, {25, 0}, {160, 80})
                                    : Label(buy->gameObject(), "PriceText", "0", 44, {25, 0}, {160, 80});
    strip->PriceText->SetBold(true);
    // Order counts: the cards are built with rising indexes, so entry i of goodsStrips belongs to
    // table row i.
    panel.goodsStrips.emplace_back(strip);
}

void BuildFreeCard(GameObject* content, int index, float top, HomeShopPanel& panel) {
    const CardLook look = LookOf(ShopSystem::FreeItemStart + index);
    engine::Image* card = BuildCard(content, "FreeCard" + std::to_string(index + 1), CardPosition(index, top));
    auto* strip = card->gameObject()->AddComponent<ShopADStrip>();
    BuildGoodsPicture(card->gameObject(), look, *strip);
    engine::Button* claim = UiFactory::CreateButton("BtnClaim", card->gameObject(), "", {0, kButtonY}, kButtonSize,
                                                    "button_green");
    DialogTemplates::Localize(claim, "tag_free", "Free");
    strip->btnClaim = claim;
    GuideUIItem* marker = claim->gameObject()->AddComponent<GuideUIItem>();
    // Relies on the guide types for the free cards having consecutive values from ClaimFreeGoods1
    // on. Reordering the enum would tie the cards to other steps without a compile error.
    marker->guideType = static_cast<GuideUIType>(static_cast<int>(GuideUIType::ClaimFreeGoods1) + index);
    marker->btnGuide = claim;

    engine::Image* claimed = UiFactory::CreateStretched("ClaimedObj", card->gameObject())->gameObject()->AddComponent<engine::Image>();
    claimed->SetColor(kClaimedColor);
    // The overlay stretches over the whole card, button included, so it is kept out of pointer
    // hits.
    claimed->raycastTarget = false;
    Picture(claimed->gameObject(), "Tick", "icon_check", {0, 85}, {110, 110});
    claimed->gameObject()->SetActive(false);
    strip->ClaimedObj = claimed->gameObject();
    // Has the place and size of the claim button and is added after the overlay, so the countdown
    // stands over the button and is not dimmed.
    strip->CoolDownTimeText = Label(card->gameObject(), "CoolDownTimeText", "00:00", 48, {0, kButtonY}, kButtonSize);
    strip->CoolDownTimeText->SetBold(true);
    strip->CoolDownTimeText->gameObject()->SetActive(false);

    // Reaches 12 units past the card on each side, so that the frame shows around it.
    engine::Image* mask = Picture(card->gameObject(), "GuideMask", "panel_guide_frame", {0, 0},
                                  {kCardSize.x + 24, kCardSize.y + 24}, kMaskColor);
    mask->gameObject()->SetActive(false);
    strip->GuideMask = mask->gameObject();
    panel.adStrips.emplace_back(strip);
}

}  // namespace

namespace home_ui {

// Works down the page with top as a running offset: 20 of padding and a title of 110 put the first
// goods row at 130. Each block adds its own height before the next one is placed, so the order of
// the additions is the layout.
HomeShopPanel* BuildShopPanel(GameObject* page) {
    auto* panel = page->AddComponent<HomeShopPanel>();
    engine::ScrollRect* scroll = PageScroll(page, kPageInset);
    panel->scrollRect = scroll;
    GameObject* content = scroll->content()->gameObject();

    // Rounds up, so a partly filled row still gets its full height: 3 cards give (3 + 2) / 3 = 1
    // row, 4 cards give 2.
    const int goodsRows = (kGoodsStrips + kPerRow - 1) / kPerRow;
    const int freeRows = (kFreeStrips + kPerRow - 1) / kPerRow;
    float top = kTopPadding;
    engine::Text* shopTitle = Tagged(content, "ShopTitle", "tag_shop", "Shop", 56, {0, -(top + kHeaderHeight / 2)},
                                     {900, kHeaderHeight});
    RectOf(shopTitle)->SetAnchors({0.5f, 1}, {0.5f, 1});
    top += kHeaderHeight;
    for (int i = 0; i < kGoodsStrips; ++i) BuildGoodsCard(content, i, top, *panel);
    top += RowTop(goodsRows);
    engine::Text* freeTitle = Tagged(content, "FreeTitle", "tag_freegoods", "Free goods", 56,
                                     {0, -(top + kHeaderHeight / 2)}, {900, kHeaderHeight});
    RectOf(freeTitle)->SetAnchors({0.5f, 1}, {0.5f, 1});
    top += kHeaderHeight;
    for (int j = 0; j < kFreeStrips; ++j) BuildFreeCard(content, j, top, *panel);
    top += RowTop(freeRows) + kBottomPadding;
    // Comes last because top holds the full height only now. A smaller value would leave the
    // lowest cards outside the scroll range.
    RectOf(scroll->content())->SetSizeDelta({0, top});
    return panel;
}

}  // namespace home_ui
