// Progress bars: gliding in scaled time, the over and stop events, and the text
// of NumberProgress.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/NumberProgress.h"
#include "ui/ProgressBar.h"
#include "ui/ProgressBarFilled.h"

namespace {

// The two fill bars behave alike; the tests drive either through this view.
struct FillBar {
    // The fixture deletes the view through a unique_ptr to this base, so the destructor has to be
    // virtual for the derived subscriptions to be released.
    virtual ~FillBar() = default;
    virtual engine::Component* component() = 0;
    virtual float Value() = 0;
    virtual void Reset(float v) = 0;
    virtual void UpdateProgress(float v) = 0;
    // Names of the raised events in firing order. Reset does not clear the record, so counts add
    // up over a whole test.
    std::vector<std::string> events;
};

// The tests need no common base for the two bars: any Bar with the same event and method names
// fits this adapter.
template <class Bar>
struct FillBarOf final : FillBar {
    // Not owned: the component belongs to its game object, so the view must go before the scene
    // does.
    Bar* bar;
    // Both callbacks capture this and write to events. As members of the derived part, the handles
    // are destroyed before the base's events vector.
    engine::Subscription over, stop;
    explicit FillBarOf(Bar* b) : bar(b) {
        over = bar->OnProgressOver.Add([this] { events.push_back("over"); });
        stop = bar->OnProgressStop.Add([this] { events.push_back("stop"); });
    }
    engine::Component* component() override { return bar; }
    float Value() override { return bar->CurrentPercentage(); }
    void Reset(float v) override { bar->Reset(v); }
    void UpdateProgress(float v) override { bar->UpdateProgress(v); }
};

// The parameter picks the bar under test: true builds the image fill, false the slider. Each test
// body thus runs twice and must hold for both.
class FillBarTest : public core_test::SceneTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject* canvas = engine::UiFactory::CreateCanvas("Canvas")->gameObject();
        if (GetParam()) {
            engine::Image* image = engine::UiFactory::CreateImage("Fill", canvas, "", {0, 0}, {400, 40});
            image->type = engine::Image::Type::Filled;
            auto* b = image->gameObject()->AddComponent<ProgressBarFilled>();
            b->_rectBar = image;
            bar_ = std::make_unique<FillBarOf<ProgressBarFilled>>(b);
        } else {
            engine::Slider* slider = engine::UiFactory::CreateSlider("Slider", canvas, {0, 0});
            auto* b = slider->gameObject()->AddComponent<ProgressSliderBarFilled>();
            b->_sliderBar = slider;
            bar_ = std::make_unique<FillBarOf<ProgressSliderBarFilled>>(b);
        }
    }
    void TearDown() override {
        // The view holds a raw pointer to the bar and subscriptions to its events, so it is
        // dropped while the scene objects still exist.
        bar_.reset();
        SceneTest::TearDown();
    }
    // A bar disables its own component when it has finished, so the enabled flag tells whether a
    // glide is still going on.
    bool Running() { return bar_->component()->enabled(); }
    std::unique_ptr<FillBar> bar_;
};

// The expected values fix the pace at one whole bar per second: 0.25 s gives 0.25, and the
// tolerance of 0.02 leaves room for one frame more or less.
TEST_P(FillBarTest, GlidesToATargetBelowFullAndStopsThereOnce) {
    bar_->Reset(0.0f);
    bar_->UpdateProgress(0.5f);
    StepSeconds(0.25);
    EXPECT_NEAR(bar_->Value(), 0.25f, 0.02f);
    EXPECT_TRUE(bar_->events.empty());
    // The total is now 0.55 s, just past the 0.5 s that a glide to 0.5 needs.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(bar_->Value(), 0.5f);
    EXPECT_EQ(bar_->events, std::vector<std::string>{"stop"});
    EXPECT_FALSE(Running());
    // More time after the landing would show a stop that is raised again on every frame.
    StepSeconds(0.5);
    EXPECT_EQ(bar_->events.size(), 1u);
}

// Half a bar takes 0.5 s. The checks at 0.45 s and 0.55 s enclose the landing, and the order of
// the two events is part of the rule.
TEST_P(FillBarTest, ReachingFullRaisesOverThenStopInOneFrame) {
    bar_->Reset(0.5f);
    bar_->UpdateProgress(1.0f);
    StepSeconds(0.45);
    EXPECT_TRUE(bar_->events.empty());
    StepSeconds(0.1);
    EXPECT_EQ(bar_->events, (std::vector<std::string>{"over", "stop"}));
    EXPECT_EQ(bar_->Value(), 1.0f);
    EXPECT_FALSE(Running());
}

// The fill changes inside the Reset call, but the event waits for the bar's next update. Nothing
// has glided, so there is no stop.
TEST_P(FillBarTest, ResetToFullFillsAtOnceAndRaisesOnlyOverOnTheNextFrame) {
    bar_->Reset(0.3f);
    bar_->Reset(1.0f);
    EXPECT_FLOAT_EQ(bar_->Value(), 1.0f);
    EXPECT_TRUE(bar_->events.empty());
    Step();
    EXPECT_EQ(bar_->events, std::vector<std::string>{"over"});
    EXPECT_FALSE(Running());

    bar_->Reset(1.0f);  // same target: only the fill is set
    Step(5);
    EXPECT_EQ(bar_->events.size(), 1u);
    EXPECT_FALSE(Running());
}

