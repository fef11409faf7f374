#pragma once
// The full-screen fade: covers the screen in black or white, runs an action at
// full cover (typically a scene change), uncovers and runs an optional second
// action. Lives on a kept object, above every dialog, so the uncovering goes on
// in the scene the action loaded.
//
// One transition at a time: a call while one runs ends the running fades at
// once (their callbacks do not run) and starts the new one; every action runs
// at most once.
#include <functional>

#include "core/MonoSingleton.h"
#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class TransitionManager final : public MonoSingleton<TransitionManager> {
    GF_COMPONENT(TransitionManager, "TransitionManager")

public:
    using Action = std::function<void()>;
    static constexpr int SortingOrder = 1000;

    engine::Handle<engine::Image> _transitionImage;
    engine::Color _white{1, 1, 1, 1};
    engine::Color _black{0, 0, 0, 1};
    Action _onTransitionComplete;
    Action _onWaitComplete;
    float _fadeinDuration = 0.0f;

    void Transition(float fadeoutDuration, Action onTransitionComplete, float fadeinDuration,
                    Action onWaitComplete, bool useBlck);
    bool IsRunning() const;

    // A kept root with its own canvas and the full-screen image, inactive.
    static TransitionManager* Create(engine::GameObject* parent = nullptr);

protected:
    void HandleAwake() override;

private:
    void BuildView();
    void OnCovered();
    void OnUncovered();

    engine::Tween fade_;
    int serial_ = 0;
};
