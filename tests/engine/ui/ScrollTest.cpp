#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {
constexpr Vector2 kCentre{540, 960};
}

class Scroll : public ui_test::UiTest {
protected:
    // A 600 x 400 vertical view over 600 x 1400 of content, centred on screen.
    ScrollRect* MakeList(ScrollRect::MovementType type) {
        Canvas* c = UiFactory::CreateCanvas("C", 0);
        ScrollRect* sr = UiFactory::CreateScrollView("List", c->gameObject(), {0, 0}, {620, 420}, true);
        sr->content()->SetSizeDelta({0, 1400});
        sr->movementType = type;
        return sr;
    }
    static float Y(ScrollRect* sr) { return sr->content()->anchoredPosition().y; }
};

TEST_F(Scroll, ElasticEdgeRubberBandsWhileDraggingAndSpringsBack) {
    ScrollRect* sr = MakeList(ScrollRect::MovementType::Elastic);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1.0f, 1e-3f);  // at the top
    // Pull down past the top by 300 px: the content follows less than the finger.
    Down(kCentre);
    Move(kCentre + Vector2{0, -20});
    Move(kCentre + Vector2{0, -300});
    const float pulled = Y(sr);
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -300.0f + 20.0f);
    Up(kCentre + Vector2{0, -300});
    Frame(120);  // two seconds
    EXPECT_NEAR(Y(sr), 0.0f, 0.5f);
    EXPECT_FALSE(sr->IsDragging());
}

TEST_F(Scroll, ClampedNeverLeavesTheBoundsAndInertiaCarriesOn) {
    ScrollRect* sr = MakeList(ScrollRect::MovementType::Clamped);
    Down(kCentre);
    Move(kCentre + Vector2{0, -200});
    EXPECT_NEAR(Y(sr), 0.0f, 1e-3f);
    Up(kCentre + Vector2{0, -200});

    // A quick upward flick keeps moving after release, and stops at the bottom.
    Down(kCentre);
    for (int i = 1; i <= 4; ++i) Move(kCentre + Vector2{0, 60.0f * i});
    Up(kCentre + Vector2{0, 240});
    const float atRelease = Y(sr);
    Frame(5);
    EXPECT_GT(Y(sr), atRelease);
    Frame(600);
    EXPECT_LE(Y(sr), 1400 - 400 + 0.5f);
    EXPECT_NEAR(sr->velocity().y, 0.0f, 1e-3f);
}

TEST_F(Scroll, NormalizedPositionsMapToTheContentRange) {
    ScrollRect* sr = MakeList(ScrollRect::MovementType::Elastic);
    sr->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(sr), 1000.0f, 0.5f);  // scrolled to the bottom
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.0f, 1e-3f);
    sr->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(sr), 500.0f, 0.5f);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.5f, 1e-3f);
}

TEST_F(Scroll, CrossAxisDragsAreForwardedToTheParentScrollView) {
    ScrollRect* outer = MakeList(ScrollRect::MovementType::Elastic);
    ScrollRect* inner = UiFactory::CreateScrollView("Strip", outer->content()->gameObject(), {0, -100}, {600, 150}, false);
    auto* stripRt = static_cast<RectTransform*>(inner->transform());
    stripRt->SetAnchors({0.5f, 1}, {0.5f, 1});
    stripRt->SetAnchoredPosition({0, -100});  // centre 100 below the content top
    inner->content()->SetSizeDelta({2000, 0});
    inner->movementType = ScrollRect::MovementType::Clamped;
    outer->movementType = ScrollRect::MovementType::Clamped;
    // The strip's centre on screen: outer content top at the view top (y 960 + 210), strip 100 below.
    const Vector2 onStrip{540, 960 + 210 - 100};
    Down(onStrip);
    Move(onStrip + Vector2{0, 30});
    Move(onStrip + Vector2{0, 200});
    Up(onStrip + Vector2{0, 200});
    EXPECT_GT(Y(outer), 100.0f);  // the vertical drag scrolled the outer list
    EXPECT_NEAR(inner->content()->anchoredPosition().x, 0.0f, 1e-3f);

    outer->SetVerticalNormalizedPosition(1);  // back to the top: the strip is under onStrip again
    const float outerBefore = Y(outer);
    const Vector2 strip2 = onStrip;
    Down(strip2);
    Move(strip2 + Vector2{-30, 0});
    Move(strip2 + Vector2{-300, 0});
    Up(strip2 + Vector2{-300, 0});
    EXPECT_LT(inner->content()->anchoredPosition().x, -200.0f);  // horizontal drags stay with the strip
    EXPECT_NEAR(Y(outer), outerBefore, 1.0f);
}
