#pragma once
// Base of everything the render pass draws: sprite renderers, canvases. Enabled
// renderers on active objects register themselves; each frame the render system
// sorts them per camera by sorting layer, order in layer and sorting group.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Camera;
class SortingGroup;

enum class RenderSpace {
    World,         // drawn by every camera whose culling mask holds the object's layer
    CameraCanvas,  // drawn by one camera, sorted with that camera's world renderers
    Overlay        // drawn after every camera, by sorting order
};

// What a renderer template sets up; a clone copies it as one.
struct RendererSettings {
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

class Renderer : public Component, private RendererSettings {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    virtual void SetSortingLayerName(std::string name) {
        sortingLayerName_ = std::move(name);
        layerIdVersion_ = 0;
    }
    int sortingOrder() const { return sortingOrder_; }
    virtual void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayerID() const;
    // The enabled sorting group nearest above this renderer (its own object
    // first), null for none. Kept until the one found stops counting, a group
    // above starts to (ForgetSortingGroup), an object moves to another parent
    // or a component is destroyed.
    SortingGroup* sortingGroup() const;
    void ForgetSortingGroup() { groupHierarchy_ = 0; }

    virtual RenderSpace Space() const { return RenderSpace::World; }
    virtual Camera* SpaceCamera() const { return nullptr; }
    // Appends this renderer's drawing; `camera` is null for overlay renderers.
    virtual void Render(DrawList& list, const Camera* camera) = 0;

    // Every registered renderer (enabled, on an active object), registration order.
    static const std::vector<Renderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Enabled on an active object (OnEnable ran, OnDisable not since).
    bool registered() const { return registered_; }

private:
    void Unregister();
    bool registered_ = false;
    // Lookups kept until what they depend on changes (0: none yet); a copy starts without.
    mutable int layerId_ = 0;
    mutable uint64_t layerIdVersion_ = 0;
    mutable Handle<SortingGroup> group_;
    mutable bool groupFound_ = false;
    mutable uint64_t groupHierarchy_ = 0;
};

}  // namespace engine
