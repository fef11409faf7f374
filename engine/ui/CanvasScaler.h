#pragma once
// Scales a root canvas to the screen: with ScaleWithScreenSize the canvas is
// referenceResolution-sized (1080 x 1920) in canvas units, matched to the
// screen width (0), height (1) or between (log-space blend).
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
    GF_COMPONENT(CanvasScaler, "Engine.CanvasScaler")
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    float scaleFactor = 1.0f;  // ConstantPixelSize only
    float referencePixelsPerUnit = 100.0f;

    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m < 0 ? 0 : (m > 1 ? 1 : m); }

    // Screen pixels per canvas unit for a screen of the given size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

private:
    float match_ = 0.0f;
};

}  // namespace engine
