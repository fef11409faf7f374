/*
 * Registers the developer scene and assembles it: a scene camera, the shell's root and one
 * services object that carries the managers. Register only stores the builder; Build runs later,
 * when the scene is made, and creates objects without opening a screen. ShellSceneStart does that
 * in its Start, by which time the managers it uses exist.
 */
#include "shell/ShellScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "shell/AppManager.h"
#include "shell/AudioManager.h"
#include "shell/ShellDemoScreens.h"
#include "shell/ShellHome.h"
#include "shell/ShellRoot.h"
#include "shell/ShellTemplates.h"
#include "shell/StorePopups.h"

namespace Quillet {

namespace {
constexpr engine::Color kSceneBackground{0.09f, 0.11f, 0.18f, 1};
constexpr int kRegularSources = 2;
constexpr const char* kRegularSounds[] = {"CoinCollect"};
constexpr const char* kAudioConfig = "Quillet/AudioConfig";
}  // namespace

void ShellScene::Register() {
    ShellTemplates::Register();
    ShellDemoTemplates::Register();
    ShellHomeUI::Register();
    if (!engine::SceneManager::HasScene(Name)) engine::SceneManager::Register(Name, [] { Build(); });
}

void ShellScene::Build() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = kSceneBackground;

    // Comes before the loading overlay, which needs this manager's canvas as its parent.
    UIManager* manager = ShellRoot::Build();
    manager->_UnlitTextureColorMaterial =
        std::make_shared<const engine::Material>(engine::Material{"UnlitTextureColor", false});

    engine::GameObject* services = engine::GameObject::Create(ServicesName);
    auto* audio = services->AddComponent<AudioManager>();
    audio->_audioConfig = ScriptableAudioConfig::Load(kAudioConfig);
    audio->_soundAudioSource.emplace_back(
        engine::GameObject::Create("SoundSource", services)->AddComponent<engine::AudioSource>());
    // The index goes into each object's name, giving RegularSource0 and RegularSource1.
    for (int i = 0; i < kRegularSources; ++i)
        audio->_regularSoundAudioSources.emplace_back(
            engine::GameObject::Create("RegularSource" + std::to_string(i), services)->AddComponent<engine::AudioSource>());
    audio->_musicAudioSource = engine::GameObject::Create("MusicSource", services)->AddComponent<engine::AudioSource>();
    services->AddComponent<GameModeContainer>();
    services->AddComponent<SaveDataManager>();
    services->AddComponent<ShopManager>();
    ShellHomeUI::AddManagers(services);
    auto* app = services->AddComponent<AppManager>();

    // The loading overlay, above the layers.
    engine::RectTransform* loading = engine::UiFactory::CreateStretched("Loading", manager->MainCanvas()->gameObject());
    // Black at 0.7 alpha dims the screens behind it rather than hiding them.
    loading->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.7f});
    ShellTemplates::Label(loading->gameObject(), "Text", "Loading...", 64, {0, 0}, {800, 120});
    // Stays hidden until something activates it, for which app->loading keeps the handle.
    loading->gameObject()->SetActive(false);
    app->loading = loading->gameObject();

    services->AddComponent<ShellSceneStart>();
}

// Without an AudioManager the scene starts silent, but the first screen still opens. Init comes
// before the music request and receives the regular sounds as a list built from the array's two
// ends.
void ShellSceneStart::Start() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->Init({std::begin(kRegularSounds), std::end(kRegularSounds)});
        audio->PlayBackgroundMusic(ShellScene::MusicId);
    }
    ShellHomeUI::Open();
}

}  // namespace Quillet
