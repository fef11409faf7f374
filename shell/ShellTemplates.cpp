/*
 * Builds the object trees of the shell's popups, store cards and item slots in code, and registers
 * each builder under a template path. A builder creates a root, adds its view component, then
 * creates the child widgets and stores them in that component's fields, through which the view
 * later shows its data. The confirm and completed popups share one panel routine, and the coin and
 * rotate cards share one body. The builders keep nothing between calls, so two trees from the same
 * builder share no widgets.
 */
#include "shell/ShellTemplates.h"

#include <map>

#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "shell/ConfirmUI.h"
#include "shell/ShellRoot.h"
#include "shell/StoreCards.h"
#include "shell/StorePopups.h"

namespace Quillet {

using engine::Vector2;

namespace {

// ---- layout (canvas units of the 1080 x 1920 reference screen) ----
constexpr Vector2 kPopupPanel{860, 820};
// Heights here are measured from the panel's centre, up positive. The 200-high picture at 150
// covers 50 to 250 and the 180-high text at -40 covers -130 to 50, so the two just touch; making
// either taller makes them overlap.
constexpr Vector2 kPopupImage{200, 200};
constexpr float kPopupImageY = 150;
constexpr float kPopupTitleY = 330;
constexpr float kPopupTextY = -40;
constexpr Vector2 kPopupText{740, 180};
constexpr Vector2 kPopupOk{420, 130};
constexpr Vector2 kPopupClose{100, 100};
constexpr Vector2 kCompletedPanel{900, 1100};
constexpr Vector2 kCompletedGrid{780, 600};
constexpr float kCompletedGridY = 30;
constexpr int kCompletedSlots = 9;
constexpr Vector2 kCoinCard{320, 440};
constexpr Vector2 kBundleCard{1000, 400};
constexpr Vector2 kBoosterRow{470, 170};
// This is the row's left edge, because the row's pivot is moved there. With a width of 470 it
// covers -300 to 170, between the coin picture, which ends at -305, and the buy button, which
// begins at 200.
constexpr float kBoosterRowX = -300;
constexpr int kBoosterSlots = 4;
constexpr Vector2 kCardButton{260, 100};
constexpr Vector2 kTag{170, 56};
constexpr engine::Color kPanelText{0.16f, 0.15f, 0.2f, 1};
constexpr engine::Color kTagBest{0.9f, 0.25f, 0.25f, 1};
constexpr engine::Color kTagPopular{0.25f, 0.5f, 0.9f, 1};
constexpr engine::Color kTagOnce{0.55f, 0.3f, 0.8f, 1};
constexpr Vector2 kSwitch{200, 90};
constexpr float kSwitchKnob = 78;
// Distance of the knob's centre from the middle of the switch. 55 plus half of the 78-wide knob
// reaches 94 of the 100 units on each side, which leaves a 6-unit rim, the same as above and below
// it: (90 - 78) / 2.
constexpr float kSwitchTravel = 55;

// The cast is unchecked, so pass only objects that were created with a RectTransform; on a plain
// transform the result must not be used.
engine::RectTransform* RectOf(engine::GameObject* o) { return static_cast<engine::RectTransform*>(o->transform()); }

// Returns the object and not the image, because the cards switch the whole tag on and off, text
// included.
engine::GameObject* Tag(engine::GameObject* parent, const char* name, const char* text, Vector2 at, engine::Color color) {
    engine::Image* tag = engine::UiFactory::CreateImage(name, parent, "panel_tag", at, kTag, color);
    tag->raycastTarget = false;
    ShellTemplates::Label(tag->gameObject(), "Text", text, 30, {0, 0}, kTag);
    return tag->gameObject();
}

// The panel of a popup: title, picture, text, the OK button and a close button.
engine::GameObject* PopupPanel(ConfirmUI* popup, engine::GameObject* root, Vector2 size, bool withImage) {
    // Writes the new widgets straight into the popup's fields, so the popup component must already
    // be on the root. It also serves IAPCompletedUI, which is passed here as a ConfirmUI.
    engine::Image* panel = engine::UiFactory::CreateImage("Panel", root, "panel_white", {0, 0}, size);
    engine::GameObject* p = panel->gameObject();
    const float top = size.y * 0.5f;
    // The title is 260 narrower than the panel to stay clear of the close button. On the 860-wide
    // panel it ends at x 300, while the button, centred at 370, starts at 320. A long title
    // shrinks from size 64 down to 32 to fit.
    popup->_title = ShellTemplates::Label(p, "Title", "Title", 64, {0, top - 80}, {size.x - 260, 100}, kPanelText);
    popup->_title->SetBold(true);
    popup->_title->SetResizeTextForBestFit(true);
    popup->_title->SetResizeTextMinSize(32);
    popup->_title->SetResizeTextMaxSize(64);
    // Without a picture the popup's _image is not set here, and the text moves to the panel's
    // centre.
    if (withImage) {
        engine::Image* image =
            engine::UiFactory::CreateImage("Image", p, "icon_star", {0, kPopupImageY}, kPopupImage);
        image->raycastTarget = false;
        popup->_image = image;
    }
    popup->_text = ShellTemplates::Label(p, "Text", "", 44, {0, withImage ? kPopupTextY : 0}, kPopupText, kPanelText);
    popup->_text->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
    engine::Button* ok = ShellTemplates::ShellButton(p, "OkButton", "OK", {0, -top + 110}, kPopupOk, "button_green");
    popup->_okButton = ok;
    // The button's own label is kept too, so that the popup can change the caption without
    // searching for it.
    popup->_buttonText = ok->gameObject()->GetComponentInChildren<engine::Text>(true);
    popup->_cancelButton = ShellTemplates::ShellButton(p, "CloseButton", "X", {size.x * 0.5f - 60, top - 60},
                                                       kPopupClose, "button_red");
    return p;
}

// Gives ConfirmPopup, which needs a name, the argument-free form in which the other builders are
// registered.
engine::GameObject* BuildConfirm() { return ShellTemplates::ConfirmPopup("ConfirmUI"); }

engine::GameObject* BuildCompleted() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("IAPCompletedUI");
    root->AddComponent<engine::CanvasGroup>();
    auto* popup = root->AddComponent<IAPCompletedUI>();
    // Added before the panel, so the dimmer is the earlier sibling and lies behind it; the other
    // way round it would cover the popup.
    ShellTemplates::Dimmer(root);
    engine::GameObject* panel = PopupPanel(popup, root, kCompletedPanel, false);
    // PopupPanel put the text at the centre, where the item grid goes. This lifts it to 1100 / 2 -
    // 170 = 380, below the title.
    popup->_text->rectTransform()->SetAnchoredPositionY(kCompletedPanel.y * 0.5f - 170);
    engine::RectTransform* grid = engine::UiFactory::CreateRect("Items", panel, {0, kCompletedGridY}, kCompletedGrid);
    popup->_itemContent = grid;
    for (int i = 0; i < kCompletedSlots; ++i) {
        ItemUI* slot = ShellTemplates::BuildItemUI(grid->gameObject(), "Item" + std::to_string(i), {0, 0});
        // Slots start hidden and all at the grid's origin; one appears only once it is activated,
        // so a purchase with fewer than nine items leaves no empty icons.
        slot->gameObject()->SetActive(false);
        popup->_items.emplace_back(slot);
    }
    return root;
}

engine::GameObject* BuildLoading() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("IAPLoadingUI");
    auto* overlay = root->AddComponent<IAPLoadingUI>();
    // The group is handed to the overlay, unlike in the two popups, where it is added without
    // being stored.
    overlay->_canvasGroup = root->AddComponent<engine::CanvasGroup>();
    ShellTemplates::Dimmer(root, 0.7f);
    engine::Image* spinner = engine::UiFactory::CreateImage("Spinner", root, "icon_coin", {0, 80}, {180, 180});
    spinner->raycastTarget = false;
    ShellTemplates::Label(root, "Text", "Connecting to the store...", 52, {0, -90}, {900, 100});
    return root;
}

