/*
 * Shows one toast text at a time on a canvas with a sorting order of its own. HandleAwake builds
 * the hidden panel if none is assigned, the Show forms choose the hold time and pass on to Begin,
 * and Begin restarts the Wait routine that fades in, holds, fades out and hides the panel. Both
 * fades share the one tween in _anim, so it is killed before it is replaced.
 */
#include "ui/FloatingWindow.h"

#include "core/JobUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {
constexpr const char* kWait = "Wait";
}

FloatingWindow* FloatingWindow::Create(engine::GameObject* parent) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("FloatingWindow", SortingOrder, 0.5f, parent);
    return canvas->gameObject()->AddComponent<FloatingWindow>();
}

void FloatingWindow::HandleAwake() {
    if (!_mainPanel.get()) BuildView();
    // Only a root object is kept across scene loads; under a parent the window shares that
    // parent's lifetime.
    if (gameObject()->parent() == nullptr) engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void FloatingWindow::BuildView() {
    engine::GameObject* host = gameObject();
    if (!host->GetComponent<engine::Canvas>()) {
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("FloatingCanvas", SortingOrder, 0.5f, host);
        host = canvas->gameObject();
    }
    engine::Image* panel = engine::UiFactory::CreateImage("MainPanel", host, "panel_dark", {0, 260}, {860, 150},
                                                          engine::Color{1, 1, 1, 0.92f});
    panel->raycastTarget = false;  // a toast never takes a touch
    engine::Text* text = engine::UiFactory::CreateText("Text", panel->gameObject(), "", 46, {0, 0}, {800, 130},
                                                       engine::TextAnchor::MiddleCenter, engine::Color::White());
    text->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(24);
    text->SetResizeTextMaxSize(46);
    _mainPanel = panel->gameObject();
    _text = text;
    _mainGroup = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    _mainGroup->blocksRaycasts = false;
    panel->gameObject()->SetActive(false);
}

bool FloatingWindow::IsShowing() const {
    const engine::GameObject* panel = _mainPanel.get();
    return panel && panel->activeSelf();
}

void FloatingWindow::Show(const std::string& text) {
    _isUseSetTime = false;
    Begin(text);
}

void FloatingWindow::Show(const std::string& text, float duration) {
    _isUseSetTime = true;
    _setWaitTime = duration;
    Begin(text);
}

void FloatingWindow::Test() { Show("功能暂未开放"); }

void FloatingWindow::Begin(const std::string& text) {
    if (engine::Text* t = _text.get()) t->SetText(text);
    if (engine::GameObject* panel = _mainPanel.get()) panel->SetActive(true);
    if (engine::CanvasGroup* group = _mainGroup.get()) group->SetAlpha(0.0f);
    // The previous toast's fade and routine must go before the new routine starts, or its pending
    // fade-out would hide the new text early.
    _anim.Kill(false);
    StopRoutine(kWait);
    StartRoutine(kWait, Wait());
}

// With the defaults the fade-out starts at 0.5 s and the panel hides at 1.0 s; a duration of 2
// moves these to 2.0 and 2.5.
engine::Routine FloatingWindow::Wait() {
    if (engine::CanvasGroup* group = _mainGroup.get()) _anim = engine::Tweens::Fade(group, 1.0f, _fadeTime);
    co_await Yielders::Get(_isUseSetTime ? _setWaitTime : _waitTime);
    // A hold shorter than the fade-in, say 0.2 s against 0.5, gets here with that fade still
    // running, and two fades would pull at the same alpha.
    _anim.Kill(false);
    if (engine::CanvasGroup* group = _mainGroup.get()) _anim = engine::Tweens::Fade(group, 0.0f, _fadeTime);
    co_await Yielders::Get(_fadeTime);
    if (engine::GameObject* panel = _mainPanel.get()) panel->SetActive(false);
}
