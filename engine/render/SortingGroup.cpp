/*
 * Looks the layer position up by name on each call, so a replaced layer list counts at once;
 * enabling makes the subtree's renderers forget their group.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"

namespace engine {

int SortingGroup::sortingLayerID() const { return SortingLayers::IndexOf(sortingLayerName); }

void SortingGroup::OnEnable() {
    if (GameObject* o = gameObject())
        for (Renderer* r : o->GetComponentsInChildren<Renderer>(true)) r->ForgetSortingGroup();
}

}  // namespace engine