// A small card's panel with its picture and its count.
struct SmallCard {
    // Plain pointers are enough here: the builder uses them at once to fill the card's fields and
    // then drops the struct.
    engine::GameObject* root;
    engine::Image* icon;
    engine::Text* count;
};
// A null parent makes the panel the root of its own tree, as a template needs. The picture's
// object name is a parameter because the two cards that use this body name it differently.
SmallCard SmallCardBody(const char* name, const char* iconName, const char* sprite) {
    engine::Image* panel = engine::UiFactory::CreateImage(name, nullptr, "panel_white", {0, 0}, kCoinCard);
    engine::Image* icon = engine::UiFactory::CreateImage(iconName, panel->gameObject(), sprite, {0, 80}, {170, 170});
    icon->raycastTarget = false;
    engine::Text* count = ShellTemplates::Label(panel->gameObject(), "Count", "0", 48, {0, -50}, {280, 70}, kPanelText);
    count->SetBold(true);
    return {panel->gameObject(), icon, count};
}

engine::GameObject* BuildCoinCard() {
    const SmallCard body = SmallCardBody("IAPItemCoinUI", "PackIcon", "coin_pack");
    engine::GameObject* root = body.root;
    auto* card = root->AddComponent<IAPItemCoinUI>();
    card->_packIcon = body.icon;
    card->_countText = body.count;
    // The price is a placeholder that the card's Setup overwrites.
    engine::Button* buy = ShellTemplates::ShellButton(root, "BuyButton", "$0.00", {0, -160}, kCardButton, "button_green");
    // This card keeps the button's object and looks its Button up when it is enabled; the rotate
    // card keeps the Button itself.
    card->_buyBtn = buy->gameObject();
    card->_priceText = buy->gameObject()->GetComponentInChildren<engine::Text>(true);
    // Both tags sit at the same point, since Setup compares one layout value with each tag's word
    // and so shows at most one. At y 220 - 20 = 200 the 56-high tag sticks out 8 units above the
    // card.
    card->_tagBest = Tag(root, "TagBest", "BEST", {-60, kCoinCard.y * 0.5f - 20}, kTagBest);
    card->_tagPopular = Tag(root, "TagPopular", "POPULAR", {-60, kCoinCard.y * 0.5f - 20}, kTagPopular);
    return root;
}

