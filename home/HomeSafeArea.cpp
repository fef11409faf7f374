/*
 * Keeps a UI rect inside the play area by turning the pixel margins around that area into canvas
 * units and using them as offsets. Apply remembers the screen size and area it used, and
 * LateUpdate calls it again only when one of them differs.
 */
#include "home/HomeSafeArea.h"

#include <algorithm>

#include "battle/BattleScreenArea.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// On a 1080 x 1920 screen with an area at y 60, 1760 high, and scale 2, bottom is 60 / 2 = 30 and
// top is (1920 - 60 - 1760) / 2 = 50. Negative margins become 0.
HomeInsets HomeSafeArea::Compute(float screenWidth, float screenHeight, const engine::Rect& area, float scaleFactor) {
    // A scale of zero or less counts as 1, which avoids a division by zero.
    const float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    auto units = [scale](float pixels) { return std::max(pixels, 0.0f) / scale; };
    return {units(area.x), units(area.y), units(screenWidth - area.x - area.width),
            units(screenHeight - area.y - area.height)};
}

void HomeSafeArea::Apply() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    lastWidth_ = static_cast<float>(engine::Screen::width());
    lastHeight_ = static_cast<float>(engine::Screen::height());
    lastArea_ = BattleScreenArea::PlayArea();
    const HomeInsets in = Compute(lastWidth_, lastHeight_, lastArea_, canvas ? canvas->scaleFactor() : 1.0f);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({in.left, in.bottom});
    // The maximum offset is measured from the top right anchor, so moving inwards needs negative
    // values.
    rect->SetOffsetMax({-in.right, -in.top});
}

void HomeSafeArea::LateUpdate() {
    const engine::Rect area = BattleScreenArea::PlayArea();
    if (static_cast<float>(engine::Screen::width()) != lastWidth_ ||
        static_cast<float>(engine::Screen::height()) != lastHeight_ || area.x != lastArea_.x || area.y != lastArea_.y ||
        area.width != lastArea_.width || area.height != lastArea_.height)
        Apply();
}
