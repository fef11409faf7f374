#pragma once
// The fading toast text. Show fades it in from transparent, holds it and fades
// it out; a new Show replaces the toast on screen and restarts its timing. The
// hold counts from the start of the fade-in. Scaled time throughout.
//
//   FloatingWindow::Instance()->Show(LocalizationManager::Instance().GetTextByTag("gem_notenough"));
#include <string>

#include "core/MonoSingleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class FloatingWindow final : public MonoSingleton<FloatingWindow> {
    GF_COMPONENT(FloatingWindow, "FloatingWindow")

public:
    static constexpr int SortingOrder = 950;

    engine::Handle<engine::GameObject> _mainPanel;
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::CanvasGroup> _mainGroup;
    float _fadeTime = 0.5f;
    float _waitTime = 0.5f;
    bool _isUseSetTime = false;
    float _setWaitTime = 0.0f;
    engine::Tween _anim;

    // With the standard hold time.
    void Show(const std::string& text);
    // Held for `duration` seconds.
    void Show(const std::string& text, float duration);
    void Test();

    bool IsShowing() const;

    // A kept root with its own canvas and the hidden toast panel.
    static FloatingWindow* Create(engine::GameObject* parent = nullptr);

protected:
    void HandleAwake() override;

private:
    void BuildView();
    void Begin(const std::string& text);
    engine::Routine Wait();
};
