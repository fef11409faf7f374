/*
 * Checks Randomizer, which picks elements evenly or by weight. Weights are turned into rising
 * bounds that end at 1, and a draw between 0 and 1 takes the first element whose bound it reaches.
 * PickAt() tests that rule with chosen draws, while Get() takes its draw from engine::Random, so
 * the fixture seeds the generator and also collects logged errors.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Randomizer.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"

namespace {

class RandomPicks : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        logId_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Error) errors_.push_back(m);
        });
        // A fixed seed makes the counted picks below the same on each run.
        engine::Random::Seed(12345);
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture is destroyed.
        engine::Log::RemoveListener(logId_);
        engine::Log::SetConsoleEnabled(true);
    }
    int logId_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(RandomPicks, WeightsBecomeCumulativeBoundsAndDrawsPickTheFirstBoundReached) {
    Randomizer<std::string> r({"a", "b", "c"}, std::vector<float>{1, 1, 2});
    // The sum is 4, so the shares 1/4, 1/4 and 2/4 add up to these bounds. A bound belongs to its
    // own element: 0.25 still picks a, while 0.3 passes it and picks b.
    EXPECT_EQ(r.Probabilities(), (std::vector<float>{0.25f, 0.5f, 1.0f}));
    struct Case {
        float draw;
        const char* picked;
    };
    for (const Case& c : {Case{0.0f, "a"}, Case{0.25f, "a"}, Case{0.3f, "b"}, Case{0.5f, "b"}, Case{0.75f, "c"},
                          Case{1.0f, "c"}})
        EXPECT_EQ(r.PickAt(c.draw), c.picked) << c.draw;
}

TEST_F(RandomPicks, IntegerWeightsBehaveAsFloats) {
    Randomizer<int> r;
    r.ResetElements({7, 8}, std::vector<int>{3, 1});
    EXPECT_EQ(r.Probabilities(), (std::vector<float>{0.75f, 1.0f}));
    EXPECT_FALSE(r.IsEven());
}

TEST_F(RandomPicks, ZeroWeightIsNeverPickedExceptAsFirstAtAnExactZeroDraw) {
    // The bounds become 0, 1, 1. Only a draw of exactly 0 reaches the first, and the third can
    // never be the first one reached.
    Randomizer<int> r({1, 2, 3}, std::vector<float>{0, 1, 0});
    EXPECT_EQ(r.PickAt(0.0f), 1);
    EXPECT_EQ(r.PickAt(0.01f), 2);
    EXPECT_EQ(r.PickAt(1.0f), 2);  // the last bound is 1, but the middle one reaches it first
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[r.Get()];
    EXPECT_EQ(seen[3], 0);
    // The margin leaves room for exact zero draws, which pick element 1.
    EXPECT_GT(seen[2], 1990);
}

TEST_F(RandomPicks, CountMismatchLogsAndKeepsThePreviousConfiguration) {
    Randomizer<int> r({1, 2}, std::vector<float>{1, 3});
    // Three weights for two elements are refused as a whole: the new elements are not taken
    // either, and the old bounds 1/4 and 4/4 stay.
    r.ResetElements({5, 6}, std::vector<float>{1, 1, 1});
    EXPECT_EQ(errors_, (std::vector<std::string>{"Count of probabilities should be equal to count of elements"}));
    EXPECT_EQ(r.Elements(), (std::vector<int>{1, 2}));
    EXPECT_EQ(r.Probabilities(), (std::vector<float>{0.25f, 1.0f}));
}

TEST_F(RandomPicks, WeightsSummingToZeroOrLessPickNothingAndLog) {
    for (const std::vector<float>& weights : {std::vector<float>{0, 0}, std::vector<float>{-1, 0.5f}}) {
        // Cleared for each set of weights, so that exactly one error is expected per construction.
        errors_.clear();
        Randomizer<int> r({4, 5}, weights);
        EXPECT_EQ(errors_.size(), 1u);
        EXPECT_TRUE(r.Elements().empty());
        EXPECT_EQ(r.Get(), 0);  // the default value, no division by zero
    }
}

TEST_F(RandomPicks, EvenAndSingleElementPicks) {
    Randomizer<int> empty;
    EXPECT_EQ(empty.Get(), 0);

    // One element: returned without a draw, so the generator's sequence is untouched.
    Randomizer<int> one({9}, std::vector<float>{5});
    engine::Random::Seed(77);
    EXPECT_EQ(one.Get(), 9);
    const float next = engine::Random::Value();
    engine::Random::Seed(77);
    EXPECT_EQ(engine::Random::Value(), next);

    Randomizer<int> even;
    even.ResetElements({1, 2, 3});
    EXPECT_TRUE(even.IsEven());
    // Even picking keeps no bounds at all.
    EXPECT_TRUE(even.Probabilities().empty());
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[even.Get()];
    // About 1000 of the 3000 picks are expected for each value, so 800 leaves wide room for
    // chance.
    for (int v : {1, 2, 3}) EXPECT_GT(seen[v], 800) << v;
}

TEST_F(RandomPicks, AFixedSeedRepeatsTheSequence) {
    Randomizer<int> r({1, 2, 3, 4}, std::vector<float>{1, 2, 3, 4});
    auto draw = [&] {
        engine::Random::Seed(2024);
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(r.Get());
        return out;
    };
    // Both runs share one Randomizer, so equal sequences also show that it carries nothing over
    // between draws.
    EXPECT_EQ(draw(), draw());
}

}  // namespace
