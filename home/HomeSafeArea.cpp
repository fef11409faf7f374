#include "home/HomeSafeArea.h"

#include <algorithm>

#include "engine/device/DeviceProfile.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/OrvaneGameOpsUtils.h"

HomeInsets HomeSafeArea::Compute(float screenWidth, float screenHeight, const engine::Rect& safeArea,
                                 float bannerPixels, float scaleFactor) {
    const float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    auto units = [scale](float pixels) { return std::max(pixels, 0.0f) / scale; };
    HomeInsets in;
    in.left = units(safeArea.x);
    in.right = units(screenWidth - safeArea.x - safeArea.width);
    in.top = units(screenHeight - safeArea.y - safeArea.height);
    in.bottom = units(safeArea.y + std::max(bannerPixels, 0.0f));
    return in;
}

float HomeSafeArea::BannerPixels() {
    const float density = engine::DeviceProfile::Density();
    return static_cast<float>(Orvane::GameOps::OrvaneGameOpsUtils::DefaultBannerHeight()) *
           (density > 0.0f ? density : 1.0f);
}

void HomeSafeArea::Apply() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    lastWidth_ = static_cast<float>(engine::Screen::width());
    lastHeight_ = static_cast<float>(engine::Screen::height());
    lastSafeArea_ = engine::Screen::safeArea();
    const HomeInsets in = Compute(lastWidth_, lastHeight_, lastSafeArea_, reserveBanner ? BannerPixels() : 0.0f,
                                  canvas ? canvas->scaleFactor() : 1.0f);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({in.left, in.bottom});
    rect->SetOffsetMax({-in.right, -in.top});
}

void HomeSafeArea::LateUpdate() {
    const engine::Rect area = engine::Screen::safeArea();
    if (static_cast<float>(engine::Screen::width()) != lastWidth_ ||
        static_cast<float>(engine::Screen::height()) != lastHeight_ || area.x != lastSafeArea_.x ||
        area.y != lastSafeArea_.y || area.width != lastSafeArea_.width || area.height != lastSafeArea_.height)
        Apply();
}
