/*
 * Shows a screen by putting its record at the back of a layer's top frame and enabling it, and
 * releases it by taking the record out and, if that empties the top frame, enabling the frame
 * below. Shows by path go through the cache in ShowByPath, which leaves UIStart to its caller;
 * shows of a held instance call UIStart themselves. Screen hooks may show, release or destroy
 * screens, so screens are held by handle and tested again after such calls, and Update, ReleaseUI
 * and ReleaseAllUIInstances loop over copies. Awake has to run first, since it makes the frames
 * TopFrame returns.
 */
#include "shell/UIManager.h"

#include <algorithm>
#include <optional>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Input.h"

namespace Quillet {

namespace {

engine::RectTransform* RectOf(const engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

// Anchors on the parent's corners with zero offsets make the rectangle fill its parent, whatever
// the parent's size.
void Stretch(engine::RectTransform* rect) {
    if (!rect) return;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

}  // namespace

// ---- records and frames ----

void ActiveControllerData::DisableUI() {
    UIController* screen = Controller.get();
    if (!screen) return;
    // HiddenCanvas is also the mark that the record is hidden: it is set here and tested and
    // cleared in ActiveUI. A screen without a canvas group gets one the first time it is covered.
    if (!HiddenCanvas.get()) HiddenCanvas = screen->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = HiddenCanvas.get()) {
        group->SetAlpha(0);
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (!Raycaster.get()) Raycaster = screen->GetComponent<engine::GraphicRaycaster>();
    if (engine::GraphicRaycaster* raycaster = Raycaster.get()) raycaster->SetEnabled(false);
}

void ActiveControllerData::ActiveUI() {
    // A record that was not hidden stops here, so a canvas group the screen uses for itself keeps
    // its own alpha. Clearing the handle below makes a second call do nothing.
    if (!HiddenCanvas.get()) return;
    engine::CanvasGroup* group = HiddenCanvas.get();
    group->SetAlpha(1);
    group->interactable = true;
    group->blocksRaycasts = true;
    HiddenCanvas.Reset();
    if (engine::GraphicRaycaster* raycaster = Raycaster.get()) raycaster->SetEnabled(true);
}

int UIVisibleData::IndexOf(const UIController* controller) const {
    // Without this test a null argument would match a record whose screen has been destroyed, as
    // that handle gives null too.
    if (!controller) return -1;
    for (size_t i = 0; i < ActiveControllers.size(); ++i)
        if (ActiveControllers[i].Controller.get() == controller) return static_cast<int>(i);
    return -1;
}

// ---- waking, frames and destruction ----

void UIManager::Awake() {
    if (engine::GameObject* root = gameObject()) {
        while (root->parent()) root = root->parent();
        engine::SceneManager::DontDestroyOnLoad(root);
    }
    instance_ = this;
    visibleUIs_.clear();
    // A layer starts with one empty frame, so TopFrame gives null just for a layer index out of
    // range.
    for (size_t i = 0; i < _UILayers.size(); ++i) visibleUIs_.push_back(std::make_shared<UIVisibleData>());
    for (int layer = 0; layer < static_cast<int>(_UILayers.size()); ++layer) {
        engine::Transform* parent = Layer(layer);
        if (!parent) continue;
        // The screens are collected before any is started, because OnUIActive and OnUIStart may
        // add, move or destroy children of the layer while it is being walked.
        std::vector<engine::Handle<UIController>> placed;
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::Transform* child = parent->GetChild(i);
            if (!child || !child->gameObject()->activeInHierarchy()) continue;
            if (UIController* screen = child->gameObject()->GetComponent<UIController>()) placed.emplace_back(screen);
        }
        for (auto& handle : placed) {
            UIController* screen = handle.get();
            if (!screen) continue;
            visibleUIs_[layer]->ActiveControllers.push_back({handle, {}, {}});
            EnableUI(visibleUIs_[layer]->ActiveControllers.back(), layer);
            if (UIController* s = handle.get()) s->UIStart();
        }
    }
}

void UIManager::OnDestroy() {
    try {
        // The list is empty when Awake has not run. An exception from a screen's OnUIRemoved is
        // logged here, so the instance handle below is still cleared.
        if (!visibleUIs_.empty()) ReleaseAllUIInstances(0);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Destroy UIManager with exception: ") + e.what() + "\n");
    }
    // A manager that woke later has put itself in instance_, and that one must stay.
    if (instance_.SameAs(this)) instance_.Reset();
}

void UIManager::Update() {
    // Every screen of a top frame hears its refresh once a frame.
    for (int layer = 0; layer < static_cast<int>(visibleUIs_.size()); ++layer) {
        // Handles are copied because a refresh may show or release screens and so change the
        // frame's list. The last shown screen is refreshed first.
        std::vector<engine::Handle<UIController>> screens;
        for (const auto& record : visibleUIs_[layer]->ActiveControllers) screens.push_back(record.Controller);
        for (auto it = screens.rbegin(); it != screens.rend(); ++it)
            if (UIController* screen = it->get()) screen->UIRefresh();
    }
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    engine::Log::Info("code ====== : True");
    // The key goes to one screen, the last record of the highest layer that has any. With 2, 1 and
    // 0 records in layers 0, 1 and 2, layer 2 is skipped, the screen in layer 1 gets Back() and
    // layer 0 hears nothing.
    for (int layer = static_cast<int>(visibleUIs_.size()) - 1; layer >= 0; --layer) {
        engine::Log::Info("layer : " + std::to_string(layer));
        const auto& records = visibleUIs_[layer]->ActiveControllers;
        if (records.empty()) continue;
        const int last = static_cast<int>(records.size()) - 1;
        engine::Log::Info("i : " + std::to_string(last));
        engine::Log::Info("---------");
        if (UIController* screen = records[last].Controller.get()) screen->Back();
        return;
    }
}

engine::Transform* UIManager::Layer(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_UILayers.size())) return nullptr;
    return _UILayers[layer].get();
}

