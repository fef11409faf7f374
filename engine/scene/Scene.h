#pragma once
// A loaded scene: a name and its ordered root objects (owned here).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name, bool loaded = false) : name_(std::move(name)), loaded_(loaded) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Objects of a scene that is not loaded (under construction, template store) never wake.
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneGraph;
    friend class GameObject;
    std::string name_;
    bool loaded_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
