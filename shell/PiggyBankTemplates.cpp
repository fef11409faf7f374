// Template builders of the piggy bank's screens: the popup, the star reward, the
// tier-up and the break with its payout. Their animators are the controllers
// "PiggyBankStars", "PiggyBankLevelUp" and "PiggyBankBreak".
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "shell/FeatureTemplates.h"
#include "shell/PiggyBankScreens.h"
#include "shell/ShellTemplates.h"

namespace Quillet {

using engine::Vector2;

namespace {

// ---- layout (canvas units of the 1080 x 1920 reference screen) ----
constexpr int kTiers = 3;
// Positions count from the parent's centre with y upwards. The panel's edges are therefore at 590
// and -590, and a button of height 140 at -470 ends 50 units above the lower edge.
constexpr Vector2 kPanel{900, 1180};
constexpr Vector2 kPig{340, 340};
// Measured inside the content rect, which itself sits 60 above the panel's centre, so the pig's
// centre is at 230 on the panel. The same holds for kBarY, which lands at -30.
constexpr float kPigY = 170;
constexpr Vector2 kBar{640, 56};
constexpr float kBarY = -90;
constexpr Vector2 kButton{420, 140};
constexpr float kButtonY = -470;
constexpr Vector2 kClose{100, 100};
constexpr Vector2 kBadge{220, 70};
constexpr float kRewardPigY = -120;
// The gap runs from centre to centre: stars 200 wide at 240 apart leave 40 units between them.
// PiggyBankRewardUI has a constant of the same name that is a wait in seconds.
constexpr float kStarsY = 420, kStarGap = 240;
constexpr Vector2 kStar{200, 200};
constexpr Vector2 kCoin{90, 90};
// Shared by the tier-up and the break, so a change here resizes the pig on both screens.
constexpr Vector2 kLevelUpPig{420, 420};
constexpr Vector2 kBreakButton{460, 150};
constexpr engine::Color kPanelText{0.16f, 0.15f, 0.2f, 1};
constexpr engine::Color kGold{1, 0.86f, 0.3f, 1};
// One tint per tier: pink, gold, violet.
const engine::Color kTierColours[kTiers] = {{1, 0.62f, 0.72f, 1}, {1, 0.82f, 0.25f, 1}, {0.7f, 0.5f, 1, 1}};

// Tier 2 gives "piggy_bank_2", or "piggy_bank_2_full" for the full picture. The tier counts from
// 1.
std::string PigSprite(int tier, bool full) {
    return "piggy_bank_" + std::to_string(tier) + (full ? "_full" : "");
}

// Tier t lands at element t - 1, with the not-full picture first; PiggyBankContentUI::Setup relies
// on both orders.
std::vector<PiggyBankSprite> TierSprites() {
    std::vector<PiggyBankSprite> sprites;
    for (int t = 1; t <= kTiers; ++t)
        sprites.push_back({{engine::Sprites::Get(PigSprite(t, false)), engine::Sprites::Get(PigSprite(t, true))}});
    return sprites;
}

// One not-full picture per tier, for the screens that do not tell a full pig apart. The length
// matters: PiggyBankLevelUpUI::Setup refuses a tier beyond it, so a fourth tier needs a larger
// kTiers and a fourth colour.
std::vector<engine::SpritePtr> TierPictures() {
    std::vector<engine::SpritePtr> pictures;
    for (int t = 1; t <= kTiers; ++t) pictures.push_back(engine::Sprites::Get(PigSprite(t, false)));
    return pictures;
}

// Builds the rising text shared by the star reward and the payout. "+0" is a placeholder, which
// StarRoutine replaces through SetValue.
FloatingTextUI* Floating(engine::GameObject* parent, Vector2 at) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect("FloatingText", parent, at, {400, 110});
    auto* floating = rect->gameObject()->AddComponent<FloatingTextUI>();
    floating->_text = ShellTemplates::Label(rect->gameObject(), "Text", "+0", 80, {0, 0}, {400, 110}, kGold);
    floating->_text->SetBold(true);
    return floating;
}

// The pig, its coin count and (optionally) the bar with its three labels.
PiggyBankContentUI* Content(engine::GameObject* panel, const char* name, bool withBar) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, panel, {0, 60}, {kPanel.x, 700});
    auto* content = rect->gameObject()->AddComponent<PiggyBankContentUI>();
    content->PiggyImage = ShellTemplates::Picture(rect->gameObject(), "Piggy", PigSprite(1, false), {0, kPigY}, kPig);
    ShellTemplates::Picture(rect->gameObject(), "CoinIcon", "icon_coin", {-70, -10}, {70, 70});
    content->Coin = ShellTemplates::Label(rect->gameObject(), "Coin", "0", 60, {50, -10}, {200, 80}, kPanelText);
    content->Coin->SetBold(true);
    // Aligned left so that the number starts beside the coin icon however many digits it has.
    content->Coin->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Without a bar OptProcessBar stays empty, and PiggyBankContentUI::Setup then skips it.
    if (!withBar) return content;
    engine::Slider* slider = engine::UiFactory::CreateSlider("Bar", rect->gameObject(), {0, kBarY}, kBar);
    // The slider is a display here, so the player must not be able to drag it.
    slider->SetInteractable(false);
    auto* bar = slider->gameObject()->AddComponent<ProcessBarUI>();
    bar->_slider = slider;
    // The labels are children of the content rect and not of the slider, so their height is worked
    // out from kBarY: -90 - 60 = -150.
    const float labelY = kBarY - 60;
    // The three labels stand at x = -320, 0 and 320. The threshold label keeps the middle whatever
    // its value, so its place does not mark the threshold on the bar. The index order is the one
    // ProcessBarUI::Setup writes.
    bar->_itemTexts[0] = ShellTemplates::Label(rect->gameObject(), "Start", "0", 36, {-kBar.x / 2, labelY}, {160, 50}, kPanelText);
    bar->_itemTexts[1] = ShellTemplates::Label(rect->gameObject(), "Threshold", "0", 36, {0, labelY}, {160, 50}, kPanelText);
    bar->_itemTexts[2] = ShellTemplates::Label(rect->gameObject(), "Max", "0", 36, {kBar.x / 2, labelY}, {160, 50}, kPanelText);
    content->OptProcessBar = bar;
    return content;
}