std::shared_ptr<UIVisibleData> UIManager::TopFrame(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(visibleUIs_.size())) return nullptr;
    return visibleUIs_[layer];
}

void UIManager::EnableUI(ActiveControllerData& record, int layer) {
    // The handle is copied so that the test after the hook need not read the record, which the
    // hook may have removed by releasing the screen. OnUIActive runs before the canvas group comes
    // back, so a covered screen can update itself while still invisible; DisableUI likewise hides
    // first and tells the screen afterwards.
    engine::Handle<UIController> screen = record.Controller;
    if (UIController* s = screen.get()) s->UIActive(layer);
    if (screen.get()) record.ActiveUI();
}

void UIManager::DisableUI(ActiveControllerData& record) {
    record.DisableUI();
    if (UIController* s = record.Controller.get()) s->UIDeactive();
}

void UIManager::DisableOthers(int layer, const UIController* keep) {
    // Just the top frame is walked, since the frames under it were disabled when they were
    // covered. A null keep disables all of its records.
    std::shared_ptr<UIVisibleData> top = TopFrame(layer);
    if (!top) return;
    for (size_t i = 0; i < top->ActiveControllers.size(); ++i) {
        ActiveControllerData& record = top->ActiveControllers[i];
        if (keep && record.Controller.get() == keep) continue;
        DisableUI(record);
    }
}

std::shared_ptr<UIVisibleData> UIManager::PushFrame(int layer) {
    // Empty frames are skipped so that closing the new frame leads straight to one with screens.
    // On a fresh layer the single empty frame is dropped and HiddenData is null, so releasing the
    // first overlapping screen has nothing to uncover.
    std::shared_ptr<UIVisibleData> below = TopFrame(layer);
    while (below && below->ActiveControllers.empty()) below = below->HiddenData;
    auto frame = std::make_shared<UIVisibleData>();
    frame->HiddenData = below;
    visibleUIs_[layer] = frame;
    return frame;
}

void UIManager::Unlink(int layer, const std::shared_ptr<UIVisibleData>& frame) {
    // Looks for the frame whose HiddenData is the given one and links past it. The top frame has
    // none above it, so for that one nothing would change.
    for (std::shared_ptr<UIVisibleData> above = TopFrame(layer); above; above = above->HiddenData)
        if (above->HiddenData == frame) {
            above->HiddenData = frame->HiddenData;
            return;
        }
}

