/*
 * Puts made-up device profiles in place of a real screen and compares the scales, anchors and
 * offsets that the fitting components derive from them. A test sets the size, density and model
 * first and then, where needed, the safe area, which changes only that part of the current
 * profile. Objects are often built inactive, because their fitter reads its fields when it is
 * enabled. Other fitters apply their result on a later frame, so those tests step time before they
 * look. The profile is shared state, so each test sets what it relies on.
 */
#include <string>

#include "UiKitTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/UIManager.h"
#include "ui/SafeAreaFitters.h"
#include "ui/ScreenFitters.h"
#include "ui/ScreenSizeFitter.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

class ScreenFit : public uikit_test::UiKitTest {
protected:
    static RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }
    // Copies the current profile, replaces only the safe area and puts it back, so the size and
    // model from SetDevice stay. The y of the area counts from the bottom edge.
    static void SetSafeArea(engine::ScreenRect area) {
        engine::DeviceProfileData d = engine::DeviceProfile::Current();
        d.safeArea = area;
        engine::DeviceProfile::Set(d);
    }
};

TEST_F(ScreenFit, TabletClassificationByTwoOfThreeTests) {
    struct Case {
        int w, h;
        float dpi;
        const char* model;
        bool bySize, byModel, byResolution, tablet;
    };
    // The two rows near 1200 pin a strict limit: 1200x1200 fails the resolution test and 1201x1200
    // passes it, which tips the result. A density or size of zero must give false and not divide.
    for (const Case& c : {
             Case{2048, 1536, 264, "iPad8,1", true, true, true, true},
             Case{1080, 2400, 400, "Pixel 7", false, false, false, false},  // 6.6 in, aspect 2.2
             Case{1200, 1200, 100, "Phone", true, false, false, false},
             Case{1201, 1200, 100, "Phone", true, false, true, true},
             Case{1600, 2560, 0, "Galaxy Tab", false, false, true, false},  // no density: not a tablet by size
             Case{1600, 2560, 0, "Kindle Fire", false, true, true, true},
             Case{0, 0, 0, "Phone", false, false, false, false},
         }) {
        SetDevice(c.w, c.h, c.dpi, c.model);
        const std::string label = std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.model;
        EXPECT_EQ(ScreenSizeFitter::IsTabletByScreenSize(), c.bySize) << label;
        EXPECT_EQ(ScreenSizeFitter::IsTabletByModel(), c.byModel) << label;
        EXPECT_EQ(ScreenSizeFitter::IsTabletByResolution(), c.byResolution) << label;
        EXPECT_EQ(ScreenSizeFitter::IsTablet(), c.tablet) << label;
    }
}

TEST_F(ScreenFit, DeviceFamilyByModelNameIsCachedAndLoggedOnce) {
    using T = ScreenSizeFitter::IOSDeviceType;
    struct Case {
        const char* model;
        T type;
    };
    // The match ignores case, and iPhone is tried before iPad, so a name with both counts as an
    // iPhone. An unknown model becomes IPhone6.
    for (const Case& c : {Case{"IPHONE10,3", T::IPhoneX}, Case{"iPad7,5", T::IPad}, Case{"iphone10 ipad", T::IPhoneX},
                          Case{"Pixel", T::IPhone6}}) {
        SetDevice(1080, 1920, 480, c.model);
        EXPECT_EQ(ScreenSizeFitter::DeviceType(), c.type) << c.model;
    }
    EXPECT_TRUE(Logged("Current device name :Pixel DeviceType :IPhone6"));
    SetDevice(1080, 1920, 480, "iPad");
    ScreenSizeFitter::DeviceType();
    // SetDevice makes the type be worked out anew, as the loop above shows. Writing the profile
    // directly does not, so the earlier iPad answer survives the change of model.
    engine::DeviceProfileData d = engine::DeviceProfile::Current();
    d.model = "Pixel";
    engine::DeviceProfile::Set(d);
    EXPECT_TRUE(ScreenSizeFitter::IsIPad());  // cached for the process
}

// Input outside the range is held at the nearer end. Inside, 2.5 of 10 is a quarter of the way, so
// 100 + 0.25 * 100 = 125. An empty input range gives the start of the output.
TEST_F(ScreenFit, MapClampsThenMapsLinearly) {
    EXPECT_FLOAT_EQ(Quenby::MathHelpers::map(-5, 0, 10, 100, 200), 100);
    EXPECT_FLOAT_EQ(Quenby::MathHelpers::map(50, 0, 10, 100, 200), 200);
    EXPECT_FLOAT_EQ(Quenby::MathHelpers::map(2.5f, 0, 10, 100, 200), 125);
    EXPECT_FLOAT_EQ(Quenby::MathHelpers::map(3, 5, 5, 1, 2), 1);  // empty input range: no division
}

