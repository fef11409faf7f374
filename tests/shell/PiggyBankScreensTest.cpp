// The piggy bank's screens: the popup's stages, the star reward's animator
// states and coin text, the tier-up count, and the break that pays once.
#include "ShellTestSupport.h"

#include "engine/ui/UiFactory.h"
#include "shell/AppManager.h"
#include "shell/FeatureTemplates.h"
#include "shell/PiggyBankScreens.h"
#include "shell/ShellTemplates.h"

using namespace shell_test;
using namespace Quillet;

namespace {

// The first tier can be broken from 50 coins and is full at 100; the second holds 250. The numbers
// expected in the tests below follow from these rows, from the three stage texts and from the
// coins per star, so a change here has to be carried into them.
PiggyBankConfig Config() {
    PiggyBankConfig config;
    config.UnlockLevel = 1;
    config.Levels = {{1, "piggy_1", "Piggy", 100, 50}, {2, "piggy_2", "Big Piggy", 250, 40}};
    config.StageDescriptions = {"Collect {0} coins", "Break it now", "It is full"};
    config.Modes = {{"easy", {5, 10, 20}}};
    return config;
}

// Two managers are in play: manager_ comes from the base fixture and owns the layers and frames,
// while manager belongs to the piggy bank and opens its screens there. Tests set coins through
// Logic() and then read what the screens made of them.
class PiggyScreens : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        FeatureTemplates::Register();
        BuildShell();
        manager = engine::GameObject::Create("Piggy")->AddComponent<PiggyBankManager>();
        manager->PiggyBankLogic = std::make_shared<PiggyBankLogic>();
        manager->PiggyBankLogic->Init(Config());
        target = engine::UiFactory::CreateRect("CoinTarget", manager_->UILayers()[0]->gameObject(), {300, 800}, {80, 80});
        Frame();
    }
    // Hands out the manager's own logic object by reference, so coins set here are the ones the
    // next screen reads.
    PiggyBankLogic& Logic() { return *manager->PiggyBankLogic; }
    static bool Active(const engine::Handle<engine::Button>& b) { return b->gameObject()->activeSelf(); }
    // The animator's states in the order they were entered, sampled each frame for `seconds`.
    static std::vector<std::string> States(engine::Animator* animator, double seconds) {
        // Neighbouring equal names are stored once, while a state entered again after another one
        // would be listed again. The animator is a raw pointer, so sampling has to end before the
        // screen closes itself: the star test samples 1.6 s, which is 96 frames, and leaves the
        // close to a later wait.
        std::vector<std::string> states;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Read before the frame runs, so the list opens with the state the animator is in at
            // the call. A state that begins and ends between two samples is missed.
            const std::string name = animator->GetCurrentAnimatorStateInfo().name;
            if (states.empty() || states.back() != name) states.push_back(name);
            Frame();
        }
        return states;
    }

    PiggyBankManager* manager = nullptr;
    engine::RectTransform* target = nullptr;
};

