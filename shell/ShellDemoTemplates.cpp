// Template builders of the shell scene's developer screens.
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/ShellDemoScreens.h"
#include "shell/ShellTemplates.h"

namespace Quillet {

using engine::Vector2;

namespace {

// ---- layout (canvas units of the 1080 x 1920 reference screen) ----
constexpr engine::Color kBackdrop{0.12f, 0.16f, 0.27f, 1};
constexpr engine::Color kHint{0.75f, 0.8f, 0.9f, 1};
constexpr Vector2 kMenuButton{640, 150};
// The four buttons sit at 330, 140, -50 and -240. At 150 high they leave 40 units between them.
constexpr float kMenuTop = 330, kMenuStep = 190;
constexpr Vector2 kClose{110, 110};
// Positions count from the screen's centre. The button's right edge is at 460 + 55 = 515, which is
// 25 units inside the half-width of 540.
constexpr Vector2 kCloseAt{460, 830};
constexpr Vector2 kCounterIcon{100, 100};
// The icon's left edge is at -430 - 50 = -480, 60 units inside the screen. Its height matches the
// close button's, so both share one header line.
constexpr Vector2 kCounterAt{-430, 830};
constexpr Vector2 kStoreScroll{1040, 1580};
// The list reaches from -110 + 790 = 680 down to -900. That clears the header, whose lowest part,
// the title, ends at 770, and leaves 60 units at the bottom.
constexpr float kStoreScrollY = -110;
constexpr Vector2 kPayoutButton{280, 130};
// The three buttons stand at -320, 0 and 320, so at 280 wide they are 40 units apart.
constexpr float kPayoutButtonsY = -520;

// Builders must store the result in _closeButton, as that handle is what ShellDemoScreen wires.
engine::Button* CloseButton(engine::GameObject* root) {
    return ShellTemplates::ShellButton(root, "CloseButton", "X", kCloseAt, kClose, "button_red");
}

// The icon is handed back only on request: the payout screen needs it as the target of its flying
// coins, while the store passes null.
engine::Text* Counter(engine::GameObject* root, engine::RectTransform** icon) {
    engine::Image* coin = engine::UiFactory::CreateImage("CoinIcon", root, "icon_coin", kCounterAt, kCounterIcon);
    // A picture only, so it must not take taps.
    coin->raycastTarget = false;
    if (icon) *icon = coin->rectTransform();
    // The label spans -370 to -50 and the icon ends at -380, which leaves 10 units between them.
    engine::Text* text = ShellTemplates::Label(root, "Coins", "0", 60, {kCounterAt.x + 220, kCounterAt.y}, {320, 90});
    // Left-aligned, so a longer number grows away from the icon.
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    text->SetBold(true);
    return text;
}

// The screens that use it call it before adding their other parts, so those come after the
// backdrop under the root.
engine::GameObject* Backdrop(engine::GameObject* root, const char* title) {
    engine::RectTransform* back = engine::UiFactory::CreateStretched("Backdrop", root);
    back->gameObject()->AddComponent<engine::Image>()->SetColor(kBackdrop);
    engine::Text* heading = ShellTemplates::Label(root, "Title", title, 80, {0, 700}, {900, 120});
    heading->SetBold(true);
    return back->gameObject();
}

engine::GameObject* BuildGallery() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("ShellGalleryUI");
    auto* gallery = root->AddComponent<ShellGalleryUI>();
    Backdrop(root, "Quillet Shell");
    gallery->_closeButton = CloseButton(root);
    ShellTemplates::Label(root, "Subtitle", "The meta-feature shell's screens", 44, {0, 590}, {900, 70}, kHint);
    const char* labels[] = {"Confirm popup", "Store", "Payout", "Widgets"};
    const char* sprites[] = {"button_blue", "button_green", "button_yellow", "button_blue"};
    // Pointers to the handle members let one loop fill them. The three arrays are matched by
    // index, so a new button needs an entry in each and a higher loop count.
    engine::Handle<engine::Button>* slots[] = {&gallery->_confirmButton, &gallery->_storeButton, &gallery->_payoutButton,
                                               &gallery->_widgetsButton};
    // The object name is the caption plus "Button", spaces kept, so the first is "Confirm
    // popupButton". A search by name has to use exactly that.
    for (int i = 0; i < 4; ++i)
        *slots[i] = ShellTemplates::ShellButton(root, std::string(labels[i]) + "Button", labels[i],
                                                {0, kMenuTop - i * kMenuStep}, kMenuButton, sprites[i]);
    // Empty until the confirm popup is answered and SetStatus fills it.
    gallery->_status = ShellTemplates::Label(root, "Status", "", 46, {0, -470}, {960, 90});
    ShellTemplates::Label(root, "Hint", "Esc (the back key) closes the top screen", 38, {0, -820}, {960, 70}, kHint);
    return root;
}

engine::GameObject* BuildStore() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("ShellStoreUI");
    auto* store = root->AddComponent<ShellStoreUI>();
    ShellTemplates::Dimmer(root, 0.55f);  // the captured picture shows through
    // Moved right of the centre to make room for the counter: it spans -10 to 350, between the
    // coin text ending at -50 and the close button starting at 405.
    engine::Text* heading = ShellTemplates::Label(root, "Title", "Store", 80, {170, 830}, {360, 120});
    heading->SetBold(true);
    store->_coinText = Counter(root, nullptr);
    store->_closeButton = CloseButton(root);
    // Left without cards; ShellStoreUI fills the scroll's content when the screen starts.
    engine::ScrollRect* scroll =
        engine::UiFactory::CreateScrollView("Cards", root, {0, kStoreScrollY}, kStoreScroll, true);
    store->_scroll = scroll;
    return root;
}

