/*
 * Turns a rect transform into what drawing and hit tests need. ComputeDraw builds the map from
 * local units to draw-list pixels, DrawGraphic passes it to DrawContent for the shadows and then
 * the graphic, and Raycast tests a screen point against the projected corners.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return detail::CachedCast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const {
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

std::optional<GraphicDraw> Graphic::ComputeDraw(const Canvas& canvas) const {
    RectTransform* rt = rectTransform();
    if (!rt) return std::nullopt;
    const Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    const auto c = rt->GetWorldCorners();  // bl, tl, tr, br
    const Vector2 tl = canvas.WorldToDraw(c[1]), tr = canvas.WorldToDraw(c[2]), bl = canvas.WorldToDraw(c[0]);
    GraphicDraw d;
    d.width = r.width;
    d.height = r.height;
    d.map.origin = tl;
    // A rect 200 units wide that covers 100 pixels gives axisX (0.5, 0) and a pixelScale of 0.5.
    // The size test above keeps these divisions from hitting zero.
    d.map.axisX = (tr - tl) / r.width;
    d.map.axisY = (bl - tl) / r.height;
    d.pixelScale = d.map.axisX.magnitude();
    return d;
}

bool Graphic::Raycast(Vector2 sp) const {
    RectTransform* rt = rectTransform();
    Canvas* cv = canvas();
    if (!rt || !cv) return false;
    const Canvas* drawing = cv->DrawingCanvas();
    const auto c = rt->GetWorldCorners();
    Vector2 q[4];
    for (int i = 0; i < 4; ++i) q[i] = drawing->WorldToScreen(c[i]);
    // Convex quad: the point is on the same side of every edge.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = q[i], b = q[(i + 1) % 4];
        const float cross = (b.x - a.x) * (sp.y - a.y) - (b.y - a.y) * (sp.x - a.x);
        // A point on the edge's line, or an edge of no length, has no side and casts no vote.
        if (std::fabs(cross) < 1e-6f) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    // Still 0 when all corners fall on one point, which counts as a miss.
    return sign != 0;
}

void Graphic::DrawGraphic(DrawList& list, const GraphicDraw& draw) {
    gameObject()->ForEachComponent<Shadow>([&](Shadow* s) {
        if (!s->enabled()) return;
        Color sc = s->effectColor;
        if (s->useGraphicAlpha) sc.a *= color_.a;
        GraphicDraw sd = draw;
        sd.shadowPass = true;
        // Shadow alpha 0.5, graphic alpha 0.8 and group alpha 0.5 multiply to 0.2.
        sd.tint = Color{sc.r, sc.g, sc.b, sc.a * draw.tint.a};
        const Vector2 offsets[4] = {{s->effectDistance.x, -s->effectDistance.y},
                                    {-s->effectDistance.x, -s->effectDistance.y},
                                    {s->effectDistance.x, s->effectDistance.y},
                                    {-s->effectDistance.x, s->effectDistance.y}};
        const int passes = s->IsOutline() ? 4 : 1;
        for (int i = 0; i < passes; ++i) {
            // effectDistance is in canvas units with y up; local draw space has y down.
            sd.map.origin = draw.map.origin + draw.map.axisX * offsets[i].x + draw.map.axisY * offsets[i].y;
            DrawContent(list, sd);
        }
    });
    // Drawn last so that it covers its shadows.
    DrawContent(list, draw);
}

}  // namespace engine
