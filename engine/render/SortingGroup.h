#pragma once
// Gives a subtree one place in the sort: every renderer below sorts by the
// group's layer and order first, then by its own inside the group.
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class SortingGroup : public Component {
    GF_COMPONENT(SortingGroup, "Engine.SortingGroup")
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int sortingLayerID() const;
    void SetSortingOrder(int order) { sortingOrder = order; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }

protected:
    // The renderers below look their group up again (this one may now be theirs).
    void OnEnable() override;
};

}  // namespace engine
