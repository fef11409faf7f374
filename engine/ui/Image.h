#pragma once
// A sprite in a rect. Simple stretches (a sprite with nine-slice borders keeps
// its corners), Sliced always nine-slices, Filled shows fillAmount (0..1) of
// the sprite: horizontal (origin 0 = left), vertical (origin 0 = bottom) or
// radial 360 (origin 0 bottom, 1 right, 2 top, 3 left; clockwise by default).
// Without a sprite the rect is filled with the colour.
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
    GF_COMPONENT(Image, "Engine.Image")
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    SpritePtr sprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    void SetSprite(std::string_view name);
    SpritePtr overrideSprite() const { return override_ ? override_ : sprite_; }
    void SetOverrideSprite(SpritePtr s) { override_ = std::move(s); }
    SpritePtr activeSprite() const { return overrideSprite(); }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

    Vector2 PreferredSize() const override;
    void SetNativeSize() override;
    // A colour channel above 1 brightens the image additively.
    void DrawContent(DrawList& list, const GraphicDraw& draw) override;

private:
    void DrawPass(DrawList& list, const GraphicDraw& draw, Color32 color, BlendMode blend);

    SpritePtr sprite_;
    SpritePtr override_;
    float fillAmount_ = 1.0f;
};

// A texture (for example a camera capture) with a UV rect.
class RawImage : public Graphic {
    GF_COMPONENT(RawImage, "Engine.RawImage")
public:
    TexturePtr texture() const { return texture_; }
    void SetTexture(TexturePtr t) { texture_ = std::move(t); }
    Rect uvRect{0, 0, 1, 1};  // v from the bottom, as texture coordinates go
    Vector2 PreferredSize() const override;
    void SetNativeSize() override;
    void DrawContent(DrawList& list, const GraphicDraw& draw) override;

private:
    TexturePtr texture_;
};

// Invisible hit area (tutorial masks): catches pointers everywhere in its rect
// except inside the hole, where they reach what lies below.
class RaycastGraphic : public Graphic {
    GF_COMPONENT(RaycastGraphic, "Engine.RaycastGraphic")
public:
    // The hole follows this rect transform's on-screen rectangle.
    void SetHole(class RectTransform* hole);
    // Or a fixed hole in screen pixels (origin bottom-left); empty = none.
    bool Raycast(Vector2 screenPoint) const override;
    void DrawContent(DrawList&, const GraphicDraw&) override {}

private:
    Handle<RectTransform> hole_;
    Rect holeRect_;
};

}  // namespace engine
