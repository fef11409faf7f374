#pragma once
// The shell's layered screen manager. It keeps a fixed list of layers (transforms
// under the main UI canvas, 0 drawn first) and in each layer a chain of frames;
// a frame holds the screens shown together and only the top frame of a layer is
// visible. A screen is a template (found by "{_baseUIPath}/{name}") carrying a
// UIController; each template is loaded once and each name has at most one live
// instance, reused across shows. The manager can also freeze what lies behind a
// new screen: it renders the scene and the lower UI into a half-size texture and
// shows that picture behind the screen while the layer's other screens hide.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "shell/UIController.h"

namespace Quillet {

// One shown screen of a frame.
struct ActiveControllerData {
    engine::Handle<UIController> Controller;
    // The group that hides the screen while it is covered; none while it shows.
    engine::Handle<engine::CanvasGroup> HiddenCanvas;
    engine::Handle<engine::GraphicRaycaster> Raycaster;

    // Hides the screen (alpha 0, no input) through its canvas group.
    void DisableUI();
    // Shows it again when it was hidden.
    void ActiveUI();
};

// A frame: the screens shown together, in show order (the last is on top).
struct UIVisibleData {
    std::vector<ActiveControllerData> ActiveControllers;
    std::shared_ptr<UIVisibleData> HiddenData;        // the frame below, or none
    engine::Handle<engine::RawImage> Background;      // the captured picture shown in this frame

    // Index of the screen's record, or -1.
    int IndexOf(const UIController* controller) const;
};

// A template load in progress: it is done from the frame after it was asked for.
class UITemplateRequest {
public:
    explicit UITemplateRequest(std::string path);
    bool IsDone() const;
    // The loaded template (loads it when done and not yet loaded); none while running.
    engine::Handle<engine::GameObject> Asset();

private:
    std::string path_;
    int64_t readyFrame_;
    bool loaded_ = false;
    engine::Handle<engine::GameObject> asset_;
};

struct UICachedUnit {
    std::string templatePath;                              // the screen name, the cache key
    std::shared_ptr<UITemplateRequest> resourceRequest;   // asynchronous load, or none
    engine::Handle<engine::GameObject> instanceUI;         // the live instance, or none
    engine::Handle<engine::GameObject> asset;              // the template loaded synchronously, or none
    bool instantiating = false;                            // a background instantiation runs
};

class UIManager : public engine::Component {
    GF_COMPONENT(UIManager, "Quillet.UIManager")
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
    engine::MaterialPtr _UnlitTextureColorMaterial;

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
    const engine::MaterialPtr& UnlitTextureColorMaterial() const { return _UnlitTextureColorMaterial; }

    // "{base}/{name}": a screen template's resource path.
    std::string GetUIPath(const std::string& name) const { return _baseUIPath + "/" + name; }

    // ---- showing screens by name ----
    // Shows the screen of type T named `path` (loading and instantiating it on first
    // use) and returns it; null with a logged error when it cannot be made. With
    // `overlap` the layer's other screens hide and the screen opens a new frame.
    template <class T>
    T* ShowUIOnTop(const std::string& path, int layer) { return ShowUIOnTop<T>(path, false, layer); }
    template <class T>
    T* ShowUIOnTop(const std::string& path, bool overlap, int layer);
    // Captures the current picture at the end of this frame, then shows the screen in
    // layer 0 with overlap over that picture and calls onInstanceCreated(screen).
    template <class T>
    void ShowUIWithOverlayBackgroundAsync(const std::string& path, std::function<void(T*)> onInstanceCreated);

    // ---- showing a screen the caller holds (no cache) ----
    void ShowUIOnTop(UIController* instanceUI, int layer) { ShowUIOnTop(instanceUI, false, layer); }
    void ShowUIOnTop(UIController* instanceUI, bool overlap, int layer);
    void ShowUI(UIController* instanceUI, bool showTop, int layer);

    // Takes the screen out of its layer; with `destroy` also destroys it and forgets
    // its cache entry, else deactivates it and keeps it for the next show.
    void ReleaseUI(UIController* controller, bool destroy);
    // Destroys every screen of every frame of the layer; one empty frame stays.
    void ReleaseAllUIInstances(int layer);

    // ---- cache and loading ----
    void PreloadUI(const std::string& path, bool createInstance);
    bool CheckAndLoadUI(const std::string& path, bool loadIfNotExist);
    bool IsUILoaded(const std::string& path, bool creatInstance) const;
    engine::GameObject* GetLoadedUI(const std::string& path) const;
    // A routine (the caller starts it): destroys the listed screens one per frame,
    // then empties the whole cache.
    engine::Routine CleanCachedUIInstances(std::vector<std::string> uiPaths);

