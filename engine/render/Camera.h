#pragma once
// Orthographic camera. Screen points are pixels with the origin at the bottom
// left (as pointer positions and the safe area); viewport points run 0..1.
// orthographicSize is half the view height in world units (default 9.6: one
// unit = 100 screen pixels on a 1920-pixel-high screen).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// What a camera template sets up; a clone copies it as one.
struct CameraSettings {
    bool orthographic = true;
    float orthographicSize = 9.6f;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    unsigned cullingMask = 0xFFFFFFFFu;
    Rect rect{0, 0, 1, 1};  // normalised viewport
};

class Camera : public Component, public CameraSettings {
    GF_COMPONENT(Camera, "Engine.Camera")
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    // First enabled camera tagged "MainCamera", else the first enabled camera; may be null.
    static Camera* main();
    static std::vector<Camera*> allCameras();  // enabled, sorted by depth

    Rect pixelRect() const;
    float aspect() const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // z of the argument is the distance from the camera (ignored by the ortho maths, kept in z).
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    // World -> draw-list pixels (origin top-left).
    Vector2 WorldToDraw(Vector3 world) const;

    // Draws once what this camera shows (its world renderers and canvases) into a
    // texture `scale` times the screen size (0.5: the half-size capture behind shell screens).
    std::shared_ptr<Texture> RenderOnce(float scale = 0.5f) const;
    // Draws once what this camera shows into `target`, over what the target holds
    // (a camera that clears paints its background first), scaled to the target's size.
    // Works on a disabled camera too.
    void RenderOnce(RenderTexture& target) const;

    // Used when a scene has no camera: centred at the origin, default size.
    static const Camera& Fallback();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What maps world points to the screen: read once per draw pass while a
    // draw list is built (RenderSystem::DrawPass), else at every call.
    struct View {
        Vector3 position;
        float halfWidth = 0, halfHeight = 0;
        Rect pixels;
        float screenHeight = 0;
    };
    View CurrentView() const;
    const View& ViewForDraw() const;
    static Vector3 ToScreen(const View& view, Vector3 world);

    void Unregister();
    bool registered_ = false;
    mutable View drawView_;
    mutable uint64_t drawViewPass_ = 0;
};

}  // namespace engine
