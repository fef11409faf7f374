/*
 * Helpers for scene objects, transforms and sprite renderers that tolerate missing targets. Nearly
 * all of them ask Alive first, which turns away both null and destroyed objects, and then do
 * nothing or return null, false or an empty list. The recursive name searches share Matches, and
 * tree walks follow children() in order. No state is kept between calls.
 */
#include "core/EngineExtension.h"

#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

// The null test must come first, because IsDestroyed is read through the pointer. For the same
// reason the pointer has to refer to memory that still exists: a freed object cannot be detected
// here.
bool Alive(const engine::Object* o) { return o != nullptr && !o->IsDestroyed(); }

// For a child named " Icon_2 ", the name "Icon" matches as a part but fails with fullSearch, which
// needs "Icon_2". An empty name without fullSearch matches every child, since find returns 0 for
// it.
bool Matches(const engine::GameObject* child, std::string_view name, bool fullSearch) {
    const std::string_view trimmed = engine::Trim(child->name());
    return fullSearch ? trimmed == name : trimmed.find(name) != std::string_view::npos;
}

// For A with the single child B this logs A, B and then two closing lines, the first ending B and
// the second ending A.
void DebugVisit(const engine::GameObject* o) {
    engine::Log::Warning(o->name(), o->path());
    for (const auto& child : o->children()) DebugVisit(child.get());
    engine::Log::Warning("-----------");
}

}  // namespace

void EngineExtension::SetLayerIncludeChild(engine::GameObject* sceneObject, int newLayer, int excludeLayer,
                                           int excludeLayer2) {
    // A destroyed object ends the walk for its whole subtree, whereas an excluded one merely keeps
    // its own layer.
    if (!Alive(sceneObject)) return;
    const int layer = sceneObject->layer();
    if (layer != excludeLayer && layer != excludeLayer2) sceneObject->SetLayer(newLayer);
    for (const auto& child : sceneObject->children())
        SetLayerIncludeChild(child.get(), newLayer, excludeLayer, excludeLayer2);
}

