/*
 * Draws a list on the CPU, one command after another, straight into the target's RGBA bytes. Draw
 * turns a command into a clipped Target and a Sampler, then sends upright quads to DrawAxisRect
 * and other shapes to DrawTriangle. Both walk pixel centres, fetch a texel through Sampler::Sample
 * and hand it to Blend, which writes the pixel. Nothing is kept between calls, but later commands
 * blend with what earlier ones left, so their order decides the picture. Render and Resize are
 * built on Draw.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Float to int for pixel bounds: NaN and far-off coordinates clamp instead of overflowing.
inline int PixelBound(float v) {
    // NaN is the one value not equal to itself; it has to go first because clamp would pass it
    // through, and casting it to int is undefined.
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f));
}

// Rows are packed at four bytes a pixel, so pixel (x, y) starts at (y * w + x) * 4. The clip must
// lie within 0..w and 0..h, since the drawing loops write through px with no further check.
struct Target {
    uint8_t* px;
    int w, h;
    int cx0, cy0, cx1, cy1;  // clip, exclusive max
};

// A null px means an untextured command: it reads as opaque white, so the vertex colour comes
// through Blend unchanged.
struct Sampler {
    const uint8_t* px = nullptr;
    int w = 1, h = 1;

    // Bilinear, clamped. Colours are weighted by alpha so transparent texels
    // do not bleed their colour into the edges.
    inline void Sample(float u, float v, int out[4]) const {
        if (!px) { out[0] = out[1] = out[2] = out[3] = 255; return; }
        // Texel centres sit at half positions, hence the 0.5. With w = 4 and u = 0.5, fx is 1.5:
        // texels 1 and 2 are mixed half and half.
        float fx = u * w - 0.5f, fy = v * h - 0.5f;
        if (!(fx == fx)) fx = 0;
        if (!(fy == fy)) fy = 0;
        // The clamp keeps x0 and y0 inside the image, and the min below does the same for the
        // right and lower neighbours, so at the last column x1 equals x0.
        fx = std::clamp(fx, 0.0f, static_cast<float>(w - 1));
        fy = std::clamp(fy, 0.0f, static_cast<float>(h - 1));
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
        const float ax = fx - x0, ay = fy - y0;
        const uint8_t* p00 = px + (static_cast<size_t>(y0) * w + x0) * 4;
        const uint8_t* p10 = px + (static_cast<size_t>(y0) * w + x1) * 4;
        const uint8_t* p01 = px + (static_cast<size_t>(y1) * w + x0) * 4;
        const uint8_t* p11 = px + (static_cast<size_t>(y1) * w + x1) * 4;
        const float w00 = (1 - ax) * (1 - ay), w10 = ax * (1 - ay), w01 = (1 - ax) * ay, w11 = ax * ay;
        // The AND is 255 only when all four alphas are 255; the alpha weighting would then cancel
        // out and is skipped.
        if ((p00[3] & p10[3] & p01[3] & p11[3]) == 255) {
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<int>(p00[c] * w00 + p10[c] * w10 + p01[c] * w01 + p11[c] * w11 + 0.5f);
            out[3] = 255;
            return;
        }
        // An opaque red texel halfway to a fully transparent black one gives a = 127.5: red stays
        // 255 and alpha becomes 128, where a plain average would darken the red.
        const float a00 = p00[3] * w00, a10 = p10[3] * w10, a01 = p01[3] * w01, a11 = p11[3] * w11;
        const float a = a00 + a10 + a01 + a11;
        // An alpha that would round to 0 ends here, which also keeps the division below away from
        // zero.
        if (a < 0.5f) { out[0] = out[1] = out[2] = out[3] = 0; return; }
        const float inv = 1.0f / a;
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<int>((p00[c] * a00 + p10[c] * a10 + p01[c] * a01 + p11[c] * a11) * inv + 0.5f);
        out[3] = static_cast<int>(a + 0.5f);
    }
};

// Multiplies texel and vertex colour, then mixes the result into the pixel at d. Source colours
// are not premultiplied: alpha is applied here, once.
inline void Blend(uint8_t* d, const int s[4], const Color32& vc, BlendMode mode) {
    const int sa = s[3] * vc.a / 255;
    if (sa <= 0) return;
    const int sr = s[0] * vc.r / 255, sg = s[1] * vc.g / 255, sb = s[2] * vc.b / 255;
    // Additive light saturates at 255 and leaves the target's alpha as it was.
    if (mode == BlendMode::Additive) {
        d[0] = static_cast<uint8_t>(std::min(255, d[0] + sr * sa / 255));
        d[1] = static_cast<uint8_t>(std::min(255, d[1] + sg * sa / 255));
        d[2] = static_cast<uint8_t>(std::min(255, d[2] + sb * sa / 255));
        return;
    }
    if (sa >= 255) {
        d[0] = static_cast<uint8_t>(sr); d[1] = static_cast<uint8_t>(sg); d[2] = static_cast<uint8_t>(sb); d[3] = 255;
        return;
    }
    // The 127 rounds to nearest: white at sa = 128 over black gives (255 * 128 + 127) / 255 = 128.
    // Alpha over an opaque pixel gives 128 + 127 = 255, so an opaque target stays opaque.
    const int ia = 255 - sa;
    d[0] = static_cast<uint8_t>((sr * sa + d[0] * ia + 127) / 255);
    d[1] = static_cast<uint8_t>((sg * sa + d[1] * ia + 127) / 255);
    d[2] = static_cast<uint8_t>((sb * sa + d[2] * ia + 127) / 255);
    d[3] = static_cast<uint8_t>(sa + d[3] * ia / 255);
}

// Fast path for quads that pass IsAxisAligned: texture coordinates advance by a fixed step, with
// no inside test per pixel. Corners 0 and 1 share one horizontal edge, and corner 3 lies across
// from corner 0.
void DrawAxisRect(Target& t, const Sampler& s, const DrawVertex* v, BlendMode mode) {
    float x0 = v[0].x, x1 = v[1].x, y0 = v[0].y, y1 = v[3].y;
    float u0 = v[0].u, u1 = v[1].u, v0 = v[0].v, v1 = v[3].v;
    // A mirrored quad arrives with its edges reversed. Swapping the texture coordinates along with
    // the edges keeps the loops ascending and the image mirrored.
    if (x1 < x0) { std::swap(x0, x1); std::swap(u0, u1); }
    if (y1 < y0) { std::swap(y0, y1); std::swap(v0, v1); }
    // A pixel belongs to the rectangle when its centre does, the right and bottom edges excluded.
    // Edges 10 and 20 cover pixels 10 to 19, and a neighbour starting at 20 takes over there, so
    // the shared edge is neither drawn twice nor left open.
    const int px0 = std::max(t.cx0, PixelBound(std::ceil(x0 - 0.5f)));
    const int px1 = std::min(t.cx1, PixelBound(std::ceil(x1 - 0.5f)));
    const int py0 = std::max(t.cy0, PixelBound(std::ceil(y0 - 0.5f)));
    const int py1 = std::min(t.cy1, PixelBound(std::ceil(y1 - 0.5f)));
    if (px0 >= px1 || py0 >= py1) return;
    // Equal edges give an empty pixel range and have already returned, so neither divisor is zero.
    const float du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
    const Color32 vc = v[0].color;
    int texel[4];
    if (!s.px) {
        // Solid colour: no sampling.
        texel[0] = texel[1] = texel[2] = texel[3] = 255;
        for (int py = py0; py < py1; ++py) {
            uint8_t* row = t.px + (static_cast<size_t>(py) * t.w) * 4;
            for (int px = px0; px < px1; ++px) Blend(row + px * 4, texel, vc, mode);
        }
        return;
    }
    for (int py = py0; py < py1; ++py) {
        const float vv = v0 + (py + 0.5f - y0) * dv;
        uint8_t* row = t.px + (static_cast<size_t>(py) * t.w) * 4;
        // Starts from the first visible pixel, not from the rectangle's edge, so clipping cuts the
        // image instead of shifting it. With x0 = 0, u0 = 0, px0 = 30 and du = 0.01, uu begins at
        // 0.305.
        float uu = u0 + (px0 + 0.5f - x0) * du;
        for (int px = px0; px < px1; ++px, uu += du) {
            s.Sample(uu, vv, texel);
            Blend(row + px * 4, texel, vc, mode);
        }
    }
}

// Tests the pixel centres of the clipped bounding box with barycentric weights, which also
// interpolate texture coordinates and colours.
void DrawTriangle(Target& t, const Sampler& s, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                  BlendMode mode) {
    // Twice the signed area. The sign depends on the winding and cancels when the weights are
    // multiplied by inv, so both windings are drawn. Near-zero areas leave before the division.
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area) < 1e-6f) return;
    const int px0 = std::max(t.cx0, PixelBound(std::floor(std::min({a.x, b.x, c.x}))));
    const int px1 = std::min(t.cx1, PixelBound(std::ceil(std::max({a.x, b.x, c.x}))) + 1);
    const int py0 = std::max(t.cy0, PixelBound(std::floor(std::min({a.y, b.y, c.y}))));
    const int py1 = std::min(t.cy1, PixelBound(std::ceil(std::max({a.y, b.y, c.y}))) + 1);
    if (px0 >= px1 || py0 >= py1) return;
    const float inv = 1.0f / area;
    // Colours vary over the triangle only when its corners differ (gradients and
    // the soft edges of the developer GUI); most triangles are one colour.
    const bool flat = a.color == b.color && a.color == c.color;
    Color32 vc = a.color;
    auto mix = [](uint8_t p, uint8_t q, uint8_t r, float w0, float w1, float w2) {
        return static_cast<uint8_t>(std::clamp(p * w0 + q * w1 + r * w2 + 0.5f, 0.0f, 255.0f));
    };
    int texel[4];
    for (int py = py0; py < py1; ++py) {
        const float y = py + 0.5f;
        uint8_t* row = t.px + (static_cast<size_t>(py) * t.w) * 4;
        for (int px = px0; px < px1; ++px) {
            const float x = px + 0.5f;
            float w0 = ((b.x - x) * (c.y - y) - (b.y - y) * (c.x - x)) * inv;
            float w1 = ((c.x - x) * (a.y - y) - (c.y - y) * (a.x - x)) * inv;
            // Taking the third weight as the remainder makes the three add up to 1; a negative
            // weight means the centre lies outside the edge opposite that corner.
            float w2 = 1.0f - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const float u = a.u * w0 + b.u * w1 + c.u * w2;
            const float v = a.v * w0 + b.v * w1 + c.v * w2;
            if (!flat)
                vc = {mix(a.color.r, b.color.r, c.color.r, w0, w1, w2), mix(a.color.g, b.color.g, c.color.g, w0, w1, w2),
                      mix(a.color.b, b.color.b, c.color.b, w0, w1, w2), mix(a.color.a, b.color.a, c.color.a, w0, w1, w2)};
            s.Sample(u, v, texel);
            Blend(row + px * 4, texel, vc, mode);
        }
    }
}

// The comparisons are exact, and texture coordinates must line up too: an upright quad showing a
// rotated image fails here and is drawn as triangles, as DrawAxisRect steps u along x and v along
// y.
bool IsAxisAligned(const DrawVertex* v) {
    return v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x &&
           v[0].v == v[1].v && v[2].v == v[3].v && v[0].u == v[3].u && v[1].u == v[2].u;
}

}  // namespace

void SoftwareRasterizer::Draw(const DrawList& list, Texture& target, bool clear) {
    if (clear) target.Fill(list.ClearColor().ToColor32());
    const auto& verts = list.Vertices();
    const auto& indices = list.Indices();
    for (const DrawCommand& cmd : list.Commands()) {
        // Built afresh for each command, so one command's clip does not carry over to the next.
        Target t{target.Data(), target.Width(), target.Height(), 0, 0, target.Width(), target.Height()};
        if (cmd.clip.Enabled()) {
            // Cuts the clip to the image, which the pixel loops rely on. A clip at x = -20 with
            // width 50 leaves columns 0 to 29; one wholly outside skips the command.
            t.cx0 = std::max(0, cmd.clip.x);
            t.cy0 = std::max(0, cmd.clip.y);
            t.cx1 = std::min(t.w, cmd.clip.x + cmd.clip.width);
            t.cy1 = std::min(t.h, cmd.clip.y + cmd.clip.height);
            if (t.cx0 >= t.cx1 || t.cy0 >= t.cy1) continue;
        }
        Sampler s;
        if (cmd.texture) {
            s.px = cmd.texture->Data();
            s.w = cmd.texture->Width();
            s.h = cmd.texture->Height();
        }
        const DrawVertex* base = verts.data() + cmd.firstVertex;
        if (cmd.quads) {
            // Vertices left over after the last full group of four are ignored: 10 vertices make
            // two quads. The index loop below does the same with groups of three.
            for (uint32_t q = 0; q + 4 <= cmd.vertexCount; q += 4) {
                const DrawVertex* v = base + q;
                if (IsAxisAligned(v)) {
                    DrawAxisRect(t, s, v, cmd.blend);
                } else {
                    // Splits the quad along the diagonal from corner 0 to corner 2.
                    DrawTriangle(t, s, v[0], v[1], v[2], cmd.blend);
                    DrawTriangle(t, s, v[0], v[2], v[3], cmd.blend);
                }
            }
        } else {
            for (uint32_t i = 0; i + 3 <= cmd.indexCount; i += 3) {
                const uint32_t* idx = indices.data() + cmd.firstIndex + i;
                // Indices count from the command's firstVertex; a triangle pointing past the
                // command's own vertices is dropped.
                if (idx[0] >= cmd.vertexCount || idx[1] >= cmd.vertexCount || idx[2] >= cmd.vertexCount) continue;
                DrawTriangle(t, s, base[idx[0]], base[idx[1]], base[idx[2]], cmd.blend);
            }
        }
    }
    // Marked once after all commands, and also when the list is empty, since the clear alone may
    // have changed the pixels.
    target.MarkChanged();
}

std::shared_ptr<Texture> SoftwareRasterizer::Render(const DrawList& list, int width, int height) {
    auto tex = std::make_shared<Texture>(width, height, "render");
    Draw(list, *tex, true);
    return tex;
}

std::shared_ptr<Texture> SoftwareRasterizer::Resize(const Texture& source, int width, int height) {
    // The list takes a shared pointer, but the source belongs to the caller, so the deleter does
    // nothing. The pointer must not outlive this call; the list holding it is local and is drawn
    // before the return.
    auto shared = std::shared_ptr<const Texture>(&source, [](const Texture*) {});
    DrawList list;
    list.SetClearColor(Color::Clear());
    list.AddRect(shared, 0, 0, static_cast<float>(width), static_cast<float>(height), 0, 0, 1, 1,
                 {255, 255, 255, 255});
    // Going from 8 pixels wide to 4, output pixel 0 samples u = 0.125, which is fx = 0.5: the even
    // mix of texels 0 and 1.
    return Render(list, width, height);
}

}  // namespace engine