TEST_F(PiggyScreens, ThePopupShowsTheStageOfThePig) {
    struct Row {
        int coins;
        const char* description;
        bool buy, ok, badge, full;
    };
    // The rows sit on the edges of the first tier: 49 is one short of breaking, 50 is the first
    // amount that can be broken, 100 is the capacity. The placeholder takes the threshold, so 49
    // coins read "Collect 50 coins" and not the one coin still missing. The badge belongs to the
    // middle stage and goes out again when the pig is full, although the buy button stays.
    const Row rows[] = {
        {49, "Collect 50 coins", false, true, false, false},
        {50, "Break it now", true, false, true, false},
        {100, "It is full", true, false, false, true},
    };
    for (const Row& r : rows) {
        Logic().SetPiggyCoin(r.coins);
        PiggyBankUI* popup = manager->ShowPiggyBankUI();
        ASSERT_NE(popup, nullptr);
        SCOPED_TRACE(r.coins);
        EXPECT_EQ(popup->Title->text(), "Piggy");
        EXPECT_EQ(popup->Description->text(), r.description);
        EXPECT_EQ(Active(popup->BuyBtn), r.buy);
        EXPECT_EQ(Active(popup->OkBtn), r.ok);
        EXPECT_EQ(popup->_activableIcon->activeSelf(), r.badge);
        EXPECT_EQ(popup->_piggyBankFullContent->gameObject()->activeSelf(), r.full);
        EXPECT_EQ(popup->_piggyBankNotFullContent->gameObject()->activeSelf(), !r.full);
        // Both contents exist at every stage and one of them is active, so the coin text and
        // picture are checked on that one.
        PiggyBankContentUI* shown = r.full ? popup->_piggyBankFullContent.get() : popup->_piggyBankNotFullContent.get();
        EXPECT_EQ(shown->Coin->text(), std::to_string(r.coins));
        // Entry 0 of a tier's sprites is the pig still filling, entry 1 the full one.
        EXPECT_EQ(shown->PiggyImage->sprite(), popup->_piggyLevelSprites[0].PiggySprites[r.full ? 1 : 0]);
        popup->ClickButtonClose();
        Frame();
        // The closed popup has to leave the frame empty, or the next row could be reading a popup
        // left over from this one.
        EXPECT_EQ(manager_->VisibleUIs()[0]->ActiveControllers.size(), 0u);
    }
    // The pig still holds 100 here, so this half of the popup is hidden, yet its bar can be read:
    // the middle mark is the threshold and the last one the capacity.
    const auto* bar = manager->ShowPiggyBankUI()->_piggyBankNotFullContent->OptProcessBar.get();
    EXPECT_EQ(bar->_itemTexts[1]->text(), "50");
    EXPECT_EQ(bar->_itemTexts[2]->text(), "100");
}

TEST_F(PiggyScreens, CoinsAboveTheCapacityTakeTheFullBranchWithTheNotFullPicture) {
    Logic().SetPiggyCoin(120);
    PiggyBankUI* popup = manager->ShowPiggyBankUI();
    EXPECT_EQ(popup->Description->text(), "It is full");
    EXPECT_EQ(popup->_piggyBankFullContent->PiggyImage->sprite(), popup->_piggyLevelSprites[0].PiggySprites[0]);
}

TEST_F(PiggyScreens, TheBuyButtonHandsOnTheTiersProduct) {
    // 60 lies between the threshold and the capacity, the stage in which the buy button is shown.
    Logic().SetPiggyCoin(60);
    PiggyBankUI* popup = manager->ShowPiggyBankUI();
    std::vector<std::string> bought;
    auto sub = popup->OnBuyClicked.Add([&](const std::string& id) { bought.push_back(id); });
    popup->BuyBtn->onClick.Invoke();
    // Comparing the whole list also proves that one click reports the product once.
    EXPECT_EQ(bought, std::vector<std::string>{"piggy_1"});
}

TEST_F(PiggyScreens, APopupWithoutItsTierRowOrStageTextsIsLoggedAndClosed) {
    PiggyBankConfig noTexts = Config();
    noTexts.StageDescriptions.clear();
    Logic().Init(noTexts);
    EXPECT_EQ(manager->ShowPiggyBankUI(), nullptr);
    EXPECT_TRUE(Logged("Data is null or empty!"));
    // The good configuration goes back in first, so the next failure can come from the tier alone.
    Logic().Init(Config());
    Logic().SetPiggyLevel(3);  // the configuration holds two tiers
    // Opened by its template name, because the test needs the popup itself to call Setup and look
    // at it after the failure.
    PiggyBankUI* popup = AppManager::ShowSafeTopUI<PiggyBankUI>(FeatureTemplateNames::PiggyBankUI);
    // A marker: if Setup wrote anything to the title before it found the tier missing, this text
    // would be gone.
    popup->Title->SetText("before");
    EXPECT_FALSE(popup->Setup(Config()));
    EXPECT_TRUE(Logged("level have invalid value"));
    EXPECT_EQ(popup->Title->text(), "before");
}