TEST_F(ScreenFit, BackgroundScaleCoversTheScreen) {
    struct Case {
        int w, h;
        float scale;
    };
    // The probe only lends its ScaleFor method, which takes the size as arguments, so these cases
    // do not depend on the device profile.
    GameObject* probe = GameObject::Create("Probe");
    auto* fit = probe->AddComponent<FixBGFitHeight>();
    // For the two upright screens the scale follows height over width: 2048/1536 is three quarters
    // of 1920/1080, and 1.1061728 is three quarters of 1.4748971. A width of zero falls back to 1.
    for (const Case& c : {Case{1080, 1920, 1.4748971f}, Case{1536, 2048, 1.1061728f}, Case{1920, 1080, 3.1604939f},
                          Case{0, 1920, 1.0f}})
        EXPECT_NEAR(fit->ScaleFor(static_cast<float>(c.w), static_cast<float>(c.h)), c.scale, 1e-4f) << c.w;

    SetDevice(1080, 1920, 480, "Phone");
    GameObject* bg = GameObject::Create("Background");
    bg->AddComponent<FixBGFitHeight>();
    // The component scales its own transform during the frame, not when it is added.
    Frame();
    EXPECT_NEAR(bg->transform()->localScale().x, 1.4748971f, 1e-4f);
    EXPECT_TRUE(Logged("FixBGFitHeight width:1080 screenH:1920,basicRate:1.7777778,"));
}

TEST_F(ScreenFit, CanvasMatchingOnTabletsAndWhenTheDeviceTurns) {
    SetDevice(2048, 1536, 264, "iPad");
    engine::Canvas* pad = engine::UiFactory::CreateCanvas("Pad", 0, 0.5f);
    // Inactive while the fitter is added, so that it runs on enabling with the canvas complete.
    pad->gameObject()->SetActive(false);
    pad->gameObject()->AddComponent<ScreenFitPad>();
    pad->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(pad->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), 1.0f);

    engine::Canvas* turning = engine::UiFactory::CreateCanvas("Turning", 0, 0.5f);
    turning->gameObject()->AddComponent<ScreenOrientationChangeFitCanvas>();
    auto* scaler = turning->GetComponent<engine::CanvasScaler>();
    // The fitter reacts to a turn and not to the present orientation, so the starting 0.5 has to
    // survive this wait.
    Seconds(1.5);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.5f);  // still portrait: untouched
    engine::DeviceProfileData d = engine::DeviceProfile::Current();
    d.orientation = engine::ScreenOrientation::LandscapeLeft;
    engine::DeviceProfile::Set(d);
    // The change is not picked up at once; the test allows a little over a second for it.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    d.orientation = engine::ScreenOrientation::PortraitUpsideDown;
    engine::DeviceProfile::Set(d);
    Seconds(1.1);
    // Turning back to either kind of portrait sets 0 and does not restore the 0.5 the canvas was
    // created with.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.0f);
}

TEST_F(ScreenFit, SafeAreaInsetsPullAndStretchElements) {
    SetDevice(1080, 2400, 400, "Phone");
    SetSafeArea({0, 60, 1080, 2240});  // top inset 100, bottom inset 60
    GameObject* canvas = engine::UiFactory::CreateCanvas("C")->gameObject();

    RectTransform* body = engine::UiFactory::CreateStretched("Body", canvas);
    body->gameObject()->SetActive(false);
    auto* size = body->gameObject()->AddComponent<SafeAreaFitSize>();
    size->_originTop = 10;
    size->_originBottom = 5;
    body->gameObject()->SetActive(true);
    // The original margin is added to the inset: 100 + 10 at the top, negative because the edge
    // moves down, and 60 + 5 at the bottom.
    EXPECT_EQ(body->offsetMax(), (engine::Vector2{0, -110}));
    EXPECT_EQ(body->offsetMin(), (engine::Vector2{0, 65}));

    struct Case {
        bool bottom;
        float height, y;
    };
    // The height is the original 20 plus the inset on that side: 20 + 60 = 80 and 20 + 100 = 120.
    // The position is half of that, inwards from the edge, so the bar keeps touching the screen
    // border.
    for (const Case& c : {Case{true, 80, 40}, Case{false, 120, -60}}) {
        RectTransform* bar = engine::UiFactory::CreateRect("Bar", canvas, {0, 0}, {100, 100});
        bar->gameObject()->SetActive(false);
        auto* stretch = bar->gameObject()->AddComponent<SafeAreaFitStretch>();
        stretch->IsBottom = c.bottom;
        stretch->_originHeight = 20;
        bar->gameObject()->SetActive(true);
        EXPECT_EQ(bar->sizeDelta(), (engine::Vector2{0, c.height})) << c.bottom;
        EXPECT_EQ(bar->anchoredPosition(), (engine::Vector2{0, c.y})) << c.bottom;
    }

    RectTransform* all = engine::UiFactory::CreateStretched("All", canvas);
    all->gameObject()->AddComponent<SafeAreaFitStretchAll>();
    EXPECT_EQ(all->sizeDelta(), (engine::Vector2{0, -60}));
    EXPECT_EQ(all->anchoredPosition(), (engine::Vector2{0, -30}));
}

