/*
 * Runs a fade as a chain of callbacks: Transition starts the covering fade, its end calls
 * OnCovered, which runs the first action and starts the uncovering fade, whose end calls
 * OnUncovered. The image is built on awakening if none is set, and its active flag doubles as the
 * running state. `fade_` holds the current tween and `serial_` numbers the transitions, so
 * OnCovered can tell that a newer one has begun.
 */
#include "ui/TransitionManager.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

TransitionManager* TransitionManager::Create(engine::GameObject* parent) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("TransitionManager", SortingOrder, 0.5f, parent);
    // The canvas is on the object before the component is added, so BuildView finds it and makes
    // no second one.
    return canvas->gameObject()->AddComponent<TransitionManager>();
}

void TransitionManager::HandleAwake() {
    if (!_transitionImage.get()) BuildView();
    if (gameObject()->parent() == nullptr) engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void TransitionManager::BuildView() {
    engine::GameObject* host = gameObject();
    if (!host->GetComponent<engine::Canvas>()) {
        // Made by the singleton lookup on a bare object: give the image a canvas of its own.
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("TransitionCanvas", SortingOrder, 0.5f, host);
        host = canvas->gameObject();
    }
    engine::RectTransform* rect = engine::UiFactory::CreateStretched("TransitionImage", host);
    engine::Image* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(_black);
    _transitionImage = image;
    rect->gameObject()->SetActive(false);
}

bool TransitionManager::IsRunning() const {
    const engine::Image* image = _transitionImage.get();
    return image && image->gameObject()->activeSelf();
}

void TransitionManager::Transition(float fadeoutDuration, Action onTransitionComplete, float fadeinDuration,
                                   Action onWaitComplete, bool useBlck) {
    // A running transition ends here: its fades stop without their callbacks.
    fade_.Kill(false);
    ++serial_;
    _onTransitionComplete = std::move(onTransitionComplete);
    _onWaitComplete = std::move(onWaitComplete);
    _fadeinDuration = fadeinDuration;

    engine::Image* image = _transitionImage.get();
    if (!image) return;
    engine::Color cover = useBlck ? _black : _white;
    // Starts transparent; the change is made to a copy, so `_black` and `_white` keep their own
    // alpha.
    cover.a = 0.0f;
    image->SetColor(cover);
    image->gameObject()->SetActive(true);
    engine::Handle<TransitionManager> self(this);
    fade_ = engine::Tweens::Fade(image, 1.0f, fadeoutDuration).OnComplete([self] {
        if (TransitionManager* manager = self.get()) manager->OnCovered();
    });
}

void TransitionManager::OnCovered() {
    const int serial = serial_;
    // Emptied before the call: the action runs once, and a callback stored by a Transition call
    // inside it isn't wiped afterwards.
    Action action = std::exchange(_onTransitionComplete, nullptr);
    if (action) action();
    // With serial 4 saved, a Transition call in the action makes `serial_` 5; going on would start
    // uncovering while the new fade is still covering.
    if (serial != serial_) return;  // the action started a new transition, which owns the image now
    engine::Image* image = _transitionImage.get();
    if (!image) return;
    engine::Handle<TransitionManager> self(this);
    fade_ = engine::Tweens::Fade(image, 0.0f, _fadeinDuration).OnComplete([self] {
        if (TransitionManager* manager = self.get()) manager->OnUncovered();
    });
}

void TransitionManager::OnUncovered() {
    Action action = std::exchange(_onWaitComplete, nullptr);
    if (action) action();
    if (engine::Image* image = _transitionImage.get()) image->gameObject()->SetActive(false);
}
