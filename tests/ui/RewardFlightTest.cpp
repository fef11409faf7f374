// Reward flights and the currency bar: pools by currency, icon counts, the count
// that ends on the balance as it is when the icons land, and icons given back to
// their pool exactly once.
#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/JobManager.h"
#include "core/PoolManager.h"
#include "core/RecyclableObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/FlyObjectTemplates.h"
#include "ui/ItemDisplayBar.h"
#include "ui/ItemFlyAnim.h"
#include "ui/NumberDisplayer.h"

namespace {

// Builds four currency pools, a flight layer and a silver-coin bar whose route ends at its number.
// The bar object stays inactive, so a test can set the starting balance first and then switch the
// bar on without a flight.
class RewardFlight : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // These singletons and the static state of ItemFlyAnim outlast a single test, so they are
        // cleared before anything here uses them.
        MonoSingleton<JobManager>::ResetForNewRun();
        MonoSingleton<PoolManager>::ResetForNewRun();
        ItemFlyAnim::ResetForNewRun();
        App::Instance();
        FlyObjectTemplates::Register();
        engine::GameObject* poolsObject = engine::GameObject::Create("Pools");
        // Kept inactive until the pool list is set, so that the manager first wakes up with its
        // pools already described.
        poolsObject->SetActive(false);
        pools = poolsObject->AddComponent<PoolManager>();
        std::vector<ObjectPoolInfo> infos;
        for (const char* id : {"InGameMoneyFlyObject", "SilverCoinFlyObject", "GreenCoinFlyObject", "GemFlyObject"})
            infos.push_back({id, engine::Templates::Load(std::string("Pools/") + id), 2});
        pools->SetPoolInfos(std::move(infos));
        poolsObject->SetActive(true);

        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("FlyCanvas");
        anim = canvas->gameObject()->AddComponent<ItemFlyAnim>();
        anim->_coinParent = engine::UiFactory::CreateStretched("Layer", canvas->gameObject());

        // A silver-coin bar with its route from the screen centre to its icon.
        engine::Text* number = engine::UiFactory::CreateText("Silver", canvas->gameObject(), "", 40, {300, 800}, {200, 60});
        displayer = number->gameObject()->AddComponent<IntNumberDisplayer>();
        text = number;
        engine::GameObject* barObject = engine::GameObject::Create("Bar", canvas->gameObject());
        barObject->SetActive(false);
        bar = barObject->AddComponent<ItemDisplayBar>();
        bar->goodsID = GoodsID::SilverCoin;
        bar->displayer = displayer;
        route = barObject->AddComponent<ItemFlyUnit>();
        // The route carries the same currency as the bar. Icons start at the rect in the centre
        // and end at the number's own transform.
        route->goodsID = GoodsID::SilverCoin;
        route->form = engine::UiFactory::CreateRect("From", canvas->gameObject(), {0, 0}, {1, 1});
        route->to = number->transform();
        bar->unit = route;
    }
    // Returns a reference to the live balance in the app's model: setting it is what makes the bar
    // react, with no direct call to the bar.
    static PersistenceData<int>& Silver() { return App::Instance().CurrencyModel().SilverCoin; }
    // Counts the copies that are in use. A handle whose object has been destroyed is skipped, so
    // this number alone cannot tell a returned copy from a lost one.
    int HandedOut(const char* pool) const {
        int n = 0;
        for (const auto& copy : pools->GetPool(pool)->GetObjectList())
            if (copy.get() && !copy->IsAvailabe()) ++n;
        return n;
    }

    PoolManager* pools = nullptr;
    ItemFlyAnim* anim = nullptr;
    IntNumberDisplayer* displayer = nullptr;
    engine::Text* text = nullptr;
    ItemDisplayBar* bar = nullptr;
    ItemFlyUnit* route = nullptr;
};

TEST_F(RewardFlight, EachCurrencyFliesFromItsOwnPool) {
    EXPECT_EQ(ItemFlyAnim::GetObjName(1), "InGameMoneyFlyObject");
    EXPECT_EQ(ItemFlyAnim::GetObjName(2), "SilverCoinFlyObject");
    EXPECT_EQ(ItemFlyAnim::GetObjName(3), "GreenCoinFlyObject");
    EXPECT_EQ(ItemFlyAnim::GetObjName(4), "GemFlyObject");
    // An id outside the four currencies falls back to the gem pool instead of giving an empty
    // name.
    EXPECT_EQ(ItemFlyAnim::GetObjName(7), "GemFlyObject");
}

