/*
 * Rasterises shapes and text into a texture on the CPU. Each shape wraps a distance function in a
 * lambda and hands it to FillSdf with a bounding box; FillSdf turns distance into coverage per
 * pixel, and BlendPixel composites the result. Strokes reuse the same distances, taking the band
 * of half the width on either side of the outline. Text skips the distance step and uses the alpha
 * of rendered glyphs as coverage.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

// Colours are stored without premultiplied alpha. White at coverage 0.5 over opaque black gives sa
// = 0.5, oa = 1 and v = 0.5, stored as 128. The caller marks the texture changed, once for the
// whole shape.
void Painter::BlendPixel(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= t_.Width() || y >= t_.Height()) return;
    const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0) return;
    uint8_t* d = t_.Data() + (static_cast<size_t>(y) * t_.Width() + x) * 4;
    const float da = d[3] / 255.0f;
    const float oa = sa + da * (1 - sa);
    auto ch = [&](float s, uint8_t dv) {
        // Dividing by the resulting alpha undoes the weighting, so a half-covered edge on a
        // transparent target keeps its full colour instead of darkening. The lower bound prevents
        // division by zero.
        const float v = (s * sa + dv / 255.0f * da * (1 - sa)) / std::max(oa, 1e-6f);
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    d[0] = ch(c.r, d[0]);
    d[1] = ch(c.g, d[1]);
    d[2] = ch(c.b, d[2]);
    d[3] = static_cast<uint8_t>(std::clamp(oa, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Painter::FillSdf(const std::function<float(float, float)>& sdf, Color color, float x0, float y0, float x1, float y1) {
    // One extra pixel on each side leaves room for the soft edge, and clipping to the texture
    // keeps shapes partly off it cheap.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1))), iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1)));
    const int ix1 = std::min(t_.Width(), static_cast<int>(std::ceil(x1 + 1)));
    const int iy1 = std::min(t_.Height(), static_cast<int>(std::ceil(y1 + 1)));
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            // Sampled at the pixel centre: a distance of -0.2 gives coverage 0.7, while -0.5 or
            // less is solid.
            const float cov = std::clamp(0.5f - sdf(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            if (cov > 0) BlendPixel(x, y, color, cov);
        }
    t_.MarkChanged();
}

float Painter::SdfCircle(float px, float py, float cx, float cy, float r) {
    return std::hypot(px - cx, py - cy) - r;
}

float Painter::SdfRoundRect(float px, float py, float x, float y, float w, float h, float r) {
    // A radius above half the shorter side would turn the inner box inside out, so 5 on a 10 by 4
    // box becomes 2.
    r = std::min({r, w * 0.5f, h * 0.5f});
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // Symmetry folds the point into one quadrant, measured from the box left after shrinking by r.
    // At the centre of that 10 by 4 box, qx = -3 and qy = 0, and the result is -2.
    const float qx = std::fabs(px - cx) - (w * 0.5f - r), qy = std::fabs(py - cy) - (h * 0.5f - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Painter::SdfSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    // Clamping t gives lines round ends; a segment of zero length is treated as the point a.
    const float t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The nearest edge gives the size of the distance, and an even-odd crossing count gives its sign,
// so regions enclosed twice count as outside.
float Painter::SdfPolygon(float px, float py, const std::vector<Vector2>& v) {
    if (v.size() < 3) return 1e9f;
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        d = std::min(d, SdfSegment(px, py, v[j].x, v[j].y, v[i].x, v[i].y));
        // The first test holds only when the ends lie on different sides of py, so the division
        // cannot be by zero, and a vertex shared by two edges is not counted twice.
        if (((v[i].y > py) != (v[j].y > py)) && (px < (v[j].x - v[i].x) * (py - v[i].y) / (v[j].y - v[i].y) + v[i].x))
            inside = !inside;
    }
    return inside ? -d : d;
}

void Painter::FillCircle(float cx, float cy, float r, Color color) {
    FillSdf([=](float x, float y) { return SdfCircle(x, y, cx, cy, r); }, color, cx - r, cy - r, cx + r, cy + r);
}

void Painter::StrokeCircle(float cx, float cy, float r, float width, Color color) {
    // Radius 10 with width 4 covers radii 8 to 12.
    FillSdf([=](float x, float y) { return std::fabs(SdfCircle(x, y, cx, cy, r)) - width * 0.5f; }, color, cx - r - width,
            cy - r - width, cx + r + width, cy + r + width);
}

void Painter::FillRoundRect(float x, float y, float w, float h, float radius, Color color) {
    FillSdf([=](float px, float py) { return SdfRoundRect(px, py, x, y, w, h, radius); }, color, x, y, x + w, y + h);
}

void Painter::StrokeRoundRect(float x, float y, float w, float h, float radius, float width, Color color) {
    FillSdf([=](float px, float py) { return std::fabs(SdfRoundRect(px, py, x, y, w, h, radius)) - width * 0.5f; }, color,
            x - width, y - width, x + w + width, y + h + width);
}

void Painter::FillPolygon(const std::vector<Vector2>& pts, Color color) {
    if (pts.size() < 3) return;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto p : pts) { x0 = std::min(x0, p.x); y0 = std::min(y0, p.y); x1 = std::max(x1, p.x); y1 = std::max(y1, p.y); }
    FillSdf([&](float x, float y) { return SdfPolygon(x, y, pts); }, color, x0, y0, x1, y1);
}

void Painter::StrokePolygon(const std::vector<Vector2>& pts, float width, Color color, bool closed) {
    if (pts.size() < 2) return;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto p : pts) { x0 = std::min(x0, p.x); y0 = std::min(y0, p.y); x1 = std::max(x1, p.x); y1 = std::max(y1, p.y); }
    const size_t n = pts.size();
    FillSdf(
        [&](float x, float y) {
            // Taking the minimum over all edges blends each pixel once, so a translucent outline
            // does not darken where edges meet.
            float d = 1e9f;
            // With four points a closed outline has four edges, the last from point 3 back to 0;
            // an open one has three.
            for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
                const Vector2 a = pts[i], b = pts[(i + 1) % n];
                d = std::min(d, SdfSegment(x, y, a.x, a.y, b.x, b.y));
            }
            return d - width * 0.5f;
        },
        color, x0 - width, y0 - width, x1 + width, y1 + width);
}

void Painter::Line(float x0, float y0, float x1, float y1, float width, Color color) {
    FillSdf([=](float x, float y) { return SdfSegment(x, y, x0, y0, x1, y1) - width * 0.5f; }, color,
            std::min(x0, x1) - width, std::min(y0, y1) - width, std::max(x0, x1) + width, std::max(y0, y1) + width);
}

void Painter::Text(std::string_view utf8, float cx, float cy, int size, Color color, float maxWidth) {
    if (utf8.empty()) return;
    const std::string s(utf8);
    // Resolve comes first because it may swap in a regular CJK face, which BoldOf then makes bold.
    const FontFace face = Fonts::BoldOf(Fonts::Resolve(FontFace::LatinBold, s));
    int w = 0, h = 0;
    Fonts::Measure(face, size, s, w, h);
    // Size 40 measuring 200 against a limit of 100 drops to 20 and is measured again, since widths
    // do not scale exactly. Shrinking stops at 8, so very long text can still exceed maxWidth; a
    // limit of 0 means none.
    while (maxWidth > 0 && w > maxWidth && size > 8) {
        size = std::max(8, static_cast<int>(size * maxWidth / w));
        Fonts::Measure(face, size, s, w, h);
        if (w > maxWidth && size > 8) --size;
    }
    TTF_Font* font = Fonts::Get(face, size);
    if (!font) return;
    SDL_Surface* surf = Fonts::RenderWhite(font, s);
    if (!surf) return;
    auto glyphs = Texture::FromSurface(surf);
    SDL_FreeSurface(surf);
    if (!glyphs) return;
    const int ox = static_cast<int>(std::lround(cx - glyphs->Width() * 0.5f));
    const int oy = static_cast<int>(std::lround(cy - glyphs->Height() * 0.5f));
    for (int y = 0; y < glyphs->Height(); ++y)
        for (int x = 0; x < glyphs->Width(); ++x) {
            const Color32 g = glyphs->GetPixel(x, y);
            // Only the glyph's alpha is used; the colour comes from the argument.
            if (g.a) BlendPixel(ox + x, oy + y, color, g.a / 255.0f);
        }
    t_.MarkChanged();
}

}  // namespace engine
