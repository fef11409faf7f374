#include "app/GameSetup.h"

#include "core/GameStart.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Shown until the game's own boot scene exists: counts frames.
class FrameCounter final : public Component {
public:
    void Update() override { ++frames_; }
    int frames() const { return frames_; }

private:
    int frames_ = 0;
};

}  // namespace

void RegisterGameScenes() {
    if (!SceneManager::HasScene("Loading")) {
        SceneManager::Register("Loading", [] {
            GameObject::Create("FrameCounter")->AddComponent<FrameCounter>();
        });
    }
}

void RegisterBeforeFirstSceneHooks() { InstallGameStartHooks(); }

std::string FirstSceneName() { return "Loading"; }