    // ---- queries ----
    bool IsVisible(const UIController* controller) const;
    bool IsVisibleOnTop(const UIController* controller) const;
    bool IsActive(const UIController* controller) const;
    bool IsActiveOnTop(const UIController* controller) const;
    // The rectangle's bounding box in screen pixels (origin bottom-left).
    engine::Rect GetScreenRect(const engine::RectTransform* rectTransform, bool screenOverlay) const;

    // Switches all UI input through the event-system object.
    void SetUIInteractable(bool active);
    bool IsUIInteractable() const;

    // ---- captured backgrounds ----
    void InitPoolBackgrounds(int count);
    // A routine (the caller starts it): renders the scene and the layers up to
    // `layer` into the texture at the end of the frame.
    engine::Routine CaptureUIScreen(std::shared_ptr<engine::RenderTexture> overlayTexture, int layer);

    // ---- state, for the screens and tests ----
    // The top frame of each layer.
    const std::vector<std::shared_ptr<UIVisibleData>>& VisibleUIs() const { return visibleUIs_; }
    int CachedCount() const { return static_cast<int>(cachedUIData_.size()); }
    int PooledBackgroundCount() const { return static_cast<int>(poolOverlayBackgrounds_.size()); }

protected:
    // Keeps its object across scene loads, becomes the instance and starts the
    // screens already placed under the layers.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using ScreenFinder = UIController* (*)(const engine::GameObject*);
    template <class T>
    static UIController* FindScreen(const engine::GameObject* o) { return o ? o->GetComponent<T>() : nullptr; }

    struct ShowResult {
        engine::Handle<UIController> screen;
        bool isNew = false;
    };
    ShowResult ShowByPath(const std::string& path, bool overlap, engine::RawImage* background, int layer,
                          ScreenFinder find);
    void StartOverlayShow(const std::string& path, ScreenFinder find, std::function<void(UIController*)> created);

    engine::Transform* Layer(int layer) const;
    std::shared_ptr<UIVisibleData> TopFrame(int layer) const;
    void DisableOthers(int layer, const UIController* keep);
    // Pushes a new empty frame over the first frame from the top that holds a record.
    std::shared_ptr<UIVisibleData> PushFrame(int layer);
    // Removes the frame (below the top) from the chain of its layer.
    void Unlink(int layer, const std::shared_ptr<UIVisibleData>& frame);
    void PlaceUnderLayer(UIController* screen, int layer, bool resetScale);
    void EnableUI(ActiveControllerData& record, int layer);
    void DisableUI(ActiveControllerData& record);
    std::shared_ptr<UICachedUnit> FindUnitOf(const engine::GameObject* instance, std::string* key = nullptr) const;
    void ForgetUnitOf(const engine::GameObject* instance);
    engine::Handle<engine::GameObject> TemplateOf(UICachedUnit& unit) const;
    int TopLayer() const;

    engine::Routine InstancetiateUI(std::shared_ptr<UICachedUnit> cached, int layer);
    engine::RawImage* CreateBackground(int layer);
    void StoreBackgroundToPool(engine::RawImage* background, int layer);
    engine::RawImage* GetBackgroundFromPool();
    engine::Routine CaptureOverlayBG(engine::Handle<engine::RawImage> overlayBG,
                                     std::shared_ptr<engine::RenderTexture> overlayTexture, std::function<void()> cb,
                                     int layer, bool finish);
    static std::shared_ptr<engine::RenderTexture> RenderTextureOf(const engine::RawImage* image);

    std::map<std::string, std::shared_ptr<UICachedUnit>> cachedUIData_;
    std::deque<engine::Handle<engine::RawImage>> poolOverlayBackgrounds_;
    std::vector<std::shared_ptr<UIVisibleData>> visibleUIs_;

    static inline engine::Handle<UIManager> instance_;
};

template <class T>
T* UIManager::ShowUIOnTop(const std::string& path, bool overlap, int layer) {
    static_assert(std::is_base_of_v<UIController, T>, "screens derive from UIController");
    ShowResult shown = ShowByPath(path, overlap, nullptr, layer, &FindScreen<T>);
    if (UIController* screen = shown.screen.get(); screen && shown.isNew) screen->UIStart();
    return dynamic_cast<T*>(shown.screen.get());
}

template <class T>
void UIManager::ShowUIWithOverlayBackgroundAsync(const std::string& path, std::function<void(T*)> onInstanceCreated) {
    static_assert(std::is_base_of_v<UIController, T>, "screens derive from UIController");
    StartOverlayShow(path, &FindScreen<T>, [cb = std::move(onInstanceCreated)](UIController* screen) {
        if (cb) cb(dynamic_cast<T*>(screen));
    });
}

}  // namespace Quillet
