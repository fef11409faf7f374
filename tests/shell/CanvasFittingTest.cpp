// Canvas fitters, touch blockers, the slider release and the show/hide group.
#include "ShellTestSupport.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "shell/CanvasFitting.h"

using namespace shell_test;
using Quillet::AspectMatch;

namespace {

class CanvasFitting : public ShellTest {
protected:
    // Changes the size and the safe area of the current device profile and keeps its other fields.
    // The safe area is x, y, width, height, with y measured from the bottom edge. Fitters that are
    // already running pick the change up in the next Frame().
    static void SetScreen(int w, int h, engine::ScreenRect safe) {
        engine::DeviceProfileData d = engine::DeviceProfile::Current();
        d.screenWidth = w;
        d.screenHeight = h;
        d.safeArea = safe;
        engine::DeviceProfile::Set(d);
    }
    // Looks the scaler up at each call, so it needs BuildShell() to have run.
    engine::CanvasScaler* Scaler() const {
        return manager_->MainCanvas()->gameObject()->GetComponent<engine::CanvasScaler>();
    }
};

TEST_F(CanvasFitting, TheAspectRuleMatchesHeightOnlyOnScreensWiderThanTheDesign) {
    struct Case { float w, h; float match; };
    const Case cases[] = {
        {1080, 2340, 0},  // 9:19.5 phone
        {1536, 2048, 1},  // 3:4 tablet
        {1080, 1920, 0},  // exactly the design
    };
    // The design is 1080/1920 = 0.5625. 1080/2340 is about 0.46, narrower, so the width is matched
    // (0); 1536/2048 = 0.75 is wider, so the height is matched (1). Equality counts as not wider.
    for (const Case& c : cases) EXPECT_EQ(AspectMatch(c.w, c.h, {1080, 1920}), c.match) << c.w << "x" << c.h;
    // A height of zero has no aspect ratio and must give 0.
    EXPECT_EQ(AspectMatch(1080, 0, {1080, 1920}), 0);
}

TEST_F(CanvasFitting, ThePortraitFitterFitsTheGameRectAndShowsTheBarsOnlyWithABottomInset) {
    // The safe area starts 90 above the bottom and ends at 90 + 2130 = 2220, which leaves 120 at
    // the top. Anchors are fractions of the screen height, hence 90/2340 and 2220/2340 below.
    SetScreen(1080, 2340, {0, 90, 1080, 2130});
    BuildShell();
    Frame();
    engine::RectTransform* game = manager_->GameRect();
    EXPECT_NEAR(game->anchorMin().y, 90.0f / 2340.0f, 1e-5f);
    EXPECT_NEAR(game->anchorMax().y, 2220.0f / 2340.0f, 1e-5f);
    EXPECT_TRUE(manager_->TopSafeRect()->gameObject()->activeSelf());
    EXPECT_TRUE(manager_->BottomSafeRect()->gameObject()->activeSelf());
    // The bars meet the game rect: the bottom bar ends where the game rect starts, and the top bar
    // starts where it ends.
    EXPECT_NEAR(manager_->BottomSafeRect()->anchorMax().y, 90.0f / 2340.0f, 1e-5f);
    EXPECT_NEAR(manager_->TopSafeRect()->anchorMin().y, 2220.0f / 2340.0f, 1e-5f);
    EXPECT_EQ(Scaler()->matchWidthOrHeight(), 0.0f);

    // A notch only at the top: y is 0, so the bars hide although the area is shorter.
    SetScreen(1080, 2340, {0, 0, 1080, 2250});
    Frame();
    EXPECT_FALSE(manager_->TopSafeRect()->gameObject()->activeSelf());
    EXPECT_FALSE(manager_->BottomSafeRect()->gameObject()->activeSelf());
    // Hiding the bars does not stop the fitting; the game rect still ends below the notch, at 2250
    // of 2340.
    EXPECT_NEAR(game->anchorMax().y, 2250.0f / 2340.0f, 1e-5f);

    // Turning into a tablet re-applies the aspect rule in the next frame.
    SetScreen(1536, 2048, {0, 0, 1536, 2048});
    Frame();
    EXPECT_EQ(Scaler()->matchWidthOrHeight(), 1.0f);
}

TEST_F(CanvasFitting, TheLandscapeFitterStretchesItsDirectChildren) {
    SetScreen(1920, 1080, {0, 0, 1920, 1080});
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Landscape");
    // The canvas is off while the fitter is added, so DesignRatio is in place before activation
    // applies the fit. The checks follow at once, without a Frame().
    canvas->gameObject()->SetActive(false);
    // The child starts with a fixed 10 by 10 size, so the full-stretch anchors below can be put
    // down to the fitter.
    engine::RectTransform* child = engine::UiFactory::CreateRect("Child", canvas->gameObject(), {5, 5}, {10, 10});
    auto* fitter = canvas->gameObject()->AddComponent<Quillet::CanvasScalerLandscape>();
    fitter->DesignRatio = {1920, 1080};
    canvas->gameObject()->SetActive(true);
    EXPECT_EQ(child->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(child->anchorMax(), (engine::Vector2{1, 1}));
    // 1920 by 1080 is exactly the design ratio, which matches the width as in the portrait rule.
    EXPECT_EQ(canvas->gameObject()->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), 0.0f);
}

TEST_F(CanvasFitting, AClipRectBlockerLetsTouchesThroughOnlyInsideItsHole) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Blocker", 5);
    engine::RectTransform* below = engine::UiFactory::CreateStretched("Below", canvas->gameObject());
    below->gameObject()->AddComponent<engine::Image>();
    // Created after "Below" under the same canvas, so it is drawn over it and is asked first by
    // the raycast.
    engine::RectTransform* cover = engine::UiFactory::CreateStretched("Cover", canvas->gameObject());
    auto* blocker = cover->gameObject()->AddComponent<Quillet::UIGraphicsRaycastClipRect>();
    engine::RectTransform* hole = engine::UiFactory::CreateRect("Hole", canvas->gameObject(), {0, 0}, {200, 200});
    Frame();
    EXPECT_EQ(engine::Pointers::RaycastUI({540, 960}), cover->gameObject());  // no hole yet
    // The hole takes effect on the next raycast, with no frame in between. It is 200 wide and high
    // around the centre, so (540, 960) falls through to the image below, while (100, 100) is
    // outside and still hits the cover.
    blocker->m_clipRect = hole;
    EXPECT_EQ(engine::Pointers::RaycastUI({540, 960}), below->gameObject());
    EXPECT_EQ(engine::Pointers::RaycastUI({100, 100}), cover->gameObject());
}

