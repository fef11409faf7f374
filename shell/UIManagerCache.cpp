// The screen manager's template cache, its background instantiation and the
// captured backgrounds shown behind overlapping screens.
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Templates.h"
#include "shell/UIManager.h"

namespace Quillet {

namespace {

void Stretch(engine::GameObject* object) {
    auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    if (!rect) return;
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

}  // namespace

// ---- template loads ----

UITemplateRequest::UITemplateRequest(std::string path)
    : path_(std::move(path)), readyFrame_(engine::Time::frameCount() + 1) {}

bool UITemplateRequest::IsDone() const { return loaded_ || engine::Time::frameCount() >= readyFrame_; }

engine::Handle<engine::GameObject> UITemplateRequest::Asset() {
    if (!IsDone()) return {};
    if (!loaded_) {
        loaded_ = true;
        if (engine::Templates::Has(path_)) asset_ = engine::Templates::Load(path_);
    }
    return asset_;
}

// ---- cache ----

void UIManager::PreloadUI(const std::string& path, bool createInstance) {
    auto found = cachedUIData_.find(path);
    if (found == cachedUIData_.end()) {
        auto unit = std::make_shared<UICachedUnit>();
        unit->templatePath = path;
        unit->resourceRequest = std::make_shared<UITemplateRequest>(GetUIPath(path));
        found = cachedUIData_.emplace(path, unit).first;
    }
    std::shared_ptr<UICachedUnit> unit = found->second;
    if (createInstance && !unit->instanceUI.get() && !unit->instantiating) StartRoutine(InstancetiateUI(unit, 0));
}

bool UIManager::CheckAndLoadUI(const std::string& path, bool loadIfNotExist) {
    if (cachedUIData_.find(path) == cachedUIData_.end() && loadIfNotExist) {
        auto unit = std::make_shared<UICachedUnit>();
        unit->templatePath = path;
        unit->resourceRequest = std::make_shared<UITemplateRequest>(GetUIPath(path));
        cachedUIData_.emplace(path, unit);
    }
    auto found = cachedUIData_.find(path);
    if (found == cachedUIData_.end()) return false;
    std::shared_ptr<UICachedUnit> unit = found->second;
    if (unit->instanceUI.get() || !loadIfNotExist) return unit->instanceUI.get() != nullptr;
    if (!unit->instantiating) StartRoutine(InstancetiateUI(unit, 0));
    return false;
}

bool UIManager::IsUILoaded(const std::string& path, bool creatInstance) const {
    auto found = cachedUIData_.find(path);
    if (found == cachedUIData_.end()) return false;
    return !creatInstance || found->second->instanceUI.get() != nullptr;
}

engine::GameObject* UIManager::GetLoadedUI(const std::string& path) const {
    auto found = cachedUIData_.find(path);
    return found == cachedUIData_.end() ? nullptr : found->second->instanceUI.get();
}

engine::Routine UIManager::InstancetiateUI(std::shared_ptr<UICachedUnit> cached, int layer) {
    cached->instantiating = true;
    const std::shared_ptr<UITemplateRequest> request = cached->resourceRequest;
    while (request && !request->IsDone()) co_await engine::NextFrame{};
    engine::Handle<engine::GameObject> prototype =
        cached->resourceRequest ? cached->resourceRequest->Asset() : cached->asset;
    engine::Transform* parent = Layer(layer);
    if (!prototype.get() || !parent) {
        cached->instantiating = false;
        engine::Log::Error("[UIManager] no screen template at " + GetUIPath(cached->templatePath));
        co_return;
    }
    engine::Handle<engine::GameObject> instance(engine::Object::Instantiate(prototype.get(), nullptr, false));
    if (engine::GameObject* made = instance.get()) {
        made->SetActive(false);
        made->SetParent(parent->gameObject(), false);
        Stretch(made);
    }
    co_await engine::NextFrame{};
    cached->instantiating = false;
    // A show that needed the screen meanwhile made its own; an entry dropped meanwhile wants none.
    auto entry = cachedUIData_.find(cached->templatePath);
    const bool wanted = entry != cachedUIData_.end() && entry->second == cached && !cached->instanceUI.get();
    if (!wanted) {
        if (engine::GameObject* spare = instance.get()) engine::Object::Destroy(spare);
        co_return;
    }
    cached->instanceUI = instance;
}

engine::Routine UIManager::CleanCachedUIInstances(std::vector<std::string> uiPaths) {
    for (const std::string& path : uiPaths) {
        auto found = cachedUIData_.find(path);
        if (found == cachedUIData_.end()) continue;
        if (engine::GameObject* instance = found->second->instanceUI.get()) {
            if (UIController* screen = instance->GetComponent<UIController>())
                ReleaseUI(screen, true);
            else
                engine::Object::Destroy(instance);
            co_await engine::NextFrame{};
        }
        found = cachedUIData_.find(path);
        if (found == cachedUIData_.end()) continue;
        if (engine::GameObject* left = found->second->instanceUI.get()) engine::Object::Destroy(left);
        found->second->instanceUI.Reset();
        found->second->resourceRequest.reset();
        found->second->asset.Reset();
        cachedUIData_.erase(found);
    }
    cachedUIData_.clear();
    engine::Resources::UnloadUnused();
}

// ---- captured backgrounds ----

engine::RawImage* UIManager::CreateBackground(int layer) {
    engine::Transform* parent = Layer(layer);
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(
        "GameUI-Overlay", parent ? parent->gameObject() : nullptr);
    object->SetActive(false);
    object->transform()->SetLocalPosition({0, 0, 1.5f});
    Stretch(object);
    if (parent) object->SetLayer(parent->gameObject()->layer());
    object->transform()->SetAsFirstSibling();
    auto texture = std::make_shared<engine::RenderTexture>(engine::Screen::width() / 2, engine::Screen::height() / 2,
                                                           24, engine::RenderTextureFormat::ARGB32, "GameUI-Overlay");
    texture->useMipMap = false;
    texture->filterMode = engine::FilterMode::Bilinear;
    auto* image = object->AddComponent<engine::RawImage>();
    image->SetTexture(texture);
    if (_UnlitTextureColorMaterial) image->SetMaterial(_UnlitTextureColorMaterial);
    if (engine::RectTransform* game = _gameRect.get()) {
        const engine::Vector2 min = game->anchorMin(), max = game->anchorMax();
        image->uvRect = {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    return image;
}

void UIManager::StoreBackgroundToPool(engine::RawImage* background, int layer) {
    if (!background) return;
    background->gameObject()->SetActive(false);
    if (engine::Transform* parent = Layer(layer)) background->transform()->SetParent(parent, false);
    for (const auto& pooled : poolOverlayBackgrounds_)
        if (pooled.get() == background) return;
    poolOverlayBackgrounds_.emplace_back(background);
}

engine::RawImage* UIManager::GetBackgroundFromPool() {
    while (!poolOverlayBackgrounds_.empty()) {
        engine::Handle<engine::RawImage> first = poolOverlayBackgrounds_.front();
        poolOverlayBackgrounds_.pop_front();
        if (engine::RawImage* image = first.get()) return image;  // a destroyed one is skipped
    }
    return CreateBackground(0);
}

void UIManager::InitPoolBackgrounds(int count) {
    for (int i = 0; i < count; ++i) StoreBackgroundToPool(CreateBackground(0), 0);
}

std::shared_ptr<engine::RenderTexture> UIManager::RenderTextureOf(const engine::RawImage* image) {
    if (!image) return nullptr;
    auto texture = std::dynamic_pointer_cast<const engine::RenderTexture>(image->texture());
    return std::const_pointer_cast<engine::RenderTexture>(texture);
}

engine::Routine UIManager::CaptureOverlayBG(engine::Handle<engine::RawImage> overlayBG,
                                            std::shared_ptr<engine::RenderTexture> overlayTexture,
                                            std::function<void()> cb, int layer, bool finish) {
    co_await engine::WaitForEndOfFrame{};
    engine::Camera* uiCamera = _cameraUI.get();
    if (overlayTexture) {
        overlayTexture->Fill({0, 0, 0, 0});  // a pooled picture starts over
        const auto cameras = engine::Camera::allCameras();
        if (cameras.size() > 1) {
            for (engine::Camera* camera : cameras) {
                if (camera == uiCamera) continue;
                camera->SetEnabled(false);
                camera->RenderOnce(*overlayTexture);
                camera->SetEnabled(true);
            }
        }
        std::vector<std::pair<engine::Handle<engine::GameObject>, bool>> above;
        for (int i = layer + 1; i < static_cast<int>(_UILayers.size()); ++i)
            if (engine::Transform* t = Layer(i)) above.emplace_back(t->gameObject(), t->gameObject()->activeSelf());
        for (auto& [object, wasActive] : above)
            if (engine::GameObject* o = object.get()) o->SetActive(false);
        engine::Handle<engine::GameObject> own(Layer(layer) ? Layer(layer)->gameObject() : nullptr);
        const bool ownWasActive = own.get() && own->activeSelf();
        if (engine::GameObject* o = own.get()) o->SetActive(true);
        if (uiCamera) {
            uiCamera->SetEnabled(false);
            uiCamera->RenderOnce(*overlayTexture);
        }
        if (engine::GameObject* o = own.get()) o->SetActive(ownWasActive);
        for (auto& [object, wasActive] : above)
            if (engine::GameObject* o = object.get()) o->SetActive(wasActive);
        if (engine::Camera* camera = _cameraUI.get()) camera->SetEnabled(true);
    }
    if (!finish) co_return;
    if (engine::RawImage* image = overlayBG.get()) image->gameObject()->SetActive(true);
    if (cb) cb();
}

engine::Routine UIManager::CaptureUIScreen(std::shared_ptr<engine::RenderTexture> overlayTexture, int layer) {
    co_await CaptureOverlayBG({}, std::move(overlayTexture), nullptr, layer, false);
}

void UIManager::StartOverlayShow(const std::string& path, ScreenFinder find,
                                 std::function<void(UIController*)> created) {
    engine::Handle<engine::RawImage> background(GetBackgroundFromPool());
    std::shared_ptr<engine::RenderTexture> texture = RenderTextureOf(background.get());
    engine::Handle<UIManager> self(this);
    StartRoutine(CaptureOverlayBG(background, texture, [self, background, path, find, created] {
        UIManager* manager = self.get();
        if (!manager) return;
        ShowResult shown = manager->ShowByPath(path, true, background.get(), 0, find);
        UIController* screen = shown.screen.get();
        if (!screen) {
            // Nothing to show it behind: the picture goes back to the pool.
            if (engine::RawImage* image = background.get()) manager->StoreBackgroundToPool(image, 0);
            return;
        }
        if (created) created(screen);
        if (UIController* s = shown.screen.get(); s && shown.isNew) s->UIStart();
    }, 0, true));
}

}  // namespace Quillet
