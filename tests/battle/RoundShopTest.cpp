// The round shop, the money flights and the HUD as the rules drive them.
#include "battle/DamageNumPanel.h"
#include "battle/InGameGearStoreDialog.h"
#include "battle/InGameGuideView.h"
#include "battle/InGameMoneyAnimManager.h"
#include "battle/InGameStoreGearItem.h"
#include "battle/InGameUI.h"
#include "battle/ResultsTestSupport.h"
#include "battle/RewardClaimHandle.h"
#include "core/GameConfig.h"
#include "engine/render/Material.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/SettingDialog.h"
#include "ui/DialogTemplates.h"
#include "ui/ItemFlyAnim.h"
#include "battle/BattleNoticeDialogs.h"
#include "engine/device/Paths.h"
#include "engine/resources/Resources.h"
#include "ui/LocalizationConfig.h"
#include "ui/LocalizationDialog.h"
#include "ui/LocalizationManager.h"

#include <filesystem>
#include "TestPaths.h"

using namespace battle_test;

namespace {

// Plays the round shop, the money flights, the HUD, the damage numbers, the reward grants and the
// language switch against running game rules. The fixture writes its tables, starts a level and
// then builds the battle views, so the views come up over a level that already exists. Tests act
// as a player or as the rules would: they call click handlers, raise the events of Game() or write
// to Level(), then read the widgets and the level model back. Run moves time on where an animation
// or a flight has to finish before the result shows.
class RoundShop : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        flightSub_.Reset();  // money flies here
        // The guide counts as done by default, because the sell zone stays hidden while this flag
        // is false. Tests about the tutorial set it back themselves.
        App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish.SetValue(true);
        WriteTable("GameConfig", R"({"gray":"UIGray"})");
        // Cleared after the write, so the next read takes the new row and not one cached earlier.
        GameConfig::ClearCache();
        // Every store list holds a single gear, so the weighted draw has one possible result and
        // needs no fixed seed: round 1 offers gears 2, 4 and 6, round 2 offers 1, 5 and 7.
        WriteShop(R"([{"id":1,"round":1,"storeType":1,"store1Infos":[{"gearID":2,"weight":1}],
                       "store2Infos":[{"gearID":4,"weight":1}],"store3Infos":[{"gearID":6,"weight":1}]},
                      {"id":2,"round":2,"storeType":1,"store1Infos":[{"gearID":1,"weight":1}],
                       "store2Infos":[{"gearID":5,"weight":1}],"store3Infos":[{"gearID":7,"weight":1}]}])");
        DialogTemplates::RegisterCommonDialogs();
        BattleNoticeDialogs::Register();
        BuildSlots();
        Game().HandleLevelBegin();
        // The last point at which a derived fixture can replace files that the views read while
        // they are being built.
        BeforeViews();
        views = BattleUiSetup::BuildSceneViews();
        Run(0.05);
    }
    void TearDown() override {
        // Drops the row written in SetUp from the cache, so that it does not reach a later test.
        GameConfig::ClearCache();
        ResultsTest::TearDown();
    }
    // Writes the rows and empties the config cache in one step. Without the second half, a shop
    // row read before would stay in force.
    void WriteShop(const std::string& rows) {
        WriteTable("InGameStoreConfig", rows);
        InGameStoreConfig::ClearCache();
    }
    InGameGearStoreDialog* Shop() { return Dialogs().GetDialog<InGameGearStoreDialog>(); }
    InGameStoreGearItem* Slot(int i) { return Shop()->storeGearItems[static_cast<size_t>(i)].get(); }
    InGameUI* Hud() { return engine::FindObjectOfType<InGameUI>(true); }
    virtual void BeforeViews() {}
    // The money is a plain field, so assigning it tells nobody. The event has to follow by hand,
    // or the price backgrounds and the HUD text would keep showing the old amount.
    static void SetMoney(int money) {
        Level().ingameMoney = money;
        Game().onInGameMoneyChange.Invoke();
    }
    // Root of the built battle views. One test destroys it to end the scene while coins are still
    // flying.
    engine::GameObject* views = nullptr;
};

