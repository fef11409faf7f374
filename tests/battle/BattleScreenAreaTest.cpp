// The battle's play area: the safe area less the default banner's height at its
// bottom, and the camera fitted so what it framed on the reference screen fills it.
#include <gtest/gtest.h>

#include "BattleTestSupport.h"
#include "battle/BattleScreenArea.h"
#include "core/AppModel.h"
#include "engine/device/DeviceProfile.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace battle_test {
namespace {

class PlayArea : public BattleTest {
protected:
    void TearDown() override {
        engine::DeviceProfile::Reset();
        BattleTest::TearDown();
    }
    static void UseScreen(int w, int h, float density, float dpi, engine::ScreenRect safe) {
        engine::DeviceProfileData p = engine::DeviceProfile::Defaults();
        p.screenWidth = w;
        p.screenHeight = h;
        p.density = density;
        p.dpi = p.xdpi = p.ydpi = dpi;
        p.safeArea = safe;
        engine::DeviceProfile::Set(p);
    }
};

TEST_F(PlayArea, IsTheSafeAreaLessTheBannerWhileAdsMayShow) {
    struct Case {
        const char* what;
        int w, h;
        float density, dpi;
        engine::ScreenRect safe;
        bool adsRemoved;
        engine::Rect area;
        float scale;
    };
    const Case cases[] = {
        {"reference phone: 50 dp banner", 1080, 1920, 3, 480, {0, 0, 1080, 1920}, false, {0, 150, 1080, 1770}, 1770.0f / 1920},
        {"notch: safe area and banner", 1080, 2340, 3, 480, {0, 132, 1080, 2068}, false, {0, 282, 1080, 1918},
         1918.0f / 1920},
        {"tablet: 90 dp banner", 1600, 2560, 2, 320, {0, 0, 1600, 2560}, false, {0, 180, 1600, 2380}, 2380.0f / 1920},
        {"ads removed: no banner", 1080, 1920, 3, 480, {0, 0, 1080, 1920}, true, {0, 0, 1080, 1920}, 1.0f},
        {"a safe area off the screen counts where it is on it", 1080, 1920, 3, 480, {-50, -10, 1200, 2000}, true,
         {0, 0, 1080, 1920}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseScreen(c.w, c.h, c.density, c.dpi, c.safe);
        App::Instance().Model().IsAdRemoved.SetValue(c.adsRemoved);
        const engine::Rect a = BattleScreenArea::PlayArea();
        EXPECT_FLOAT_EQ(a.x, c.area.x);
        EXPECT_FLOAT_EQ(a.y, c.area.y);
        EXPECT_FLOAT_EQ(a.width, c.area.width);
        EXPECT_FLOAT_EQ(a.height, c.area.height);
        EXPECT_NEAR(BattleScreenArea::UiScale(), c.scale, 1e-5f);
    }
}

TEST_F(PlayArea, TheCameraShowsItsReferenceFrameInsideThePlayArea) {
    UseScreen(1080, 2340, 3, 480, {0, 132, 1080, 2068});
    engine::GameObject* obj = engine::GameObject::Create("Main Camera");
    obj->SetTag("MainCamera");
    auto* cam = obj->AddComponent<engine::Camera>();
    const engine::Vector3 centre{0.0f, 0.5f, -10.0f};
    BattleScreenArea::FitCamera(*cam, 9.6f, centre);
    const engine::Rect area = BattleScreenArea::PlayArea();  // 282 to 2200 px from the bottom
    // The frame's top and bottom edges land on the play area's edges, its centre on the area's centre.
    const engine::Vector3 top = cam->WorldToScreenPoint({0.0f, centre.y + 9.6f, 0.0f});
    const engine::Vector3 bottom = cam->WorldToScreenPoint({0.0f, centre.y - 9.6f, 0.0f});
    EXPECT_NEAR(top.y, area.yMax(), 0.5f);
    EXPECT_NEAR(bottom.y, area.y, 0.5f);
    EXPECT_NEAR(cam->WorldToScreenPoint({0.0f, centre.y, 0.0f}).x, 540.0f, 0.5f);
    // The whole screen is drawn: the camera frames more than the reference.
    EXPECT_GT(cam->orthographicSize, 9.6f);
}

}  // namespace
}  // namespace battle_test
