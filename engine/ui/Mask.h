#pragma once
// Clips every graphic below (and its own) to this rect's on-screen bounds.
// showMaskGraphic = false hides the mask's own graphic but keeps the clip.
#include "engine/scene/Component.h"

namespace engine {

class Mask : public Component {
    GF_COMPONENT(Mask, "Engine.Mask")
public:
    bool showMaskGraphic = true;
};

// Same clip, without a graphic of its own.
class RectMask2D : public Component {
    GF_COMPONENT(RectMask2D, "Engine.RectMask2D")
};

}  // namespace engine
