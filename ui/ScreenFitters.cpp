/*
 * Adapts canvases, backgrounds, layouts and shadows to the screen or to their own size. Some
 * components act when called or at Start; others poll in Update, each at its own pace. They work
 * independently and share no state.
 */
#include "ui/ScreenFitters.h"

#include <algorithm>

#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/ScreenSizeFitter.h"

void ScreenOrientationChangeFitCanvas::Update() {
    // The frame that brings the timer up to CheckTimeOffset only adds its time; the check runs on
    // the next Update.
    if (localTimer < CheckTimeOffset) {
        localTimer += engine::Time::deltaTime();
        return;
    }
    localTimer = 0.0f;
    CheckOrientation();
}

void ScreenOrientationChangeFitCanvas::CheckOrientation() {
    const engine::ScreenOrientation now = engine::DeviceProfile::Orientation();
    if (now == screenOrientation) return;
    // Stored even when there is no scaler, so one added later is first set at the next change.
    screenOrientation = now;
    const bool landscape =
        now == engine::ScreenOrientation::LandscapeLeft || now == engine::ScreenOrientation::LandscapeRight;
    // A match of 1 scales the canvas by height, 0 by width.
    if (auto* scaler = GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(landscape ? 1.0f : 0.0f);
}

// A screen taller in proportion than the background enlarges it until the height is covered: 1080
// x 1920 on a 1080 x 2400 screen gives 1.25. Otherwise a ratio at or below BasicRate scales by
// BasicRate / r, so a BasicRate of 1.5 and a ratio of 1.25 give 1.2.
float FixBGFitHeight::ScaleFor(float screenWidth, float screenHeight) const {
    // Written as negated comparisons so that NaN also ends in the neutral scale of 1.
    if (!(screenWidth > 0.0f) || !(bgSize.x > 0.0f)) return 1.0f;
    const float b = bgSize.y / bgSize.x;
    const float r = screenHeight / screenWidth;
    float k = 1.0f;
    if (r > b)
        k = r / b;
    else if (r <= BasicRate && r > 0.0f)
        k = BasicRate / r;
    return std::max(k, 1.0f);
}

void FixBGFitHeight::Start() {
    const float w = static_cast<float>(engine::DeviceProfile::ScreenWidth());
    const float h = static_cast<float>(engine::DeviceProfile::ScreenHeight());
    const float scale = ScaleFor(w, h);
    transform()->SetLocalScale({scale, scale, scale});
    const float r = w > 0.0f ? h / w : 0.0f;
    engine::Log::Info(engine::StringFormat("FixBGFitHeight width:{0} screenH:{1},basicRate:{2},screenRate:{3},scale:{4}",
                                           static_cast<int>(w), static_cast<int>(h), BasicRate, r, scale));
}

void IpadScaler::FitSize() {
    // On other devices the element keeps the scale it has.
    if (!ScreenSizeFitter::IsIPad()) return;
    if (engine::RectTransform* rt = _rectTransform.Get(gameObject())) rt->SetLocalScale({_scaleTo, _scaleTo, _scaleTo});
}

void ScreenFitPad::FitCanvas() {
    if (auto* scaler = GetComponent<engine::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(ScreenSizeFitter::IsTablet() ? 1.0f : 0.0f);
}

void ContentSizeFitterUpdater::Update() {
    engine::ContentSizeFitter* fitter = _fitter.Get(gameObject());
    if (!fitter) return;
    // Lay out one axis only: the other is left unconstrained for this pass.
    if (IsVertical) {
        // The configured mode is put back after Apply, so the override lasts for this pass only.
        const auto saved = fitter->horizontalFit;
        fitter->horizontalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
        fitter->Apply();
        fitter->horizontalFit = saved;
    } else {
        const auto saved = fitter->verticalFit;
        fitter->verticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
        fitter->Apply();
        fitter->verticalFit = saved;
    }
}

void ShadowFitter::Update() {
    // The frame count is global, so all enabled fitters run in the same frame, about once a second
    // at 60 frames per second.
    if (engine::Time::frameCount() % 60 == 0) Fit();
}

void ShadowFitter::Fit() {
    engine::Shadow* shadow = _shadow.Get(gameObject());
    engine::RectTransform* rt = _rectTransform.Get(gameObject());
    if (!shadow || !rt) return;
    const float y = Quenby::MathHelpers::map(rt->width(), _rectWidthRange.x, _rectWidthRange.y, _shadowYRange.x,
                                             _shadowYRange.y);
    // Negated so that a positive mapped value drops the shadow downwards.
    shadow->effectDistance = {0.0f, -y};
}
