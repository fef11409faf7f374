// Tween targets on UI components: rect transforms, canvas groups, images, texts.
#include "engine/tween/TweenValues.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

Tween GraphicAlpha(Graphic* g, float to, float duration) {
    return detail_tween::Property<float>(
        "Fade", g, 0.0f, [](Graphic& p) { return p.alpha(); },
        [](Graphic& p, const float& a) { p.SetAlpha(a); }, to, duration);
}

Tween GraphicColor(Graphic* g, engine::Color to, float duration) {
    return detail_tween::Property<engine::Color>(
        "Color", g, engine::Color::White(), [](Graphic& p) { return p.color(); },
        [](Graphic& p, const engine::Color& c) { p.SetColor(c); }, to, duration);
}

}  // namespace

Tween Tweens::AnchorPos(RectTransform* r, Vector2 to, float duration) {
    return detail_tween::Property<Vector2>(
        "AnchorPos", r, Vector2{}, [](RectTransform& p) { return p.anchoredPosition(); },
        [](RectTransform& p, const Vector2& v) { p.SetAnchoredPosition(v); }, to, duration);
}

Tween Tweens::AnchorPosX(RectTransform* r, float to, float duration) {
    return detail_tween::Property<float>(
        "AnchorPosX", r, 0.0f, [](RectTransform& p) { return p.anchoredPosition().x; },
        [](RectTransform& p, const float& v) { p.SetAnchoredPositionX(v); }, to, duration);
}

Tween Tweens::AnchorPosY(RectTransform* r, float to, float duration) {
    return detail_tween::Property<float>(
        "AnchorPosY", r, 0.0f, [](RectTransform& p) { return p.anchoredPosition().y; },
        [](RectTransform& p, const float& v) { p.SetAnchoredPositionY(v); }, to, duration);
}

Tween Tweens::SizeDelta(RectTransform* r, Vector2 to, float duration) {
    return detail_tween::Property<Vector2>(
        "SizeDelta", r, Vector2{}, [](RectTransform& p) { return p.sizeDelta(); },
        [](RectTransform& p, const Vector2& v) { p.SetSizeDelta(v); }, to, duration);
}

Tween Tweens::Fade(CanvasGroup* g, float to, float duration) {
    return detail_tween::Property<float>(
        "Fade", g, 0.0f, [](CanvasGroup& p) { return p.alpha(); },
        [](CanvasGroup& p, const float& a) { p.SetAlpha(a); }, to, duration);
}

Tween Tweens::Fade(Image* image, float to, float duration) { return GraphicAlpha(image, to, duration); }
Tween Tweens::Color(Image* image, engine::Color to, float duration) { return GraphicColor(image, to, duration); }
Tween Tweens::Fade(Text* text, float to, float duration) { return GraphicAlpha(text, to, duration); }
Tween Tweens::Color(Text* text, engine::Color to, float duration) { return GraphicColor(text, to, duration); }

Tween Tweens::FillAmount(Image* image, float to, float duration) {
    return detail_tween::Property<float>(
        "FillAmount", image, 0.0f, [](Image& p) { return p.fillAmount(); },
        [](Image& p, const float& v) { p.SetFillAmount(v); }, to, duration);
}

Tween Tweens::NormalizedPos(ScrollRect* s, Vector2 to, float duration) {
    return detail_tween::Property<Vector2>(
        "NormalizedPos", s, Vector2{}, [](ScrollRect& p) { return p.normalizedPosition(); },
        [](ScrollRect& p, const Vector2& v) { p.SetNormalizedPosition(v); }, to, duration);
}

Tween Tweens::VerticalNormalizedPos(ScrollRect* s, float to, float duration) {
    return detail_tween::Property<float>(
        "VerticalNormalizedPos", s, 0.0f, [](ScrollRect& p) { return p.verticalNormalizedPosition(); },
        [](ScrollRect& p, const float& v) { p.SetVerticalNormalizedPosition(v); }, to, duration);
}

Tween Tweens::HorizontalNormalizedPos(ScrollRect* s, float to, float duration) {
    return detail_tween::Property<float>(
        "HorizontalNormalizedPos", s, 0.0f, [](ScrollRect& p) { return p.horizontalNormalizedPosition(); },
        [](ScrollRect& p, const float& v) { p.SetHorizontalNormalizedPosition(v); }, to, duration);
}

}  // namespace engine
