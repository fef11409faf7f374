/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into a placed
 * rectangle, and back again. Most tests hang children under a 1000 x 500 parent centred on the
 * origin, so its edges are at x -500 and 500, y -250 and 250, and expected corners can be worked
 * out by hand. The last test covers the root instead: how an overlay canvas scales to different
 * screens.
 */
#include "UiTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// One row of the placement table: the inputs in the order the test applies them, then the result.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected world corners (bottom-left, top-right) under a 1000 x 500 parent at the origin.
    Vector2 worldMin, worldMax;
};

RectTransform* MakeParent() {
    GameObject* p = GameObject::CreateWith<RectTransform>("Parent");
    auto* rt = static_cast<RectTransform*>(p->transform());
    rt->SetSizeDelta({1000, 500});
    return rt;
}

RectTransform* MakeChild(RectTransform* parent) {
    return static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Child", parent->gameObject())->transform());
}

}  // namespace

class RectLayout : public ui_test::UiTest {};

// In "top-right pivot" the anchor is the parent corner (500, 250); the offset of -10 puts the
// pivot at (490, 240), and the 100 x 50 size extends left and down to (390, 190). In "stretch" the
// size delta is added to the parent's size: 1000 - 20 = 980 wide, so x runs from -490 to 490.
TEST_F(RectLayout, AnchorsPivotPositionAndSizePlaceTheRect) {
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        {"offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {-40, -45}, {60, 5}},
        {"bottom-left anchor", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {-500, -250}, {-400, -200}},
        {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {-110 + 500, -60 + 250}, {490, 240}},
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-490, -230}, {490, 230}},
        {"stretch width, top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {-500, 170}, {500, 250}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {-500, -250}, {0, 250}},
    };
    RectTransform* parent = MakeParent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = MakeChild(parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        const auto w = rt->GetWorldCorners();
        EXPECT_NEAR(w[0].x, c.worldMin.x, 1e-3f);
        EXPECT_NEAR(w[0].y, c.worldMin.y, 1e-3f);
        EXPECT_NEAR(w[2].x, c.worldMax.x, 1e-3f);
        EXPECT_NEAR(w[2].y, c.worldMax.y, 1e-3f);
        // Reading the position back must give what was set, whatever the anchors and pivot.
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectLayout, ParentResizeMovesAnchoredChildrenAndKeepsTheirAnchoredPosition) {
    RectTransform* parent = MakeParent();
    RectTransform* corner = MakeChild(parent);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-10, -10});
    corner->SetSizeDelta({20, 20});
    RectTransform* fill = MakeChild(parent);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});

    parent->SetSizeDelta({400, 200});
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{-10, -10}));
    // The parent's top-right corner is now (200, 100), and the offset of -10 on each axis gives
    // (190, 90).
    EXPECT_NEAR(corner->position().x, 190, 1e-3f);
    EXPECT_NEAR(corner->position().y, 90, 1e-3f);
    EXPECT_NEAR(fill->rect().width, 400, 1e-3f);
    EXPECT_NEAR(fill->rect().height, 200, 1e-3f);
}

TEST_F(RectLayout, OffsetsSizeWithAnchorsAndPivotChangeKeepThePlacement) {
    RectTransform* parent = MakeParent();
    RectTransform* rt = MakeChild(parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // Offsets are measured from the anchored edges: 10 in from the left and 30 from the right, 20
    // from the bottom and 40 from the top.
    EXPECT_NEAR(rt->rect().width, 1000 - 40, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 500 - 60, 1e-3f);
    EXPECT_NEAR(rt->offsetMin().x, 10, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().y, -40, 1e-3f);

    const auto before = rt->GetWorldCorners();
    // Changing the pivot must leave all four corners where they were, so the position has to make
    // up for the shift.
    rt->SetPivot({0, 1});
    const auto after = rt->GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(before[i].x, after[i].x, 1e-3f);
        EXPECT_NEAR(before[i].y, after[i].y, 1e-3f);
    }

    RectTransform* fixed = MakeChild(parent);
    fixed->SetSizeDelta({100, 60});
    fixed->SetWidth(250);
    EXPECT_NEAR(fixed->rect().width, 250, 1e-3f);
    EXPECT_NEAR(fixed->rect().height, 60, 1e-3f);
}

TEST_F(RectLayout, MovingTheTransformDirectlyUpdatesTheAnchoredPosition) {
    RectTransform* parent = MakeParent();
    RectTransform* rt = MakeChild(parent);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({100, 100});
    // The anchor is the parent's corner (-500, -250), so local (-300, -100) lies 200 and 150 away
    // from it.
    rt->SetLocalPosition({-300, -100, 0});  // what a tween or a world move does
    EXPECT_NEAR(rt->anchoredPosition().x, 200, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 150, 1e-3f);
}

TEST_F(RectLayout, OverlayCanvasCoversTheScreenAtTheScalerFactor) {
    struct ScreenCase { int w, h; float match; float scale; };
    // Match 0 scales by width against 1080, match 1 by height against 1920. At 1440 x 1920 that
    // gives 1.333 or 1; at 540 x 960 both ratios are 0.5, so the match value makes no difference.
    const ScreenCase cases[] = {{1080, 1920, 0, 1.0f}, {540, 960, 0.5f, 0.5f}, {1440, 1920, 0, 1440.0f / 1080}, {1440, 1920, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto profile = DeviceProfile::Defaults();
        profile.screenWidth = c.w;
        profile.screenHeight = c.h;
        DeviceProfile::Set(profile);
        Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, c.match);
        canvas->UpdateRoot();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The pixel rectangle is in screen pixels, so it equals the screen size whatever the scale
        // factor.
        const Rect px = canvas->pixelRect();
        EXPECT_NEAR(px.x, 0, 1e-2f);
        EXPECT_NEAR(px.width, c.w, 1e-2f);
        EXPECT_NEAR(px.height, c.h, 1e-2f);
        // Removed at once, so no canvas from this case remains when the next one changes the
        // screen size.
        Object::DestroyImmediate(canvas->gameObject());
    }
}