// PiggyBankUI's copy constructor names the fields it takes over, so a new widget handle set here
// has to be added there too. The same goes for the star reward and the payout screens.
engine::GameObject* BuildPopup() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("PiggyBankUI");
    auto* popup = root->AddComponent<PiggyBankUI>();
    ShellTemplates::Dimmer(root);
    engine::GameObject* panel = engine::UiFactory::CreateImage("Panel", root, "panel_white", {0, 0}, kPanel)->gameObject();
    const float top = kPanel.y / 2;
    // The width of 660 ends the title at x = 330, just where the close button begins (centre 380,
    // width 100).
    popup->Title = ShellTemplates::Label(panel, "Title", "Piggy Bank", 70, {0, top - 90}, {kPanel.x - 240, 110}, kPanelText);
    popup->Title->SetBold(true);
    popup->CloseBtn = ShellTemplates::ShellButton(panel, "CloseButton", "X", {kPanel.x / 2 - 70, top - 70}, kClose, "button_red");
    popup->_piggyLevelSprites = TierSprites();
    // Both contents lie in the same place, and PiggyBankUI::Setup shows one and hides the other.
    // The full one goes without a bar, as there is nothing left to fill.
    popup->_piggyBankNotFullContent = Content(panel, "NotFullContent", true);
    popup->_piggyBankFullContent = Content(panel, "FullContent", false);
    popup->Description = ShellTemplates::Label(panel, "Description", "", 42, {0, -300}, {kPanel.x - 120, 170}, kPanelText);
    // The stage texts come from the configuration in any length, so they wrap within the 780
    // units.
    popup->Description->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
    // Sits at the pig's upper right corner: x = 170 + 60 = 230. It hangs on the panel and not on a
    // content, because Setup switches it separately from the two.
    engine::Image* badge = ShellTemplates::Picture(panel, "Activable", "panel_tag", {kPig.x / 2 + 60, 420}, kBadge, {0.9f, 0.25f, 0.25f, 1});
    ShellTemplates::Label(badge->gameObject(), "Text", "READY!", 36, {0, 0}, kBadge)->SetBold(true);
    // The handle is to the whole object, so the "READY!" label disappears together with the badge.
    popup->_activableIcon = badge->gameObject();
    // Buy and OK share one place. Setup activates them under opposite conditions, so one of the
    // two is visible at a time.
    popup->BuyBtn = ShellTemplates::ShellButton(panel, "BuyButton", "Break it!", {0, kButtonY}, kButton, "button_green");
    popup->OkBtn = ShellTemplates::ShellButton(panel, "OkButton", "OK", {0, kButtonY}, kButton, "button_blue");
    return root;
}

