// Number displays: the counting stages of IntNumberDisplayer, the pulse, the
// fixed-step counts of TextNumberAnimHelper, and a missing speed row.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "engine/device/Paths.h"
#include "core/JobManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/NumberDisplayer.h"
#include "ui/NumberDisplayerConfig.h"
#include "ui/NumberScaleAnim.h"
#include "ui/TextNumberAnimHelper.h"

namespace {

// Builds one stage of a count: the amount added per step, the seconds between steps, and the time
// after which the stage is cut short.
IntDisplaySpeed IntRow(DisplaySpeedType type, float duration, int step, float stepDuration) {
    IntDisplaySpeed row;
    row.Type = type;
    row.Duration = duration;
    row.Step = step;
    row.StepDuration = stepDuration;
    return row;
}

// Puts a displayer on a text with a speed table owned by the fixture. The displayer holds a
// pointer to that table, so a test can assign new rows to it without wiring the displayer again.
class NumberDisplay : public core_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Steps of 1, 9 and 100 make it visible in the shown numbers which stage is running. The
        // ten-second limits are far longer than these counts take.
        config.IntSpeedDatas = {IntRow(DisplaySpeedType::Slow, 10, 1, 0.05f),
                                IntRow(DisplaySpeedType::Medium1, 10, 9, 0.05f),
                                IntRow(DisplaySpeedType::Medium2, 10, 100, 0.05f)};
        canvas = engine::UiFactory::CreateCanvas("Canvas")->gameObject();
        text = engine::UiFactory::CreateText("Number", canvas, "", 40, {0, 0}, {300, 60});
        displayer = text->gameObject()->AddComponent<IntNumberDisplayer>();
        displayer->_config = &config;
    }
    // Every distinct text shown while `seconds` pass.
    std::vector<std::string> Watch(double seconds) {
        std::vector<std::string> shown;
        // Converts seconds to frames at 60 a second, rounding a part frame up: 0.01 s is 0.6 of a
        // frame and gives 1, while 2 s gives exactly 120.
        const int frames = static_cast<int>(seconds * 60.0 + 0.999);
        for (int i = 0; i < frames; ++i) {
            // Reads before stepping, so the first entry is what the text showed when watching
            // began. Repeats are dropped just when adjacent, and of two writes within one frame
            // only the later is seen.
            if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
            Step();
        }
        // Picks up a text written by the last step, which the loop did not get to read.
        if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
        return shown;
    }
    NumberDisplayerConfig config;
    engine::GameObject* canvas = nullptr;
    engine::Text* text = nullptr;
    IntNumberDisplayer* displayer = nullptr;
};

using Shown = std::vector<std::string>;