engine::GameObject* BuildBundleCard() {
    engine::Image* panel = engine::UiFactory::CreateImage("IAPItemBundleUI", nullptr, "panel_white", {0, 0}, kBundleCard);
    engine::GameObject* root = panel->gameObject();
    auto* card = root->AddComponent<IAPItemBundleUI>();
    // Edges of the card around its centre: top is 200 and left is -500. Most positions below are
    // offsets from them, so they follow a change of the card's size.
    const float top = kBundleCard.y * 0.5f, left = -kBundleCard.x * 0.5f;
    card->_titleText = ShellTemplates::Label(root, "Title", "Bundle", 52, {0, top - 55}, {600, 80}, kPanelText);
    card->_titleText->SetBold(true);
    engine::Image* coin = engine::UiFactory::CreateImage("CoinIcon", root, "icon_coin", {left + 130, 20}, {130, 130});
    coin->raycastTarget = false;
    card->_coinIcon = coin;
    card->_coinText = ShellTemplates::Label(root, "Coins", "0", 46, {left + 130, -80}, {220, 60}, kPanelText);
    card->_coinText->SetBold(true);
    engine::RectTransform* row = engine::UiFactory::CreateRect("Boosters", root, {-10, 0}, kBoosterRow);
    // With the pivot on the left edge, the x set next places that edge, and it replaces the -10
    // given at creation.
    row->SetPivot({0, 0.5f});
    row->SetAnchoredPositionX(kBoosterRowX);
    card->_boosterContent = row;
    for (int i = 0; i < kBoosterSlots; ++i) {
        // Built at 120, not the default 150, because four slots share 470 units, 117.5 each.
        ItemUI* slot = ShellTemplates::BuildItemUI(row->gameObject(), "Booster" + std::to_string(i), {0, 0}, 120);
        auto* rect = RectOf(slot->gameObject());
        // Anchored to the row's left edge, because Setup computes each slot's x as a distance from
        // that edge. With centred anchors the slots would be shifted right by half the row.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        card->_boosterItems.emplace_back(slot);
    }
    engine::Button* buy = ShellTemplates::ShellButton(root, "BuyButton", "$0.00", {kBundleCard.x * 0.5f - 170, -60},
                                                      kCardButton, "button_green");
    card->_buyBtn = buy->gameObject();
    card->_priceText = buy->gameObject()->GetComponentInChildren<engine::Text>(true);
    // One spot for three tags; they are alternatives, and Setup shows the one that matches.
    const Vector2 tagAt{left + 110, top - 20};
    card->_tagBest = Tag(root, "TagBest", "BEST", tagAt, kTagBest);
    card->_tagPopular = Tag(root, "TagPopular", "POPULAR", tagAt, kTagPopular);
    card->_tagOnce = Tag(root, "TagOnce", "ONCE", tagAt, kTagOnce);
    engine::Image* countdown = engine::UiFactory::CreateImage("CountDown", root, "panel_dark",
                                                              {kBundleCard.x * 0.5f - 170, 70}, {250, 64});
    countdown->raycastTarget = false;
    card->_countDownPanel = countdown->gameObject();
    card->_countDownText = ShellTemplates::Label(countdown->gameObject(), "Text", "", 36, {0, 0}, {240, 60});
    // Stays hidden until EnableBundleCountDown switches it on, so a bundle without a time limit
    // shows no empty box.
    countdown->gameObject()->SetActive(false);
    return root;
}

