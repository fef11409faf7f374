#include "PhysicsTestSupport.h"

#include "engine/devscreens/PhysicsDemo.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointers.h"

using namespace engine;
using namespace physics_test;

class PhysicsContent : public PhysicsTest {};

TEST_F(PhysicsContent, ShippedSettingsNameTheBattleLayersAndKeepThemApart) {
    ASSERT_TRUE(Physics2D::LoadSettingsFromResources());
    const int s1 = Layers::NameToLayer("Solider1"), s2 = Layers::NameToLayer("Solider2");
    const int s4 = Layers::NameToLayer("Solider4"), ground = Layers::NameToLayer("Ground");
    ASSERT_GE(s1, 0);
    ASSERT_GE(s4, 0);
    ASSERT_GE(ground, 0);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(s1, s2));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(s1, s1));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(s4, ground));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(s2, 0));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// The demo scene headless: boxes land on the ground and the orange box follows a drag.
TEST_F(PhysicsContent, DemoSceneDropsBoxesOnTheGroundAndDragsTheOrangeBox) {
    ASSERT_TRUE(Physics2D::LoadSettingsFromResources());
    DisplayOptions options;
    options.headless = true;
    Display::Open(options);
    RegisterPhysicsDemoScene();
    ASSERT_TRUE(SceneManager::LoadSceneNow("PhysicsDemo"));
    Application::StepFrames(240);
    int landed = 0;
    for (GameObject* box : GameObject::FindGameObjectsWithTag("Respawn"))
        if (box->transform()->position().y < -6.0f && box->transform()->position().y > -7.0f) ++landed;
    EXPECT_GE(landed, 3);

    GameObject* drag = GameObject::Find("DragBox");
    ASSERT_NE(drag, nullptr);
    const Vector3 p = drag->transform()->position();
    const Vector2 s{540 + p.x * 100, 960 + p.y * 100};
    Input::QueuePointerDown(0, s);
    Application::StepFrames(1);
    for (int i = 1; i <= 10; ++i) {
        Input::QueuePointerMove(0, {s.x, s.y + 40.0f * i});
        Application::StepFrames(1);
    }
    Application::StepFrames(10);  // held still, then let go
    EXPECT_TRUE(Pointers::IsDragging(0));
    EXPECT_NEAR(drag->transform()->position().y, p.y + 4.0f, 0.1f);
    Input::QueuePointerUp(0, {s.x, s.y + 400});
    Application::StepFrames(120);
    EXPECT_LT(drag->transform()->position().y, p.y + 1.0f);  // let go: fell back down
    Display::Close();
}