// Slot 0 draws from store1Infos, slot 1 from store2Infos and slot 2 from store3Infos, so the ids
// must come out as 2, 4, 6 in that order.
TEST_F(RoundShop, TheShopOffersTheRowsDrawsInSlotOrder) {
    Shop()->Show();
    ASSERT_TRUE(Shop()->IsListed());
    EXPECT_EQ(Slot(0)->Data()->id, 2);
    EXPECT_EQ(Slot(1)->Data()->id, 4);
    EXPECT_EQ(Slot(2)->Data()->id, 6);
    EXPECT_EQ(Slot(1)->textNum->text(), "1.9");
    EXPECT_EQ(Slot(2)->textNum->text(), "x1.5");
    // Gear 2 has no number to show, so its text object is switched off, not just left empty.
    EXPECT_FALSE(Slot(0)->textNum->gameObject()->activeSelf());
    EXPECT_EQ(Slot(0)->textPrice->text(), "8");
    EXPECT_TRUE(Shop()->btnFight->gameObject()->activeSelf());
    EXPECT_TRUE(Shop()->btnReroll->gameObject()->activeSelf());
}

TEST_F(RoundShop, OfferedPicturesAndNumbersFitTheGearsMiddle) {
    Shop()->Show();
    // Slot 0 offers a soldier gear: its picture fills the 90 x 90 box in the gear's middle.
    engine::Image* content = Slot(0)->imgContent.get();
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->gameObject()->activeSelf());
    const engine::Vector2 size = content->rectTransform()->sizeDelta();
    // The longer side must reach 90 exactly while the shorter one may stay below it, which lets a
    // picture that is not square keep its proportions.
    EXPECT_NEAR(std::max(size.x, size.y), 90.0f, 0.01f);
    EXPECT_LE(std::min(size.x, size.y), 90.0f);
    // "x1.5" (slot 2) shrinks to fit the middle; "1.9" (slot 1) too, less.
    engine::Text* rate = Slot(2)->textNum.get();
    const engine::Rect box = rate->rectTransform()->rect();
    EXPECT_LE(rate->Layout(box.width, box.height).contentWidth, 99.0f);
    EXPECT_LT(rate->cachedFontSize(), 56);
}