void UIManager::PlaceUnderLayer(UIController* screen, int layer, bool resetScale) {
    engine::Transform* parent = Layer(layer);
    if (!screen || !parent) return;
    screen->transform()->SetParent(parent, false);
    Stretch(RectOf(screen));
    // Shows by path pass false and keep the scale the template was made with; shows of a held
    // instance set it to 1.
    if (resetScale) screen->transform()->SetLocalScale({1, 1, 1});
    if (engine::Canvas* canvas = screen->GetComponent<engine::Canvas>()) {
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(_cameraUI.get());
        canvas->planeDistance = 0;
    }
}

// ---- path-based show ----

engine::Handle<engine::GameObject> UIManager::TemplateOf(UICachedUnit& unit) const {
    // A request that is still running is left in the unit, and the template is loaded directly for
    // this call. A finished request comes before the synchronously loaded asset.
    if (unit.resourceRequest && !unit.resourceRequest->IsDone())
        return engine::Templates::Load(GetUIPath(unit.templatePath));  // load now instead of waiting
    if (unit.resourceRequest) return unit.resourceRequest->Asset();
    return unit.asset;
}

// Returns an empty result when the layer or template is not usable. Otherwise the screen is active
// and last in the top frame, and isNew tells the caller that UIStart is still due, which keeps
// OnUIActive ahead of OnUIStart.
UIManager::ShowResult UIManager::ShowByPath(const std::string& path, bool overlap, engine::RawImage* background,
                                            int layer, ScreenFinder find) {
    ShowResult result;
    if (!Layer(layer) || !TopFrame(layer)) {
        engine::Log::Error("[UIManager] no layer " + std::to_string(layer) + " to show " + path);
        return result;
    }
    auto found = cachedUIData_.find(path);
    if (found == cachedUIData_.end()) {
        auto unit = std::make_shared<UICachedUnit>();
        unit->templatePath = path;
        unit->asset = engine::Templates::Has(GetUIPath(path)) ? engine::Templates::Load(GetUIPath(path))
                                                              : engine::Handle<engine::GameObject>();
        found = cachedUIData_.emplace(path, unit).first;
    }
    std::shared_ptr<UICachedUnit> unit = found->second;
    engine::Handle<UIController> screen(find(unit->instanceUI.get()));

    // Whatever has to be made is checked before anything changes on screen.
    engine::Handle<engine::GameObject> prototype;
    if (!screen.get()) {
        prototype = TemplateOf(*unit);
        if (!prototype.get()) {
            engine::Log::Error("[UIManager] no screen template at " + GetUIPath(path));
            return result;
        }
        if (!find(prototype.get())) {
            engine::Log::Error("[UIManager] the template at " + GetUIPath(path) + " has no screen of the asked type");
            return result;
        }
    }

    // Runs before the screen is made or moved, so the others hear OnUIDeactive before it hears
    // OnUIActive. A screen that is already shown is passed as the one to keep and is not hidden.
    if (overlap) DisableOthers(layer, screen.get());

    std::optional<ActiveControllerData> reused;
    if (!screen.get()) {
        engine::GameObject* instance = engine::Object::Instantiate(prototype.get(), nullptr, false);
        screen = find(instance);
        unit->instanceUI = instance;
        if (!screen.get()) {
            engine::Log::Error("[UIManager] the screen " + path + " went away while it was made");
            return result;
        }
        result.isNew = true;
    } else {
        // A screen already shown in this layer has its record moved, not doubled. With frame {B}
        // over frame {A}, showing A without overlap takes its record from the lower frame, unlinks
        // that now empty frame and leaves {B, A} on top. The top frame is not unlinked even when
        // it becomes empty.
        for (std::shared_ptr<UIVisibleData> frame = TopFrame(layer); frame; frame = frame->HiddenData) {
            const int index = frame->IndexOf(screen.get());
            if (index < 0) continue;
            reused = frame->ActiveControllers[index];
            frame->ActiveControllers.erase(frame->ActiveControllers.begin() + index);
            if (frame != TopFrame(layer) && frame->ActiveControllers.empty()) Unlink(layer, frame);
            break;
        }
        // A live instance without a record was released without being destroyed. UIRemoved has
        // reset its state, so it counts as new and gets UIStart again.
        result.isNew = !reused.has_value();
    }

    if (overlap) {
        // Comes after the record was taken out: if that emptied the top frame, PushFrame sees it
        // empty and leaves it out of the chain.
        std::shared_ptr<UIVisibleData> frame = PushFrame(layer);
        if (background) {
            // As the first child of the screen the picture is drawn behind the rest of its
            // content. The frame remembers it so that a release can give it back to the pool.
            background->transform()->SetParent(screen->transform(), false);
            background->transform()->SetLocalPosition({0, 0, 1.5f});
            background->transform()->SetAsFirstSibling();
            background->gameObject()->SetActive(true);
            frame->Background = background;
        }
    }

    if (screen->transform()->parent() != Layer(layer)) PlaceUnderLayer(screen.get(), layer, false);
    screen->transform()->SetAsLastSibling();

    std::shared_ptr<UIVisibleData> top = TopFrame(layer);
    // A moved record keeps its HiddenCanvas, which EnableUI needs to bring a covered screen back;
    // a fresh record has nothing to undo.
    top->ActiveControllers.push_back(reused ? *reused : ActiveControllerData{screen, {}, {}});
    // Activated before EnableUI, so OnUIActive runs on an active object. Activation can run the
    // screen's own code, hence the new test of the handle.
    if (!screen->gameObject()->activeSelf()) screen->gameObject()->SetActive(true);
    if (screen.get()) EnableUI(top->ActiveControllers.back(), layer);
    result.screen = screen;
    return result;
}

