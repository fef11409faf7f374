/*
 * Builds the shell's standing object tree and returns the screen manager that ties it together.
 * Everything hangs under one root that stays inactive during the wiring, so the manager has its
 * camera, canvas, layers and bars before it wakes. One table of names serves both the layer
 * objects and LayerName, which keeps index and name in step.
 */
#include "shell/ShellRoot.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/UiFactory.h"
#include "shell/CanvasFitting.h"
#include "shell/ShellEventSystem.h"

namespace Quillet {

namespace {
constexpr engine::Color kSafeBar{0.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* kLayerNames[] = {"Default", "Mid", "Top", "Overlay"};
}  // namespace

// Gives an empty string for an index outside 0 to 3; the bound 4 must follow the length of
// kLayerNames.
const char* ShellRoot::LayerName(int layer) {
    return layer >= 0 && layer < 4 ? kLayerNames[layer] : "";
}

UIManager* ShellRoot::Build() {
    engine::GameObject* root = engine::GameObject::Create(ShellRootLayout::RootName);
    root->SetActive(false);

    engine::GameObject* cameraObject = engine::GameObject::Create("UICamera", root);
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    auto* uiCamera = cameraObject->AddComponent<engine::Camera>();
    uiCamera->depth = ShellRootLayout::UICameraDepth;
    // Clears only depth, so what earlier cameras drew stays visible behind the UI.
    uiCamera->clearFlags = engine::CameraClearFlags::Depth;
    uiCamera->cullingMask = 0;  // only the canvases that name it

    engine::GameObject* events = engine::GameObject::Create("EventSystem", root);
    events->AddComponent<ShellEventSystem>();

    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("MainCanvas", 0, 0.0f, root);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(uiCamera);
    canvas->planeDistance = ShellRootLayout::PlaneDistance;
    canvas->gameObject()->AddComponent<CanvasScalerPortrait>();

    engine::RectTransform* game = engine::UiFactory::CreateStretched("GameRect", canvas->gameObject());
    auto* manager = root->AddComponent<UIManager>();
    manager->_baseUIPath = ShellRootLayout::BaseUIPath;
    manager->_cameraUI = uiCamera;
    manager->_eventSystem = events;
    manager->_mainCanvas = canvas;
    manager->_gameRect = game;
    // Creation order sets both the index in _UILayers and the drawing order: Default is 0 and
    // lowest, Overlay is 3 and topmost.
    for (const char* name : kLayerNames)
        manager->_UILayers.emplace_back(engine::UiFactory::CreateStretched(name, game->gameObject()));

    // Equal min and max anchors on one axis leave a bar with no thickness there: the top bar's (0,
    // 1) to (1, 1) spans the full width at zero height.
    auto bar = [&](const char* name, engine::Vector2 min, engine::Vector2 max, bool active) {
        engine::RectTransform* rect = engine::UiFactory::CreateStretched(name, canvas->gameObject());
        rect->SetAnchors(min, max);
        rect->gameObject()->AddComponent<engine::Image>()->SetColor(kSafeBar);
        rect->gameObject()->SetActive(active);
        return rect;
    };
    manager->_topSafeRect = bar("TopSafeRect", {0, 1}, {1, 1}, false);
    manager->_bottomSafeRect = bar("BottomSafeRect", {0, 0}, {1, 0}, false);
    manager->_leftSafeRect = bar("LeftSafeRect", {0, 0}, {0, 1}, false);
    manager->_rightSafeRect = bar("RightSafeRect", {1, 0}, {1, 1}, false);

    root->SetActive(true);
    return manager;
}

}  // namespace Quillet