// Brings the guide to its Fight step, lets the hand settle for some frames and then compares two
// screen rectangles: the hand's box and the box around the label's letters. The button's own rect
// would be too coarse, since it also covers the empty space beside the word.
TEST_F(RoundShop, TheTutorialHandPointsBesideTheFightLabelNotOverIt) {
    InGameGuideSystem& guide = App::Instance().GetSystem<InGameGuideSystem>();
    guide.CheckGuideFinish();  // guide 0 from its start
    guide.firstLevelGuideFinish.SetValue(false);
    guide.FinishNowStepGuide();  // guide 0, step 1: press Fight
    ASSERT_EQ(guide.GetNowGuideData()->stepType, InGameGuideStepType::ClickFight);
    InGameGuideView* view = InGameGuideView::Create();
    Game().ChangeState(GameLevelState::ShowStore);
    Shop()->Show();
    // Frames with their layout pass (canvases sized to the screen), as the display runs them.
    for (int i = 0; i < 30; ++i) {
        engine::RenderSystem::BuildFrame();
        Run(0.02);
    }
    // The loop ends with a time step, so one more build lays out whatever that step moved before
    // the rectangles are read.
    engine::RenderSystem::BuildFrame();
    ASSERT_TRUE(view->HandShown());
    auto* hand = view->hand.get();
    const auto* picture = hand->gameObject()->GetComponent<engine::Image>();
    ASSERT_TRUE(picture && picture->sprite());
    EXPECT_EQ(engine::PlaceholderArt::Classify(picture->sprite()->name), engine::PlaceholderKind::Hand);
    // The label's letters, centred in the button's text rect.
    engine::Text* label = Shop()->btnFight->gameObject()->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    const engine::Rect text = engine::RectTransformUtility::ScreenRect(label->rectTransform());
    const engine::Rect local = label->rectTransform()->rect();
    const auto& letters = label->Layout(local.width, local.height);
    // Pixels per local unit of the label. A text rect 200 units wide that covers 100 pixels gives
    // 0.5, and letters 80 units wide then take 40 pixels.
    const float k = text.width / local.width;
    // The layout gives the size of the letters but not their place, so the box is centred on the
    // text rect by taking half the size off its centre.
    const engine::Rect word{text.center().x - letters.contentWidth * k / 2, text.center().y - letters.contentHeight * k / 2,
                            letters.contentWidth * k, letters.contentHeight * k};
    const engine::Rect handRect = engine::RectTransformUtility::ScreenRect(hand);
    // The fingertip (the hand's pivot) is outside the word, and the hand's box
    // covers next to none of it.
    const engine::Vector2 tip = engine::RectTransformUtility::WorldToScreenPoint(nullptr, hand->position());
    EXPECT_FALSE(word.Contains(tip)) << tip.x << "," << tip.y;
    // Width of the overlap, from the smaller right edge minus the larger left edge. Spans 10..50
    // and 40..90 give 10, while 10..30 and 40..90 give -10, which is raised to 0. Without that
    // floor, two negative gaps would multiply into a positive area.
    const float ox = std::max(0.0f, std::min(handRect.xMax(), word.xMax()) - std::max(handRect.x, word.x));
    const float oy = std::max(0.0f, std::min(handRect.yMax(), word.yMax()) - std::max(handRect.y, word.y));
    // The overlap may take up to a twentieth of the word's box: for a word of 100 x 40 pixels it
    // must stay under 200 square pixels.
    EXPECT_LT(ox * oy, 0.05f * word.width * word.height)
        << "hand " << handRect.x << "," << handRect.y << " " << handRect.width << "x" << handRect.height << ", word "
        << word.x << "," << word.y << " " << word.width << "x" << word.height;
    // All of the hand on the screen.
    EXPECT_GE(handRect.x, 0.0f);
    EXPECT_LE(handRect.xMax(), static_cast<float>(engine::Screen::width()));
    EXPECT_GE(handRect.y, 0.0f);
}

// The amounts stand on both sides of the price: exactly 5 is enough and leaves 0, 4 is refused and
// stays 4, and 22 drops to 17.
TEST_F(RoundShop, ARerollCostsFiveAndIsRefusedBelowIt) {
    struct Case {
        int money;
        int after;
        bool rerolled;
    };
    for (const Case c : {Case{5, 0, true}, Case{4, 4, false}, Case{22, 17, true}}) {
        SCOPED_TRACE(c.money);
        Shop()->Show();
        SetMoney(c.money);
        Shop()->ClickReroll();
        EXPECT_EQ(Level().ingameMoney, c.after);
        // Closed at the end of the round of the loop, so that the next case opens the shop anew.
        Shop()->DeactivateDirectly();
    }
}

// The half price comes from integer division: 7 gives 3 and 5 gives 2, while a slot without luck
// keeps its full 7.
TEST_F(RoundShop, TheLuckSlotCostsHalfRoundedDownAndGreysWhenShort) {
    EXPECT_EQ(InGameStoreGearItem::PriceOf(7, true), 3);
    EXPECT_EQ(InGameStoreGearItem::PriceOf(5, true), 2);
    EXPECT_EQ(InGameStoreGearItem::PriceOf(7, false), 7);
    Talents().LuckBuff.SetValue(100);  // always lucky
    Shop()->Show();
    InGameStoreGearItem* lucky = Shop()->triggerLuckGearItem.get();
    ASSERT_NE(lucky, nullptr);
    EXPECT_TRUE(lucky->isLuck);
    EXPECT_TRUE(lucky->objLuck->activeSelf());
    EXPECT_EQ(lucky->GetPrice(), lucky->Data()->buyPrice / 2);
    // Money equal to the price still buys, so the background keeps its colour. One coin less turns
    // it grey, and it does so through the money event alone, without the shop being opened again.
    SetMoney(lucky->GetPrice());
    EXPECT_FALSE(lucky->imgPriceBG->material()->grey);
    SetMoney(lucky->GetPrice() - 1);
    EXPECT_TRUE(lucky->imgPriceBG->material()->grey);
    // The luck mark belongs to a single slot per offer, so the others must have theirs switched
    // off.
    for (const auto& slot : Shop()->storeGearItems) {
        if (slot.get() == lucky) continue;
        EXPECT_FALSE(slot->objLuck->activeSelf());
    }
}

