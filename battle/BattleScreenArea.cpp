/*
 * Works out one play rectangle in screen pixels from the screen size, the safe area and the
 * banner, then fits canvases and cameras to it. PlayArea is the base: UiScale, FitCamera and
 * BattleAreaFitter::Apply each call it again. Nothing is cached, so a changed screen or banner
 * shows only after the next fit.
 */
#include "battle/BattleScreenArea.h"

#include <algorithm>

#include "engine/device/DeviceProfile.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "services/ADMudule.h"
#include "services/OrvaneGameOpsUtils.h"

float BattleScreenArea::BannerHeightPixels() {
    if (!ADMudule::CanShowBanner()) return 0.0f;
    const float density = Orvane::GameOps::NativeHelper::GetDeviceNativeScale();
    // A density of zero or less counts as 1, so a banner that can show never gets zero height from
    // a failed density reading.
    return static_cast<float>(Orvane::GameOps::OrvaneGameOpsUtils::DefaultBannerHeight(false)) *
           (density > 0.0f ? density : 1.0f);
}

engine::Rect BattleScreenArea::PlayArea() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    engine::Rect safe = engine::Screen::safeArea();
    // A safe area reaching off the screen counts only where it is on it.
    const float x0 = std::clamp(safe.x, 0.0f, w), x1 = std::clamp(safe.x + safe.width, x0, w);
    const float y0 = std::clamp(safe.y, 0.0f, h), y1 = std::clamp(safe.y + safe.height, y0, h);
    // The banner takes at most half of the safe height, so the area cannot turn negative on a very
    // low screen. With a safe height of 1000, a banner of 150 leaves 850, and one of 700 is cut to
    // 500.
    const float banner = std::min(BannerHeightPixels(), (y1 - y0) * 0.5f);
    return {x0, y0 + banner, x1 - x0, y1 - y0 - banner};
}

float BattleScreenArea::UiScale() {
    const engine::Rect area = PlayArea();
    // The tighter side decides: an area of 1080 x 1440 gives min(1, 0.75) = 0.75. An empty area
    // gives 0, which becomes 1 below so that no canvas is scaled to nothing.
    const float k = std::min(area.width / ReferenceWidth, area.height / ReferenceHeight);
    return k > 0.0f ? k : 1.0f;
}

void BattleScreenArea::FitCamera(engine::Camera& camera, float size, engine::Vector3 centre) {
    const engine::Rect area = PlayArea();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (size <= 0.0f || area.height <= 0.0f || h <= 0.0f) return;
    const float k = area.height / (2.0f * size);  // screen pixels per world unit
    // Half the full screen height in world units. With size 10, an area 1800 high and a screen
    // 2000 high, k is 90 and the size becomes about 11.1.
    camera.orthographicSize = h / (2.0f * k);
    const float cx = area.x + area.width * 0.5f, cy = area.y + area.height * 0.5f;
    // The camera moves opposite to the area's offset from the screen centre. If that area starts
    // at y = 200, its centre is 1100 against 1000, so the camera goes about 1.1 units down and
    // `centre` appears in the middle of the area.
    camera.transform()->SetPosition({centre.x + (w * 0.5f - cx) / k, centre.y + (h * 0.5f - cy) / k, centre.z});
}

engine::RectTransform* BattleAreaFitter::AddTo(engine::GameObject* canvasObject) {
    engine::RectTransform* rect = engine::UiFactory::CreateStretched("PlayArea", canvasObject);
    BattleAreaFitter* fitter = canvasObject->AddComponent<BattleAreaFitter>();
    fitter->area = rect;
    // Needed even though OnEnable applies too: `area` is set only after AddComponent returns.
    fitter->Apply();
    return rect;
}

void BattleAreaFitter::Apply() {
    const engine::Rect area = BattleScreenArea::PlayArea();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (engine::CanvasScaler* scaler = gameObject()->GetComponent<engine::CanvasScaler>()) {
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        scaler->scaleFactor = BattleScreenArea::UiScale();
    }
    if (engine::RectTransform* rect = this->area.get()) {
        // Anchors are fractions of the screen, so with both offsets at zero the rect covers
        // exactly the play area, whatever the canvas scale.
        rect->SetAnchors({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
}