engine::GameObject* BuildPayout() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("ShellPayoutUI");
    auto* screen = root->AddComponent<ShellPayoutUI>();
    Backdrop(root, "Payout");
    engine::RectTransform* target = nullptr;
    // Also sets target, so it has to run before the fly component is given its TargetObject.
    screen->_coinText = Counter(root, &target);
    screen->_closeButton = CloseButton(root);

    engine::RectTransform* flyRect = engine::UiFactory::CreateRect("PayoutFly", root, {0, 80}, {520, 520});
    auto* fly = flyRect->gameObject()->AddComponent<PayoutItemFlyUI>();
    fly->TargetObject = target;
    // A container of the same size, centred on the fly object, gives the coins a parent apart from
    // the template.
    fly->ContainerRect = engine::UiFactory::CreateRect("Coins", flyRect->gameObject(), {0, 0}, {520, 520});
    // A coin is a point (its size is zeroed when it is placed) carrying its picture.
    engine::RectTransform* coin = engine::UiFactory::CreateRect("CoinTemplate", flyRect->gameObject(), {0, 0}, {0, 0});
    // The picture is a child with a size of its own, so it stays 90 units wide although its parent
    // has none.
    engine::UiFactory::CreateImage("Icon", coin->gameObject(), "icon_coin", {0, 0}, {90, 90})->raycastTarget = false;
    // Kept inactive so that the model itself is not seen among the coins.
    coin->gameObject()->SetActive(false);
    fly->_flyTemplate = coin;

    engine::RectTransform* floatRect = engine::UiFactory::CreateRect("FloatingText", root, {0, 420}, {400, 110});
    auto* floating = floatRect->gameObject()->AddComponent<FloatingTextUI>();
    floating->_text = ShellTemplates::Label(floatRect->gameObject(), "Text", "+0", 80, {0, 0}, {400, 110},
                                            {1, 0.86f, 0.3f, 1});
    floating->_text->SetBold(true);

    // The director joins the flight, the sound and the floating text, so the screen needs a handle
    // to it alone.
    engine::GameObject* directorObject = engine::GameObject::CreateWith<engine::RectTransform>("Director", root);
    auto* director = directorObject->AddComponent<PayoutItemDirectorUI>();
    director->_payoutItemFly = fly;
    director->_payoutItemSFX = directorObject->AddComponent<PayoutItemSFX>();
    director->_optionalFloatingTextUI = floating;
    screen->_director = director;

    // The captions only name the amounts. What is paid is set in ShellPayoutUI::Wire, so a change
    // here needs the same change there.
    screen->_payFive = ShellTemplates::ShellButton(root, "Pay5", "Pay 5", {-320, kPayoutButtonsY}, kPayoutButton,
                                                   "button_green");
    screen->_paySeven = ShellTemplates::ShellButton(root, "Pay7", "Pay 7", {0, kPayoutButtonsY}, kPayoutButton,
                                                    "button_green");
    screen->_payHundred = ShellTemplates::ShellButton(root, "Pay100", "Pay 100", {320, kPayoutButtonsY},
                                                      kPayoutButton, "button_yellow");
    screen->_status = ShellTemplates::Label(root, "Status", "Tap a payout", 46, {0, -700}, {960, 90});
    return root;
}

