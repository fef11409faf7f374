#pragma once
// Components the shell's scene and screen templates carry beside the screen
// manager: canvas fitters that pick the scaling axis from the screen's aspect
// (the portrait one also keeps the manager's game rectangle inside the safe
// area), invisible touch blockers, a slider that reports its value on release
// and a show/hide group.
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Quillet {

// Match height (1) when the screen is wider than the design ratio, else width (0).
float AspectMatch(float screenWidth, float screenHeight, engine::Vector2 designRatio);

class CanvasScalerPortrait : public engine::Component {
    GF_COMPONENT(CanvasScalerPortrait, "Quillet.CanvasScalerPortrait")
public:
    bool NoSafeArea = false;
    engine::Vector2 DesignRatio{1080, 1920};
    bool useEditorSafeArea = false;  // not read at run time

    bool ShouldShowSafeRects() const { return shouldShowSafeRects_; }
    // The zero rectangle with NoSafeArea, else the device's safe area in pixels.
    engine::Rect SafeArea() const;
    engine::RectTransform* TopArea() const;
    engine::RectTransform* BottomArea() const;
    engine::RectTransform* SafeAreaRect() const;

    void UpdateRatio();
    void ApplySafeArea();

protected:
    void Awake() override;
    void Update() override;

private:
    void Step();

    engine::Handle<engine::CanvasScaler> _scaler;
    engine::Handle<engine::Canvas> _canvas;
    engine::Rect _lastSafeArea{};
    int _width = 0, _height = 0;
    bool shouldShowSafeRects_ = false;
};

class CanvasScalerLandscape : public engine::Component {
    GF_COMPONENT(CanvasScalerLandscape, "Quillet.CanvasScalerLandscape")
public:
    engine::Vector2 DesignRatio{1920, 1080};
    void UpdateRatio();

protected:
    void Awake() override;

private:
    engine::Handle<engine::CanvasScaler> _scaler;
};

// Draws nothing but takes the touches over its rectangle.
class UIGraphicsRaycastEmpty : public engine::Graphic {
    GF_COMPONENT(UIGraphicsRaycastEmpty, "Quillet.UIGraphicsRaycastEmpty")
public:
    void DrawContent(engine::DrawList&, const engine::GraphicDraw&) override {}
};

// A touch blocker with a hole: touches inside m_clipRect reach what lies below.
class UIGraphicsRaycastClipRect : public UIGraphicsRaycastEmpty {
    GF_COMPONENT(UIGraphicsRaycastClipRect, "Quillet.UIGraphicsRaycastClipRect")
public:
    engine::Handle<engine::RectTransform> m_clipRect;
    bool Raycast(engine::Vector2 screenPoint) const override;
};

// Beside a slider: reports the slider's value when the pointer is released.
class SliderDrag : public engine::Component, public engine::IPointerUpHandler {
    GF_COMPONENT(SliderDrag, "Quillet.SliderDrag")
public:
    engine::Event<float> EndDrag;
    float SliderValue() const;
    void OnPointerUp(engine::PointerEventData& e) override;
};

class UIGroup : public engine::Component {
    GF_COMPONENT(UIGroup, "Quillet.UIGroup")
public:
    void Switch(bool active);
    void UpdateSceneStatus(bool visible);
    bool IsVisible() const { return _isVisible; }
    bool IsCurrentScene() const { return _isCurrentScene; }

    virtual void OnVisible() {}
    virtual void OnSwitch(bool /*active*/) {}

private:
    bool _isVisible = false;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    bool _isCurrentScene = false;
};

}  // namespace Quillet