TEST_F(CanvasFitting, TheSliderReportsItsValueWhenReleasedAndTheGroupHidesThroughItsCanvasGroup) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Slide");
    engine::Slider* slider = engine::UiFactory::CreateSlider("Slider", canvas->gameObject(), {0, 0}, {600, 60});
    auto* drag = slider->gameObject()->AddComponent<Quillet::SliderDrag>();
    std::vector<float> reported;
    engine::Subscription sub = drag->EndDrag.Add([&](float v) { reported.push_back(v); });
    Frame();
    // The slider is 600 wide around x 540, so 840 is its right end and the value must land in the
    // upper half. Press and release get a frame each, so that they are handled as separate steps.
    engine::Input::QueuePointerDown(0, {840, 960});
    Frame();
    engine::Input::QueuePointerUp(0, {840, 960});
    Frame();
    // One release gives one report; the press alone must not add another.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], slider->value(), 1e-6f);
    EXPECT_GT(reported[0], 0.5f);

    auto* group = engine::UiFactory::CreateRect("Group", canvas->gameObject(), {0, 0}, {10, 10})
                      ->gameObject()
                      ->AddComponent<Quillet::UIGroup>();
    // Hiding works through alpha, raycast blocking and the component's enabled flag. The same
    // CanvasGroup pointer is used after both switches, so Switch(true) must restore that component
    // rather than replace it.
    group->Switch(false);
    auto* cg = group->gameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(cg, nullptr);
    EXPECT_EQ(cg->alpha(), 0.0f);
    EXPECT_FALSE(cg->blocksRaycasts);
    EXPECT_FALSE(group->enabled());
    group->Switch(true);
    EXPECT_EQ(cg->alpha(), 1.0f);
    EXPECT_TRUE(group->enabled());
    group->UpdateSceneStatus(true);
    EXPECT_TRUE(group->IsVisible());
}

}  // namespace
