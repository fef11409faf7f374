#pragma once
// One side's units ordered by their x on the lane, for the target queries
// (InGameSystemTargeting.cpp): a query visits the units near its x instead of
// the whole list.
//
// A unit whose x is its rigid body's simulated position (ActorBaseItem::
// PositionBody) is kept sorted with the x it had when the lane was built; that
// x holds until a body moves (Physics2D::BodyPlacementVersion) or the list
// changes, and the lane is built again at the next query after either. Other
// units (the enemy base) are kept aside and read at every query. Whether a
// unit is alive, on the ground or otherwise fit is always read at the query.
#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"

class ActorBaseItem;

class TargetLane {
public:
    using List = std::vector<engine::Handle<ActorBaseItem>>;

    struct Entry {
        float x;
        uint32_t index;  // in the list
    };

    // Brings the lane up to date with `list` (the same list at every call).
    void Refresh(const List& list);
    // The units read from their bodies, by x then list position.
    const std::vector<Entry>& sorted() const { return sorted_; }
    // The list positions of the other live units, in list order.
    const std::vector<uint32_t>& loose() const { return loose_; }
    // Times the lane was built (for tests and benchmarks).
    uint64_t builds() const { return builds_; }

private:
    std::vector<Entry> sorted_;
    std::vector<uint32_t> loose_;
    // Each list entry's target as of the build (held, so that no other object can
    // take its place unseen).
    std::vector<engine::detail::ControlPtr> identity_;
    uint64_t placement_ = 0;
    uint64_t builds_ = 0;
};
