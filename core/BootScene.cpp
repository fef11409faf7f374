/*
 * Prepares the persistent template's interface parts and builds the first screen: two turning
 * gears, a title, a progress bar and a caption. Register hands over the builders, and Build runs
 * as the scene's builder; at that point BasicCheck instantiates the template, so the parts have to
 * be registered by then. The bar and the percentage text are created here but belong to the
 * Loading component, which receives them at the end of Build.
 */
#include "core/BootScene.h"

#include "core/BasicCheck.h"
#include "core/BasicComponentTemplate.h"
#include "core/DialogManager.h"
#include "core/Loading.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/DialogTemplates.h"
#include "ui/FloatingWindow.h"
#include "ui/TransitionManager.h"

using engine::Color;
using engine::Vector2;

namespace {

constexpr Color kBackground{0.09f, 0.11f, 0.17f, 1.0f};
constexpr Color kTitle{0.98f, 0.78f, 0.3f, 1.0f};
constexpr Color kCaption{0.78f, 0.82f, 0.9f, 1.0f};

// Turns the image one full circle per loop. Linear ease keeps the speed constant, so no pause
// shows where one loop meets the next, and -1 repeats without end.
void SpinForever(engine::Image* image, float secondsPerTurn, bool clockwise) {
    engine::Tweens::LocalRotateZ(image->transform(), clockwise ? -360.0f : 360.0f, secondsPerTurn,
                                 engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

}  // namespace

// Can be called again without doubling a part: AddPart replaces by name, and an already registered
// template is left alone.
void BootScene::RegisterBasicComponentParts() {
    if (!engine::Templates::Has(BasicComponentTemplate::Path)) BasicComponentTemplate::Register();
    BasicComponentTemplate::AddPart("BasicComponent", [](engine::GameObject& root) {
        if (!root.GetComponent<BasicComponent>()) root.AddComponent<BasicComponent>();
    });
    BasicComponentTemplate::AddPart("DialogManager", [](engine::GameObject& root) {
        // The manager gets a child object of its own under the kept root, so it survives scene
        // loads with it.
        engine::GameObject::Create("DialogManager", &root)->AddComponent<Pellam::Dialog::DialogManager>();
    });
    BasicComponentTemplate::AddPart("TransitionManager", [](engine::GameObject& root) {
        TransitionManager::Create(&root);
    });
    BasicComponentTemplate::AddPart("FloatingWindow", [](engine::GameObject& root) { FloatingWindow::Create(&root); });
}

void BootScene::Register() {
    RegisterBasicComponentParts();
    DialogTemplates::RegisterCommonDialogs();
    if (!engine::SceneManager::HasScene(Name)) engine::SceneManager::Register(Name, Build);
}

void BootScene::Build() {
    // First, so the persistent objects exist before the screen starts.
    engine::GameObject::Create("BasicCheck")->AddComponent<BasicCheck>();
    engine::GameObject::Create("AppStarter")->AddComponent<AppStarter>();

    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("LoadingCanvas", 0, 0.5f);
    engine::GameObject* root = canvas->gameObject();

    engine::RectTransform* backRect = engine::UiFactory::CreateStretched("Background", root);
    backRect->gameObject()->AddComponent<engine::Image>()->SetColor(kBackground);

    engine::Image* bigGear = engine::UiFactory::CreateImage("GearBig", root, "gear_power", {-90, 230}, {460, 460});
    engine::Image* smallGear = engine::UiFactory::CreateImage("GearSmall", root, "gear_solider", {230, 30}, {260, 260});
    bigGear->raycastTarget = smallGear->raycastTarget = false;
    // The gears turn in opposite directions with turn times near the ratio of their sizes: 460 /
    // 260 is 1.77 and 6.0 / 3.4 is 1.76, so their rims move at about the same speed, as meshed
    // gears do.
    SpinForever(bigGear, 6.0f, true);
    SpinForever(smallGear, 3.4f, false);

    engine::Text* title = engine::UiFactory::CreateText("Title", root, "GEARFRONT", 136, {0, 640}, {1000, 200},
                                                        engine::TextAnchor::MiddleCenter, kTitle);
    title->SetBold(true);

    engine::Image* barBack = engine::UiFactory::CreateImage("ProgressBar", root, "bar_bg", {0, -600}, {840, 72});
    barBack->raycastTarget = false;
    engine::RectTransform* fillRect = engine::UiFactory::CreateStretched("Fill", barBack->gameObject(), 8, 8, 8, 8);
    engine::Image* fill = fillRect->gameObject()->AddComponent<engine::Image>();
    fill->SetSprite("bar_fill_green");
    // Filled mode makes the fill amount, not the width, show the progress; the starting 0 matches
    // the "0%" text below.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    fill->raycastTarget = false;

    engine::Text* percent = engine::UiFactory::CreateText("ProgressText", root, "0%", 52, {0, -510}, {600, 80},
                                                          engine::TextAnchor::MiddleCenter, Color::White());
    DialogTemplates::Localize(engine::UiFactory::CreateText("Caption", root, "", 40, {0, -700}, {600, 70},
                                                            engine::TextAnchor::MiddleCenter, kCaption),
                              "tag_loading", "Loading");

    Loading* loading = root->AddComponent<Loading>();
    // Set after AddComponent returns, so code run while Loading is being created cannot see them
    // yet.
    loading->imgProgress = fill;
    loading->textProgress = percent;
}
