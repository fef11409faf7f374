#pragma once
// The scene side of the frame loop: what the loop asks of the objects in the
// scenes at its steps. The scene graph installs its driver at start-up
// (scene/SceneGraph.cpp); without one the loop runs its hooks, routines and
// queues alone.
#include <cstddef>
#include <string>

namespace engine {

class SceneDriver {
public:
    virtual void LoadFirstScene(const std::string& name) = 0;
    virtual void RunStarts() = 0;
    virtual void RunFixedUpdate() = 0;
    virtual void RunUpdate() = 0;
    virtual void RunTimedDestroys() = 0;
    virtual void RunLateUpdate() = 0;
    virtual void ProcessDestroys() = 0;
    virtual void ProcessPendingLoad() = 0;
    virtual void CompactRegistry() = 0;
    virtual void BroadcastPause(bool paused) = 0;
    virtual void BroadcastFocus(bool focused) = 0;
    virtual void BroadcastQuit() = 0;
    virtual size_t RegistrySize() = 0;
    virtual void UnloadAll() = 0;

protected:
    ~SceneDriver() = default;
};

}  // namespace engine