engine::GameObject* BuildWidgets() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("ShellWidgetsUI");
    auto* screen = root->AddComponent<ShellWidgetsUI>();
    Backdrop(root, "Widgets");
    screen->_closeButton = CloseButton(root);
    const engine::Color white = engine::Color::White();
    // The row's button is returned and its switch goes into the last argument, so both handles
    // come from one call. The rows are 130 units apart: 520, 390 and 260.
    screen->_soundButton = ShellTemplates::SwitchRow(root, "Sound", 520, -200, 250, white, screen->_soundSwitch);
    screen->_musicButton = ShellTemplates::SwitchRow(root, "Music", 390, -200, 250, white, screen->_musicSwitch);
    screen->_vibrateButton = ShellTemplates::SwitchRow(root, "Vibrate", 260, -200, 250, white, screen->_vibrateSwitch);

    engine::RectTransform* floatRect = engine::UiFactory::CreateRect("FloatingText", root, {0, 130}, {400, 110});
    auto* floating = floatRect->gameObject()->AddComponent<FloatingTextUI>();
    // The same text that the button's handler sets before it starts the effect.
    floating->_text = ShellTemplates::Label(floatRect->gameObject(), "Text", "+25", 80, {0, 0}, {400, 110},
                                            {1, 0.86f, 0.3f, 1});
    floating->_text->SetBold(true);
    screen->_floating = floating;
    screen->_floatButton = ShellTemplates::ShellButton(root, "FloatButton", "Floating text", {0, 0}, {560, 130},
                                                       "button_blue");

    // A marker without a picture: its position is where the item appears, and the item is built as
    // its child. It mirrors the chest, at -330 against 330.
    screen->_flyStart = engine::UiFactory::CreateRect("FlyStart", root, {-330, -250}, {10, 10});
    engine::Image* bag = engine::UiFactory::CreateImage("FlyTarget", root, "icon_chest", {330, -250}, {170, 170});
    bag->raycastTarget = false;
    screen->_flyTarget = bag->rectTransform();
    screen->_flyButton = ShellTemplates::ShellButton(root, "FlyButton", "Fly an item", {0, -430}, {560, 130},
                                                     "button_green");

    engine::Slider* slider = engine::UiFactory::CreateSlider("Slider", root, {0, -620}, {700, 60});
    // Starts in the middle, while the text below keeps its hint until the first release.
    slider->SetValue(0.5f);
    // SliderDrag is added to the slider's own object and supplies the EndDrag event that the
    // screen subscribes to.
    screen->_slider = slider->gameObject()->AddComponent<SliderDrag>();
    screen->_sliderText = ShellTemplates::Label(root, "SliderValue", "Drag the slider and let go", 44, {0, -730},
                                                {900, 80}, kHint);
    return root;
}

}  // namespace

// Ties the screen names to their builders, so it has to run before one of the screens is opened. A
// path that is already registered keeps its entry, so a repeated call changes nothing.
void ShellDemoTemplates::Register() {
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(ShellDemoNames::Gallery), BuildGallery);
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(ShellDemoNames::Store), BuildStore);
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(ShellDemoNames::Payout), BuildPayout);
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(ShellDemoNames::Widgets), BuildWidgets);
}

}  // namespace Quillet
