#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
}  // namespace

Renderer::Renderer(const Renderer& other)
    : Component(other), RendererSettings(other) {}

Renderer::~Renderer() { Unregister(); }

int Renderer::sortingLayerID() const { return SortingLayers::IndexOf(sortingLayerName_); }

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::OnEnable() {
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

void Renderer::OnDisable() { Unregister(); }

void Renderer::Unregister() {
    if (!registered_) return;
    auto& all = Registry();
    auto it = std::find(all.begin(), all.end(), this);
    if (it != all.end()) all.erase(it);
    registered_ = false;
}

}  // namespace engine
