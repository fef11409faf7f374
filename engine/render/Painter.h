#pragma once
// Anti-aliased vector drawing into a Texture, for placeholder art: shapes are
// signed distance functions, coverage = clamp(0.5 - distance, 0, 1), composited "over".
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"

namespace engine {

class Painter {
public:
    explicit Painter(Texture& target) : t_(target) {}

    // Distance < 0 inside. The bounding box limits the pixels visited.
    void FillSdf(const std::function<float(float, float)>& sdf, Color color, float x0, float y0, float x1, float y1);

    void FillCircle(float cx, float cy, float r, Color color);
    void StrokeCircle(float cx, float cy, float r, float width, Color color);
    void FillRoundRect(float x, float y, float w, float h, float radius, Color color);
    void StrokeRoundRect(float x, float y, float w, float h, float radius, float width, Color color);
    void FillPolygon(const std::vector<Vector2>& points, Color color);
    void StrokePolygon(const std::vector<Vector2>& points, float width, Color color, bool closed = true);
    void Line(float x0, float y0, float x1, float y1, float width, Color color);
    // Text centred on (cx, cy), shrunk to fit maxWidth.
    void Text(std::string_view utf8, float cx, float cy, int size, Color color, float maxWidth = 0);

    static float SdfCircle(float px, float py, float cx, float cy, float r);
    static float SdfRoundRect(float px, float py, float x, float y, float w, float h, float r);
    static float SdfPolygon(float px, float py, const std::vector<Vector2>& pts);
    static float SdfSegment(float px, float py, float ax, float ay, float bx, float by);

private:
    void BlendPixel(int x, int y, Color c, float coverage);
    Texture& t_;
};

}  // namespace engine
