#pragma once
// The shell's layered screen manager. This is its scene-facing frame: the
// instance pointer, the main canvas and the scene references the manager is
// given; the layers' screen stacks are built on it.
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class UIManager : public engine::Component {
    GF_COMPONENT(UIManager, "UIManager")
public:
    static constexpr int UI_LAYER_NORMAL = 0;

    // The manager while one exists (set when it wakes, cleared when it is destroyed).
    static UIManager* Instance() { return instance_.get(); }

    // Set on the object in the scene.
    std::string _baseUIPath;
    engine::Handle<engine::Camera> _cameraUI;
    engine::Handle<engine::GameObject> _eventSystem;
    std::vector<engine::Handle<engine::Transform>> _UILayers;
    engine::Handle<engine::RectTransform> _gameRect;
    engine::Handle<engine::Canvas> _mainCanvas;
    engine::Handle<engine::RectTransform> _leftSafeRect, _rightSafeRect, _topSafeRect, _bottomSafeRect;

    // The main UI canvas: its pixel rectangle is the reference of safe-area fitting.
    engine::Canvas* MainCanvas() const { return _mainCanvas.get(); }
    engine::Camera* CameraUI() const { return _cameraUI.get(); }
    engine::GameObject* EventSystem() const { return _eventSystem.get(); }
    const std::vector<engine::Handle<engine::Transform>>& UILayers() const { return _UILayers; }
    engine::RectTransform* GameRect() const { return _gameRect.get(); }
    engine::RectTransform* LeftSafeRect() const { return _leftSafeRect.get(); }
    engine::RectTransform* RightSafeRect() const { return _rightSafeRect.get(); }
    engine::RectTransform* TopSafeRect() const { return _topSafeRect.get(); }
    engine::RectTransform* BottomSafeRect() const { return _bottomSafeRect.get(); }

    // "{base}/{name}": a screen template's resource path.
    std::string GetUIPath(const std::string& name) const { return _baseUIPath + "/" + name; }

protected:
    // Keeps its object across scene loads and becomes the instance.
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<UIManager> instance_;
};
