/*
 * Collects a frame's geometry into shared vertex and index arrays, plus commands that each cover
 * one contiguous range of them. Rectangles pass through AddRect into AddQuad, while free triangles
 * take their own path; both ask CommandFor for a command before appending. That call extends the
 * newest command when the drawing state matches, so batches grow without changing draw order.
 * Clear empties the lists and the base clip but keeps the clear colour.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

ClipRect ClipRect::Intersect(const ClipRect& o) const {
    // A disabled clip is unlimited, so the other one decides.
    if (!Enabled()) return o;
    if (!o.Enabled()) return *this;
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    // {0,0,100,100} with {80,50,100,100} gives {80,50,20,50}. Disjoint clips must end at size 0,
    // because a negative width would read as "no clip" and show everything.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void DrawList::Clear() {
    baseClip_ = {};
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

// The returned reference points into commands_, so it holds only until the next command is pushed.
DrawCommand& DrawList::CommandFor(const TexturePtr& texture, BlendMode blend, const ClipRect& requested, bool quads) {
    const ClipRect clip = baseClip_.Intersect(requested);
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        // Only the newest command may grow: its vertices end the array, and joining an older one
        // would reorder drawing.
        if (last.texture == texture && last.blend == blend && last.clip == clip && last.quads == quads)
            return last;
    }
    DrawCommand cmd;
    cmd.texture = texture;
    cmd.blend = blend;
    cmd.clip = clip;
    cmd.quads = quads;
    cmd.firstVertex = static_cast<uint32_t>(vertices_.size());
    cmd.firstIndex = static_cast<uint32_t>(indices_.size());
    commands_.push_back(std::move(cmd));
    return commands_.back();
}

void DrawList::AddQuad(const TexturePtr& texture, const float xs[4], const float ys[4], float u0, float v0,
                       float u1, float v1, Color32 color, BlendMode blend, const ClipRect& clip) {
    // Additive quads are kept even at zero alpha.
    if (color.a == 0 && blend == BlendMode::Alpha) return;
    DrawCommand& cmd = CommandFor(texture, blend, clip, true);
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) vertices_.push_back({xs[i], ys[i], us[i], vs[i], color});
    cmd.vertexCount += 4;
}

void DrawList::AddRect(const TexturePtr& texture, float x, float y, float w, float h, float u0, float v0,
                       float u1, float v1, Color32 color, BlendMode blend, const ClipRect& clip) {
    if (w <= 0 || h <= 0) return;
    const float xs[4] = {x, x + w, x + w, x};
    const float ys[4] = {y, y, y + h, y + h};
    AddQuad(texture, xs, ys, u0, v0, u1, v1, color, blend, clip);
}

void DrawList::AddSolidRect(float x, float y, float w, float h, Color32 color, const ClipRect& clip) {
    AddRect(nullptr, x, y, w, h, 0, 0, 1, 1, color, BlendMode::Alpha, clip);
}

void DrawList::AddTriangles(const TexturePtr& texture, const std::vector<DrawVertex>& vertices,
                            const std::vector<uint32_t>& indices, BlendMode blend, const ClipRect& clip) {
    if (vertices.empty() || indices.empty()) return;
    DrawCommand& cmd = CommandFor(texture, blend, clip, false);
    // Indices count from the command's firstVertex, not from the start of vertices_: after a first
    // batch of 4 vertices, index 0 of the second is stored as 4.
    const uint32_t base = cmd.vertexCount;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (uint32_t i : indices) indices_.push_back(base + i);
    cmd.vertexCount += static_cast<uint32_t>(vertices.size());
    cmd.indexCount += static_cast<uint32_t>(indices.size());
}

size_t DrawList::QuadCount() const {
    size_t n = 0;
    // Six indices, two triangles, count as one quad; integer division drops a remainder.
    for (const auto& c : commands_) n += c.quads ? c.vertexCount / 4 : c.indexCount / 6;
    return n;
}

}  // namespace engine