TEST_F(NumberDisplay, ARiseCountsInOneOrTwoStagesByItsSize) {
    struct Case {
        int to;
        Shown shown;
    };
    const Case cases[] = {
        {102, {"101", "102"}},                                        // Slow
        {130, {"109", "118", "127", "128", "129", "130"}},            // Medium1 to 127, Slow to 130
        // Medium2 to 997, then Slow: 997 is written and at once followed by 998 in the same step.
        {1000, {"200", "300", "400", "500", "600", "700", "800", "900", "998", "999", "1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Returns to 100 at once, so the cases do not depend on one another.
        displayer->ResetNumber(100);
        displayer->SetNumber(c.to);
        // The number is the target from the start, while the text is still on its way there.
        EXPECT_EQ(displayer->Number(), c.to);
        // The lists begin after 100 because the first step is written inside SetNumber, before a
        // frame passes. The quick stage stops three short of the target: 127 for 130 and 997 for
        // 1000.
        EXPECT_EQ(Watch(2.0), c.shown);
        EXPECT_FALSE(displayer->IsCounting());
    }
}

TEST_F(NumberDisplay, AFractionalRiseCountsInTheSameStagesWithTwoDecimals) {
    // The rows differ in type and step alone. The quick stages end 0.03 short of the target: from
    // 1.25 a full step would reach 1.50, so the value is held at 1.27 and the slow stage takes
    // over.
    auto row = [](DisplaySpeedType type, float step) {
        FloatDisplaySpeed r;
        r.Type = type;
        r.Duration = 10;
        r.Step = step;
        r.StepDuration = 0.05f;
        return r;
    };
    config.FloatSpeedDatas = {row(DisplaySpeedType::Slow, 0.01f), row(DisplaySpeedType::Medium1, 0.25f),
                              row(DisplaySpeedType::Medium2, 0.5f)};
    engine::Text* fractional = engine::UiFactory::CreateText("Fraction", canvas, "", 40, {0, 80}, {300, 60});
    auto* shown = fractional->gameObject()->AddComponent<FloatNumberDisplayer>();
    shown->_config = &config;
    struct Case {
        float to;
        Shown shown;
    };
    const Case cases[] = {
        // As with whole numbers, the end of the first stage is followed at once by the
        // first slow step, in the same frame.
        {1.02f, {"1.01", "1.02"}},                  // Slow
        {1.30f, {"1.25", "1.28", "1.29", "1.30"}},  // Medium1 to 1.27, Slow to 1.30
        {2.00f, {"1.50", "1.98", "1.99", "2.00"}},  // Medium2 to 1.97, Slow to 2.00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        shown->ResetNumber(1.0f);
        shown->SetNumber(c.to);
        Shown seen;
        // Watch reads the fixture's integer text, so its loop is repeated here for the fractional
        // one, over the same two seconds.
        for (int i = 0; i < 120; ++i) {
            if (seen.empty() || seen.back() != fractional->text()) seen.push_back(fractional->text());
            Step();
        }
        EXPECT_EQ(seen, c.shown);
        EXPECT_FALSE(shown->IsCounting());
    }
}

TEST_F(NumberDisplay, AFallShowsAtOnceAndStopsTheCountInProgress) {
    displayer->ResetNumber(100);
    displayer->SetNumber(1000);
    // Three frames are enough for the count to be under way when the lower number arrives.
    Step(3);
    displayer->SetNumber(90);
    EXPECT_EQ(text->text(), "90");
    EXPECT_EQ(Watch(2.0), Shown{"90"});  // the old count never writes its end
}

TEST_F(NumberDisplay, TheSameValueDoesNothingAndResetAlwaysWrites) {
    displayer->ResetNumber(5);
    // A foreign text makes a write visible. SetNumber compares with the stored number and not with
    // the text, so setting 5 again leaves it in place.
    text->SetText("scribbled");
    displayer->SetNumber(5);
    EXPECT_EQ(text->text(), "scribbled");
    displayer->ResetNumber(5);
    EXPECT_EQ(text->text(), "5");
}

TEST_F(NumberDisplay, AHiddenDisplayShowsAnyChangeAtOnce) {
    displayer->ResetNumber(100);
    text->gameObject()->SetActive(false);
    displayer->SetNumber(500);
    // A rise of 400 would normally count up; on an inactive object the final number has to appear
    // in the same call.
    EXPECT_EQ(text->text(), "500");
    canvas->SetActive(false);
    text->gameObject()->SetActive(true);  // own flag on, parent hidden
    displayer->SetNumber(900);
    EXPECT_EQ(text->text(), "900");
}

TEST_F(NumberDisplay, AStageThatRunsOutOfTimeJumpsToItsEnd) {
    config = NumberDisplayerConfig{};
    // A rise of 3 uses the slow stage alone, so one row is enough. Its limit of 0.1 s spans two
    // waits of 0.05 s.
    config.IntSpeedDatas = {IntRow(DisplaySpeedType::Slow, 0.1f, 1, 0.05f)};
    displayer->ResetNumber(10);
    displayer->SetNumber(13);
    EXPECT_EQ(Watch(1.0), (Shown{"11", "12", "13"}));
}

TEST_F(NumberDisplay, AMissingSpeedRowLeavesTheTextAndKeepsTheNumber) {
    config = NumberDisplayerConfig{};
    config.IntSpeedDatas = {IntRow(DisplaySpeedType::Slow, 1, 1, 0.05f)};
    displayer->ResetNumber(10);
    displayer->SetNumber(100);  // needs Medium2
    // The number is taken over although no row fits the rise. The config's lookup throws for a
    // missing row, so the displayer has to turn that into a logged error and leave the text as it
    // was.
    EXPECT_EQ(displayer->Number(), 100);
    EXPECT_EQ(text->text(), "10");
    EXPECT_FALSE(errors_.empty());
}

TEST_F(NumberDisplay, AnEmptyShippedSpeedTableIsReportedAndCountsAtAPlainPace) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("gf-speeds-" + std::to_string(::getpid()));
    fs::create_directories(dir / "tables");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the config is loaded.
    std::ofstream(dir / "tables" / "NumberDisplayerConfig.json") << R"({"IntSpeedDatas":[],"FloatSpeedDatas":[]})";
    engine::Paths::SetResourcesDir(dir);
    // Order matters: the directory is set and the cached table dropped before the next access,
    // which then loads the empty file.
    NumberDisplayerConfig::ClearCache();
    NumberDisplayerConfig& empty = NumberDisplayerConfig::Instance();
    const auto reported = [&](const std::string& what) {
        return std::any_of(errors_.begin(), errors_.end(), [&](const std::string& e) { return e.find(what) != std::string::npos; });
    };
    // Both reports are expected from loading alone, before a displayer has used the table.
    EXPECT_TRUE(reported("NumberDisplayerConfig: IntSpeedDatas has no row of speed type 0; a plain pace is used"));
    EXPECT_TRUE(reported("NumberDisplayerConfig: FloatSpeedDatas has no row of speed type 3"));
    displayer->_config = &empty;
    displayer->ResetNumber(10);
    displayer->SetNumber(100);
    const Shown shown = Watch(2.0);
    // More than two different texts rule out a jump from 10 straight to 100, without fixing the
    // fallback's pace.
    EXPECT_GT(shown.size(), 2u) << "it counts";
    EXPECT_EQ(shown.back(), "100");
    // Undone after the count has finished with the table: cache, resource directory and files are
    // put back so that later tests load the shipped speeds.
    NumberDisplayerConfig::ClearCache();
    engine::Paths::SetResourcesDir({});
    fs::remove_all(dir);
}

TEST_F(NumberDisplay, ADuplicateSpeedRowKeepsTheFirst) {
    config = NumberDisplayerConfig{};
    config.IntSpeedDatas = {IntRow(DisplaySpeedType::Slow, 1, 1, 0.05f), IntRow(DisplaySpeedType::Slow, 1, 7, 0.05f)};
    // The second row has step 7, so a result of 1 shows that the first one won. The duplicate is
    // still logged as an error.
    EXPECT_EQ(config.GetIntSpeedData(DisplaySpeedType::Slow).Step, 1);
    EXPECT_FALSE(errors_.empty());
    // Asking the config itself for a missing type throws.
    EXPECT_THROW(config.GetIntSpeedData(DisplaySpeedType::Medium1), std::out_of_range);
}

TEST_F(NumberDisplay, ThePulseStartsFromItsStepCount) {
    NumberScaleAnim* anim = text->gameObject()->AddComponent<NumberScaleAnim>();
    // The pulse needs two calls to begin; the first is merely counted.
    anim->_funcTimeToScale = 2;
    anim->FuncScale();
    EXPECT_FALSE(anim->IsPlaying());
    anim->FuncScale();
    EXPECT_TRUE(anim->IsPlaying());
    StepSeconds(0.3);
    EXPECT_FALSE(anim->IsPlaying());
    anim->FuncScale();  // not reset after a pulse
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(NumberDisplay, TheShippedSpeedsHaveEveryRowTheDisplaysUse) {
    // Drops a table cached by an earlier test, so the rows checked are those loaded from the
    // shipped file.
    NumberDisplayerConfig::ClearCache();
    NumberDisplayerConfig& shipped = NumberDisplayerConfig::Instance();
    for (DisplaySpeedType t : {DisplaySpeedType::Slow, DisplaySpeedType::Medium1, DisplaySpeedType::Medium2}) {
        // A missing row would throw and fail the test here. The step must be above zero, or a
        // count would not advance.
        EXPECT_GT(shipped.GetIntSpeedData(t).Step, 0);
        EXPECT_GT(shipped.GetFloatSpeedData(t).Step, 0.0f);
    }
    NumberDisplayerConfig::ClearCache();
}

// ---- TextNumberAnimHelper ----

class TextCount : public NumberDisplay {
protected:
    // Runs the count as a routine on the displayer, which serves merely as its host. The
    // completion counter is cleared first, so it covers this count alone.
    void Count(int from, int to, float duration) {
        completed = 0;
        displayer->StartRoutine(
            TextNumberAnimHelper::PlayNumberChangeAnim(text, from, to, duration, [this] { ++completed; }));
    }
    int completed = 0;
};

TEST_F(TextCount, CountsInFixedStepsOverTheDuration) {
    Count(0, 25, 0.5f);
    Shown want;
    // The steps are 2 wide: 24 is the last that fits, as 26 would pass the target, and the end is
    // then written as 25. Unlike the displayer, this count also shows its starting value.
    for (int v = 0; v <= 24; v += 2) want.push_back(std::to_string(v));
    want.push_back("25");
    EXPECT_EQ(Watch(2.0), want);
    EXPECT_EQ(completed, 1);

    Count(0, 5, 0.5f);
    EXPECT_EQ(Watch(2.0), (Shown{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(TextCount, ADownwardCountShowsTheEndAtOnce) {
    Count(50, 10, 0.5f);
    // Checked without stepping a frame: both the end value and the completion call must come
    // before the routine first waits.
    EXPECT_EQ(text->text(), "10");
    EXPECT_EQ(completed, 1);
}

TEST_F(TextCount, TheFloatCountShowsTwoDecimals) {
    // No completion callback is given, which the count has to accept.
    displayer->StartRoutine(TextNumberAnimHelper::PlayNumberChangeAnim(text, 1.0f, 2.0f, 0.5f, nullptr));
    const Shown shown = Watch(2.0);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "1.00");
    EXPECT_EQ(shown[1], "1.10");
    EXPECT_EQ(shown.back(), "2.00");
}

TEST(TextCountText, TheCountUpTextWritesSpecialValuesAsTheRuntimeDoes) {
    // Seven significant digits are kept: 1234567 still fits, while 12345678 is rounded to 1.234568
    // and written with an exponent. Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {-0.0f, "0"},           {std::nanf(""), "NaN"},         {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"}, {1234567.0f, "1234567"},     {12345678.0f, "1.234568E+07"},
        {0.5f, "0.5"},          {-42.0f, "-42"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(TextNumberAnimHelper::GeneralFormat(value), text) << text;
}

}  // namespace
