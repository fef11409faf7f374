/*
 * Tests points against a world-space rectangle whose edges count as inside, and stores a price of
 * 0 for the Normal look.
 */
#include "battle/InGameRecyclePanel.h"

bool InGameRecyclePanel::IsWorldPositionInPanel(engine::Vector3 p) const {
    return p.x >= rectX && p.x <= rectX + rectWidth && p.y >= rectY && p.y <= rectY + rectHeight;
}

void InGameRecyclePanel::Refresh(RecycleType type, int price) {
    recycleType = type;
    shownPrice = type == RecycleType::Normal ? 0 : price;
}
