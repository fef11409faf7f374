// The multiplier meter: cell layout, the pointer's sweep, and the value it stops on.
#include "ShellTestSupport.h"

#include <cmath>

#include "engine/ui/UiFactory.h"
#include "shell/FeatureTemplates.h"
#include "shell/MultiplierIndicator.h"

using namespace shell_test;
using Quillet::MultiplierIndicator;

namespace {

// Fixture with a meter 500 units wide, centred at x = 0, so its row runs from -250 to 250.
// Building it makes no cells: they come with Setup, which also starts the pointer.
class Meter : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
        meter_ = Quillet::FeatureTemplates::BuildMeter(canvas->gameObject(), {0, 0}, 500, {1, 2, 3, 5});
        Frame();
    }
    Quillet::IndicatorLayout& Layout() { return *meter_->_indicatorLayout.get(); }
    Quillet::IndicatorAnimator& Pointer() { return *meter_->_indicator.get(); }

    MultiplierIndicator* meter_ = nullptr;
};

TEST_F(Meter, CellsFillTheRowFromItsLeftEdgeWithTheirTextsAndPictures) {
    // Five cells share the width: 500 / 5 = 100 each. The first centre is -250 + 50 = -200, and
    // the others follow in steps of 100.
    meter_->Setup(std::vector<int>{1, 2, 3, 5, 7});
    ASSERT_EQ(Layout().CellCount(), 5);
    const float centres[] = {-200, -100, 0, 100, 200};
    const char* texts[] = {"x1", "x2", "x3", "x5", "x7"};
    for (int i = 0; i < 5; ++i) {
        Quillet::IndicatorInfo* cell = Layout().Cell(i);
        EXPECT_FLOAT_EQ(cell->RectTransform()->width(), 100) << i;
        EXPECT_FLOAT_EQ(cell->AnchoredPositon().x, centres[i]) << i;
        EXPECT_EQ(cell->ValueText->text(), texts[i]);
        EXPECT_TRUE(cell->ActiveSelf());
    }
    EXPECT_NE(Layout().Cell(3)->Sprite(), nullptr);  // 5 has a picture
    EXPECT_EQ(Layout().Cell(4)->Sprite(), nullptr);  // 7 has none
}

TEST_F(Meter, ASecondSetUpReplacesTheCellsInsteadOfAddingASecondRow) {
    meter_->Setup(std::vector<int>{1, 2, 3});
    meter_->Setup(std::vector<int>{2, 4});
    Frame();
    EXPECT_EQ(Layout().CellCount(), 2);
    int cells = 0;
    // Counts the live cells under the layout itself instead of relying on CellCount, so old cells
    // left in the row would be noticed. Other children and inactive cells are passed over.
    for (int i = 0; i < Layout().transform()->childCount(); ++i)
        if (auto* c = Layout().transform()->GetChild(i)->gameObject()->GetComponent<Quillet::IndicatorInfo>();
            c && c->ActiveSelf())
            ++cells;
    EXPECT_EQ(cells, 2);
    // Two cells now share the 500 units, 250 each, so the width is worked out again on every
    // Setup.
    EXPECT_FLOAT_EQ(Layout().Cell(0)->RectTransform()->width(), 250);
}

TEST_F(Meter, APointerOnABorderSelectsTheLeftCellAndOnePastTheEdgesFindsNone) {
    meter_->Setup(std::vector<int>{1, 2, 3, 5, 7});
    // The first cell covers -250 to -150 and the second starts at -150. The border belongs to
    // both, and the left one wins.
    EXPECT_EQ(Layout().GetIndicatorInfoByPosition({-150, 0})->Value(), 1);
    EXPECT_EQ(Layout().GetIndicatorInfoByPosition({-150.01f, 999})->Value(), 1);  // y is not compared
    EXPECT_EQ(Layout().GetIndicatorInfoByPosition({250, 0})->Value(), 7);
    // Outside the row the lookup gives null rather than the nearest cell, so its result has to be
    // checked before use.
    EXPECT_EQ(Layout().GetIndicatorInfoByPosition({250.5f, 0}), nullptr);
    EXPECT_EQ(Layout().GetIndicatorInfoByPosition({-251, 0}), nullptr);
}

