#pragma once
// Root of a UI tree. Overlay canvases draw after every camera, by sorting
// order; camera canvases draw with their camera, sorted with its world
// renderers by sorting layer and order; world canvases (labels on gears) sit
// in the world like sprites. A nested canvas draws with its parent unless it
// overrides sorting.
//
// Overlay and camera canvases place their own rect: size = screen / scale
// factor (1080 x 1920 canvas units on the reference phone). Overlay world
// space is screen pixels (origin bottom-left); a camera canvas lies in front
// of its camera at plane distance, in world units.
#include <cstdint>
#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Renderer {
    GF_COMPONENT(Canvas, "Engine.Canvas")
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    float planeDistance = 100.0f;
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) {
        if (overrideSorting_ != v) CanvasesChanged();
        overrideSorting_ = v;
    }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas that draws this one's tree (itself when root or overriding).
    const Canvas* DrawingCanvas() const;
    float scaleFactor() const;
    RectTransform* rectTransform() const;
    // Canvas size in canvas units.
    Vector2 size() const;
    // On-screen rectangle in screen pixels.
    Rect pixelRect() const;

    // Camera used for events and screen mapping; null for overlay canvases.
    const Camera* EventCamera() const;
    Vector2 WorldToScreen(Vector3 world) const;
    Vector2 WorldToDraw(Vector3 world) const;
    // Point on the canvas plane under a screen point.
    Vector3 ScreenToWorld(Vector2 screen) const;

    // Places the root rect for the current screen (run before drawing and hit tests).
    void UpdateRoot();
    static void UpdateAllRoots();

    RenderSpace Space() const override;
    Camera* SpaceCamera() const override;
    void Render(DrawList& list, const Camera* camera) override;

    // Canvases that draw their own tree, topmost first (hit-test order).
    static std::vector<Canvas*> TopmostFirst();
    // Graphics of this canvas' tree in draw order with their clip (hit tests).
    struct GraphicEntry {
        Graphic* graphic;
        ClipRect clip;  // draw-list pixels; disabled = none
        bool blocks;    // raycasts not blocked by a canvas group
    };
    std::vector<GraphicEntry> CollectGraphics() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Canvas* FindRoot() const;
    const Canvas* FindDrawing() const;
    // The root and the drawing canvas, kept while this canvas is enabled on an
    // active object until an object moves to another parent, a component is
    // destroyed or a canvas is enabled, disabled or changes its override; found
    // at every call otherwise. A copy starts empty.
    struct RootCache {
        uint64_t hierarchy = 0, canvases = 0;  // 0: nothing kept
        Canvas* root = nullptr;
        const Canvas* drawing = nullptr;
        RootCache() = default;
        RootCache(const RootCache&) {}
        RootCache& operator=(const RootCache&) {
            hierarchy = 0;
            return *this;
        }
    };
    const RootCache* KeptRoots() const;
    static void CanvasesChanged();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    bool overrideSorting_ = false;
    mutable RootCache roots_;
};

}  // namespace engine
