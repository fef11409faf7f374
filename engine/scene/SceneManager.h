#pragma once
// Engine-side scene registry: scenes are builders registered by name (a
// builder creates the scene's objects with GameObject::Create; they wake, in
// build order, once the builder returns). Loads are single mode: every object
// not kept (DontDestroyOnLoad) is destroyed before the next scene wakes. A load
// happens at the end of the frame (step 13).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"

namespace engine {

class GameObject;
class Scene;

class AsyncOperation {
public:
    // 0 .. 0.9 while loading / held, 1 once the scene is active.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return scene_; }
    // Raised once when done.
    Event<> completed;

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void Register(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Switches at step 13 of the current frame (or of the next one when called
    // outside a frame). Unknown names log an error and do nothing.
    static void LoadScene(std::string_view name);
    // Progress rises to 0.9 over the following frames; while allowSceneActivation
    // is false the switch is held there.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Switches at once (start-up, tests). Must not be called from a component callback.
    static bool LoadSceneNow(std::string_view name);

    static std::string ActiveSceneName();
    static Scene* ActiveScene();

    // Keeps a root object across loads (on a child: its root, with a warning).
    static void DontDestroyOnLoad(GameObject* object);
    static Scene* DontDestroyOnLoadScene();

    // Raised after a scene woke, with its name.
    static Event<const std::string&>& sceneLoaded();
    // Raised with the active scene's name right before a switch destroys it,
    // while all of it still lives (what it borrowed can be given back).
    static Event<const std::string&>& sceneUnloading();

    // Runs the pending switch; called by the frame loop at step 13.
    static void ProcessPendingLoad();
    // Destroys every scene and object (shutdown, tests). Registered builders stay.
    static void UnloadAll();
    static void ClearRegistry();
};

}  // namespace engine
