/*
 * Turns a sprite and its object's transform into textured quads in a draw list. Render starts from
 * the sprite's rectangle in local units around the pivot, applies fill and flips there, then takes
 * the corners through the world matrix and the camera. Working in local space first lets fill and
 * flips follow the object's rotation and scale. bounds starts from the same rectangle but stops in
 * world space.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprites.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name) { sprite_ = Sprites::Get(name); }

void SpriteRenderer::SetFloat(std::string_view name, float value) {
    // The key string is built only when the name is new; updates search with the view.
    auto it = floats_.find(name);
    if (it == floats_.end()) floats_.emplace(std::string(name), value);
    else it->second = value;
}

float SpriteRenderer::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

namespace {
// Local-space rectangle of the sprite (units), before the fill clip.
Rect LocalRect(const Sprite& s) {
    // A 200 x 100 sprite at 100 pixels per unit with a centred pivot gives x = -1, y = -0.5, width
    // 2, height 1, so the pivot lands on the local origin.
    const float w = s.rect.width / s.pixelsPerUnit, h = s.rect.height / s.pixelsPerUnit;
    return {-s.pivot.x * w, -s.pivot.y * h, w, h};
}
}  // namespace

// Encloses the four transformed corners in an upright box, so a 2 x 1 sprite turned by 90 degrees
// reports 1 x 2. Without a sprite or transform the result is an empty Rect.
Rect SpriteRenderer::bounds() const {
    if (!sprite_ || !transform()) return {};
    const Rect r = LocalRect(*sprite_);
    const Matrix4x4 m = transform()->localToWorldMatrix();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector3 c : {Vector3{r.xMin(), r.yMin()}, Vector3{r.xMax(), r.yMin()}, Vector3{r.xMax(), r.yMax()},
                      Vector3{r.xMin(), r.yMax()}}) {
        const Vector3 w = m.MultiplyPoint(c);
        x0 = std::min(x0, w.x); y0 = std::min(y0, w.y); x1 = std::max(x1, w.x); y1 = std::max(y1, w.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void SpriteRenderer::Render(DrawList& list, const Camera* camera) {
    if (!sprite_ || !sprite_->texture || !transform()) return;
    // A null camera is allowed and means the fallback camera.
    const Camera& cam = camera ? *camera : Camera::Fallback();
    const Sprite& s = *sprite_;
    Rect r = LocalRect(s);
    float fill = 1.0f;
    if (auto it = floats_.find("_FillAmount"); it != floats_.end()) fill = std::clamp(it->second, 0.0f, 1.0f);
    if (fill <= 0) return;
    const float tw = static_cast<float>(s.texture->Width()), th = static_cast<float>(s.texture->Height());
    float u0 = s.rect.x / tw, u1 = s.rect.xMax() / tw;
    const float v0 = s.rect.y / th, v1 = s.rect.yMax() / th;  // v0 = top row
    // Width and texture range shrink by the same factor, so the picture is cut rather than
    // squeezed. At 0.25, a sprite from -1 to 1 ends at -0.5 and shows the first quarter of its
    // image.
    if (fill < 1.0f) {
        r.width *= fill;
        u1 = u0 + (u1 - u0) * fill;
    }
    float left = r.xMin(), right = r.xMax(), bottom = r.yMin(), top = r.yMax();
    // Negating mirrors about the pivot, not the sprite's middle: with the pivot on the left edge,
    // 0..2 becomes 0..-2. The texture coordinates stay with their corners, which turns the image
    // round. The fill is already applied, so its cut is mirrored too.
    if (flipX) { left = -left; right = -right; }
    if (flipY) { bottom = -bottom; top = -top; }
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector2 tl = cam.WorldToDraw(m.MultiplyPoint({left, top, 0}));
    const Vector2 tr = cam.WorldToDraw(m.MultiplyPoint({right, top, 0}));
    const Vector2 br = cam.WorldToDraw(m.MultiplyPoint({right, bottom, 0}));
    const Vector2 bl = cam.WorldToDraw(m.MultiplyPoint({left, bottom, 0}));
    // The corners run top left, top right, bottom right, bottom left, to match u0, v0 at the first
    // and u1, v1 at the third.
    const float xs[4] = {tl.x, tr.x, br.x, bl.x}, ys[4] = {tl.y, tr.y, br.y, bl.y};
    TexturePtr tex = material_ && material_->grey ? s.texture->GreyVersion() : s.texture;
    list.AddQuad(tex, xs, ys, u0, v0, u1, v1, color_.ToColor32());
    if (color_.IsHdr()) {
        // The second quad adds just the part above 1: a red of 1.5 adds 0.5, while channels at or
        // below 1 add nothing. Alpha is kept, so a faded sprite brightens less.
        const Color extra{std::max(0.0f, color_.r - 1), std::max(0.0f, color_.g - 1), std::max(0.0f, color_.b - 1), color_.a};
        list.AddQuad(tex, xs, ys, u0, v0, u1, v1, extra.ToColor32(), BlendMode::Additive);
    }
}

}  // namespace engine
