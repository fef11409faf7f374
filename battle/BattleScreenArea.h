#pragma once
// The part of the screen the battle lays itself out in: the safe area less the
// banner's height along its bottom edge (the banner stands on the safe area's
// bottom, at the kit's default banner height, whenever ads are not removed).
//
// The battle's layout is made for a 1080 x 1920 screen; it is fitted whole into
// that area: the HUD and the round shop through BattleAreaFitter on their
// canvases, the board and the lane by the camera (FitCamera), so HUD, board and
// shop keep their places relative to each other on every screen.
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

class BattleScreenArea {
public:
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;

    // Screen pixels, origin bottom left.
    static engine::Rect PlayArea();
    // The banner's height in screen pixels (0 when ads are removed).
    static float BannerHeightPixels();
    // Screen pixels per reference pixel: the 1080 x 1920 layout fitted inside the play area.
    static float UiScale();
    // The camera shows inside the play area what a camera of `size` centred on
    // `centre` shows on a screen of the play area's size; its size and position
    // then frame the whole screen around that.
    static void FitCamera(engine::Camera& camera, float size, engine::Vector3 centre);
};

// On a battle canvas: scales the canvas so that the reference layout fits the
// play area, and stretches `area` (the parent of the canvas's content) over the
// play area. Applies each time it is enabled.
class BattleAreaFitter final : public engine::Component {
    GF_COMPONENT(BattleAreaFitter, "BattleAreaFitter")

public:
    engine::Handle<engine::RectTransform> area;

    // Puts a fitter on a battle canvas with a stretched "PlayArea" child as its
    // area, applied at once; returns the area, the parent for the canvas's content.
    static engine::RectTransform* AddTo(engine::GameObject* canvasObject);

    void Apply();

protected:
    void OnEnable() override { Apply(); }
};
