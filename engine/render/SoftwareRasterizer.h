#pragma once
// Draws a DrawList into an RGBA image on the CPU: the screenshot path in both
// window and headless mode, and render-once captures into textures.
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

class SoftwareRasterizer {
public:
    // Clears `target` to the list's clear colour (unless clear is false) and draws
    // every command in order. Textures are sampled bilinearly with clamped edges,
    // vertex colour multiplies, alpha blends "over", additive adds colour × alpha.
    static void Draw(const DrawList& list, Texture& target, bool clear = true);
    // A new image of the given size holding the list.
    static std::shared_ptr<Texture> Render(const DrawList& list, int width, int height);
    // Halves (or otherwise scales) an image with bilinear filtering.
    static std::shared_ptr<Texture> Resize(const Texture& source, int width, int height);
};

}  // namespace engine
