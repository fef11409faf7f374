/*
 * Show starts the load and reveals the page; the routine then polls progress, feeds the bar and
 * releases activation. Nothing here hides the page afterwards, so that is left to a call of
 * ExitPage.
 */
#include "core/LoadingScenePage.h"

#include "core/JobUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/ProgressBarFilled.h"

void LoadingScenePage::Show(const std::string& sceneName) {
    if (ProgressBarFilled* bar = _progress.get()) bar->Reset(0.0f);
    StartRoutine(LoadScene(sceneName));
    if (engine::GameObject* page = _mainPage.get()) page->SetActive(true);
}

void LoadingScenePage::ExitPage() {
    if (engine::GameObject* page = _mainPage.get()) page->SetActive(false);
}

// The name is taken by value because the routine can outlive the caller's string.
engine::Routine LoadingScenePage::LoadScene(std::string sceneName) {
    async = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!async) co_return;
    async->allowSceneActivation = false;
    while (!async->isDone()) {
        float p = async->progress();
        // From 0.9 on the load counts as ready and the bar is sent to full, 0.2 s before
        // activation is allowed.
        if (p >= 0.9f) p = 1.0f;
        _progressValue = p;
        if (ProgressBarFilled* bar = _progress.get()) bar->UpdateProgress(_progressValue);
        if (_progressValue >= 0.9f) {
            co_await Yielders::Get(0.2f);
            async->allowSceneActivation = true;
            co_await Yielders::Get(0.1f);
        } else {
            co_await Yielders::Get(0.1f);
        }
    }
}
