#pragma once
// The battle HUD's sell zone as the rules see it: whether a world point lies in it,
// and its current look. The HUD draws it and projects points through the camera.
#include "battle/BattleTypes.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class InGameRecyclePanel : public engine::Component {
    GF_COMPONENT(InGameRecyclePanel, "InGameRecyclePanel")

public:
    // Whether the world position, seen through the main camera, is inside the zone.
    virtual bool IsWorldPositionInPanel(engine::Vector3 worldPosition) const;
    // Shows the look; the price is shown for HighLight and CanSell.
    virtual void Refresh(RecycleType type, int price);

    RecycleType recycleType = RecycleType::Normal;
    int shownPrice = 0;
    // The zone in world units (x, y of the lower left corner, then width and height),
    // used while no camera projection is given.
    float rectX = 0.0f, rectY = 0.0f, rectWidth = 0.0f, rectHeight = 0.0f;
};
