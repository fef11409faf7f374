// Tween targets on render components (sprite renderers).
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenValues.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween Tweens::Fade(SpriteRenderer* sprite, float to, float duration) {
    if (!sprite) return detail_tween::NoTarget("Fade");
    Handle<SpriteRenderer> h(sprite);
    return detail_tween::MakeValue<float>(
        [h] { auto* p = h.get(); return p ? p->color().a : 0.0f; },
        [h](const float& a) { if (auto* p = h.get()) p->SetColor(p->color().WithAlpha(a)); }, to, duration, sprite);
}

Tween Tweens::Color(SpriteRenderer* sprite, engine::Color to, float duration) {
    if (!sprite) return detail_tween::NoTarget("Color");
    Handle<SpriteRenderer> h(sprite);
    return detail_tween::MakeValue<engine::Color>(
        [h] { auto* p = h.get(); return p ? p->color() : engine::Color::White(); },
        [h](const engine::Color& c) { if (auto* p = h.get()) p->SetColor(c); }, to, duration, sprite);
}

}  // namespace engine
