// Tween targets on render components (sprite renderers).
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenValues.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween Tweens::Fade(SpriteRenderer* sprite, float to, float duration) {
    return detail_tween::Property<float>(
        "Fade", sprite, 0.0f, [](SpriteRenderer& p) { return p.color().a; },
        [](SpriteRenderer& p, const float& a) { p.SetColor(p.color().WithAlpha(a)); }, to, duration);
}

Tween Tweens::Color(SpriteRenderer* sprite, engine::Color to, float duration) {
    return detail_tween::Property<engine::Color>(
        "Color", sprite, engine::Color::White(), [](SpriteRenderer& p) { return p.color(); },
        [](SpriteRenderer& p, const engine::Color& c) { p.SetColor(c); }, to, duration);
}

}  // namespace engine
