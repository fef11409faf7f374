#pragma once
// One frame's drawing, in screen pixels (origin top left, y down). Every back
// end consumes the same list: the SDL back end hands it to SDL_RenderGeometry,
// the software rasteriser draws it into an RGBA image for screenshots.
#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode : uint8_t { Alpha, Additive };

struct DrawVertex {
    float x = 0, y = 0;   // screen pixels
    float u = 0, v = 0;   // 0..1 across the texture
    Color32 color{255, 255, 255, 255};
};

// Integer scissor in screen pixels; width < 0 means "no clip".
struct ClipRect {
    int x = 0, y = 0, width = -1, height = -1;
    bool Enabled() const { return width >= 0; }
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
    ClipRect Intersect(const ClipRect& o) const;
};

struct DrawCommand {
    TexturePtr texture;          // null = solid colour
    BlendMode blend = BlendMode::Alpha;
    ClipRect clip;
    // Quads: vertices in groups of four (top-left, top-right, bottom-right,
    // bottom-left). Otherwise a triangle list through indices.
    bool quads = true;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList {
public:
    void Clear();
    void SetClearColor(Color c) { clearColor_ = c; }
    Color ClearColor() const { return clearColor_; }

    // Axis-aligned or rotated quad; corners in order tl, tr, br, bl.
    void AddQuad(const TexturePtr& texture, const float xs[4], const float ys[4], float u0, float v0,
                 float u1, float v1, Color32 color, BlendMode blend = BlendMode::Alpha,
                 const ClipRect& clip = {});
    void AddRect(const TexturePtr& texture, float x, float y, float w, float h, float u0, float v0,
                 float u1, float v1, Color32 color, BlendMode blend = BlendMode::Alpha,
                 const ClipRect& clip = {});
    void AddSolidRect(float x, float y, float w, float h, Color32 color, const ClipRect& clip = {});
    // Arbitrary triangles (radial fills); indices are relative to the given vertices.
    void AddTriangles(const TexturePtr& texture, const std::vector<DrawVertex>& vertices,
                      const std::vector<uint32_t>& indices, BlendMode blend = BlendMode::Alpha,
                      const ClipRect& clip = {});

    // Clip applied (intersected) to everything added until changed (camera viewports).
    void SetBaseClip(const ClipRect& clip) { baseClip_ = clip; }
    ClipRect BaseClip() const { return baseClip_; }

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    size_t QuadCount() const;

private:
    DrawCommand& CommandFor(const TexturePtr& texture, BlendMode blend, const ClipRect& clip, bool quads);

    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    ClipRect baseClip_;
    Color clearColor_{0.1f, 0.11f, 0.14f, 1.0f};
};

}  // namespace engine
