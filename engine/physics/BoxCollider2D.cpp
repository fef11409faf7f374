/*
 * Supplies the box shape for the shared collider code: a size change marks the shape for
 * rebuilding, and the point test runs on the world corners the base class computes from the local
 * box.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    // Size is kept non-negative, so (-2, 3) is stored as (2, 3).
    size_ = {std::fabs(size.x), std::fabs(size.y)};
    MarkShapeDirty();
}

void BoxCollider2D::LocalBox(Vector2& center, Vector2& size) const {
    center = offset();
    size = size_;
}

std::vector<Vector2> BoxCollider2D::WorldCorners() const {
    const std::array<Vector2, 4> c = BoxCorners();
    return {c.begin(), c.end()};
}

bool BoxCollider2D::OverlapPoint(Vector2 p) const {
    // Convex box: the point lies left of (or on) every edge.
    const std::vector<Vector2> w = WorldCorners();
    const Vector2 e1 = w[1] - w[0], e2 = w[3] - w[0];
    // A box scaled down to a single point would give zero for each edge below and so contain
    // everything.
    if (std::fabs(e1.x * e2.y - e1.y * e2.x) < 1e-12f) return false;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 a = w[i], b = w[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross < -1e-6f) return false;
    }
    return true;
}

}  // namespace engine
