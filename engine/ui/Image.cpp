/*
 * Turns the state of images, raw images and raycast masks into draw-list quads and triangles, and
 * answers their hit tests. Image::DrawContent resolves the tint and runs DrawPass once, or twice
 * for bright tints, and DrawPass picks a plain quad, a nine-slice grid, a cropped quad or a radial
 * fan. The geometry is built in the local y-down space of GraphicDraw, and corners go through its
 * map just before they reach the list. Nothing is cached between frames, so a change to a sprite,
 * fill or rect shows at the next draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct UvFrame {
    float u0, v0, u1, v1;  // v0 = top
};

// Converts the sprite's pixel rect to 0..1 texture coordinates. It dereferences the texture, so
// DrawPass returns on a null texture before calling it.
UvFrame SpriteUv(const Sprite& s) {
    const float tw = static_cast<float>(s.texture->Width()), th = static_cast<float>(s.texture->Height());
    return {s.rect.x / tw, s.rect.y / th, s.rect.xMax() / tw, s.rect.yMax() / th};
}

// A local-space rectangle (top-left x, y; size w, h; y down) with its UVs.
void EmitLocal(DrawList& list, const GraphicDraw& d, const TexturePtr& tex, float x, float y, float w, float h,
               float u0, float v0, float u1, float v1, Color32 color, BlendMode blend = BlendMode::Alpha) {
    // Callers rely on this test to drop empty pieces, such as the border cells of a nine-slice
    // whose border is zero.
    if (w <= 0 || h <= 0) return;
    // The four corners are mapped one by one, so a rotated or skewed map still gives the right
    // shape. They run top-left, top-right, bottom-right, bottom-left.
    const Vector2 p0 = d.map.Map(x, y), p1 = d.map.Map(x + w, y), p2 = d.map.Map(x + w, y + h), p3 = d.map.Map(x, y + h);
    const float xs[4] = {p0.x, p1.x, p2.x, p3.x}, ys[4] = {p0.y, p1.y, p2.y, p3.y};
    list.AddQuad(tex, xs, ys, u0, v0, u1, v1, color, blend, d.clip);
}

void EmitSliced(DrawList& list, const GraphicDraw& d, const Sprite& s, const TexturePtr& tex, float x, float y, float w,
                float h, Color32 color, BlendMode blend) {
    const UvFrame f = SpriteUv(s);
    const float tw = static_cast<float>(s.texture->Width()), th = static_cast<float>(s.texture->Height());
    float l = s.border.left, r = s.border.right, t = s.border.top, b = s.border.bottom;
    // Borders shrink together when the rect is smaller than both borders.
    const float kx = (l + r) > w && (l + r) > 0 ? w / (l + r) : 1.0f;
    // With top and bottom borders of 30 in a rect 40 high, ky is 40 / 60, so each border is drawn
    // 20 high and the middle row has no height left.
    const float ky = (t + b) > h && (t + b) > 0 ? h / (t + b) : 1.0f;
    const float xs[4] = {x, x + l * kx, x + w - r * kx, x + w};
    const float ys[4] = {y, y + t * ky, y + h - b * ky, y + h};
    // The UV cuts use the unscaled borders, so a shrunken corner still shows its whole piece of
    // the sprite, only smaller.
    const float us[4] = {f.u0, f.u0 + s.border.left / tw, f.u1 - s.border.right / tw, f.u1};
    const float vs[4] = {f.v0, f.v0 + s.border.top / th, f.v1 - s.border.bottom / th, f.v1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            EmitLocal(list, d, tex, xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row], us[col], vs[row],
                      us[col + 1], vs[row + 1], color, blend);
}

// Point where the ray from the centre at `angle` (radians, 0 = +x, y down) leaves the box.
Vector2 BoxEdge(float cx, float cy, float hw, float hh, float angle) {
    // The ray leaves through whichever side it meets first, hence the smaller of the two
    // distances. For half sizes 50 and 20 at 45 degrees, tx is about 70.7 and ty about 28.3, so
    // the point is (cx + 20, cy + 20). The 1e30 stands in when the ray runs parallel to a pair of
    // sides, which avoids dividing by zero.
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {cx + dx * t, cy + dy * t};
}

}  // namespace

void Image::SetSprite(std::string_view name) { sprite_ = Sprites::Get(name); }

// Without a sprite this reports a real size of zero, unlike the negative "none" of the base class.
Vector2 Image::PreferredSize() const {
    const SpritePtr s = activeSprite();
    if (!s) return {0, 0};
    return s->size();
}

// Returns early without a sprite; otherwise the zero size from PreferredSize would be a tempting
// but useless value to apply.
void Image::SetNativeSize() {
    const SpritePtr s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(s->size());
}

// Channels above 1 brighten: a second, additive pass adds what the first one
// could not show (as sprite renderers draw such tints).
void Image::DrawContent(DrawList& list, const GraphicDraw& d) {
    const Color tint = FinalColor(d);
    DrawPass(list, d, tint.ToColor32(), BlendMode::Alpha);
    if (tint.IsHdr() && !d.shadowPass) {
        // Only the excess goes into the second pass: a red of 1.4 leaves 0.4, while a green of 0.8
        // leaves 0. The alpha is kept, so a faded image brightens less.
        const Color extra{std::max(0.0f, tint.r - 1), std::max(0.0f, tint.g - 1), std::max(0.0f, tint.b - 1), tint.a};
        DrawPass(list, d, extra.ToColor32(), BlendMode::Additive);
    }
}

void Image::DrawPass(DrawList& list, const GraphicDraw& d, Color32 color, BlendMode blend) {
    const SpritePtr sp = activeSprite();
    if (color.a == 0) return;
    // sp stays in scope for the whole pass, so the reference into the sprite remains valid while
    // drawing.
    const Sprite& s = sp ? *sp : *Sprites::White();
    if (!s.texture) return;
    // The UVs below are still worked out from s.texture, so the grey version has to share its
    // layout.
    TexturePtr tex = material() && material()->grey ? s.texture->GreyVersion() : s.texture;
    float x = 0, y = 0, w = d.width, h = d.height;
    // Fits the largest centred box with the sprite's proportions into the rect. A 200 by 100
    // sprite in a 100 by 100 rect has aspect 2, so the height becomes 50 and y becomes 25.
    if (preserveAspect && s.rect.width > 0 && s.rect.height > 0 && type != Type::Sliced) {
        const float aspect = s.rect.width / s.rect.height;
        if (w / h > aspect) { const float nw = h * aspect; x = (w - nw) * 0.5f; w = nw; }
        else { const float nh = w / aspect; y = (h - nh) * 0.5f; h = nh; }
    }
    const UvFrame f = SpriteUv(s);
    if (type == Type::Filled) {
        const float fill = fillAmount_;
        if (fill <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            // Size and UV span are cut by the same fraction, so the fill uncovers the sprite and
            // does not squeeze it. At fill 0.25 a 200 wide image draws 50 units showing a quarter
            // of the art.
            const float fw = w * fill, du = (f.u1 - f.u0) * fill;
            if (fillOrigin == 1) EmitLocal(list, d, tex, x + w - fw, y, fw, h, f.u1 - du, f.v0, f.u1, f.v1, color, blend);
            else EmitLocal(list, d, tex, x, y, fw, h, f.u0, f.v0, f.u0 + du, f.v1, color, blend);
            return;
        }
        if (fillMethod == FillMethod::Vertical) {
            const float fh = h * fill, dv = (f.v1 - f.v0) * fill;
            if (fillOrigin == 1) EmitLocal(list, d, tex, x, y, w, fh, f.u0, f.v0, f.u1, f.v0 + dv, color, blend);  // from top
            else EmitLocal(list, d, tex, x, y + h - fh, w, fh, f.u0, f.v1 - dv, f.u1, f.v1, color, blend);
            return;
        }
        if (fill >= 1.0f) {
            EmitLocal(list, d, tex, x, y, w, h, f.u0, f.v0, f.u1, f.v1, color, blend);
            return;
        }
        // Radial: a fan from the centre, sampled every few degrees along the box edge.
        const float pi = 3.14159265f;
        const float cx = x + w * 0.5f, cy = y + h * 0.5f;
        // fillOrigin: 0 bottom, 1 right, 2 top, 3 left (screen directions; y down here).
        const float startAngles[4] = {pi * 0.5f, 0.0f, -pi * 0.5f, pi};
        // The clamp keeps an out-of-range origin from reading past the four angles.
        const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
        const float sweep = (fillMethod == FillMethod::Radial90 ? pi * 0.5f : fillMethod == FillMethod::Radial180 ? pi : 2 * pi) * fill;
        const float dir = fillClockwise ? 1.0f : -1.0f;  // clockwise on screen = increasing angle with y down
        const float hw = w * 0.5f, hh = h * 0.5f;
        std::vector<DrawVertex> verts;
        std::vector<uint32_t> idx;
        auto vertexAt = [&](Vector2 p) {
            const Vector2 sp2 = d.map.Map(p);
            // Position within the box maps linearly to the UV frame, so each fan vertex samples
            // the texel it would have in the full quad.
            const float u = f.u0 + (p.x - x) / w * (f.u1 - f.u0), v = f.v0 + (p.y - y) / h * (f.v1 - f.v0);
            return DrawVertex{sp2.x, sp2.y, u, v, color};
        };
        // Boundary: where the sweep starts, every box corner inside the sweep, where it ends.
        std::vector<std::pair<float, Vector2>> boundary;
        // Entries pair the angle travelled from the start with a point. For Radial360 from the
        // bottom, clockwise at fill 0.25 on a square, they are the bottom middle at 0, the
        // bottom-left corner at pi / 4 and the left middle at pi / 2, which makes two triangles
        // with the centre.
        boundary.push_back({0.0f, BoxEdge(cx, cy, hw, hh, start)});
        const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        for (const Vector2& c : corners) {
            float t = dir * (std::atan2(c.y - cy, c.x - cx) - start);
            // Wraps the angle into 0..2 pi, since atan2 and the start angle can differ by a
            // negative amount or by more than a turn.
            t = std::fmod(t, 2 * pi);
            if (t < 0) t += 2 * pi;
            // Both comparisons are strict because the two end points are added separately; a
            // corner lying on one would only repeat it.
            if (t > 0 && t < sweep) boundary.push_back({t, c});
        }
        boundary.push_back({sweep, BoxEdge(cx, cy, hw, hh, start + dir * sweep)});
        // The corners were visited in a fixed order, so they must be sorted by travelled angle or
        // the fan would fold over itself.
        std::sort(boundary.begin(), boundary.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        verts.push_back(vertexAt({cx, cy}));
        for (const auto& b : boundary) verts.push_back(vertexAt(b.second));
        for (uint32_t i = 1; i + 1 < verts.size(); ++i) {
            idx.push_back(0);
            idx.push_back(i);
            idx.push_back(i + 1);
        }
        list.AddTriangles(tex, verts, idx, blend, d.clip);
        return;
    }
    if (type == Type::Sliced || (type == Type::Simple && s.border.Any())) {
        EmitSliced(list, d, s, tex, x, y, w, h, color, blend);
        return;
    }
    EmitLocal(list, d, tex, x, y, w, h, f.u0, f.v0, f.u1, f.v1, color, blend);
}

Vector2 RawImage::PreferredSize() const {
    if (!texture_) return {0, 0};
    // A 256 pixel wide texture with a uvRect width of 0.5 has a natural width of 128.
    return {texture_->Width() * uvRect.width, texture_->Height() * uvRect.height};
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture_) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(PreferredSize());
}

void RawImage::DrawContent(DrawList& list, const GraphicDraw& d) {
    const Color32 color = FinalColor(d).ToColor32();
    if (color.a == 0) return;
    // For the lower half of a texture, y 0 and height 0.5, the top row gets v 0.5 and the bottom
    // row v 1.
    const TexturePtr tex = texture_ ? texture_ : Sprites::White()->texture;
    // uvRect counts v from the bottom; our rows run from the top.
    EmitLocal(list, d, tex, 0, 0, d.width, d.height, uvRect.x, 1 - uvRect.yMax(), uvRect.xMax(), 1 - uvRect.y, color);
}

void RaycastGraphic::SetHole(RectTransform* hole) { hole_ = hole; }

// Returning false inside the hole is what lets the pointer reach the graphics below.
bool RaycastGraphic::Raycast(Vector2 sp) const {
    if (!Graphic::Raycast(sp)) return false;
    if (RectTransform* h = hole_.get()) {
        if (Canvas* c = canvas()) {
            const auto corners = h->GetWorldCorners();
            const Canvas* dc = c->DrawingCanvas();
            const Vector2 a = dc->WorldToScreen(corners[0]), b = dc->WorldToScreen(corners[2]);
            // The min and max put the two projected corners in order, so the rectangle is valid
            // whichever one comes first.
            const Rect r = Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
            if (r.Contains(sp)) return false;
        }
    }
    if (holeRect_.width > 0 && holeRect_.height > 0 && holeRect_.Contains(sp)) return false;
    return true;
}

}  // namespace engine
