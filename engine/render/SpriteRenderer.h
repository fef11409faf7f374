#pragma once
// Draws a sprite at its object's transform (1 unit = sprite pixels / pixelsPerUnit).
// Tint: colour channels above 1 brighten by a second, additive draw. The per-
// renderer float "_FillAmount" (0..1) clips the sprite from the left to that
// fraction; the grey material draws it in luminance.
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
    GF_COMPONENT(SpriteRenderer, "Engine.SpriteRenderer")
public:
    SpritePtr sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    // By name (resources/sprites/NAME.png or a placeholder).
    void SetSprite(std::string_view name);

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    bool flipX = false;
    bool flipY = false;

    MaterialPtr material() const { return material_; }
    void SetMaterial(MaterialPtr m) { material_ = m ? std::move(m) : Material::Default(); }
    MaterialPtr sharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr m) { SetMaterial(std::move(m)); }

    // Per-renderer material floats ("_FillAmount").
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;

    // World-space bounds of the drawn sprite (after the transform).
    Rect bounds() const;

    void Render(DrawList& list, const Camera* camera) override;

private:
    SpritePtr sprite_;
    Color color_ = Color::White();
    MaterialPtr material_ = Material::Default();
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