TEST_F(PiggyScreens, TheStarRewardDropsEachNewStarsCoinAndShowsWhatWasAdded) {
    Logic().SetPiggyCoin(10);
    LevelResultData result;
    result.Star = 3;
    // The first argument is the number of stars held before the result. Going from 1 to 3 pays for
    // stars two and three, 10 + 20 = 30, and the 5 of the first star is not paid again; 10 + 30
    // gives the 40 below.
    PiggyBankRewardUI* screen = manager->ShowPiggyBankReward(1, result, {5, 10, 20});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Logic().PiggyCoin(), 40);  // stored at once
    EXPECT_EQ(screen->PiggyCoin->text(), "10");  // the screen starts from the pig before the result
    // The screen destroys itself later, and a raw pointer could not tell; the handle then reads as
    // null.
    engine::Handle<PiggyBankRewardUI> handle(screen);
    int completed = 0;
    auto sub = screen->OnCoinAnimationCompleted.Add([&] { ++completed; });
    const auto states = States(screen->_starAnimation.get(), 1.6);
    // The opening state counts the new stars, 3 - 1 = 2, not the total. After it comes one coin
    // state for each new star, named by that star's own number.
    EXPECT_EQ(states, (std::vector<std::string>{"2Stars_Pop", "Star2_Coin", "Star3_Coin"}));
    EXPECT_EQ(screen->PiggyCoin->text(), "40");
    EXPECT_EQ(screen->FloatingTextUI->Value(), "+30");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(screen->_stars[static_cast<size_t>(i)]->activeSelf());
    Seconds(1.2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(handle.get(), nullptr);  // the screen closed itself
}

TEST_F(PiggyScreens, AFullPigBouncesTheCoinsAndLeavesItsCountAlone) {
    // Exactly the capacity, so none of the 5 + 10 coins for two stars fits. Each star plays its
    // full variant, the count stays at 100 and no floating sum appears.
    Logic().SetPiggyCoin(100);
    LevelResultData result;
    result.Star = 2;
    PiggyBankRewardUI* screen = manager->ShowPiggyBankReward(0, result, {5, 10, 20});
    engine::Handle<PiggyBankRewardUI> handle(screen);
    const auto states = States(screen->_starAnimation.get(), 1.3);
    EXPECT_EQ(states, (std::vector<std::string>{"2Stars_Pop", "Star1_CoinFull", "Star2_CoinFull"}));
    EXPECT_EQ(screen->PiggyCoin->text(), "100");
    EXPECT_FALSE(screen->FloatingTextUI->gameObject()->activeSelf());
    Seconds(1.1);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(PiggyScreens, MoreStarsThanTheScreenHoldsIsLogged) {
    PiggyBankRewardUI* screen = AppManager::ShowSafeTopUI<PiggyBankRewardUI>(FeatureTemplateNames::PiggyBankRewardUI);
    // Four coin amounts go straight to the screen, which has three stars, so the end star of 4 is
    // out of range.
    screen->Setup({1, 2, 3, 4}, 0);
    screen->StartStarAnimation(0, 4);
    EXPECT_TRUE(Logged("Invalid starTo is > 3"));
}

TEST_F(PiggyScreens, TheTierUpCountsTheCapacityToTheNextTiersAndCloses) {
    // Tiers are numbered from 1 here but the screen's sprites and colours from 0, so tier 2 is
    // entry 1 below.
    PiggyBankLevelUpUI* screen = manager->ShowPiggyBankLevelUp(1, 2);
    ASSERT_NE(screen, nullptr);
    engine::Handle<PiggyBankLevelUpUI> handle(screen);
    // The tier-up goes to layer 1, while the popup above sits in layer 0.
    EXPECT_EQ(screen->transform()->parent(), manager_->UILayers()[1].get());
    EXPECT_EQ(screen->_piggyMaxCoin->text(), "Max:100");
    int completed = 0;
    auto sub = screen->OnLevelUpCompleted.Add([&] { ++completed; });
    Seconds(0.3 + 1.0 / 3.0 + 0.05);  // the start delay and the third of a second
    EXPECT_EQ(screen->_levelupAnimator->GetCurrentAnimatorStateInfo().name, "LevelUp");
    EXPECT_EQ(screen->_piggyImage->sprite(), screen->_piggyLevelSprites[1]);
    EXPECT_EQ(screen->_piggyBankLevelUp[0]->startColor(), screen->_piggyLevelColor[1]);
    // Skips the four characters of "Max:". A value strictly between 100 and 250 shows that the
    // number is counted up and does not jump.
    const int midway = std::stoi(screen->_piggyMaxCoin->text().substr(4));
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 250);
    Seconds(1.0);
    EXPECT_EQ(screen->_piggyMaxCoin->text(), "Max:250");
    EXPECT_EQ(screen->_levelupAnimator->GetCurrentAnimatorStateInfo().name, "PiggyBankLevelUpDone");
    Seconds(2.0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(PiggyScreens, BreakingPaysTheStoredCoinsOnceThenTheTierRises) {
    Logic().SetPiggyCoin(80);
    int closed = 0;
    auto closedSub = manager->OnPiggyBankPayoutClose.Add([&] { ++closed; });
    PiggyBankPayoutUI* screen = manager->ShowPiggyBankBreak(target);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->PiggyCoinToPay(), 80);  // not a fresh screen's zero
    engine::Handle<PiggyBankPayoutUI> handle(screen);
    std::vector<int> totals;
    auto each = screen->OnEachCoinReachTarget.Add([&](int total) { totals.push_back(total); });
    screen->ClickButtonBreak();
    // The second click must change nothing: a payment on each click would leave 160 in the
    // profile.
    screen->ClickButtonBreak();
    EXPECT_FALSE(screen->BreakBtn->gameObject()->activeSelf());
    // No frame has run since the click, so the coins are credited and the pig emptied before the
    // break animation and the flying coins begin.
    EXPECT_EQ(manager->ProfileService.Coin(), 80);
    EXPECT_EQ(Logic().PiggyCoin(), 0);
    Seconds(0.5);
    EXPECT_EQ(screen->_piggyBankBreakAnimator->GetCurrentAnimatorStateInfo().name, "PiggyBankBreak");
    Seconds(3);
    // Reading back() of an empty list is undefined, so the test stops here if no coin arrived.
    ASSERT_FALSE(totals.empty());
    // Each report carries the running total, so the last one equals the whole payment.
    EXPECT_EQ(totals.back(), 80);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->ProfileService.Coin(), 80);  // paid once
    EXPECT_EQ(Logic().PiggyLevel(), 2);
    ASSERT_NE(manager->LevelUpUI(), nullptr);
    // A zero-based index: 1 stands for tier 2.
    EXPECT_EQ(manager->LevelUpUI()->ToPiggyLevelIndex(), 1);
}

