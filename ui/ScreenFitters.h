#pragma once
// Canvas and element fitting by device: tablet matching, orientation-driven
// matching, a background that covers any aspect ratio, a tablet scale, and two
// per-frame helpers (content size re-lay and a width-driven drop shadow).
#include "core/DelayGetComponent.h"
#include "engine/device/DeviceProfile.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

// Every second: when the device turned, the canvas matches height (1) in
// landscape and width (0) otherwise.
class ScreenOrientationChangeFitCanvas : public engine::Component {
    GF_COMPONENT(ScreenOrientationChangeFitCanvas, "ScreenOrientationChangeFitCanvas")
public:
    static constexpr float CheckTimeOffset = 1.0f;
    float localTimer = 0.0f;
    engine::ScreenOrientation screenOrientation = engine::ScreenOrientation::Portrait;
    void CheckOrientation();

protected:
    void Update() override;
};

// Scales a background of design size bgSize so that it covers the screen.
class FixBGFitHeight : public engine::Component {
    GF_COMPONENT(FixBGFitHeight, "FixBGFitHeight")
public:
    static constexpr float BasicRate = 1.7777778f;  // 16 : 9
    engine::Vector2 bgSize{448, 540};
    // The scale for a screen (never below 1); 1 for a screen or background without size.
    float ScaleFor(float screenWidth, float screenHeight) const;

protected:
    void Start() override;
};

// On an iPad-family device the element's scale becomes _scaleTo when enabled.
class IpadScaler : public engine::Component {
    GF_COMPONENT(IpadScaler, "IpadScaler")
public:
    float _scaleTo = 1.0f;
    void FitSize();

protected:
    void OnEnable() override { FitSize(); }

private:
    DelayGetComponent<engine::RectTransform> _rectTransform;
};

// The canvas matches height on a tablet, width elsewhere.
class ScreenFitPad : public engine::Component {
    GF_COMPONENT(ScreenFitPad, "ScreenFitPad")
public:
    void FitCanvas();

protected:
    void Awake() override { FitCanvas(); }
};

// Re-lays its content size fitter along one axis every frame.
class ContentSizeFitterUpdater : public engine::Component {
    GF_COMPONENT(ContentSizeFitterUpdater, "ContentSizeFitterUpdater")
public:
    bool IsVertical = true;

protected:
    void Update() override;

private:
    DelayGetComponent<engine::ContentSizeFitter> _fitter;
};

// Every 60th frame: the drop shadow's downward offset follows the element's width.
class ShadowFitter : public engine::Component {
    GF_COMPONENT(ShadowFitter, "ShadowFitter")
public:
    engine::Vector2 _shadowYRange{0, 0};
    engine::Vector2 _rectWidthRange{0, 0};
    void Fit();

protected:
    void Update() override;

private:
    DelayGetComponent<engine::Shadow> _shadow;
    DelayGetComponent<engine::RectTransform> _rectTransform;
};
