#pragma once
// The sign-in module's entry component with its start flow and template
// loading, and its own layer stack with the loading overlay.
#include <string>
#include <vector>

#include "core/SingletonMono.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace VantID {

class LoginAppManager final : public CustomUtils::SingletonMono<LoginAppManager> {
    GF_COMPONENT(LoginAppManager, "VantID.LoginAppManager")
public:
    static constexpr const char* PortraitFolder = "UIPrefabs";
    static constexpr const char* LandscapeFolder = "UILandscapePrefabs";

    bool _landscapeMode = false;
    bool LanscapeMode() const { return _landscapeMode; }

    // "UIPrefabs/" + name, or the landscape folder.
    std::string TemplatePath(const std::string& uiPath) const;
    // Instantiates the template, hands it to the layer stack and returns its T
    // (none, with an error line, when the template or its T is missing).
    template <class T>
    T* ShowUI(const std::string& uiPath, bool overlay, int layer) {
        engine::GameObject* instance = Instantiate(uiPath, overlay, layer);
        if (!instance) return nullptr;
        T* panel = instance->GetComponent<T>();
        if (!panel) MissingComponent(uiPath);
        return panel;
    }
    template <class T>
    T* ShowSafeOverlayUI(const std::string& uiPath, bool overlay) {
        return ShowUI<T>(uiPath, overlay, 3);
    }
    template <class T>
    T* ShowSafeTopUI(const std::string& uiPath, bool overlay) {
        return ShowUI<T>(uiPath, overlay, 0);
    }
    // Destroys a panel's object: the one way every panel is closed.
    static void ReleaseUI(engine::GameObject* panel);
    void SetLandscape(bool) {}

    // The start flow; run when the component starts.
    void RunStartFlow();

protected:
    void Start() override;

private:
    engine::GameObject* Instantiate(const std::string& uiPath, bool overlay, int layer);
    static void MissingComponent(const std::string& uiPath);
};

class LoginUIManager final : public CustomUtils::SingletonMono<LoginUIManager> {
    GF_COMPONENT(LoginUIManager, "VantID.LoginUIManager")
public:
    std::vector<engine::Handle<engine::Transform>> _UILayers;
    engine::Handle<engine::Camera> _cameraUI;
    engine::Handle<engine::GameObject> _loading;
    engine::Handle<engine::Canvas> _mainCanvas;
    engine::Handle<engine::RectTransform> _gameRect, _leftSafeRect, _rightSafeRect, _topSafeRect, _bottomSafeRect;

    engine::Canvas* MainCanvas() const { return _mainCanvas.get(); }
    engine::RectTransform* GameRect() const { return _gameRect.get(); }
    engine::RectTransform* LeftSafeRect() const { return _leftSafeRect.get(); }
    engine::RectTransform* RightSafeRect() const { return _rightSafeRect.get(); }
    engine::RectTransform* TopSafeRect() const { return _topSafeRect.get(); }
    engine::RectTransform* BottomSafeRect() const { return _bottomSafeRect.get(); }

    // Puts the panel on the layer (stretched over it, drawn by the module's
    // camera) and on top of that layer.
    void ShowUI(engine::GameObject* instanceUI, int layer);
    void ShowLoading(bool show);
    bool IsLoadingShown() const;
    void SetCanvas(bool) {}
};

}  // namespace VantID
