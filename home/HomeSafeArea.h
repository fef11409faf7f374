#pragma once
// Keeps the home screen's content inside the device's safe area and off the
// strip at the bottom where the banner ad goes (the area the battle lays itself
// out in, too): the stretched rect it sits on is inset to that area, in the
// canvas units of its canvas. It follows a change of the screen.
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

// Insets in canvas units: left, bottom (banner included), right, top.
struct HomeInsets {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class HomeSafeArea : public engine::Component {
    GF_COMPONENT(HomeSafeArea, "HomeSafeArea")

public:
    // The insets that bring a screen of that pixel size down to the area (screen
    // pixels, origin bottom left), at scaleFactor screen pixels per canvas unit.
    static HomeInsets Compute(float screenWidth, float screenHeight, const engine::Rect& area, float scaleFactor);
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override;

private:
    float lastWidth_ = -1, lastHeight_ = -1;
    engine::Rect lastArea_{};
};