// The price is taken when the drag ends on the board: 20 minus 8 leaves 12. The slot is then
// hidden and listed as used until a reroll empties that list.
TEST_F(RoundShop, ABoughtSlotIsChargedOnLandingAndOfferedAgainAfterAReroll) {
    Shop()->Show();
    SetMoney(20);
    // A drag from slot 0 lands on the board.
    Shop()->selectedGearItem = Slot(0);
    // The event carries only whether the gear landed. Which slot pays is read from
    // selectedGearItem, so that has to be set first.
    Game().onStoreGearDragEnd.Invoke(true);
    EXPECT_EQ(Level().ingameMoney, 12);
    EXPECT_FALSE(Slot(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Shop()->IsUsed(Slot(0)));
    // The 12 left over covers the reroll price of 5, so this reroll is accepted and brings the
    // bought slot back.
    Shop()->ClickReroll();
    EXPECT_TRUE(Shop()->usedStoreGearItems.empty());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Slot(i)->gameObject()->activeSelf());
}

// Ending the drag with false must leave the 20 untouched, show the gear in its slot again and
// clear the selection, so that no slot remains picked for a later landing.
TEST_F(RoundShop, AGearThatComesBackChargesNothing) {
    Shop()->Show();
    SetMoney(20);
    Shop()->selectedGearItem = Slot(1);
    Slot(1)->RefreshGearItem(false);
    Game().onStoreGearDragEnd.Invoke(false);
    EXPECT_EQ(Level().ingameMoney, 20);
    EXPECT_TRUE(Slot(1)->gearItem->activeSelf());
    EXPECT_EQ(Shop()->selectedGearItem.get(), nullptr);
}

TEST_F(RoundShop, FightWithAPoweredAttackerBeginsTheRound) {
    PlaceBoard({"PS...."});
    // The power links are worked out again after the board is laid, because Fight starts the round
    // without asking only when a powered attacker is found.
    Game().RefreshConnectPowerGearInfo();
    Shop()->Show();
    Shop()->ClickFight();
    EXPECT_FALSE(Shop()->IsListed());
    EXPECT_EQ(Game().GameState, GameLevelState::Playing);
}

// No board is placed here, so Fight opens the notice and leaves the shop listed and the state
// unchanged. Only continuing from the notice closes the shop and starts the round.
TEST_F(RoundShop, FightWithoutOneAsksFirstAndItsOkBeginsTheRound) {
    Shop()->Show();
    Shop()->ClickFight();
    EXPECT_TRUE(Shop()->IsListed());
    EXPECT_NE(Game().GameState, GameLevelState::Playing);
    auto* notice = Dialogs().GetDialog<NoAttackerGearNoticeDialog>();
    ASSERT_TRUE(notice && notice->IsListed());
    notice->ClickContinue();
    Run(0.7);  // the notice's hide animation
    EXPECT_FALSE(Shop()->IsListed());
    EXPECT_EQ(Game().GameState, GameLevelState::Playing);
}

// ---- money flights ----

TEST_F(RoundShop, EarnedMoneyIsCreditedWhenItsCoinsLand) {
    SetMoney(10);
    // The grant is held back while its coins fly, so the model still reads 10 right after this
    // call.
    Game().HandleAddGameMoney(nullptr, 25);
    EXPECT_EQ(Level().ingameMoney, 10);
    ItemFlyAnim* anim = ItemFlyAnim::Instance();
    // A grant counts as one running flight however many icons it shows: 25 money has 10 icons by
    // IconCount, yet it is credited once.
    ASSERT_EQ(anim->RunningFlightCount(), 1);
    // Long enough for the coins to land. The model then holds 10 + 25 = 35, and the HUD has been
    // told.
    Run(2.5);
    EXPECT_EQ(Level().ingameMoney, 35);
    EXPECT_EQ(anim->RunningFlightCount(), 0);
    EXPECT_EQ(Hud()->textInGameMoney->text(), "35");
}

