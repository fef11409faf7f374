#pragma once
// Small operations on scene objects, their transforms and renderers. Every call
// takes raw pointers valid for the call and is safe with null.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class SpriteRenderer;
}

// Collision flags of a character controller.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

class EngineExtension {
public:
    // Sets the layer of the object and of every descendant (child order), except
    // on objects already on excludeLayer or excludeLayer2 (-1: none); the children
    // of an excluded object are still visited.
    static void SetLayerIncludeChild(engine::GameObject* sceneObject, int newLayer, int excludeLayer = -1,
                                     int excludeLayer2 = -1);
    // Names from the topmost ancestor down to the object, joined with "/".
    static std::string GetSceneObjectPath(const engine::GameObject* sceneObject);
    // Sets the active flag when the object exists and its own flag differs.
    static void SetActiveAvoidNullError(engine::GameObject* sceneObject, bool isActive);
    template <class T>
    static T* GetComponentAndCreateIfNonExist(engine::GameObject* sceneObject) {
        return sceneObject ? sceneObject->GetOrAddComponent<T>() : nullptr;
    }

    // Local position zero, local rotation identity, local scale one.
    static void Reset(engine::Transform* transform);
    static void SetPositionX(engine::Transform* transform, float x);
    static void SetPositionY(engine::Transform* transform, float y);
    static void SetPositionZ(engine::Transform* transform, float z);
    static void SetLocalPositionX(engine::Transform* transform, float x);
    static void SetLocalPositionY(engine::Transform* transform, float y);
    static void SetLocalPositionZ(engine::Transform* transform, float z);

    static bool IsBumping(CollisionFlags collisionFlags);
    static bool IsHittingHead(CollisionFlags collisionFlags);
    static bool IsGrounded(CollisionFlags collisionFlags);

    // Destroys at the end of the frame (the game is always running).
    static void DestroyBasedOnRunning(engine::GameObject* anObject);
    static void DestroyBasedOnRunning(engine::Component* anObject);

    // Direct children; names trimmed of surrounding blanks, `name` trimmed, exact match.
    static bool ExistChildByName(const engine::GameObject* parent, std::string_view name);
    static engine::GameObject* GetChildByName(const engine::GameObject* parent, std::string_view name);
    // The first match in the subtree: the direct children first, then child by
    // child their subtrees. A child matches when its trimmed name equals `name`
    // (fullSearch) or contains it; `name` itself is not trimmed.
    static engine::GameObject* GetChildRecursionByName(const engine::GameObject* parent, std::string_view name,
                                                       bool fullSearch);
    // Every match, in the same order.
    static void GetChildRecursionByName(const engine::GameObject* parent, std::string_view name, bool fullSearch,
                                        std::vector<engine::GameObject*>& result);
    // Warnings: the object's name, then its descendants depth first, with a line
    // "-----------" after the descendants of every object.
    static void DebugChildRecursion(const engine::Transform* trans);

    static engine::MaterialPtr GetMaterial(const engine::SpriteRenderer* renderer);
    static std::vector<engine::MaterialPtr> GetMaterials(const engine::SpriteRenderer* renderer);
    static void SetMaterial(engine::SpriteRenderer* renderer, engine::MaterialPtr mat);
};

class TransformExtension {
public:
    // World position zero, world rotation identity, local scale one.
    static void Reset(engine::Transform* thisTransform);
    // Local position zero, local rotation identity, local scale one.
    static void ResetLocal(engine::Transform* thisTransform);
};

class SceneObjectExtension {
public:
    static void SetActiveAvoidNullError(engine::GameObject* target, bool active);
    // Whether the object belongs to a loaded, named scene (false for templates).
    static bool IsInScene(const engine::GameObject* target);
};
