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

using detail_tween::NoTarget;

Tween GraphicAlpha(Graphic* g, float to, float duration) {
    if (!g) return NoTarget("Fade");
    Handle<Graphic> h(g);
    return detail_tween::MakeValue<float>(
        [h] { auto* p = h.get(); return p ? p->alpha() : 0.0f; },
        [h](const float& a) { if (auto* p = h.get()) p->SetAlpha(a); }, to, duration, g);
}

Tween GraphicColor(Graphic* g, engine::Color to, float duration) {
    if (!g) return NoTarget("Color");
    Handle<Graphic> h(g);
    return detail_tween::MakeValue<engine::Color>(
        [h] { auto* p = h.get(); return p ? p->color() : engine::Color::White(); },
        [h](const engine::Color& c) { if (auto* p = h.get()) p->SetColor(c); }, to, duration, g);
}

}  // namespace

Tween Tweens::AnchorPos(RectTransform* r, Vector2 to, float duration) {
    if (!r) return NoTarget("AnchorPos");
    Handle<RectTransform> h(r);
    return detail_tween::MakeValue<Vector2>(
        [h] { auto* p = h.get(); return p ? p->anchoredPosition() : Vector2{}; },
        [h](const Vector2& v) { if (auto* p = h.get()) p->SetAnchoredPosition(v); }, to, duration, r);
}

Tween Tweens::AnchorPosX(RectTransform* r, float to, float duration) {
    if (!r) return NoTarget("AnchorPosX");
    Handle<RectTransform> h(r);
    return detail_tween::MakeValue<float>(
        [h] { auto* p = h.get(); return p ? p->anchoredPosition().x : 0.0f; },
        [h](const float& v) { if (auto* p = h.get()) p->SetAnchoredPositionX(v); }, to, duration, r);
}

Tween Tweens::AnchorPosY(RectTransform* r, float to, float duration) {
    if (!r) return NoTarget("AnchorPosY");
    Handle<RectTransform> h(r);
    return detail_tween::MakeValue<float>(
        [h] { auto* p = h.get(); return p ? p->anchoredPosition().y : 0.0f; },
        [h](const float& v) { if (auto* p = h.get()) p->SetAnchoredPositionY(v); }, to, duration, r);
}

Tween Tweens::SizeDelta(RectTransform* r, Vector2 to, float duration) {
    if (!r) return NoTarget("SizeDelta");
    Handle<RectTransform> h(r);
    return detail_tween::MakeValue<Vector2>(
        [h] { auto* p = h.get(); return p ? p->sizeDelta() : Vector2{}; },
        [h](const Vector2& v) { if (auto* p = h.get()) p->SetSizeDelta(v); }, to, duration, r);
}

Tween Tweens::Fade(CanvasGroup* g, float to, float duration) {
    if (!g) return NoTarget("Fade");
    Handle<CanvasGroup> h(g);
    return detail_tween::MakeValue<float>(
        [h] { auto* p = h.get(); return p ? p->alpha() : 0.0f; },
        [h](const float& a) { if (auto* p = h.get()) p->SetAlpha(a); }, to, duration, g);
}

Tween Tweens::Fade(Image* image, float to, float duration) { return GraphicAlpha(image, to, duration); }
Tween Tweens::Color(Image* image, engine::Color to, float duration) { return GraphicColor(image, to, duration); }
Tween Tweens::Fade(Text* text, float to, float duration) { return GraphicAlpha(text, to, duration); }
Tween Tweens::Color(Text* text, engine::Color to, float duration) { return GraphicColor(text, to, duration); }

Tween Tweens::FillAmount(Image* image, float to, float duration) {
    if (!image) return NoTarget("FillAmount");
    Handle<Image> h(image);
    return detail_tween::MakeValue<float>(
        [h] { auto* p = h.get(); return p ? p->fillAmount() : 0.0f; },
        [h](const float& v) { if (auto* p = h.get()) p->SetFillAmount(v); }, to, duration, image);
}

Tween Tweens::NormalizedPos(ScrollRect* s, Vector2 to, float duration) {
    if (!s) return NoTarget("NormalizedPos");
    Handle<ScrollRect> h(s);
    return detail_tween::MakeValue<Vector2>(
        [h] { auto* p = h.get(); return p ? p->normalizedPosition() : Vector2{}; },
        [h](const Vector2& v) { if (auto* p = h.get()) p->SetNormalizedPosition(v); }, to, duration, s);
}

Tween Tweens::VerticalNormalizedPos(ScrollRect* s, float to, float duration) {
    if (!s) return NoTarget("VerticalNormalizedPos");
    Handle<ScrollRect> h(s);
    return detail_tween::MakeValue<float>(
        [h] { auto* p = h.get(); return p ? p->verticalNormalizedPosition() : 0.0f; },
        [h](const float& v) { if (auto* p = h.get()) p->SetVerticalNormalizedPosition(v); }, to, duration, s);
}

Tween Tweens::HorizontalNormalizedPos(ScrollRect* s, float to, float duration) {
    if (!s) return NoTarget("HorizontalNormalizedPos");
    Handle<ScrollRect> h(s);
    return detail_tween::MakeValue<float>(
        [h] { auto* p = h.get(); return p ? p->horizontalNormalizedPosition() : 0.0f; },
        [h](const float& v) { if (auto* p = h.get()) p->SetHorizontalNormalizedPosition(v); }, to, duration, s);
}

}  // namespace engine