// The three buttons and the grey plate lie on top of each other at one point. Each has its own
// SetActive method on the card and none hides the others, so whoever shows one has to hide the
// rest.
engine::GameObject* BuildRotateCard() {
    const SmallCard body = SmallCardBody("IAPItemRotateUI", "Icon", "hammer");
    engine::GameObject* root = body.root;
    auto* card = root->AddComponent<IAPItemRotateUI>();
    card->_countText = body.count;
    const Vector2 at{0, -160};
    card->_freeBtn = ShellTemplates::ShellButton(root, "FreeButton", "FREE", at, kCardButton, "button_green");
    card->_watchAdsBtn = ShellTemplates::ShellButton(root, "WatchAdsButton", "WATCH AD", at, kCardButton, "button_blue");
    engine::Button* buy = ShellTemplates::ShellButton(root, "BuyButton", "0", at, kCardButton, "button_yellow");
    card->_buyBtn = buy;
    card->_priceText = buy->gameObject()->GetComponentInChildren<engine::Text>(true);
    // A plain image and not a button, so the sold-out state has no press to handle.
    engine::Image* grey = engine::UiFactory::CreateImage("GreyButton", root, "button_grey", at, kCardButton);
    ShellTemplates::Label(grey->gameObject(), "Text", "SOLD OUT", 36, {0, 0}, kCardButton);
    card->_greyBtn = grey->gameObject();
    // Made without the Tag helper because the card stores the image, not its object. It starts
    // visible and stays so until SetActiveTag(false).
    engine::Image* tag = engine::UiFactory::CreateImage("Tag", root, "panel_tag", {-60, kCoinCard.y * 0.5f - 20}, kTag,
                                                        kTagOnce);
    tag->raycastTarget = false;
    ShellTemplates::Label(tag->gameObject(), "Text", "HOT", 30, {0, 0}, kTag);
    card->_tag = tag;
    // Leaves FREE as the only one showing in a fresh card.
    for (engine::GameObject* o : {card->_watchAdsBtn->gameObject(), card->_buyBtn->gameObject(), grey->gameObject()})
        o->SetActive(false);
    return root;
}

