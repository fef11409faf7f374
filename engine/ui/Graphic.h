#pragma once
// Base of drawn UI elements (Image, RawImage, Text, the raycast-only graphic).
// Draws into its rect transform's rectangle; hit tests use the same rectangle.
#include <optional>

#include "engine/render/Affine2D.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Where and how a graphic draws this frame. Local space: the rect with its
// top-left corner at (0, 0), y down, in canvas units.
struct GraphicDraw {
    Affine2D map;
    float width = 0, height = 0;
    Color tint = Color::White();   // canvas-group alpha (and shadow colour)
    ClipRect clip;
    float pixelScale = 1.0f;       // screen pixels per canvas unit
    bool shadowPass = false;
};

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { Color c = color_; c.a = a; SetColor(c); }

    bool raycastTarget = true;
    MaterialPtr material() const { return material_; }
    void SetMaterial(MaterialPtr m) { material_ = m ? std::move(m) : Material::Default(); }

    RectTransform* rectTransform() const;
    // Nearest enabled canvas above (or on) this object.
    Canvas* canvas() const;

    // Natural size (sprite pixels, text extent); negative = none.
    virtual Vector2 PreferredSize() const { return {-1, -1}; }
    virtual void SetNativeSize() {}
    // Hit test in screen pixels (origin bottom-left).
    virtual bool Raycast(Vector2 screenPoint) const;
    // The rect under the canvas mapping, or nullopt when it has no area.
    std::optional<GraphicDraw> ComputeDraw(const Canvas& canvas) const;

    // Shadow/outline passes, then the graphic itself.
    void DrawGraphic(DrawList& list, const GraphicDraw& draw);
    virtual void DrawContent(DrawList& list, const GraphicDraw& draw) = 0;

    // Vertex colour for a pass: the graphic colour times the group alpha, or the shadow colour.
    Color FinalColor(const GraphicDraw& d) const { return d.shadowPass ? d.tint : color_ * stateTint_ * d.tint; }
    // Multiplier set by a selectable's colour transition (normal / pressed / disabled).
    void SetStateTint(Color c) { stateTint_ = c; }

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    MaterialPtr material_ = Material::Default();
};

}  // namespace engine
