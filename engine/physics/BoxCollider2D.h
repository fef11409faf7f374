#pragma once
// A box collider: `size` in the object's local units, centred at `offset`,
// scaled and rotated with the transform.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    GF_COMPONENT(BoxCollider2D, "Engine.BoxCollider2D")
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

    std::vector<Vector2> WorldCorners() const override;
    bool OverlapPoint(Vector2 worldPoint) const override;

protected:
    void LocalBox(Vector2& center, Vector2& size) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