// The count follows the amount but is held between 1 and 10: 0 still shows one icon, 2 shows two
// and 25 shows ten.
TEST_F(RoundShop, IconCountsOfAMoneyFlight) {
    struct Case {
        int amount, icons;
    };
    for (const Case c : {Case{1, 1}, Case{0, 1}, Case{2, 2}, Case{10, 10}, Case{25, 10}})
        EXPECT_EQ(InGameMoneyAnimManager::IconCount(c.amount), c.icons) << c.amount;
}

TEST_F(RoundShop, FlightsCutShortStillCreditTheirMoney) {
    SetMoney(0);
    Game().HandleAddGameMoney(nullptr, 3);
    // Short enough that the coins are still on their way when the views are destroyed.
    Run(0.1);
    // The battle scene goes away with the coins in the air.
    engine::Object::Destroy(views);
    // Gives the destruction some frames to go through. The 3 money must arrive although the flight
    // did not reach its end.
    Run(0.05);
    EXPECT_EQ(Level().ingameMoney, 3);
}

// ---- HUD ----

TEST_F(RoundShop, TheHudFollowsTheRound) {
    InGameUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    Game().ChangeState(GameLevelState::ShowStore);
    EXPECT_EQ(hud->textRound->text(), "Wave 1/3");
    // The bar shows the current round over the number of rounds, so round 1 of 3 fills a third of
    // it.
    EXPECT_NEAR(hud->imgProgress->fillAmount(), 1.0f / 3.0f, 1e-5f);
    EXPECT_TRUE(hud->recyclePanel->gameObject()->activeSelf());
    EXPECT_FALSE(hud->enemyCountPanel->activeSelf());
    // Starting the round swaps the two panels: selling belongs to the shop phase, the enemy count
    // to the fight.
    Game().HandleLevelRoundBegin();
    EXPECT_FALSE(hud->recyclePanel->gameObject()->activeSelf());
    EXPECT_TRUE(hud->enemyCountPanel->activeSelf());
    EXPECT_EQ(hud->textEnemyCount->text(), "3");
    // The base's HP is a plain field too, so its event must be raised after the write. The half
    // point checks that the text keeps its fraction.
    Level().playerBaseHP = 7.5f;
    Game().onPlayerBaseHPChange.Invoke();
    EXPECT_EQ(hud->textPlayerBaseHP->text(), "7.5");
    Game().HandleRoundWin();
    EXPECT_FALSE(hud->enemyCountPanel->activeSelf());
}

// The first two counts are added, a true flag adds one more, and the last number is taken off: 6 +
// 2 + 1 - 4 = 5. In the third case 1 - 3 would be -2 and is raised to 0.
TEST_F(RoundShop, EnemiesLeftNeverGoesBelowZero) {
    EXPECT_EQ(InGameUI::EnemiesLeft(6, 2, true, 0), 9);
    EXPECT_EQ(InGameUI::EnemiesLeft(6, 2, true, 4), 5);
    EXPECT_EQ(InGameUI::EnemiesLeft(1, 0, false, 3), 0);
}

TEST_F(RoundShop, TheSellZoneWaitsForTheTutorial) {
    // Held by reference, so that SetValue below reaches the guide system's own value and whoever
    // listens to it.
    auto& guide = App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish;
    guide.SetValue(false);
    Game().ChangeState(GameLevelState::ShowStore);
    EXPECT_FALSE(Hud()->recyclePanel->gameObject()->activeSelf());
    // The state does not change here, so the zone has to appear in answer to the flag itself.
    guide.SetValue(true);
    EXPECT_TRUE(Hud()->recyclePanel->gameObject()->activeSelf());
    // The rules drive the zone through the level model.
    EXPECT_EQ(Level().gearRecyclePanel.get(), Hud()->recyclePanel.get());
    // Refresh picks which of the panels is visible and writes the price into the labels, so both
    // effects are checked after one call.
    Hud()->recyclePanel->Refresh(RecycleType::CanSell, 4);
    EXPECT_TRUE(Hud()->recyclePanel->canSellPanel->activeSelf());
    EXPECT_FALSE(Hud()->recyclePanel->normalPanel->activeSelf());
    EXPECT_EQ(Hud()->recyclePanel->textRecyclePrices[0]->text(), "4");
}

