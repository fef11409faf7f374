#pragma once
// Colour helpers: copies with another alpha (the argument stays unchanged).
#include "engine/render/Color.h"

class ColorExtend {
public:
    static engine::Color Alpha0(engine::Color colour) {
        colour.a = 0.0f;
        return colour;
    }
    static engine::Color SetAlpha(engine::Color colour, float alpha) {
        colour.a = alpha;
        return colour;
    }
};