TEST_F(Meter, TheSweepTakesItsDurationAndRunsHalfAPointerPastTheOuterCells) {
    std::vector<float> halves;
    // Both handlers are added before Setup, because Setup starts the sweep and raises the start
    // event at once. A later subscriber would miss it.
    auto started = Pointer().OnIndicatorStartPatrol.Add([&](float half) { halves.push_back(half); });
    std::vector<float> xs;
    auto steps = Pointer().OnIndicatorPatrolling.Add([&](engine::Vector2 p) { xs.push_back(p.x); });
    meter_->Setup(std::vector<int>{1, 2, 3, 5, 7});
    // The event carries the time for one direction, so there and back takes 1 s. One Setup raises
    // it once.
    ASSERT_EQ(halves, std::vector<float>{0.5f});
    // h = cell height / 2 + pointer height / 2 = 60 + 35; the far end is 200 + h / 2.
    const float h = 95, farX = 200 + h / 2, nearX = -200 - h / 2;
    EXPECT_FLOAT_EQ(Pointer().AnchoredPosition().x, nearX);
    EXPECT_FLOAT_EQ(Pointer().AnchoredPosition().y, h);  // rest height 0: horizontal only
    Seconds(0.5);
    // The tolerance is needed because frames need not land exactly on the turning point.
    EXPECT_NEAR(Pointer().AnchoredPosition().x, farX, 1.0f);
    Seconds(0.5);
    EXPECT_NEAR(Pointer().AnchoredPosition().x, nearX, 1.0f);
    EXPECT_FLOAT_EQ(Pointer().AnchoredPosition().y, h);
    Seconds(0.25);
    EXPECT_GT(Pointer().AnchoredPosition().x, nearX + 10);  // it goes on
    ASSERT_FALSE(xs.empty());
    // Looks at every reported step, so an overshoot between the sampled moments is caught too.
    EXPECT_GE(*std::min_element(xs.begin(), xs.end()), nearX - 0.01f);
    EXPECT_LE(*std::max_element(xs.begin(), xs.end()), farX + 0.01f);
}

TEST_F(Meter, StoppingKeepsTheValueUnderThePointerAndContinuingMovesOnFromThere) {
    int hits = 0;
    auto counted = meter_->OnPatrollingAtMultiplier.Add([&] { ++hits; });
    meter_->Setup(std::vector<int>{1, 2, 3, 5, 7});
    // Setup puts the pointer over the first cell but sets no value. It stays 0 until the pointer's
    // first step.
    EXPECT_EQ(meter_->PatrolValue(), 0);
    Seconds(0.3);
    meter_->Stop();
    const float stoppedAt = Pointer().AnchoredPosition().x;
    const int value = meter_->PatrolValue();
    // The value was stored during the sweep. Looking it up again from the resting place shows that
    // the two did not drift apart when the pointer stopped.
    EXPECT_EQ(value, Layout().GetIndicatorInfoByPosition(Pointer().AnchoredPosition())->Value());
    EXPECT_GT(hits, 0);
    Seconds(1);
    EXPECT_FLOAT_EQ(Pointer().AnchoredPosition().x, stoppedAt);
    EXPECT_EQ(meter_->PatrolValue(), value);
    meter_->ContinuePatrol();
    Seconds(0.1);
    EXPECT_NE(Pointer().AnchoredPosition().x, stoppedAt);
}

TEST_F(Meter, APointerStepPastTheEdgesKeepsTheLastValue) {
    meter_->Setup(std::vector<int>{1, 2, 3, 5, 7});
    // At 0.45 s of a 0.5 s run the pointer is close to its far end, over the last cell from 150 to
    // 250, hence the 7.
    Seconds(0.45);
    meter_->Stop();
    EXPECT_EQ(meter_->PatrolValue(), 7);
    int hits = 0;
    auto counted = meter_->OnPatrollingAtMultiplier.Add([&] { ++hits; });
    // Steps are raised by hand with the real pointer at rest. 260 and -300 lie outside the row, so
    // the value stays 7 and no hit is counted, while -180 falls into the first cell and counts
    // one.
    Pointer().OnIndicatorPatrolling.Invoke({260, 95});
    Pointer().OnIndicatorPatrolling.Invoke({-300, 95});
    EXPECT_EQ(meter_->PatrolValue(), 7);
    EXPECT_EQ(hits, 0);
    Pointer().OnIndicatorPatrolling.Invoke({-180, 95});
    EXPECT_EQ(meter_->PatrolValue(), 1);
    EXPECT_EQ(hits, 1);
}

TEST_F(Meter, AMissingOrEmptyListIsLoggedAndIgnored) {
    // Null and an empty list both leave the meter without cells, so no step ever finds a value and
    // it stays 0.
    meter_->Setup(nullptr);
    EXPECT_TRUE(Logged("multipliers is Null!!"));
    meter_->Setup(std::vector<int>{});
    EXPECT_EQ(Layout().CellCount(), 0);
    Seconds(0.5);
    EXPECT_EQ(meter_->PatrolValue(), 0);
}

TEST_F(Meter, ARestHeightLiftsTheNearEndOfTheSweep) {
    // The rest height is read when the pointer wakes: rebuild one that wakes with it.
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas2");
    canvas->gameObject()->SetActive(false);
    MultiplierIndicator* lifted = Quillet::FeatureTemplates::BuildMeter(canvas->gameObject(), {0, 0}, 500, {});
    // Set while the canvas is inactive, so that the value is in place when the pointer wakes. Set
    // after waking, it would come too late.
    lifted->_indicator->_mainRectTransform->SetAnchoredPositionY(30);
    canvas->gameObject()->SetActive(true);
    lifted->Setup(std::vector<int>{1, 2});
    const float nearY = lifted->_indicator->AnchoredPosition().y;
    Seconds(0.5);
    // The near end sits 30 higher than the far end, so the pointer has dropped by 30 after half a
    // round. Only the difference is compared, which keeps the cell height out of the test.
    EXPECT_NEAR(lifted->_indicator->AnchoredPosition().y, nearY - 30, 0.5f);
}

}  // namespace