// The pause belongs to the settings dialog. Opening the leave dialog above it and cancelling must
// not start time again, so the time scale stays 0 until the settings themselves close.
TEST_F(RoundShop, TheSettingsPauseTheBattleUntilTheyClose) {
    Hud()->ClickSetting();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    auto* settings = Dialogs().GetDialog<SettingDialog>();
    ASSERT_TRUE(settings->IsListed());
    EXPECT_TRUE(settings->_btnEndRun->gameObject()->activeSelf());
    settings->HandleEndRun();  // the leave dialog opens above the settings
    auto* leave = Dialogs().GetDialog<ExitGameDialog>();
    ASSERT_TRUE(leave && leave->IsListed());
    leave->ClickCancel();
    EXPECT_TRUE(settings->IsListed());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    settings->DeactivateDirectly();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// ---- damage numbers ----

TEST_F(RoundShop, DamageNumbersArePooledAndTheOldestIsReused) {
    DamageNumPanel* panel = engine::FindObjectOfType<DamageNumPanel>(true);
    ASSERT_NE(panel, nullptr);
    // Ten numbers are made ready in advance. Eleven hits use them up and make the pool grow by
    // one, which leaves 11 active and none idle.
    EXPECT_EQ(panel->IdleCount(), 10);
    for (int i = 0; i < 11; ++i) Game().onShowDamageNum.Invoke(i, {0, 0, 0}, DamageDir::Left);
    EXPECT_EQ(panel->ActiveCount(), 11);
    EXPECT_EQ(panel->IdleCount(), 0);
    // With 71 hits in total the pool's limit is reached. From there a new hit takes over the
    // oldest number, so the active count stops at poolMaxSize.
    for (int i = 0; i < 60; ++i) Game().onShowDamageNum.Invoke(7, {1, 2, 0}, DamageDir::Right);
    EXPECT_EQ(panel->ActiveCount(), panel->poolMaxSize);
    // Active numbers are kept in order of arrival, so the last one belongs to the latest hit: text
    // 7, in the player's colour because of DamageDir::Right.
    const DamageNumObj* newest = panel->ActiveNumbers().back().get();
    EXPECT_EQ(newest->textNum->text(), "7");
    EXPECT_EQ(newest->textNum->color(), panel->playerColor);
    // Longer than a number stays up, so all of them have gone back to the pool.
    Run(0.8);
    EXPECT_EQ(panel->ActiveCount(), 0);
    const DamageNumObj* back = nullptr;
    // Looks for a returned number among the panel's direct children. The template is skipped, as
    // it was not handed out and would prove nothing about the reset.
    for (auto* n : engine::FindObjectsOfType<DamageNumObj>(true))
        if (n->gameObject()->parent() == panel->gameObject() && n != panel->damageNumObjTemplate.get()) back = n;
    ASSERT_NE(back, nullptr);
    // A returned number must be hidden, blank and back at scale 1, or its next use would start
    // with traces of the last hit.
    EXPECT_FALSE(back->gameObject()->activeSelf());
    EXPECT_EQ(back->textNum->text(), "");
    EXPECT_EQ(back->transform()->localScale().x, 1.0f);
}

// Zero must not be taken for "nothing to show". The Left direction also covers the enemy's colour,
// the counterpart of the check above.
TEST_F(RoundShop, AHitOfZeroStillShowsItsNumber) {
    DamageNumPanel* panel = engine::FindObjectOfType<DamageNumPanel>(true);
    Game().onShowDamageNum.Invoke(0, {0, 0, 0}, DamageDir::Left);
    ASSERT_EQ(panel->ActiveCount(), 1);
    EXPECT_EQ(panel->ActiveNumbers()[0]->textNum->text(), "0");
    EXPECT_EQ(panel->ActiveNumbers()[0]->textNum->color(), panel->enemyColor);
}

// ---- reward granting ----

TEST_F(RoundShop, RewardsGoToTheirCurrencyAndAreReported) {
    // The round forms the last part of the level id in the reports, hence 1_1_2.
    Level().round = 2;
    SetMoney(0);
    // One goods reward and the state expected after it. The currency fields are running totals,
    // not gains, and a null report means that nothing may be reported.
    struct Case {
        const char* name;
        int goodsId, value;
        const char* from;
        bool isDouble, isRestored;
        int silver, green, diamond, money;
        const char* report;
    };
    // The cases share one wallet, so their order matters: the doubled 100 adds 200 to the first
    // 100 and gives 300, which the later rows carry on. The report still names the plain value of
    // 100, and only its balance shows the doubling.
    const Case cases[] = {
        {"silver in a level", 2, 100, "Level", false, false, 100, 0, 0, 0,
         "from : Level - currency : common_1 - value : 100 - levelID : 1_1_2 - balance : 100"},
        {"doubled", 2, 100, "Level", true, false, 300, 0, 0, 0,
         "from : Level - currency : common_1 - value : 100 - levelID : 1_1_2 - balance : 300"},
        {"green from ads, no level id", 3, 4, "Ads", false, false, 300, 4, 0, 0,
         "from : Ads - currency : common_2 - value : 4 - levelID :  - balance : 4"},
        {"diamonds", 4, 5, "Level", false, false, 300, 4, 5, 0,
         "from : Level - currency : premium - value : 5 - levelID : 1_1_2 - balance : 5"},
        {"battle money at once, never doubled", 1, 7, "Level", true, false, 300, 4, 5, 7,
         "from : Level - currency :  - value : 7 - levelID : 1_1_2 - balance : 0"},
        {"restored: nothing", 2, 50, "Level", false, true, 300, 4, 5, 7, nullptr},
        {"no goods row: nothing", 9, 50, "Level", false, false, 300, 4, 5, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted before the claim, because earlier cases have already left reports in the log. A
        // silent case must leave this number as it was.
        const int reportsBefore = CountContaining("TrackSourceResourceEvent");
        RewardClaimHandle::ClaimReward(RewardData{RewardType::Goods, c.goodsId, c.value}, c.from, c.isDouble,
                                       c.isRestored, false);
        EXPECT_EQ(Silver(), c.silver);
        EXPECT_EQ(App::Instance().CurrencyModel().GreenCoin.Value(), c.green);
        EXPECT_EQ(Diamonds(), c.diamond);
        EXPECT_EQ(Level().ingameMoney, c.money);
        // The text is searched in the whole log, so each expected report has to be unique. The
        // first two differ only in their balance, 100 against 300.
        if (c.report)
            EXPECT_EQ(CountContaining(c.report), 1);
        else
            EXPECT_EQ(CountContaining("TrackSourceResourceEvent"), reportsBefore);
    }
}

// ---- language ----

// The round shop with the shipped string tables, in place before the views are built.
class RoundShopInTwoLanguages : public RoundShop {
protected:
    void BeforeViews() override {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(GEARFRONT_TEST_DIR) / ".." / "resources";
        const fs::path res = engine::Paths::ResourcesDir();
        for (const char* file : {"strings-en.xml", "strings-zh.xml", "tables/LocalizationConfig.json"})
            fs::copy_file(shipped / file, res / file, fs::copy_options::overwrite_existing);
        // Both caches are emptied after the copy, so that the views built next read the copied
        // strings and not earlier ones.
        engine::Resources::ClearCache();
        ResetLocalization();
    }
    void TearDown() override {
        RoundShop::TearDown();
        ResetLocalization();  // later tests start in English without the tables
    }
    static void ResetLocalization() {
        // Asked first, so that Instance() is not called merely to dispose of what it returns.
        if (LocalizationManager::IsCreated()) LocalizationManager::Instance().Dispose();
        LocalizationConfig::ClearCache();
    }
    static engine::Text* LabelOf(engine::Button* b) { return b->gameObject()->GetComponentInChildren<engine::Text>(true); }
    // Gives null when the path does not exist, so a caller has to check the result before reading
    // its text.
    static engine::Text* TextAt(engine::Component* c, const char* path) {
        engine::Transform* t = c->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    }
    // Chinese, chosen in the language dialog that the battle's settings open.
    static void ChooseChinese(SettingDialog* settings) {
        // The ASSERT checks in this helper leave only the helper when they fail; the calling test
        // goes on from there.
        engine::Transform* open = settings->transform()->Find("Panel/BtnLanguage");
        ASSERT_NE(open, nullptr);
        open->gameObject()->GetComponent<engine::Button>()->Press();
        LocalizationDialog* dialog = Dialogs().GetDialog<LocalizationDialog>();
        ASSERT_TRUE(dialog && dialog->IsListed());
        for (const auto& b : dialog->_languageButtons)
            if (b.get() && b->LanguageCode == "zh") b->Toggle->_button->Press();
        dialog->_btnSelected->Press();
        ASSERT_EQ(LocalizationManager::Instance().Model().CurrentLanguageCode, "zh");
        // Closed although the battle's time stands still, so the settings below take taps again.
        EXPECT_FALSE(dialog->IsListed());
        EXPECT_FALSE(dialog->gameObject()->activeSelf());
    }
};

// Takes the label pointers before the switch and reads the same objects afterwards, so the views
// must change their text in place. Building them again would not pass.
TEST_F(RoundShopInTwoLanguages, TheBattleViewsFollowASwitchMadeInThePausedSettings) {
    Game().ChangeState(GameLevelState::ShowStore);
    Shop()->Show();
    Hud()->ClickSetting();
    auto* settings = Dialogs().GetDialog<SettingDialog>();
    settings->HandleEndRun();  // the leave dialog is built now and closed during the switch
    auto* leave = Dialogs().GetDialog<ExitGameDialog>();
    leave->ClickCancel();
    Run(0.1);

    InGameUI* hud = Hud();
    struct Case {
        const char* what;
        engine::Text* label;
        const char* en;
        const char* zh;
    };
    // Covers texts with a number put in, fixed labels and the plain price, which must read 5 in
    // both languages.
    const Case shown[] = {
        {"wave", hud->textRound.get(), "Wave 1/3", "波次 1/3"},
        {"sell zone", hud->recyclePanel->normalPanel->GetComponentInChildren<engine::Text>(true), "Sell", "出售"},
        {"fight", LabelOf(Shop()->btnFight.get()), "Fight", "战斗"},
        {"reroll", LabelOf(Shop()->btnReroll.get()), "Reroll", "刷新"},
        {"reroll price", TextAt(Shop()->btnReroll.get(), "Price"), "5", "5"},
        {"settings title", TextAt(settings, "Panel/TitleBar/Title"), "Settings", "设置"},
        {"end run", LabelOf(settings->_btnEndRun.get()), "End run", "结束挑战"},
    };
    // These labels are collected while their dialog is closed. They are read after it opens again,
    // since a hidden dialog may take up the new language as late as that.
    const Case leaveLabels[] = {
        {"leave title", TextAt(leave, "Panel/TitleBar/Title"), "End run", "结束挑战"},
        {"leave text", TextAt(leave, "Panel/Text"), "Your run will be over. Leave anyway?", "本次挑战将会结束，确定离开吗？"},
        {"leave cancel", LabelOf(leave->btCancel.get()), "Cancel", "取消"},
    };
    for (const Case& c : shown) {
        ASSERT_NE(c.label, nullptr) << c.what;
        EXPECT_EQ(c.label->text(), c.en) << c.what;
    }

    ChooseChinese(settings);
    Run(0.6);
    for (const Case& c : shown) EXPECT_EQ(c.label->text(), c.zh) << c.what;

    // Opened again while the battle is still paused.
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // This dialog was built in English and was hidden during the switch, so opening it again must
    // not bring the old texts back.
    settings->HandleEndRun();
    Run(0.1);
    for (const Case& c : leaveLabels) {
        ASSERT_NE(c.label, nullptr) << c.what;
        EXPECT_EQ(c.label->text(), c.zh) << c.what;
    }
}

}  // namespace
