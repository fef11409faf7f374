#pragma once
// Internal: the scene graph's lifecycle machinery (activation walks, the
// component registry the frame loop iterates, deferred destroys, callbacks).
// Game code uses GameObject / Component / SceneManager instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneGraph {
public:
    // ---- scenes ----
    static Scene* ActiveScene();
    static Scene* DdolScene();
    static Scene* TemplateStore();
    // Replaces the active scene with a new, not yet loaded one.
    static Scene* ResetActiveScene(std::string name);
    static void MarkLoaded(Scene* scene);
    // Where GameObject::Create puts new roots.
    static Scene* CreationScene();
    static void PushStaging(Scene* scene);
    static void PopStaging();
    // True if the scene is loaded and is the active or the kept scene.
    static bool IsLive(const Scene* scene);
    static Scene* RootSceneOf(const GameObject* o);

    // ---- hierarchy containers ----
    static std::unique_ptr<GameObject> Detach(GameObject* o);
    // index < 0: append.
    static GameObject* AttachRoot(std::unique_ptr<GameObject> o, Scene* scene, int index = -1);
    static GameObject* AttachChild(std::unique_ptr<GameObject> o, GameObject* parent, int index = -1);
    static std::vector<std::unique_ptr<GameObject>>& ContainerOf(GameObject* o);

    // Changes whenever an object moves to another parent or a component is
    // destroyed: what was looked up along an object's parents may be stale.
    static uint64_t HierarchyVersion();
    static void HierarchyChanged();

    // ---- lifecycle ----
    static bool ComputeActive(const GameObject* o);
    // Brings activeInHierarchy in line after a flag / parent change.
    static void Refresh(GameObject* o);
    static void ActivateTree(GameObject* o);
    static void DeactivateTree(GameObject* o);
    static void WakeComponent(Component* c);
    static void SetComponentEnabled(Component* c, bool value);
    static void QueueStart(Component* c);

    // ---- registry ----
    static void Register(Component* c);
    static void Unregister(Component* c);
    static void CompactRegistry();
    static std::vector<Component*> LoadedComponents(bool includeInactive);
    static size_t RegistrySize();

    // ---- frame passes ----
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();

    // ---- destroy ----
    static void Destroy(GameObject* o);
    static void Destroy(Component* c);
    static void DestroyAfter(GameObject* o, double scaledSeconds);
    static void DestroyImmediate(GameObject* o);
    static void DestroyImmediate(Component* c);
    static void RunTimedDestroys();
    static void ProcessDestroys();
    static int PendingDestroyCount();
    // Destroys every object of a scene now (OnDisable, OnDestroy, free).
    static void DestroySceneNow(Scene* scene);
    static void UnloadAll();

    // ---- callbacks ----
    static bool InCallback();
    template <class F>
    static void Call(Component* c, F&& f);
    struct CallbackScope {
        explicit CallbackScope(GameObject* o);
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

private:
    static void LogCallbackException(Component* c, const char* what);
    static void DeactivateRecursive(GameObject* o);
    static void RaiseDeactivating(GameObject* o);
    static void MarkPending(GameObject* o);
    static void CallOnDestroy(GameObject* o);
    static void Free(GameObject* o);
    static void FinishComponent(Component* c);
};

template <class F>
void SceneGraph::Call(Component* c, F&& f) {
    CallbackScope scope(c->owner_);
    try {
        f(c);
    } catch (const std::exception& e) {
        LogCallbackException(c, e.what());
    } catch (...) {
        LogCallbackException(c, "unknown exception");
    }
}

}  // namespace engine
