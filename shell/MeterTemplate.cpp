// The multiplier meter's template: the row with its cell template and the pointer.
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "shell/FeatureTemplates.h"

namespace Quillet {

namespace {
// ---- layout (canvas units of the 1080 x 1920 reference screen) ----
constexpr float kRowHeight = 130;
constexpr float kCellHeight = 120;
constexpr float kCellInset = 8;
constexpr engine::Vector2 kPointer{70, 70};
constexpr engine::Vector2 kGlow{110, 110};
constexpr int kValueTextSize = 46;
constexpr engine::Color kCellText{0.2f, 0.12f, 0.02f, 1};
}  // namespace

MultiplierIndicator* FeatureTemplates::BuildMeter(engine::GameObject* parent, engine::Vector2 position, float width,
                                                  const std::vector<int>& pictures) {
    engine::RectTransform* root = engine::UiFactory::CreateRect("MultiplierIndicator", parent, position,
                                                                {width, kRowHeight + kPointer.y});
    auto* meter = root->gameObject()->AddComponent<MultiplierIndicator>();

    engine::RectTransform* row = engine::UiFactory::CreateRect("Row", root->gameObject(), {0, -kPointer.y / 2},
                                                               {width, kRowHeight});
    auto* layout = row->gameObject()->AddComponent<IndicatorLayout>();
    auto* extender = row->gameObject()->AddComponent<ChildHorizontalExtender>();
    extender->_rectTransform = row;
    layout->_extender = extender;
    for (int value : pictures)
        layout->_listMultiplierDefines.MultiplierViewDefines.push_back(
            {value, engine::Sprites::Get("cell_multiplier_" + std::to_string(value))});

    // The cell every multiplier is cloned from.
    engine::RectTransform* cell = engine::UiFactory::CreateRect("Cell", row->gameObject(), {0, 0}, {100, kCellHeight});
    auto* info = cell->gameObject()->AddComponent<IndicatorInfo>();
    engine::RectTransform* picture = engine::UiFactory::CreateStretched("Image", cell->gameObject(), kCellInset, 0,
                                                                        kCellInset, 0);
    auto* image = picture->gameObject()->AddComponent<engine::Image>();
    image->raycastTarget = false;
    info->Image = image;
    info->ValueText = engine::UiFactory::CreateText("Value", cell->gameObject(), "x1", kValueTextSize, {0, 0},
                                                    {100, kCellHeight}, engine::TextAnchor::MiddleCenter, kCellText);
    info->ValueText->rectTransform()->SetAnchors({0, 0}, {1, 1});
    info->ValueText->rectTransform()->SetSizeDelta({0, 0});
    info->ValueText->SetBold(true);
    cell->gameObject()->SetActive(false);
    layout->_multiplierTemplate = info;

    // The pointer, in the row's space above the cells.
    engine::RectTransform* pointer = engine::UiFactory::CreateRect("Pointer", row->gameObject(), {0, 0}, kPointer);
    auto* animator = pointer->gameObject()->AddComponent<IndicatorAnimator>();
    animator->_rectTransform = pointer;
    engine::Image* glow = engine::UiFactory::CreateImage("Glow", pointer->gameObject(), "glow_star", {0, 0}, kGlow,
                                                         {1, 1, 1, 0});
    glow->raycastTarget = false;
    animator->_highLightImage = glow;
    engine::Image* arrow = engine::UiFactory::CreateImage("Arrow", pointer->gameObject(), "arrow_down", {0, 0}, kPointer);
    arrow->raycastTarget = false;
    animator->_mainRectTransform = arrow->rectTransform();
    animator->PatrolEaseCurve = engine::Curve::EaseInOut(0, 0, 1, 1);

    meter->_indicator = animator;
    meter->_indicatorLayout = layout;
    return meter;
}

}  // namespace Quillet
