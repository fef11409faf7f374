#pragma once
// Drop shadow: the graphic drawn once more, offset by effectDistance (canvas
// units, y up) in effectColor, under the graphic. Outline draws four offsets.
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Shadow : public Component {
    GF_COMPONENT(Shadow, "Engine.Shadow")
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{4, -4};
    bool useGraphicAlpha = true;
    virtual bool IsOutline() const { return false; }
};

class Outline : public Shadow {
    GF_COMPONENT(Outline, "Engine.Outline")
public:
    bool IsOutline() const override { return true; }
};

}  // namespace engine