// One icon for each unit gained, capped at twenty: the step from 40 to 540 is a gain of 500 and
// still sends 20.
TEST_F(RewardFlight, AGainFliesUpToTwentyIcons) {
    EXPECT_EQ(ItemDisplayBar::FlyIconCount(1), 1);
    EXPECT_EQ(ItemDisplayBar::FlyIconCount(7), 7);
    EXPECT_EQ(ItemDisplayBar::FlyIconCount(500), 20);
    // Set while the bar is inactive, so the 40 is shown as the starting balance and not flown in
    // as a gain.
    Silver().SetValue(40);
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "40");
    Silver().SetValue(540);
    // Long enough for all twenty icons to have left the pool, and too short for the first to land.
    Run(0.1);
    EXPECT_EQ(HandedOut("SilverCoinFlyObject"), 20);
    EXPECT_EQ(text->text(), "40");  // counts once the icons land
    Run(4.0);
    EXPECT_EQ(text->text(), "540");
    EXPECT_EQ(HandedOut("SilverCoinFlyObject"), 0);
}

TEST_F(RewardFlight, ALossOrABarWithoutARouteNeedsNoFlight) {
    Silver().SetValue(100);
    bar->gameObject()->SetActive(true);
    // A loss shows in the text within the same call, with neither icons nor a count.
    Silver().SetValue(60);
    EXPECT_EQ(text->text(), "60");
    EXPECT_EQ(HandedOut("SilverCoinFlyObject"), 0);
    bar->unit.Reset();
    Silver().SetValue(90);  // the displayer takes it at once and counts up
    // Number gives the value the displayer is heading for, while the text reaches it only over the
    // following frames.
    EXPECT_EQ(displayer->Number(), 90);
    EXPECT_EQ(HandedOut("SilverCoinFlyObject"), 0);
    Run(2.0);
    EXPECT_EQ(text->text(), "90");
}

// The landing reads the balance again instead of adding the gain it was started with. Otherwise
// this case would end on 100, although only 30 is left.
TEST_F(RewardFlight, TheCountEndsOnTheBalanceAsItIsWhenTheIconsLand) {
    Silver().SetValue(0);
    bar->gameObject()->SetActive(true);
    Silver().SetValue(100);  // a reward flies in ...
    Run(0.5);
    Silver().SetValue(30);   // ... and is partly spent before it lands
    Run(4.0);
    EXPECT_EQ(displayer->Number(), 30);
    EXPECT_EQ(text->text(), "30");
}