engine::GameObject* BuildReward() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("PiggyBankRewardUI");
    auto* screen = root->AddComponent<PiggyBankRewardUI>();
    ShellTemplates::Dimmer(root, 0.75f);
    // Tapping anywhere skips.
    engine::RectTransform* skip = engine::UiFactory::CreateStretched("TapToSkip", root);
    // A button needs a graphic to catch taps; this one covers the screen and is fully transparent.
    engine::Image* skipArea = skip->gameObject()->AddComponent<engine::Image>();
    skipArea->SetColor({0, 0, 0, 0});
    engine::Button* skipButton = skip->gameObject()->AddComponent<engine::Button>();
    skipButton->SetTargetGraphic(skipArea);
    screen->TapToSkip = skipButton;
    ShellTemplates::Label(root, "SkipHint", "Tap to skip", 40, {0, -800}, {600, 70}, {1, 1, 1, 0.7f});

    screen->piggyCoinSpriteLevels = TierPictures();
    screen->Image = ShellTemplates::Picture(root, "Piggy", PigSprite(1, false), {0, kRewardPigY}, kPig);
    // The pig's lower edge is at -120 - 170 = -290, so an icon 80 high at -350 fits below it with
    // 20 units to spare.
    ShellTemplates::Picture(root, "CoinIcon", "icon_coin", {-70, kRewardPigY - 230}, {80, 80});
    screen->PiggyCoin = ShellTemplates::Label(root, "PiggyCoin", "0", 70, {60, kRewardPigY - 230}, {240, 90});
    screen->PiggyCoin->SetBold(true);
    screen->PiggyCoin->SetAlignment(engine::TextAnchor::MiddleLeft);
    // At y = 130 the text box, 110 high, starts at 75 and so stays clear of the pig's upper edge
    // at 50.
    screen->FloatingTextUI = Floating(root, {0, kRewardPigY + 250});

    // The stars and the coin each drops, animated together.
    engine::RectTransform* stars = engine::UiFactory::CreateRect("Stars", root, {0, kStarsY}, {3 * kStarGap, kStar.y});
    for (int i = 0; i < 3; ++i) {
        // Gives x = -240, 0 and 240 for the three stars.
        const float x = (static_cast<float>(i) - 1) * kStarGap;
        engine::Image* star = ShellTemplates::Picture(stars->gameObject(), "Star" + std::to_string(i + 1), "icon_star", {x, 0}, kStar, kGold);
        // Hidden at first; StarRoutine activates as many as the result has. Their order in _stars
        // is the star number minus one, and their count is the highest result the routine accepts.
        star->gameObject()->SetActive(false);
        screen->_stars.emplace_back(star->gameObject());
        // The coin stays active but starts with alpha 0, as StarRoutine itself never switches it
        // on and leaves its appearance to the animator.
        ShellTemplates::Picture(stars->gameObject(), "Coin" + std::to_string(i + 1), "icon_coin", {x, 0}, kCoin, {1, 1, 1, 0});
    }
    // The animator sits on the common parent of stars and coins. StarRoutine asks it for states
    // such as "2Stars_Pop", "Star3_Coin" and "Star3_CoinFull", so the controller has to know these
    // names.
    screen->_starAnimation = stars->gameObject()->AddComponent<engine::Animator>("PiggyBankStars");
    return root;
}

engine::GameObject* BuildLevelUp() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("PiggyBankLevelUpUI");
    auto* screen = root->AddComponent<PiggyBankLevelUpUI>();
    ShellTemplates::Dimmer(root, 0.8f);
    ShellTemplates::Label(root, "Title", "Piggy bank upgraded!", 80, {0, 560}, {1000, 120}, kGold)->SetBold(true);
    // An empty parent for the glow, picture and particles, so that the animator placed on it has
    // all of them below it.
    engine::RectTransform* pig = engine::UiFactory::CreateRect("Pig", root, {0, 60}, kLevelUpPig);
    // Half as large again as the pig, 630 by 630, and invisible at first through alpha 0.
    ShellTemplates::Picture(pig->gameObject(), "Glow", "glow_star", {0, 0}, {kLevelUpPig.x * 1.5f, kLevelUpPig.y * 1.5f}, {1, 0.95f, 0.6f, 0});
    screen->_piggyImage = ShellTemplates::Picture(pig->gameObject(), "Piggy", PigSprite(1, false), {0, 0}, kLevelUpPig);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* burst = engine::GameObject::Create("Particles" + std::to_string(i), pig->gameObject());
        auto* particles = burst->AddComponent<engine::ParticleEmitter>();
        particles->UsePreset(engine::ParticlePreset::Hit);
        particles->spriteName = "glow_star";
        // LevelUpRoutine tints the emitters in this list with the new tier's colour; one left out
        // would keep its preset look.
        screen->_piggyBankLevelUp.emplace_back(particles);
    }
    screen->_levelupAnimator = pig->gameObject()->AddComponent<engine::Animator>("PiggyBankLevelUp");
    screen->_piggyMaxCoin = ShellTemplates::Label(root, "MaxCoin", "Max:0", 72, {0, -280}, {800, 110});
    screen->_piggyMaxCoin->SetBold(true);
    screen->_piggyLevelSprites = TierPictures();
    // Must stay as long as the picture list above, since a tier needs an entry in both to be
    // shown.
    screen->_piggyLevelColor.assign(std::begin(kTierColours), std::end(kTierColours));
    return root;
}

