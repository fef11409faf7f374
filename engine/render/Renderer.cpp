/*
 * Keeps the registry of enabled renderers and answers the sorting lookups made for each of them in
 * every pass. Enabling adds a renderer, and disabling or destruction removes it. Layer index and
 * sorting group are cached against global version numbers, so a change elsewhere needs no notice
 * to each renderer.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
}  // namespace

// Registration and cached lookups are deliberately not copied: a clone that started as registered
// would skip adding itself in OnEnable.
Renderer::Renderer(const Renderer& other)
    : Component(other), RendererSettings(other) {}

Renderer::~Renderer() { Unregister(); }

int Renderer::sortingLayerID() const {
    const uint64_t version = SortingLayers::Version();
    if (layerIdVersion_ != version) {
        layerId_ = SortingLayers::IndexOf(sortingLayerName_);
        layerIdVersion_ = version;
    }
    return layerId_;
}

SortingGroup* Renderer::sortingGroup() const {
    const uint64_t hierarchy = SceneGraph::HierarchyVersion();
    // A cached "no group" is trusted while the hierarchy version holds. A cached group must also
    // still exist and be enabled, otherwise the parents are searched again.
    if (groupHierarchy_ == hierarchy) {
        if (!groupFound_) return nullptr;
        if (SortingGroup* group = group_.get(); group && group->enabled()) return group;
    }
    SortingGroup* group = nullptr;
    for (GameObject* o = gameObject(); o && !group; o = o->parent())
        if (SortingGroup* g = o->GetComponent<SortingGroup>(); g && g->enabled()) group = g;
    group_ = group;
    groupFound_ = group != nullptr;
    groupHierarchy_ = hierarchy;
    return group;
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::OnEnable() {
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

void Renderer::OnDisable() { Unregister(); }

void Renderer::Unregister() {
    // Both OnDisable and the destructor come here; the flag makes the second call do nothing.
    if (!registered_) return;
    auto& all = Registry();
    auto it = std::find(all.begin(), all.end(), this);
    if (it != all.end()) all.erase(it);
    registered_ = false;
}

}  // namespace engine
