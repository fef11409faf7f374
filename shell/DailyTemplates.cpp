// Template builders of the daily features: the free coins popup with its
// multiplier meter, and the daily challenge calendar with its completion screen.
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "shell/DailyFreeCoins.h"
#include "shell/FeatureTemplates.h"
#include "shell/ShellTemplates.h"

namespace Quillet {

using engine::Vector2;

namespace {

// ---- layout (canvas units of the 1080 x 1920 reference screen) ----
constexpr Vector2 kCoinsPanel{940, 1120};
constexpr float kMeterWidth = 800;
constexpr float kMeterY = -20;
constexpr Vector2 kCoinsButton{560, 150};
constexpr float kCoinsButtonY = -400;
constexpr Vector2 kClose{100, 100};
constexpr engine::Color kPanelText{0.16f, 0.15f, 0.2f, 1};
const std::vector<int> kMultiplierPictures{1, 2, 3, 5};

engine::GameObject* BuildFreeCoins() {
    engine::GameObject* root = ShellTemplates::ScreenRoot("DailyFreeCoinsUI");
    auto* popup = root->AddComponent<DailyFreeCoinsUI>();
    ShellTemplates::Dimmer(root);
    engine::GameObject* panel =
        engine::UiFactory::CreateImage("Panel", root, "panel_white", {0, 0}, kCoinsPanel)->gameObject();
    const float top = kCoinsPanel.y / 2;
    ShellTemplates::Label(panel, "Title", "Daily Free Coins", 70, {0, top - 90}, {kCoinsPanel.x - 240, 110}, kPanelText)
        ->SetBold(true);
    popup->CloseBtn =
        ShellTemplates::ShellButton(panel, "CloseButton", "X", {kCoinsPanel.x / 2 - 70, top - 70}, kClose, "button_red");
    engine::UiFactory::CreateImage("Gift", panel, "icon_coin_pile", {0, 300}, {240, 240})->raycastTarget = false;
    popup->DescriptionTxt = ShellTemplates::Label(panel, "Description", "", 42, {0, 140}, {kCoinsPanel.x - 120, 150},
                                                  kPanelText);
    popup->DescriptionTxt->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
    popup->_multiplierIndicator = FeatureTemplates::BuildMeter(panel, {0, kMeterY}, kMeterWidth, kMultiplierPictures);
    engine::Button* watch = ShellTemplates::ShellButton(panel, "WatchAdsButton", "20 x2", {0, kCoinsButtonY + 130},
                                                        kCoinsButton, "button_green");
    popup->WatchAdsBtn = watch;
    popup->_watchAdsText = watch->gameObject()->GetComponentInChildren<engine::Text>(true);
    engine::Image* adIcon = engine::UiFactory::CreateImage("AdIcon", watch->gameObject(), "icon_video",
                                                           {-kCoinsButton.x / 2 + 60, 0}, {70, 70});
    adIcon->raycastTarget = false;
    popup->ConfirmBtn = ShellTemplates::ShellButton(panel, "ConfirmButton", "OK", {0, kCoinsButtonY + 130}, kCoinsButton,
                                                    "button_blue");
    popup->ConfirmBtn->gameObject()->SetActive(false);
    popup->RemainingTimesTxt = ShellTemplates::Label(panel, "RemainingTimes", "", 40, {0, kCoinsButtonY - 30},
                                                     {kCoinsPanel.x - 120, 70}, kPanelText);
    engine::GameObject* x2 = engine::GameObject::CreateWith<engine::RectTransform>("x2Reward", panel);
    x2->SetActive(false);
    popup->_x2Reward = x2;
    return root;
}

}  // namespace

void FeatureTemplates::RegisterDaily() {
    engine::Templates::RegisterIfMissing(ShellTemplates::PathOf(FeatureTemplateNames::DailyFreeCoinsUI), BuildFreeCoins);
}

}  // namespace Quillet