engine::GameObject* BuildPayout() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("PiggyBankPayoutUI");
    auto* screen = root->AddComponent<PiggyBankPayoutUI>();
    ShellTemplates::Dimmer(root, 0.7f);
    engine::RectTransform* pig = engine::UiFactory::CreateRect("PiggyBank", root, {0, 120}, kLevelUpPig);
    engine::Image* pigImage = pig->gameObject()->AddComponent<engine::Image>();
    pigImage->SetSprite(PigSprite(1, false));
    // The pig is a picture only, so taps pass through it; BreakBtn is what starts the break.
    pigImage->raycastTarget = false;
    screen->PiggyBank = pigImage;
    screen->_piggyBankGroup = pig->gameObject()->AddComponent<engine::CanvasGroup>();
    screen->_piggyBankBreakAnimator = pig->gameObject()->AddComponent<engine::Animator>("PiggyBankBreak");
    screen->_piggySprites = TierPictures();
    screen->PiggyCoin = ShellTemplates::Label(root, "PiggyCoin", "", 60, {0, -180}, {400, 90});
    screen->BreakBtn = ShellTemplates::ShellButton(root, "BreakButton", "Break!", {0, -420}, kBreakButton, "button_yellow");

    engine::RectTransform* flyRect = engine::UiFactory::CreateRect("PayoutFly", root, {0, 120}, {560, 560});
    auto* fly = flyRect->gameObject()->AddComponent<PayoutItemFlyUI>();
    fly->ContainerRect = engine::UiFactory::CreateRect("Coins", flyRect->gameObject(), {0, 0}, {560, 560});
    // The pattern for the flying coins: a point without size that carries the icon at its centre.
    // It is switched off so that the pattern itself is not seen.
    engine::RectTransform* coin = engine::UiFactory::CreateRect("CoinTemplate", flyRect->gameObject(), {0, 0}, {0, 0});
    ShellTemplates::Picture(coin->gameObject(), "Icon", "icon_coin", {0, 0}, {90, 90});
    coin->gameObject()->SetActive(false);
    fly->_flyTemplate = coin;
    flyRect->gameObject()->SetActive(false);

    // The director gets its own object beside PayoutFly, which is switched off above, so it does
    // not share that inactive state.
    engine::GameObject* directorObject = engine::GameObject::CreateWith<engine::RectTransform>("Director", root);
    auto* director = directorObject->AddComponent<PayoutItemDirectorUI>();
    director->_payoutItemFly = fly;
    director->_payoutItemSFX = directorObject->AddComponent<PayoutItemSFX>();
    director->_optionalFloatingTextUI = Floating(root, {0, 520});
    // Through this handle the screen aims, starts and follows the coins; OnUIStart also subscribes
    // to its events.
    screen->_payoutCoinDirectorUI = director;
    return root;
}

}  // namespace

// Ties each builder to the path of its screen name. These names must be the ones PiggyBankManager
// passes when it shows the screens. A path that already has a template keeps it.
void FeatureTemplates::RegisterPiggyBank() {
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::PiggyBankUI), BuildPopup);
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::PiggyBankRewardUI), BuildReward);
    // The tier-up goes by its layer name, because the manager opens it with ShowUI on that layer,
    // while the other three are opened with ShowSafeTopUI by feature name.
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(C::Layer::PiggyBankLevelUpUI), BuildLevelUp);
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::PiggyBankPayoutUI), BuildPayout);
}

}  // namespace Quillet
