#pragma once
// The shell's screen base with canvas sorting control and show, hide and fade
// hooks. DoShow, DoHide, DoFadeOut and DoFadeIn call Show, Hide, FadeOut and
// FadeIn, which are empty here: screens override them to animate and raise the
// callbacks they hold.
#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "shell/UIController.h"

namespace Quillet {

using UICallback = std::function<void()>;

struct ILayerHandler {
    virtual ~ILayerHandler() = default;
    virtual void ChangeLayer(const std::string& layer, int sortingOrder) = 0;
    virtual void ChangeSortingOrder(int sortingOrder) = 0;
};
struct IShowHandler {
    virtual ~IShowHandler() = default;
    virtual UICallback& onShowStarted() = 0;
    virtual UICallback& onShowFinished() = 0;
    virtual void DoShow() = 0;
};
struct IHideHandler {
    virtual ~IHideHandler() = default;
    virtual UICallback& onHideStarted() = 0;
    virtual UICallback& onHideFinished() = 0;
    virtual void DoHide() = 0;
};
struct IFadeHandler {
    virtual ~IFadeHandler() = default;
    virtual UICallback& onFadeOutStarted() = 0;
    virtual UICallback& onFadeOutFinished() = 0;
    virtual UICallback& onFadeInStarted() = 0;
    virtual UICallback& onFadeInFinished() = 0;
    virtual void DoFadeOut() = 0;
    virtual void DoFadeIn() = 0;
};
// Declared for screens that turn; nothing implements it.
struct IRotatable {
    virtual ~IRotatable() = default;
    virtual void Rotate() = 0;
    virtual void Rotate(float value) = 0;
};

// Runs a callback when it is set.
inline void Raise(const UICallback& callback) {
    if (callback) callback();
}

class FlexibleUIController : public UIController,
                             public ILayerHandler,
                             public IShowHandler,
                             public IHideHandler,
                             public IFadeHandler {
    GF_COMPONENT(FlexibleUIController, "Quillet.FlexibleUIController")
public:
    engine::Canvas* Canvas() const { return _canvas.get(); }

    // Override sorting on, the sorting layer by name, the order (the current one when negative).
    void ChangeLayer(const std::string& layer, int sortingOrder) override;
    void ChangeSortingOrder(int sortingOrder) override;

    UICallback& onShowStarted() override { return _onShowStarted; }
    UICallback& onShowFinished() override { return _onShowFinished; }
    void DoShow() override { Show(); }
    UICallback& onHideStarted() override { return _onHideStarted; }
    UICallback& onHideFinished() override { return _onHideFinished; }
    void DoHide() override { Hide(); }
    UICallback& onFadeOutStarted() override { return _onFadeOutStarted; }
    UICallback& onFadeOutFinished() override { return _onFadeOutFinished; }
    UICallback& onFadeInStarted() override { return _onFadeInStarted; }
    UICallback& onFadeInFinished() override { return _onFadeInFinished; }
    void DoFadeOut() override { FadeOut(); }
    void DoFadeIn() override { FadeIn(); }

    virtual void Show() {}
    virtual void Hide() {}
    virtual void FadeOut() {}
    virtual void FadeIn() {}

protected:
    // Fetches the screen's canvas.
    void Awake() override;

    engine::Handle<engine::Canvas> _canvas;

private:
    UICallback _onShowStarted, _onShowFinished, _onHideStarted, _onHideFinished;
    UICallback _onFadeOutStarted, _onFadeOutFinished, _onFadeInStarted, _onFadeInFinished;
};

}  // namespace Quillet