TEST_F(ScreenFit, PortraitFitterFollowsTheSafeAreaOnlyInsideTheShell) {
    SetDevice(1080, 1920, 480, "Phone");
    // The bottom inset is 96 and the upper edge lies at 96 + 1728 = 1824, so on a height of 1920
    // the anchors become 0.05 and 0.95.
    SetSafeArea({0, 96, 1080, 1728});
    GameObject* canvas = engine::UiFactory::CreateCanvas("Main")->gameObject();
    RectTransform* area = engine::UiFactory::CreateStretched("Area", canvas);
    auto* fit = area->gameObject()->AddComponent<FullSafeAreaPortrait>();
    // The fitter needs the manager's instance for its canvas; until there is one, it leaves the
    // stretched anchors alone.
    Frame();
    EXPECT_EQ(area->anchorMin(), (engine::Vector2{0, 0}));  // no screen manager: nothing
    EXPECT_EQ(area->anchorMax(), (engine::Vector2{1, 1}));

    GameObject* shell = GameObject::Create("Shell");
    shell->SetActive(false);
    auto* manager = shell->AddComponent<Quillet::UIManager>();
    // Assigned before the shell is activated, so the instance already has its canvas when the
    // fitter first finds it.
    manager->_mainCanvas = canvas->GetComponent<engine::Canvas>();
    shell->SetActive(true);
    ASSERT_EQ(Quillet::UIManager::Instance(), manager);
    Frame();
    EXPECT_NEAR(area->anchorMin().y, 96.0f / 1920.0f, 1e-6f);
    EXPECT_NEAR(area->anchorMax().y, 1824.0f / 1920.0f, 1e-6f);
    // The inset is expressed by the anchors alone, so the offsets stay at zero.
    EXPECT_EQ(area->offsetMin(), (engine::Vector2{0, 0}));

    // SafeTop keeps the top inset and reaches the bottom edge.
    fit->Mode = FullSafeAreaPortrait::SafeMode::SafeTop;
    Frame();
    EXPECT_FLOAT_EQ(area->anchorMin().y, 0.0f);
    EXPECT_NEAR(area->anchorMax().y, 1824.0f / 1920.0f, 1e-6f);

    // Destruction takes effect by the next frame. Afterwards the static instance must be null and
    // not point at a dead manager.
    engine::Object::Destroy(shell);
    Frame();
    EXPECT_EQ(Quillet::UIManager::Instance(), nullptr);
}

TEST_F(ScreenFit, APortraitFitterWaitsForACanvasWithSize) {
    GameObject* shell = GameObject::Create("Shell");
    shell->AddComponent<Quillet::UIManager>();  // no main canvas yet
    RectTransform* area = engine::UiFactory::CreateStretched("Area", engine::UiFactory::CreateCanvas("C")->gameObject());
    area->gameObject()->AddComponent<FullSafeAreaPortrait>();
    Frame(3);
    // With a manager but no main canvas, the fitter keeps waiting and the anchors stay untouched.
    EXPECT_EQ(area->anchorMax(), (engine::Vector2{1, 1}));
    // Three frames but a single warning: the wait must not fill the log.
    EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(ScreenFit, TabletScaleAndShadowFollowTheirInputs) {
    SetDevice(2048, 1536, 264, "iPad");
    RectTransform* panel = engine::UiFactory::CreateRect("Panel", engine::UiFactory::CreateCanvas("C")->gameObject(),
                                                         {0, 0}, {300, 100});
    panel->gameObject()->SetActive(false);
    // Both the scale and the shadow ranges are set while the panel is inactive; the scale is
    // applied on enabling, and only because the device counts as a tablet.
    panel->gameObject()->AddComponent<IpadScaler>()->_scaleTo = 0.8f;
    auto* shadow = panel->gameObject()->AddComponent<engine::Shadow>();
    auto* fitter = panel->gameObject()->AddComponent<ShadowFitter>();
    fitter->_rectWidthRange = {100, 500};
    fitter->_shadowYRange = {2, 10};
    panel->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.8f);
    fitter->Fit();
    // A width of 300 is halfway from 100 to 500, so the shadow is 2 + 0.5 * 8 = 6, pointing down.
    // The panel's own scale of 0.8 does not count: a width of 240 would give 4.8.
    EXPECT_EQ(shadow->effectDistance, (engine::Vector2{0, -6}));
}

}  // namespace
