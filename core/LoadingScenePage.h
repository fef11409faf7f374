#pragma once
// A scene-loading page: shows a smoothed bar while a scene loads in the
// background and lets it activate once it is ready. The load goes straight to
// the engine, so the game's scene record does not change. No scene flow uses it.
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"

namespace engine {
class AsyncOperation;
}
class ProgressBarFilled;

class LoadingScenePage final : public MonoSingleton<LoadingScenePage> {
    GF_COMPONENT(LoadingScenePage, "LoadingScenePage")

public:
    engine::Handle<ProgressBarFilled> _progress;
    engine::Handle<engine::GameObject> _mainPage;
    float _progressValue = 0.0f;
    std::shared_ptr<engine::AsyncOperation> async;

    void Show(const std::string& sceneName);
    void ExitPage();

private:
    engine::Routine LoadScene(std::string sceneName);
};
