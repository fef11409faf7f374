/*
 * Rebuilds the sorted and loose unit lists only when a body has moved or the unit list differs
 * from the last build. Otherwise a call costs one comparison per entry and leaves both lists as
 * they were.
 */
#include "battle/TargetLane.h"

#include <algorithm>
#include <cmath>

#include "battle/ActorBaseItem.h"
#include "engine/physics/Physics2D.h"

void TargetLane::Refresh(const List& list) {
    const uint64_t placement = engine::Physics2D::BodyPlacementVersion();
    // The build count forces the first build, even for an empty list.
    bool same = builds_ > 0 && placement == placement_ && identity_.size() == list.size();
    for (size_t i = 0; same && i < list.size(); ++i) same = identity_[i] == list[i].control();
    if (same) return;
    ++builds_;
    placement_ = placement;
    sorted_.clear();
    loose_.clear();
    identity_.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        identity_[i] = list[i].control();
        // A unit that is gone stays gone: it is left out until the list changes.
        const ActorBaseItem* unit = list[i].get();
        if (!unit) continue;
        const auto index = static_cast<uint32_t>(i);
        // NAN marks a unit without a body; it must stay out of sorted_, since NaN would break the
        // ordering std::sort relies on.
        const float x = unit->PositionBody() ? unit->PositionX() : NAN;
        if (std::isfinite(x))
            sorted_.push_back({x, index});
        else
            loose_.push_back(index);
    }
    std::sort(sorted_.begin(), sorted_.end(),
              [](const Entry& a, const Entry& b) { return a.x != b.x ? a.x < b.x : a.index < b.index; });
}