std::string EngineExtension::GetSceneObjectPath(const engine::GameObject* sceneObject) {
    // Only null is turned away, so a destroyed object that still exists gives its path too.
    if (sceneObject == nullptr) return {};
    std::string path = sceneObject->name();
    // Each ancestor is put in front, so C under B under A grows from "C" to "B/C" to "A/B/C".
    for (const engine::GameObject* p = sceneObject->parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

void EngineExtension::SetActiveAvoidNullError(engine::GameObject* sceneObject, bool isActive) {
    // Compares the object's own flag, not whether its ancestors are active, and skips the engine
    // call when nothing would change.
    if (Alive(sceneObject) && sceneObject->activeSelf() != isActive) sceneObject->SetActive(isActive);
}

void EngineExtension::Reset(engine::Transform* transform) {
    if (Alive(transform)) transform->ResetLocal();
}

void EngineExtension::SetPositionX(engine::Transform* t, float x) {
    if (Alive(t)) t->SetPositionX(x);
}
void EngineExtension::SetPositionY(engine::Transform* t, float y) {
    if (Alive(t)) t->SetPositionY(y);
}
void EngineExtension::SetPositionZ(engine::Transform* t, float z) {
    if (Alive(t)) t->SetPositionZ(z);
}
void EngineExtension::SetLocalPositionX(engine::Transform* t, float x) {
    if (Alive(t)) t->SetLocalPositionX(x);
}
void EngineExtension::SetLocalPositionY(engine::Transform* t, float y) {
    if (Alive(t)) t->SetLocalPositionY(y);
}
void EngineExtension::SetLocalPositionZ(engine::Transform* t, float z) {
    if (Alive(t)) t->SetLocalPositionZ(z);
}

// Flags combine as bits, so each test masks one bit instead of comparing values: 5 (Sides and
// Below) is both bumping and grounded, but not hitting the head.
bool EngineExtension::IsBumping(CollisionFlags f) { return (static_cast<int>(f) & 1) != 0; }
bool EngineExtension::IsHittingHead(CollisionFlags f) { return (static_cast<int>(f) & 2) != 0; }
bool EngineExtension::IsGrounded(CollisionFlags f) { return (static_cast<int>(f) & 4) != 0; }

void EngineExtension::DestroyBasedOnRunning(engine::GameObject* anObject) {
    if (Alive(anObject)) engine::Object::Destroy(anObject);
}
void EngineExtension::DestroyBasedOnRunning(engine::Component* anObject) {
    if (Alive(anObject)) engine::Object::Destroy(anObject);
}

bool EngineExtension::ExistChildByName(const engine::GameObject* parent, std::string_view name) {
    return GetChildByName(parent, name) != nullptr;
}

engine::GameObject* EngineExtension::GetChildByName(const engine::GameObject* parent, std::string_view name) {
    if (!Alive(parent)) return nullptr;
    const std::string_view wanted = engine::Trim(name);
    // With duplicate names the earliest child in order wins.
    for (const auto& child : parent->children())
        if (Alive(child.get()) && engine::Trim(child->name()) == wanted) return child.get();
    return nullptr;
}

engine::GameObject* EngineExtension::GetChildRecursionByName(const engine::GameObject* parent, std::string_view name,
                                                             bool fullSearch) {
    if (!Alive(parent)) return nullptr;
    for (const auto& child : parent->children())
        if (Alive(child.get()) && Matches(child.get(), name, fullSearch)) return child.get();
    // Not a level-by-level search: a child's subtree is exhausted before the next child's is
    // entered. With children A and B, a match at A/C/X is returned ahead of one at B/X, although
    // it lies deeper.
    for (const auto& child : parent->children())
        if (Alive(child.get()))
            if (engine::GameObject* found = GetChildRecursionByName(child.get(), name, fullSearch)) return found;
    return nullptr;
}

void EngineExtension::GetChildRecursionByName(const engine::GameObject* parent, std::string_view name,
                                              bool fullSearch, std::vector<engine::GameObject*>& result) {
    if (!Alive(parent)) return;
    // Matches are appended and result is never cleared, so one vector can gather several searches.
    // A matching child's own subtree is still searched below.
    for (const auto& child : parent->children())
        if (Alive(child.get()) && Matches(child.get(), name, fullSearch)) result.push_back(child.get());
    for (const auto& child : parent->children())
        if (Alive(child.get())) GetChildRecursionByName(child.get(), name, fullSearch, result);
}

void EngineExtension::DebugChildRecursion(const engine::Transform* trans) {
    if (Alive(trans) && trans->gameObject() != nullptr) DebugVisit(trans->gameObject());
}

engine::MaterialPtr EngineExtension::GetMaterial(const engine::SpriteRenderer* renderer) {
    return Alive(renderer) ? renderer->sharedMaterial() : nullptr;
}

std::vector<engine::MaterialPtr> EngineExtension::GetMaterials(const engine::SpriteRenderer* renderer) {
    if (!Alive(renderer)) return {};
    return {renderer->sharedMaterial()};
}

void EngineExtension::SetMaterial(engine::SpriteRenderer* renderer, engine::MaterialPtr mat) {
    if (Alive(renderer)) renderer->SetSharedMaterial(std::move(mat));
}

void TransformExtension::Reset(engine::Transform* thisTransform) {
    if (!Alive(thisTransform)) return;
    // Position and rotation are set in world space, so an object under a parent at x = 5 ends at
    // world x = 0; ResetLocal would leave it on the parent instead.
    thisTransform->SetPosition(engine::Vector3{});
    thisTransform->SetRotation(engine::Quaternion{});
    thisTransform->SetLocalScale(engine::Vector3{1, 1, 1});
}

void TransformExtension::ResetLocal(engine::Transform* thisTransform) {
    if (Alive(thisTransform)) thisTransform->ResetLocal();
}

// Unlike the EngineExtension function of the same name, this passes the flag on even when it
// already has that value.
void SceneObjectExtension::SetActiveAvoidNullError(engine::GameObject* target, bool active) {
    if (Alive(target)) target->SetActive(active);
}

bool SceneObjectExtension::IsInScene(const engine::GameObject* target) {
    if (!Alive(target)) return false;
    const engine::Scene* scene = target->scene();
    return scene != nullptr && scene->isLoaded() && !scene->name().empty();
}
