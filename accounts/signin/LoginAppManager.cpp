#include "accounts/signin/LoginAppManager.h"

#include "accounts/signin/LoginManager.h"
#include "accounts/signin/LoginTexts.h"
#include "core/Storage.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace VantID {

std::string LoginAppManager::TemplatePath(const std::string& uiPath) const {
    return std::string(_landscapeMode ? LandscapeFolder : PortraitFolder) + "/" + uiPath;
}

engine::GameObject* LoginAppManager::Instantiate(const std::string& uiPath, bool, int layer) {
    engine::GameObject* instance = engine::Templates::Instantiate(TemplatePath(uiPath));
    if (!instance) return nullptr;
    if (LoginUIManager* layers = LoginUIManager::Instance()) layers->ShowUI(instance, layer);
    else engine::Log::Error("[LoginAppManager] no layer stack for " + uiPath);
    return instance;
}

void LoginAppManager::MissingComponent(const std::string& uiPath) {
    engine::Log::Error("[LoginAppManager] the template " + uiPath + " lacks its panel");
}

void LoginAppManager::ReleaseUI(engine::GameObject* panel) {
    if (panel) engine::Object::Destroy(panel);
}

void LoginAppManager::Start() { RunStartFlow(); }

void LoginAppManager::RunStartFlow() {
    engine::Application::SetTargetFrameRate(60);
    SetLandscape(_landscapeMode);
    LoginManager* manager = LoginManager::Instance();
    if (!manager) {
        engine::Log::Error("[LoginAppManager] no LoginManager: the sign-in module cannot start");
        return;
    }
    auto showLogin = [](LoginManager& m) {
        if (!m._LoginUI.get()) m.ShowLoginUI();
    };
    auto signedIn = [](LoginManager& m) {
        m.ShowMainVantSDKUI();
        m.GetAccountInfo();
    };
    engine::Handle<LoginManager> self(manager);
    auto bound = [self](std::function<void(LoginManager&)> fn) {
        return [self, fn] {
            if (LoginManager* m = self.get()) fn(*m);
        };
    };
    Storage& storage = Storage::Instance();
    if (storage.GetInt(PlayerPrefKey::SecondTimeOpenApp, 0) <= 0) {
        // First start: a silent device account, then the sign-in screen.
        manager->LoginWithDevices(bound([showLogin, signedIn](LoginManager& m) {
                                      Storage::Instance().SetInt(PlayerPrefKey::SecondTimeOpenApp, 1);
                                      if (LoginManager::RememberedCustomId().empty()) showLogin(m);
                                      else signedIn(m);
                                  }),
                                  bound(showLogin));
    } else if (LoginManager::RememberedCustomId().empty()) {
        manager->ShowLoginUI();
    } else {
        manager->LoginWithDevices(bound(signedIn), bound(showLogin));
    }
}

void LoginUIManager::ShowUI(engine::GameObject* instanceUI, int layer) {
    if (!instanceUI) return;
    engine::Transform* parent =
        layer >= 0 && layer < static_cast<int>(_UILayers.size()) ? _UILayers[layer].get() : nullptr;
    if (!parent) {
        engine::Log::Error("[LoginUIManager] no layer " + std::to_string(layer) + " for " + instanceUI->name());
    } else if (instanceUI->transform()->parent() != parent) {
        instanceUI->SetParent(parent->gameObject(), false);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(instanceUI->transform())) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        if (auto* canvas = instanceUI->GetComponent<engine::Canvas>()) {
            canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(_cameraUI.get());
            canvas->planeDistance = 0;
        }
    }
    instanceUI->SetAsLastSibling();
}

void LoginUIManager::ShowLoading(bool show) {
    if (engine::GameObject* loading = _loading.get()) {
        loading->SetActive(show);
        if (show) loading->SetAsLastSibling();
    }
}

bool LoginUIManager::IsLoadingShown() const {
    const engine::GameObject* loading = _loading.get();
    return loading && loading->activeSelf();
}

}  // namespace VantID
