// The payout fly: coin counts, shares, events and a second payout.
#include "ShellTestSupport.h"

#include <numeric>

#include "engine/ui/UiFactory.h"
#include "shell/PayoutFly.h"

using namespace shell_test;

namespace {

// Fixture that wires a payout by hand: the director drives the fly, which copies a coin template
// and sends the coins to the target. Its handlers record the shares and count the finished
// payouts.
class PayoutFly : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Payout");
        root_ = canvas->gameObject();
        target_ = engine::UiFactory::CreateRect("Target", root_, {-400, 800}, {100, 100});
        // A rest scale other than 1 shows whether the pulse on the target returns to the scale it
        // found or merely to 1.
        target_->SetLocalScale({1.5f, 1.5f, 1});
        engine::RectTransform* flyRect = engine::UiFactory::CreateRect("Fly", root_, {0, 0}, {480, 480});
        // The fly starts inactive, and starting a payout has to switch it on.
        flyRect->gameObject()->SetActive(false);
        fly_ = flyRect->gameObject()->AddComponent<Quillet::PayoutItemFlyUI>();
        fly_->TargetObject = target_;
        fly_->ContainerRect = engine::UiFactory::CreateRect("Coins", flyRect->gameObject(), {0, 0}, {480, 480});
        engine::RectTransform* coin = engine::UiFactory::CreateRect("Coin", flyRect->gameObject(), {0, 0}, {0, 0});
        coin->gameObject()->SetActive(false);
        fly_->_flyTemplate = coin;
        engine::GameObject* directorObject = engine::GameObject::Create("Director", root_);
        // Kept inactive while its references are set, so that the director wakes with them in
        // place.
        directorObject->SetActive(false);
        director_ = directorObject->AddComponent<Quillet::PayoutItemDirectorUI>();
        director_->_payoutItemFly = fly_;
        director_->_payoutItemSFX = directorObject->AddComponent<Quillet::PayoutItemSFX>();
        directorObject->SetActive(true);
        each_ = director_->OnFlyCompletedInEachCoinItem.Add([this](int v) { shares_.push_back(v); });
        done_ = director_->OnFlyCompleted.Add([this] { ++completed_; });
    }
    int Sum() const { return std::accumulate(shares_.begin(), shares_.end(), 0); }

    engine::GameObject* root_ = nullptr;
    engine::RectTransform* target_ = nullptr;
    Quillet::PayoutItemFlyUI* fly_ = nullptr;
    Quillet::PayoutItemDirectorUI* director_ = nullptr;
    // Members and not locals of SetUp, so that the subscriptions last through the test body. Their
    // handlers write to this fixture.
    engine::Subscription each_, done_;
    std::vector<int> shares_;
    int completed_ = 0;
};

TEST_F(PayoutFly, CoinCountsAndSharesFollowTheAmount) {
    struct Case { int payout; int coins; std::vector<int> shares; };
    // Up to 7, a payout gets one coin per unit. 100 is held to 7 coins of 100 / 7 = 14 in whole
    // numbers, and the last takes the rest: 100 - 6 * 14 = 16. No unit is lost in rounding.
    const Case cases[] = {
        {5, 5, {1, 1, 1, 1, 1}},
        {7, 7, {1, 1, 1, 1, 1, 1, 1}},
        {100, 7, {14, 14, 14, 14, 14, 14, 16}},
        {6, 6, {1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // The cases share one director and one fly, so the records are emptied by hand before each
        // payout.
        shares_.clear();
        completed_ = 0;
        director_->StartPayoutAnimation(c.payout);
        EXPECT_TRUE(fly_->gameObject()->activeSelf());
        EXPECT_EQ(fly_->CoinCount(), c.coins) << c.payout;
        // No coin has landed after 0.9 s, and by 1.9 s all have. The two waits bracket the burst
        // and the flight, so a change to either duration may need new numbers here.
        Seconds(0.9);
        EXPECT_TRUE(shares_.empty()) << "the coins burst out before they fly";
        Seconds(1.0);
        EXPECT_EQ(shares_, c.shares) << c.payout;
        EXPECT_EQ(Sum(), c.payout);
        EXPECT_EQ(completed_, 1) << c.payout;
        EXPECT_NEAR(target_->localScale().x, 1.5f, 1e-3f);  // the pulse comes back to rest
    }
}

TEST_F(PayoutFly, ANothingPayoutMakesNoCoinsAndNoEvents) {
    director_->StartPayoutAnimation(0);
    director_->StartPayoutAnimation(-3);
    // Long enough for a whole payout to finish, so a late coin or event would still be seen.
    Seconds(2);
    EXPECT_EQ(fly_->CoinCount(), 0);
    EXPECT_TRUE(shares_.empty());
    EXPECT_EQ(completed_, 0);
    EXPECT_EQ(fly_->OnFlyStarted.Count(), 0);  // no floating text: nothing listens to the start
}

TEST_F(PayoutFly, ASecondPayoutMovesAndReportsOnlyItsOwnCoins) {
    director_->StartPayoutAnimation(5);
    Seconds(2);
    ASSERT_EQ(Sum(), 5);
    // Only the shares are reset. The completed count runs on, which is why it reads 2 at the end.
    shares_.clear();
    director_->StartPayoutAnimation(100);
    Frame();
    // Without the clearing there would be 5 old coins and 7 new ones, 12 children.
    EXPECT_EQ(fly_->ContainerRect->childCount(), 7);  // the landed coins were cleared away
    Seconds(2);
    EXPECT_EQ(Sum(), 100);
    EXPECT_EQ(shares_.size(), 7u);
    EXPECT_EQ(completed_, 2);
}

TEST_F(PayoutFly, TheFloatingTextShowsTheAmountAndTheTargetCanBeMoved) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect("Float", root_, {0, 300}, {300, 100});
    rect->gameObject()->SetActive(false);
    auto* floating = rect->gameObject()->AddComponent<Quillet::FloatingTextUI>();
    floating->_text = engine::UiFactory::CreateText("Text", rect->gameObject(), "", 60, {0, 0}, {300, 100});
    engine::GameObject* other = engine::GameObject::Create("Director2", root_);
    other->SetActive(false);
    auto* director = other->AddComponent<Quillet::PayoutItemDirectorUI>();
    // This second director drives the same fly as the fixture's own, but has a floating text and
    // no sound component.
    director->_payoutItemFly = fly_;
    director->_optionalFloatingTextUI = floating;
    other->SetActive(true);
    director->StartPayoutAnimation(42);
    // The text is set as soon as the payout starts, with its plus sign, before any frame has run.
    EXPECT_EQ(floating->Value(), "+42");
    Seconds(0.2);
    EXPECT_TRUE(rect->gameObject()->activeSelf());

    director->SetTarget({120, 340});
    EXPECT_NEAR(director->Target().x, 120, 1e-3f);
    EXPECT_NEAR(director->Target().y, 340, 1e-3f);
    // Taking the target away is allowed: the director then answers with the origin.
    director->Setup(nullptr);
    EXPECT_EQ(director->Target(), (engine::Vector2{0, 0}));
}

}  // namespace