TEST_F(RewardFlight, AFlightWithNothingToFlyWithCompletesAtOnce) {
    int done = 0;
    // Id 9 uses the fallback pool, so a real flight starts and the callback has to wait.
    anim->Play(static_cast<GoodsID>(9), 3, {0, 0}, {100, 100}, [&] { ++done; });  // gems: pool present
    EXPECT_EQ(done, 0);
    // Without a layer to hold the icons, Play runs the callback before it returns, so a caller
    // waiting for the flight is never left hanging.
    anim->_coinParent.Reset();
    anim->Play(GoodsID::SilverCoin, 3, {0, 0}, {100, 100}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    // The same rule one level up: a route that has lost its starting point still completes within
    // the call.
    route->form.Reset();
    route->Play(2, [&] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(RewardFlight, AnIconIsGivenBackExactlyOnce) {
    // Twenty icons take longer than their timed return: it takes them back first.
    int first = 0, second = 0;
    anim->Play(GoodsID::SilverCoin, 20, {0, 0}, {500, 500}, [&] { ++first; });
    // At this moment the timed return has already freed the icons, but the first flight has not
    // yet reported its end.
    Run(1.55);
    EXPECT_EQ(first, 0);
    // A new flight gets the same copies while the first has not finished yet.
    anim->Play(GoodsID::SilverCoin, 20, {0, 0}, {500, 500}, [&] { ++second; });
    // Twenty and not forty: the second flight has taken over the copies the first one used.
    EXPECT_EQ(HandedOut("SilverCoinFlyObject"), 20);
    // The first flight ends in this span. If it gave its icons back again, it would take them from
    // the second flight, and the count below would drop.
    Run(0.3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The first flight's end left the second flight's icons alone.
    EXPECT_EQ(HandedOut("SilverCoinFlyObject"), 20);
    Run(3.0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(HandedOut("SilverCoinFlyObject"), 0);
}

TEST_F(RewardFlight, DisablingTheLayerFinishesItsFlights) {
    int done = 0;
    anim->Play(GoodsID::InGameMoney, 5, {0, 0}, {500, 500}, [&] { ++done; });
    Run(0.2);
    // Disabling the layer completes the flight on the spot: the callback runs and the icons return
    // within this call, with no further frame needed.
    anim->gameObject()->SetActive(false);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(HandedOut("InGameMoneyFlyObject"), 0);
    // Any timer left over from the finished flight would fire in this time and raise the count to
    // 2.
    Run(3.0);
    EXPECT_EQ(done, 1);
}

TEST_F(RewardFlight, IconsLentToAScenesLayerGoHomeBeforeTheSceneIsDestroyed) {
    // The pools outlive scenes; a battle-like scene has its own layer.
    engine::SceneManager::DontDestroyOnLoad(pools->gameObject());
    ItemFlyAnim* sceneAnim = nullptr;
    // The builder runs when the scene is loaded, and it is what fills in sceneAnim; before that
    // the pointer is null.
    engine::SceneManager::Register("WithFlights", [&] {
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("SceneFlyCanvas");
        sceneAnim = canvas->gameObject()->AddComponent<ItemFlyAnim>();
        sceneAnim->_coinParent = engine::UiFactory::CreateStretched("Layer", canvas->gameObject());
    });
    engine::SceneManager::Register("Next", [] {});
    // Counts handles whose object is gone, which is what happens to a pooled copy that is
    // destroyed along with a scene's layer.
    auto destroyedCopies = [&](const char* id) {
        int n = 0;
        for (const auto& copy : pools->GetPool(id)->GetObjectList()) n += copy.get() ? 0 : 1;
        return n;
    };
    // Drops the static state left by the fixture's layer, so that the layer built by the scene
    // starts afresh.
    ItemFlyAnim::ResetForNewRun();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("WithFlights"));
    ASSERT_NE(sceneAnim, nullptr);
    // One flight in the air, and one whose slow icons its timed return freed where they flew.
    int done = 0;
    sceneAnim->Play(GoodsID::InGameMoney, 2, {0, 0}, {500, 500}, [&] { ++done; });
    sceneAnim->Play(GoodsID::SilverCoin, 20, {0, 0}, {500, 500}, [&] { ++done; });
    Run(1.55);
    sceneAnim->Play(GoodsID::InGameMoney, 3, {0, 0}, {500, 500}, [&] { ++done; });  // just taken off
    Run(0.2);
    // Only the last flight's three icons are out: the two of the first money flight are already
    // home after 1.75 s.
    ASSERT_EQ(HandedOut("InGameMoneyFlyObject"), 3);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Next"));
    Run(0.1);
    // All three callbacks have run, including those of flights that the scene change cut short.
    EXPECT_EQ(done, 3) << "the money still arrives";
    EXPECT_EQ(destroyedCopies("InGameMoneyFlyObject"), 0);
    EXPECT_EQ(destroyedCopies("SilverCoinFlyObject"), 0);
    EXPECT_EQ(HandedOut("InGameMoneyFlyObject"), 0);
    EXPECT_EQ(HandedOut("SilverCoinFlyObject"), 0);
    // Asking again finds every copy alive: no warning about destroyed ones.
    EXPECT_NE(pools->CreateObject("InGameMoneyFlyObject"), nullptr);
    EXPECT_NE(pools->CreateObject("SilverCoinFlyObject"), nullptr);
    EXPECT_EQ(CountContaining("is already destroyed"), 0);
}

TEST_F(RewardFlight, FlightsWaitWhileTheGameIsPaused) {
    int done = 0;
    anim->Play(GoodsID::GreenCoin, 2, {0, 0}, {500, 500}, [&] { ++done; });
    // The pause begins after the flight has started. Five seconds are far longer than a flight
    // takes, so only a flight that follows scaled time is still waiting afterwards.
    engine::Time::SetTimeScale(0.0f);
    Run(5.0);
    EXPECT_EQ(done, 0);
    engine::Time::SetTimeScale(1.0f);
    Run(3.0);
    EXPECT_EQ(done, 1);
}

}  // namespace
