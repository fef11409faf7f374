/*
 * Builds the sign-in developer scene and offers a second way to bring up the same module from
 * outside it. The scene builder sets up a camera, a backdrop canvas with a status line, and a
 * starter object that instantiates the module's template. The status line polls the account state
 * every frame rather than subscribing to it. Templates have to be registered before either path
 * instantiates them, so both entry points do that first.
 */
#include "accounts/signin/SignInScene.h"

#include "accounts/signin/LoginAppManager.h"
#include "accounts/signin/LoginManager.h"
#include "accounts/signin/LoginTemplates.h"
#include "accounts/signin/LoginWidgets.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/AccountsStandIn.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace VantID {
namespace {

// The backdrop's account line: who is signed in, refreshed when it changes.
class SignInStatus final : public engine::Component {
    GF_COMPONENT(SignInStatus, "VantID.SignInStatus")
public:
    engine::Handle<engine::Text> label;

protected:
    void Update() override {
        std::string line = "Not signed in";
        if (engine::AccountsStandIn::Instance().IsSignedIn()) {
            // The manager can be absent, or its name still empty, while the account already counts
            // as signed in; the line then reads "Signed in: ...".
            const LoginManager* m = LoginManager::Instance();
            const std::string name = m && !m->_nameAccount.empty() ? m->_nameAccount : "...";
            line = "Signed in: " + name;
            if (m && !m->_emailAccount.empty()) line += "\n" + m->_emailAccount;
        }
        // Compares with the last text written, so the label is touched only on a change. The line
        // is never empty while shown_ starts empty, so the first update always writes.
        if (line == shown_) return;
        shown_ = line;
        if (engine::Text* t = label.get()) t->SetText(line);
    }

private:
    std::string shown_;
};

// Runs as the scene's builder when the scene is loaded, not when it is registered.
void Build() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color{0.2f, 0.24f, 0.3f, 1};

    // Drawn by the scene's camera, so the module's own camera draws over it.
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("SignInBackdrop", 0, 0.5f);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->planeDistance = 10;
    engine::GameObject* root = canvas->gameObject();
    engine::UiFactory::CreateText("Title", root, "Sign-in module", 64, {0, 300}, {1000, 100},
                                  engine::TextAnchor::MiddleCenter, engine::Color::White());
    engine::Text* status = engine::UiFactory::CreateText("Status", root, "", 48, {0, 120}, {1000, 200},
                                                         engine::TextAnchor::MiddleCenter,
                                                         engine::Color{0.9f, 0.92f, 1, 1});
    // The component sits on the canvas root and reaches the text through its handle, which is set
    // right after the component is added.
    root->AddComponent<SignInStatus>()->label = status;
    engine::UiFactory::CreateText("Hint", root, "The account button opens the account panel", 36, {0, -60},
                                  {1000, 80}, engine::TextAnchor::MiddleCenter, engine::Color{1, 1, 1, 0.7f});
    engine::GameObject::Create("ExampleLogin")->AddComponent<ExampleLogin>();
}

}  // namespace

void SignInScene::Register() {
    LoginTemplates::Register();
    // The name check keeps a repeated call from registering the builder twice.
    if (!engine::SceneManager::HasScene(Name)) engine::SceneManager::Register(Name, Build);
}

bool SignInScene::OpenSignInFlow() {
    // Repeated here because this entry can be used without the developer scene having been
    // registered.
    LoginTemplates::Register();
    // A live LoginAppManager marks the module as present, which prevents a second copy. False is
    // also the result when the template cannot be instantiated.
    if (LoginAppManager::Instance()) return false;
    return engine::Templates::Instantiate(LoginTemplates::HolderTemplate) != nullptr;
}

}  // namespace VantID
