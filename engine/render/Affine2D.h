#pragma once
// 2D affine map from a local drawing space to screen pixels:
// screen = origin + axisX * x + axisY * y. Sprites, images and texts build their
// quads in local units and map the corners through one of these.
#include "engine/math/Vector.h"

namespace engine {

struct Affine2D {
    Vector2 origin{0, 0};
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};

    Vector2 Map(float x, float y) const {
        return {origin.x + axisX.x * x + axisY.x * y, origin.y + axisX.y * x + axisY.y * y};
    }
    Vector2 Map(Vector2 p) const { return Map(p.x, p.y); }
};

}  // namespace engine