// The stand-alone slot has no parent and the default size of 150. The popup and the bundle card
// call BuildItemUI directly instead of going through this template.
engine::GameObject* BuildItemTemplate() {
    return ShellTemplates::BuildItemUI(nullptr, "ItemUI", {0, 0})->gameObject();
}

}  // namespace

// Takes the name without the base path; a name that already holds it would be prefixed twice.
std::string ShellTemplates::PathOf(const std::string& name) {
    return std::string(ShellRootLayout::BaseUIPath) + "/" + name;
}

// The path is the key, so a template that was registered earlier under the same path stays in use
// and the builder given here is ignored. The names come from the same constants that the screens
// use; a name typed by hand elsewhere could drift from them.
void ShellTemplates::Register() {
    engine::Templates::RegisterIfMissing(PathOf(C::Layer::ConfirmUI), BuildConfirm);
    engine::Templates::RegisterIfMissing(PathOf(C::Layer::IAPCompletedUI), BuildCompleted);
    engine::Templates::RegisterIfMissing(PathOf(C::Layer::IAPLoadingUI), BuildLoading);
    engine::Templates::RegisterIfMissing(PathOf(ShellTemplateNames::IAPItemCoinUI), BuildCoinCard);
    engine::Templates::RegisterIfMissing(PathOf(ShellTemplateNames::IAPItemBundleUI), BuildBundleCard);
    engine::Templates::RegisterIfMissing(PathOf(ShellTemplateNames::IAPItemRotateUI), BuildRotateCard);
    engine::Templates::RegisterIfMissing(PathOf(ShellTemplateNames::ItemUI), BuildItemTemplate);
}

engine::GameObject* ShellTemplates::ConfirmPopup(const std::string& name) {
    engine::GameObject* root = ScreenRoot(name);
    root->AddComponent<engine::CanvasGroup>();
    // The component has to exist before PopupPanel runs, because that call stores the widgets in
    // it.
    auto* popup = root->AddComponent<ConfirmUI>();
    Dimmer(root);
    PopupPanel(popup, root, kPopupPanel, true);
    return root;
}

engine::GameObject* ShellTemplates::ScreenRoot(const std::string& name) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>(name);
    // Anchors at opposite corners tie the rect to its parent's size, and the size delta is what is
    // added to that. It must be zero to fill the parent exactly: a delta of 100 would make the
    // root 100 units wider than the screen.
    RectOf(root)->SetAnchors({0, 0}, {1, 1});
    RectOf(root)->SetSizeDelta({0, 0});
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    return root;
}

engine::GameObject* ShellTemplates::Dimmer(engine::GameObject* parent, float alpha) {
    engine::RectTransform* rect = engine::UiFactory::CreateStretched("Dim", parent);
    // The image has no sprite, just black with the given alpha. Its raycastTarget is left alone,
    // unlike that of the icons, because catching touches is how it shields what lies below;
    // switching it off would let taps through.
    rect->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, alpha});
    return rect->gameObject();
}

engine::Button* ShellTemplates::ShellButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                                            Vector2 position, Vector2 size, const std::string& sprite) {
    engine::Button* button = engine::UiFactory::CreateButton(name, parent, label, position, size, sprite);
    // Sets the label bold when there is one; a button without a text is returned as it is.
    if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>(true)) text->SetBold(true);
    return button;
}

engine::Text* ShellTemplates::Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                                    int size, Vector2 position, Vector2 box, engine::Color color) {
    // The text is centred in its box. A caller that needs another alignment changes it on the
    // returned text, as SwitchRow does.
    return engine::UiFactory::CreateText(name, parent, text, size, position, box, engine::TextAnchor::MiddleCenter,
                                         color);
}

engine::Image* ShellTemplates::Picture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                      Vector2 position, Vector2 size, engine::Color color) {
    engine::Image* image = engine::UiFactory::CreateImage(name, parent, sprite, position, size, color);
    image->raycastTarget = false;
    return image;
}

