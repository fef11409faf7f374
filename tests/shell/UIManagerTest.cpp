/*
 * Follows UIManager::Instance() through the manager's life: null until its object is first
 * activated, then that manager, also across a scene load, and null again once it is destroyed. The
 * fixture starts a headless engine with two empty scenes and clears the static engine state on
 * both sides of the test. It stands on its own and does not use the shell's shared fixture.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/UiFactory.h"
#include "shell/UIManager.h"

namespace {

class ShellScreenManager : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        engine::Log::SetConsoleEnabled(false);
        // Registered after Clean, which empties the scene registry, and before Init, which is
        // given "A" as its first scene.
        engine::SceneManager::Register("A", [] {});
        engine::SceneManager::Register("B", [] {});
        engine::AppConfig config;
        config.headless = true;
        config.firstScene = "A";
        engine::Application::Init(config);
        engine::Display::Open({});
        engine::Application::StepFrames(1);
    }
    void TearDown() override {
        engine::Display::Close();
        Clean();
        engine::Log::SetConsoleEnabled(true);
    }
    static void Clean() {
        engine::Application::Shutdown();
        engine::FrameHooks::Clear();
        engine::SceneManager::ClearRegistry();
    }
};

TEST_F(ShellScreenManager, IsTheInstanceFromWakingUntilDestroyedAndSurvivesSceneLoads) {
    EXPECT_EQ(Quillet::UIManager::Instance(), nullptr);
    engine::GameObject* root = engine::GameObject::Create("Shell");
    // Keeps the manager from waking when it is added, so its canvas and base path can be set
    // first. It also lets the test see that Instance() stays null until activation.
    root->SetActive(false);
    auto* manager = root->AddComponent<Quillet::UIManager>();
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("MainCanvas", 0, 0.5f, root);
    manager->_mainCanvas = canvas;
    manager->_baseUIPath = "Quillet";
    EXPECT_EQ(Quillet::UIManager::Instance(), nullptr);
    root->SetActive(true);
    EXPECT_EQ(Quillet::UIManager::Instance(), manager);
    EXPECT_EQ(manager->MainCanvas(), canvas);
    EXPECT_EQ(manager->GetUIPath("PiggyBank"), "Quillet/PiggyBank");

    engine::SceneManager::LoadScene("B");
    // The manager was created while scene A was active, so losing it here would mean it went down
    // with that scene.
    engine::Application::StepFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(Quillet::UIManager::Instance(), manager);

    engine::Object::Destroy(root);
    // Checked without stepping a frame: the instance must be cleared as part of Destroy, leaving
    // no stale pointer until the next frame.
    EXPECT_EQ(Quillet::UIManager::Instance(), nullptr);
}

}  // namespace