// ---- instance-based show ----

void UIManager::ShowUIOnTop(UIController* instanceUI, bool overlap, int layer) {
    // No cache entry is made and no earlier record is looked for, so the caller should release a
    // shown screen before showing it again; otherwise it gets a second record and another UIStart.
    if (!instanceUI || !Layer(layer) || !TopFrame(layer)) return;
    engine::Handle<UIController> screen(instanceUI);
    if (overlap) {
        DisableOthers(layer, instanceUI);
        PushFrame(layer);
    }
    if (!screen.get()) return;
    PlaceUnderLayer(screen.get(), layer, true);
    if (!overlap) screen->transform()->SetAsLastSibling();
    std::shared_ptr<UIVisibleData> top = TopFrame(layer);
    top->ActiveControllers.push_back({screen, {}, {}});
    if (!screen->gameObject()->activeSelf()) screen->gameObject()->SetActive(true);
    if (screen.get()) EnableUI(top->ActiveControllers.back(), layer);
    if (UIController* s = screen.get()) s->UIStart();
}

void UIManager::ShowUI(UIController* instanceUI, bool showTop, int layer) {
    if (!instanceUI || !Layer(layer) || !TopFrame(layer)) return;
    engine::Handle<UIController> screen(instanceUI);
    PlaceUnderLayer(instanceUI, layer, true);
    // showTop affects the drawing order alone. The record goes last either way, so the Back key
    // and IsActiveOnTop treat this screen as the top one of its layer.
    if (showTop) instanceUI->transform()->SetAsLastSibling();
    std::shared_ptr<UIVisibleData> top = TopFrame(layer);
    top->ActiveControllers.push_back({screen, {}, {}});
    if (!instanceUI->gameObject()->activeSelf()) instanceUI->gameObject()->SetActive(true);
    if (screen.get()) EnableUI(top->ActiveControllers.back(), layer);
    if (UIController* s = screen.get()) s->UIStart();
}

// ---- release ----

std::shared_ptr<UICachedUnit> UIManager::FindUnitOf(const engine::GameObject* instance, std::string* key) const {
    // Units without a live instance give null as well, so a null argument would match the first of
    // them.
    if (!instance) return nullptr;
    for (const auto& [name, unit] : cachedUIData_)
        if (unit->instanceUI.get() == instance) {
            if (key) *key = name;
            return unit;
        }
    return nullptr;
}

