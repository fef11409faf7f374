#pragma once
// Keeps the home screen's content inside the device's safe area and off the
// strip at the bottom where the banner ad goes: the stretched rect it sits on is
// inset by the safe-area cut-outs and, at the bottom, by the default banner
// height, in the canvas units of its canvas. It follows a change of the screen.
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

// Insets in canvas units: left, bottom (banner included), right, top.
struct HomeInsets {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class HomeSafeArea : public engine::Component {
    GF_COMPONENT(HomeSafeArea, "HomeSafeArea")

public:
    bool reserveBanner = true;

    // The insets for a screen of that pixel size and safe area (origin bottom
    // left), a banner of bannerPixels, at scaleFactor screen pixels per canvas unit.
    static HomeInsets Compute(float screenWidth, float screenHeight, const engine::Rect& safeArea, float bannerPixels,
                              float scaleFactor);
    // The default banner height in screen pixels on the current device.
    static float BannerPixels();
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override;

private:
    float lastWidth_ = -1, lastHeight_ = -1;
    engine::Rect lastSafeArea_{};
};