engine::Button* ShellTemplates::SwitchRow(engine::GameObject* parent, const std::string& name, float y, float labelX,
                                          float switchX, engine::Color labelColor, engine::Handle<SwitchUI>& view) {
    // The name is both the visible text and the prefix of the object names: "Music" shows Music
    // and creates MusicLabel and MusicSwitch.
    Label(parent, name + "Label", name, 56, {labelX, y}, {400, 90}, labelColor)->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Image* back = engine::UiFactory::CreateImage(name + "Switch", parent, "button_green", {switchX, y}, kSwitch);
    auto* sw = back->gameObject()->AddComponent<SwitchUI>();
    // The order matters: SwitchUI takes picture 0 for on and picture 1 for off.
    sw->_stateSprites = {engine::Sprites::Get("button_green"), engine::Sprites::Get("button_grey")};
    sw->_stateImage = back;
    // The knob takes no touches, so a tap on it reaches the button on the plate behind. The row is
    // built looking on; the state to show is set through the view that is handed back.
    engine::Image* knob = Picture(back->gameObject(), "Knob", "circle_white", {kSwitchTravel, 0}, {kSwitchKnob, kSwitchKnob});
    sw->_slider = knob->rectTransform();
    sw->_sliderOnPosition = kSwitchTravel;
    sw->_sliderOffPosition = -kSwitchTravel;
    view = sw;
    // Pressing does not flip the switch by itself. The caller listens to the returned button and
    // then calls SetOn or SetOff on the view.
    engine::Button* button = back->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    return button;
}

ItemUI* ShellTemplates::BuildItemUI(engine::GameObject* parent, const std::string& name, Vector2 position, float size) {
    // Every measure below is a fraction of size, so a slot scales as a whole. At 150 the glow is
    // 210 wide, the icon 127.5 and the text size 45; at 120 they are 168, 102 and 36.
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent, position, {size, size});
    auto* item = rect->gameObject()->AddComponent<ItemUI>();
    // Created first so that it lies behind the icon, and left inactive until AppearAt or a caller
    // turns it on.
    engine::Image* glow = engine::UiFactory::CreateImage("Glow", rect->gameObject(), "glow_star", {0, 0},
                                                         {size * 1.4f, size * 1.4f}, {1, 0.95f, 0.6f, 0.8f});
    glow->raycastTarget = false;
    glow->gameObject()->SetActive(false);
    item->_glowObject = glow->gameObject();
    engine::Image* icon = engine::UiFactory::CreateImage("Icon", rect->gameObject(), "icon_coin", {0, 8},
                                                         {size * 0.85f, size * 0.85f});
    icon->raycastTarget = false;
    item->_iconImage = icon;
    // Centred on the slot's lower edge and 1.6 times as wide as the slot: at 150 the box is 240 by
    // 60 at y -75, so half of it hangs below the slot.
    engine::Text* amount = Label(rect->gameObject(), "Amount", "", static_cast<int>(size * 0.3f),
                                 {0, -size * 0.5f}, {size * 1.6f, size * 0.4f}, kPanelText);
    amount->SetBold(true);
    item->_amountText = amount;
    return item;
}

engine::SpritePtr ShellTemplates::ItemSprite(ItemId id) {
    // Built on the first call and kept. A new ItemId needs an entry here to get its own picture.
    static const std::map<ItemId, const char*> kNames = {
        {ItemId::Coin, "icon_coin"},   {ItemId::Star, "icon_star"},   {ItemId::Heart, "icon_heart"},
        {ItemId::Rotate, "rotate"},    {ItemId::Hammer, "hammer"},    {ItemId::Magnet, "magnet"},
        {ItemId::Filler, "pour"},      {ItemId::RemoveAds, "no_ads"}};
    auto it = kNames.find(id);
    // An id that is not in the table gets the icon_unknown picture instead of failing.
    return engine::Sprites::Get(it == kNames.end() ? "icon_unknown" : it->second);
}

}  // namespace Quillet