void UIManager::ForgetUnitOf(const engine::GameObject* instance) {
    std::string key;
    // A screen shown from a held instance has no unit, and then nothing happens.
    if (std::shared_ptr<UICachedUnit> unit = FindUnitOf(instance, &key)) {
        unit->instanceUI.Reset();
        unit->resourceRequest.reset();
        unit->asset.Reset();
        cachedUIData_.erase(key);
    }
}

void UIManager::ReleaseUI(UIController* controller, bool destroy) {
    if (!controller) return;
    engine::Handle<UIController> screen(controller);
    // The layer stored by the last UIActive decides which chain is searched.
    const int layer = controller->UILayer();
    std::shared_ptr<UIVisibleData> frame;
    int index = -1;
    for (frame = TopFrame(layer); frame; frame = frame->HiddenData) {
        index = frame->IndexOf(controller);
        if (index >= 0) break;
    }
    // The screen has no record in its layer, for example because it was released before. It can
    // still be destroyed, but it does not hear OnUIRemoved.
    if (!frame) {
        if (destroy) engine::Object::Destroy(controller->gameObject());
        return;
    }
    // Copied because the erase below ends the original, and the branch that keeps the screen still
    // needs its hidden group. The record is gone before any hook runs, so a hook that releases the
    // same screen again does not find it.
    ActiveControllerData record = frame->ActiveControllers[index];
    frame->ActiveControllers.erase(frame->ActiveControllers.begin() + index);
    const bool wasTop = frame == TopFrame(layer);
    if (!wasTop && frame->ActiveControllers.empty()) Unlink(layer, frame);
    // Has to come before the destruction below: ShowByPath made the picture a child of the screen,
    // and it would be destroyed along with it.
    if (frame->ActiveControllers.empty())
        if (engine::RawImage* background = frame->Background.get()) {
            StoreBackgroundToPool(background, 0);
            frame->Background.Reset();  // the picture belongs to the pool again
        }

    if (destroy) {
        if (UIController* s = screen.get()) s->UIRemoved();
        if (UIController* s = screen.get()) {
            // Done while the instance can still be found by its pointer. With the entry gone, the
            // next show by that path loads the template and makes a new instance.
            ForgetUnitOf(s->gameObject());
            engine::Object::Destroy(s->gameObject());
        }
    } else {
        // A screen released while covered is shown again next time: its group comes back.
        record.ActiveUI();
        // The cache entry keeps its instance, which ShowByPath finds and activates again. The
        // object is already inactive when OnUIRemoved runs.
        if (UIController* s = screen.get()) s->gameObject()->SetActive(false);
        if (UIController* s = screen.get()) s->UIRemoved();
    }

    // Releasing C from {C} over {A, B} makes {A, B} the top frame again, and A, then B, hear
    // OnUIActive but not OnUIStart. The lowest frame has no HiddenData and stays in place when
    // empty.
    if (wasTop && frame->ActiveControllers.empty() && frame->HiddenData) {
        visibleUIs_[layer] = frame->HiddenData;
        std::shared_ptr<UIVisibleData> back = visibleUIs_[layer];
        std::vector<engine::Handle<UIController>> screens;
        for (const auto& r : back->ActiveControllers) screens.push_back(r.Controller);
        for (auto& handle : screens) {
            UIController* s = handle.get();
            if (!s || !s->gameObject()->activeInHierarchy()) continue;
            // Looked up anew for each screen, because the OnUIActive of the one before may have
            // changed the frame.
            const int at = back->IndexOf(s);
            if (at >= 0) EnableUI(back->ActiveControllers[at], layer);
        }
    }
}

