/*
 * Gives each object its id and its shared control block, and forwards destruction to SceneGraph
 * and template building to Templates. The block points back at the object from construction until
 * the base destructor clears it.
 */
#include "engine/scene/Object.h"

#include "engine/scene/SceneGraph.h"
#include "engine/scene/Templates.h"

namespace engine {

namespace {
uint64_t g_nextId = 1;
}

namespace detail {
ControlPtr ControlOf(const Object* object) { return object ? object->ctl_ : ControlPtr{}; }
}  // namespace detail

Object::Object() : ctl_(std::make_shared<detail::ObjectControl>()), id_(g_nextId++) { ctl_->object = this; }
Object::Object(const Object&) : Object() {}
// Handles share ownership of the block, so it can outlive the object; from here on they read null.
Object::~Object() { ctl_->object = nullptr; }

void Object::Destroy(GameObject* object) { SceneGraph::Destroy(object); }
void Object::Destroy(Component* component) { SceneGraph::Destroy(component); }
void Object::Destroy(GameObject* object, float seconds) { SceneGraph::DestroyAfter(object, seconds); }
void Object::DestroyImmediate(GameObject* object) { SceneGraph::DestroyImmediate(object); }
void Object::DestroyImmediate(Component* component) { SceneGraph::DestroyImmediate(component); }

GameObject* Object::Instantiate(std::string_view templatePath, GameObject* parent, bool worldPositionStays) {
    return Templates::Instantiate(templatePath, parent, worldPositionStays);
}

}  // namespace engine
