#pragma once
// A sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale and
// optional nine-slice borders (panels and buttons keep their corners when stretched).
#include <memory>
#include <string>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;                      // pixels in the texture, y down from the top row
    Vector2 pivot{0.5f, 0.5f};      // 0..1 from the bottom-left corner
    float pixelsPerUnit = 100.0f;   // 1 world unit = 100 sprite pixels
    SpriteBorder border;
    bool placeholder = false;       // drawn in code because no file exists

    // Native size in pixels.
    Vector2 size() const { return {rect.width, rect.height}; }
    // Size in world units.
    Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