void UIManager::ReleaseAllUIInstances(int layer) {
    if (layer < 0 || layer >= static_cast<int>(visibleUIs_.size())) return;
    // Covered frames are walked too, and none is enabled on the way, so no screen is shown again
    // just before it is destroyed.
    for (std::shared_ptr<UIVisibleData> frame = visibleUIs_[layer]; frame; frame = frame->HiddenData) {
        if (engine::RawImage* background = frame->Background.get()) StoreBackgroundToPool(background, 0);
        frame->Background.Reset();
        // Copied because OnUIRemoved may call ReleaseUI, which erases from this very list.
        const auto records = frame->ActiveControllers;
        for (const auto& record : records) {
            UIController* screen = record.Controller.get();
            if (!screen) continue;
            screen->UIRemoved();
            if (UIController* s = record.Controller.get()) {
                ForgetUnitOf(s->gameObject());
                engine::Object::Destroy(s->gameObject());
            }
        }
        frame->ActiveControllers.clear();
    }
    visibleUIs_[layer] = std::make_shared<UIVisibleData>();
    // Comes last, when the forgotten cache entries no longer hold their templates.
    engine::Resources::UnloadUnused();
}

// ---- queries ----

int UIManager::TopLayer() const {
    for (int layer = static_cast<int>(visibleUIs_.size()) - 1; layer >= 0; --layer) {
        engine::Transform* t = Layer(layer);
        // A layer counts when its object is active and its top frame has a record; -1 means that
        // no layer does.
        if (t && t->gameObject()->activeInHierarchy() && !visibleUIs_[layer]->ActiveControllers.empty()) return layer;
    }
    return -1;
}

bool UIManager::IsVisible(const UIController* controller) const {
    if (!controller) return false;
    const int top = TopLayer();
    // Being in the top frame is not enough: a screen in layer 0 stops being visible as soon as an
    // active layer 1 has a screen of its own.
    if (top < 0 || controller->transform()->parent() != Layer(top)) return false;
    std::shared_ptr<UIVisibleData> frame = TopFrame(controller->UILayer());
    return frame && frame->IndexOf(controller) >= 0;
}

bool UIManager::IsVisibleOnTop(const UIController* controller) const {
    if (!IsVisible(controller)) return false;
    std::shared_ptr<UIVisibleData> frame = TopFrame(controller->UILayer());
    // The frame cannot be null here, since IsVisible has just found the screen in it.
    return frame->IndexOf(controller) == static_cast<int>(frame->ActiveControllers.size()) - 1;
}

bool UIManager::IsActive(const UIController* controller) const {
    if (!controller || !controller->gameObject()->activeInHierarchy()) return false;
    // Unlike IsVisible, this looks at the screen's own layer alone, so screens in higher layers
    // make no difference.
    std::shared_ptr<UIVisibleData> frame = TopFrame(controller->UILayer());
    return frame && frame->IndexOf(controller) >= 0;
}

bool UIManager::IsActiveOnTop(const UIController* controller) const {
    if (!controller) return false;
    std::shared_ptr<UIVisibleData> frame = TopFrame(controller->UILayer());
    if (!frame || frame->ActiveControllers.empty()) return false;
    // Just the last record counts; whether the object is active is not tested.
    return frame->ActiveControllers.back().Controller.get() == controller;
}

engine::Rect UIManager::GetScreenRect(const engine::RectTransform* rectTransform, bool screenOverlay) const {
    if (!rectTransform) return {};
    const auto corners = rectTransform->GetWorldCorners();
    const engine::Camera* camera = screenOverlay ? nullptr : _cameraUI.get();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        engine::Vector3 p = camera ? camera->WorldToScreenPoint(corners[i]) : corners[i];
        // The first corner sets all four limits, so their initial zeros do not widen the box.
        // Corners from (100, 50) to (300, 150) give {100, 50, 200, 100}; a rotated rectangle gives
        // the upright box around it. Without a camera the world corners are taken as pixels.
        if (i == 0 || p.x < minX) minX = p.x;
        if (i == 0 || p.y < minY) minY = p.y;
        if (i == 0 || p.x > maxX) maxX = p.x;
        if (i == 0 || p.y > maxY) maxY = p.y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void UIManager::SetUIInteractable(bool active) {
    if (engine::GameObject* events = _eventSystem.get()) events->SetActive(active);
}

bool UIManager::IsUIInteractable() const {
    // Without an event-system object the answer is false, and SetUIInteractable does nothing.
    engine::GameObject* events = _eventSystem.get();
    return events && events->activeInHierarchy();
}

}  // namespace Quillet