TEST_F(PiggyScreens, AnEmptyPigBreaksPaysNothingAndCloses) {
    // No coins were set, so there is nothing to fly, and the screen has to close without waiting
    // for an arriving coin.
    PiggyBankPayoutUI* screen = manager->ShowPiggyBankBreak(target);
    engine::Handle<PiggyBankPayoutUI> handle(screen);
    screen->ClickButtonBreak();
    Seconds(1.2);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(manager->ProfileService.Coin(), 0);
}

TEST_F(PiggyScreens, APlainPayoutHidesThePigAndCountsUpToItsAmount) {
    PiggyBankPayoutUI* screen = AppManager::ShowSafeTopUI<PiggyBankPayoutUI>(FeatureTemplateNames::PiggyBankPayoutUI);
    // The manager is bypassed here, so the test gives the coin director its target itself.
    screen->_payoutCoinDirectorUI->Setup(target);
    std::vector<int> totals;
    int done = 0;
    auto each = screen->OnEachCoinReachTarget.Add([&](int total) { totals.push_back(total); });
    auto finished = screen->OnFlyCompleted.Add([&] { ++done; });
    screen->SetupPayoutNormal(50);
    // The pig is put out of view by its position, at local x 1000.
    EXPECT_FLOAT_EQ(screen->PiggyBank->transform()->localPosition().x, 1000);
    Seconds(2.5);
    // The amount is split over seven coins. 50 does not divide evenly by 7, so the last total
    // shows that the remainder is not lost.
    ASSERT_EQ(totals.size(), 7u);
    EXPECT_EQ(totals.back(), 50);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(manager->ProfileService.Coin(), 0);  // a display: the host credits
}

}  // namespace