TEST_P(FillBarTest, TheSameTargetChangesNothingAndALowerOneRunsBackwards) {
    bar_->Reset(0.0f);
    bar_->UpdateProgress(0.5f);
    StepSeconds(0.1);
    const float before = bar_->Value();
    // Disabled by hand in the middle of a glide, so that a call which wrongly started the bar
    // again would show both in Running and in the value.
    bar_->component()->SetEnabled(false);
    bar_->UpdateProgress(0.5f);  // the current target: the bar stays still
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(bar_->Value(), before);
    EXPECT_FALSE(Running());

    // From 0.8 down to 0.4 takes 0.4 s: after 0.2 s the bar is at 0.6, and after 0.45 s it has
    // landed.
    bar_->Reset(0.8f);
    bar_->UpdateProgress(0.4f);
    StepSeconds(0.2);
    EXPECT_NEAR(bar_->Value(), 0.6f, 0.02f);
    StepSeconds(0.25);
    EXPECT_EQ(bar_->Value(), 0.4f);  // exactly on the target, not a rounding step short
    // One stop only: the first glide was cut off by disabling the component, and that raises
    // nothing.
    EXPECT_EQ(bar_->events, std::vector<std::string>{"stop"});
}

TEST_P(FillBarTest, StandsStillWhileTheTimeScaleIsZero) {
    bar_->Reset(0.0f);
    bar_->UpdateProgress(1.0f);
    // The scale is set after the glide has begun, so a bar already moving has to freeze as well.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(bar_->Value(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Bars, FillBarTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ImageFill" : "Slider"; });

class RectBarTest : public core_test::SceneTest {};

// The width is 100 when full, so 99.95 is 0.05 short, which is within the tenth that counts as
// over. At 100 units per second the way there takes just under a second.
TEST_F(RectBarTest, AWidthBarWithinATenthOfFullIsOverAndThenStaysWhereItIs) {
    engine::GameObject* canvas = engine::UiFactory::CreateCanvas("Canvas")->gameObject();
    engine::RectTransform* rect = engine::UiFactory::CreateRect("Bar", canvas, {0, 0}, {0, 30});
    auto* bar = rect->gameObject()->AddComponent<ProgressBar>();
    bar->_rectBar = rect;
    bar->_barMoveSpeed = 100.0f;
    int overs = 0;
    auto sub = bar->OnProgressOver.Add([&] { ++overs; });
    bar->Reset(0.0f);
    bar->UpdateProgress(0.9995f);  // 99.95: counts as full
    StepSeconds(1.1);
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(bar->enabled());
    // The bar is not snapped to 100: it ends on the width that was asked for.
    EXPECT_NEAR(rect->rect().width, 99.95f, 0.01f);
    EXPECT_FLOAT_EQ(rect->rect().height, 30.0f);

    // Once over, the bar ignores a new target; otherwise the width would have dropped towards 20.
    bar->UpdateProgress(0.2f);
    StepSeconds(0.5);
    EXPECT_NEAR(rect->rect().width, 99.95f, 0.01f);
    EXPECT_NEAR(bar->CurrentPercentage(), 0.9995f, 0.0001f);
}

// Half of the range from 20 to 220 is 20 + 0.5 * 200 = 120. At 200 units per second, 0.25 s adds
// 50 and gives 70; the tolerance of 4 stands for 0.02 s of movement.
TEST_F(RectBarTest, AHeightBarGlidesAtItsSpeedAndKeepsItsWidth) {
    engine::GameObject* canvas = engine::UiFactory::CreateCanvas("Canvas")->gameObject();
    engine::RectTransform* rect = engine::UiFactory::CreateRect("Bar", canvas, {0, 0}, {40, 0});
    auto* bar = rect->gameObject()->AddComponent<ProgressBarVertical>();
    bar->_rectBar = rect;
    bar->_emptyHeightValue = 20.0f;
    bar->_fullHeightValue = 220.0f;
    bar->_barMoveSpeed = 200.0f;
    bar->Reset(0.0f);
    EXPECT_FLOAT_EQ(rect->rect().height, 20.0f);
    bar->UpdateProgress(0.5f);
    StepSeconds(0.25);
    EXPECT_NEAR(rect->rect().height, 70.0f, 4.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(rect->rect().height, 120.0f);
    EXPECT_FLOAT_EQ(rect->rect().width, 40.0f);
    EXPECT_TRUE(bar->enabled());  // short of full it keeps running
}

TEST(NumberProgressText, RoundsHalfToEven) {
    struct Case {
        float fill;
        NumberProgress::DisplayType type;
        int max;
        const char* text;
    };
    using T = NumberProgress::DisplayType;
    const Case cases[] = {
        {0.25f, T::NumToNum, 10, "2/10"},  {0.75f, T::NumToNum, 10, "8/10"}, {1.0f, T::NumToNum, 10, "10/10"},
        {0.125f, T::Percentage, 10, "12"}, {0.375f, T::Percentage, 10, "38"}, {0.0f, T::Percentage, 10, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberProgress::Format(c.fill, c.type, c.max), c.text) << c.fill;
}

TEST(ProgressGlideRule, LandsOnTheTargetWithinOneStepAndComparesApproximately) {
    EXPECT_FLOAT_EQ(ProgressGlide::Step(0.0f, 0.05f, 0.1f), 0.05f);
    EXPECT_FLOAT_EQ(ProgressGlide::Step(0.0f, 0.5f, 0.1f), 0.1f);
    EXPECT_FLOAT_EQ(ProgressGlide::Step(0.5f, 0.0f, 0.1f), 0.4f);
    // The sum is the next float above 1, so neighbouring values count as equal, while a gap of
    // 0.00001 does not.
    EXPECT_TRUE(ProgressGlide::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(ProgressGlide::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(ProgressGlide::Approximately(0.0f, 0.0f));
}

}  // namespace
