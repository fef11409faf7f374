// Store records, the bundle list, cards, the contents popup and the waiting overlay.
#include "ShellTestSupport.h"

#include "engine/ui/UiFactory.h"
#include "shell/ShellTemplates.h"
#include "shell/StoreCards.h"
#include "shell/StorePopups.h"
#include "shell/UIAnimUtils.h"

using namespace shell_test;
using Quillet::IAPBundle;
using Quillet::Item;
using Quillet::ItemCategory;
using Quillet::ItemId;
using Quillet::PriceData;
using Quillet::RewardData;

namespace {

class StoreCards : public ShellTest {
protected:
    void SetUp() override {
        // The base set-up must come first: it clears the template registry and starts the engine,
        // so templates registered before it would be lost.
        ShellTest::SetUp();
        Quillet::ShellTemplates::Register();
        canvas_ = engine::UiFactory::CreateCanvas("Store")->gameObject();
    }
    // Creates the named template under the test canvas. The result is null both when nothing could
    // be created and when the object has no T on it, so check it before use.
    template <class T>
    T* Make(const char* name) {
        engine::GameObject* made =
            engine::Templates::Instantiate(Quillet::ShellTemplates::PathOf(name), canvas_);
        return made ? made->GetComponent<T>() : nullptr;
    }
    // Leaving out the last argument gives a record without a cross price, which is not the same as
    // a cross price of 0.
    static RewardData Reward(RewardData::RewardType type, const char* id, int amount, std::optional<int> cross = {}) {
        RewardData r;
        r.Type = type;
        r.Id = id;
        r.Amount = amount;
        r.CrossPrice = cross;
        return r;
    }
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(StoreCards, PricesReadAndShowInTheirCurrency) {
    // Amounts of type "rm" are in hundredths, so 499 shows as "$4.99"; coin amounts are whole and
    // show as they are, without a thousands separator.
    auto rm = PriceData::FromJson(*engine::JsonParse(R"({"price_type":"rm","amount":499,"cross_price":999})"));
    ASSERT_TRUE(rm.ok());
    auto coin = PriceData::FromJson(*engine::JsonParse(R"({"price_type":"coin","amount":1200})"));
    ASSERT_TRUE(coin.ok());
    EXPECT_FALSE(coin->CrossPrice.has_value());
    // An unknown price type makes the read fail; it does not fall back to one of the known
    // currencies.
    EXPECT_FALSE(PriceData::FromJson(*engine::JsonParse(R"({"price_type":"gems","amount":1})")).ok());

    engine::RectTransform* rect = engine::UiFactory::CreateRect("Price", canvas_, {0, 0}, {300, 100});
    auto* price = rect->gameObject()->AddComponent<Quillet::Price>();
    price->Amount = engine::UiFactory::CreateText("Amount", rect->gameObject(), "", 40, {0, 0}, {300, 60});
    price->OptCrossPriceTxt = engine::UiFactory::CreateText("Cross", rect->gameObject(), "", 30, {0, -40}, {300, 40});
    price->Setup(*rm);
    EXPECT_EQ(price->Amount->text(), "$4.99");
    EXPECT_EQ(price->OptCrossPriceTxt->text(), "$9.99");
    EXPECT_TRUE(price->OptCrossPriceTxt->gameObject()->activeSelf());
    // The same widget is filled a second time, so Setup must also hide the cross price that the
    // first one left visible.
    price->Setup(*coin);
    EXPECT_EQ(price->Amount->text(), "1200");
    EXPECT_FALSE(price->OptCrossPriceTxt->gameObject()->activeSelf());
}

TEST_F(StoreCards, RewardsReadCompareAndMergeWithoutTouchingTheirInput) {
    auto booster = RewardData::FromJson(*engine::JsonParse(R"({"reward_type":"booster","id":"hammer","amount":2})"));
    ASSERT_TRUE(booster.ok());
    EXPECT_EQ(booster->Type, RewardData::RewardType::Booster);
    // This record has no id and is still accepted; the unknown reward type below is refused.
    EXPECT_TRUE(RewardData::FromJson(*engine::JsonParse(R"({"reward_type":"no-ads","amount":1})")).ok());
    EXPECT_FALSE(RewardData::FromJson(*engine::JsonParse(R"({"reward_type":"hat","amount":1})")).ok());

    // The two coin records are kept apart by the hammer, so merging cannot rely on neighbours. The
    // result follows first appearance: coin with 100 + 50 = 150, then hammer.
    const std::vector<RewardData> input = {Reward(RewardData::RewardType::Currency, "coin", 100, 120),
                                           Reward(RewardData::RewardType::Booster, "hammer", 1),
                                           Reward(RewardData::RewardType::Currency, "coin", 50)};
    const std::vector<RewardData> merged = RewardData::SimplifyRewardList(input);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].Amount, 150);
    EXPECT_FALSE(merged[0].CrossPrice.has_value());  // only one of the two had a cross price
    EXPECT_EQ(merged[1].Amount, 1);
    EXPECT_EQ(input[0].Amount, 100);  // the caller's records are as they were
    EXPECT_EQ(input[0].CrossPrice, 120);

    const auto both = RewardData::SimplifyRewardList({Reward(RewardData::RewardType::Currency, "coin", 1, 10),
                                                      Reward(RewardData::RewardType::Currency, "coin", 2, 20)});
    // Here both records have a cross price, so the sum is kept: 10 + 20 = 30.
    EXPECT_EQ(both[0].CrossPrice, 30);

    const RewardData a = Reward(RewardData::RewardType::Booster, "hammer", 1);
    // Amount and cross price differ from a's, yet the two are equal: type and id alone decide. The
    // hash must therefore leave out the same two fields, or equal records would land in different
    // buckets.
    const RewardData b = Reward(RewardData::RewardType::Booster, "hammer", 9, 3);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == Reward(RewardData::RewardType::Currency, "hammer", 1));
    RewardData noId = a;
    noId.Id.reset();
    // Without an id the type alone makes up the hash, multiplied by 397; the missing id must not
    // be read.
    EXPECT_EQ(noId.GetHashCode(), static_cast<int32_t>(static_cast<int>(RewardData::RewardType::Booster) * 397));
}

TEST_F(StoreCards, WithoutTheKitTheBundleListIsTheShippedOne) {
    const auto shipped = Quillet::Global::RemoteConfigGetter::IAP_BUNDLE_CONFIGS();
    // Stops the test here if the list is short, since the lines below index into it.
    ASSERT_GE(shipped.size(), 5u);
    EXPECT_EQ(shipped[0].BundleId, "coin_pack_1");
    EXPECT_EQ(shipped[0].BundleType, Quillet::IAPBundleType::Pack);
    EXPECT_EQ(shipped[0].Payout.at(0).Id, ItemId::Coin);
    EXPECT_EQ(shipped[0].Payout.at(0).Quantity, 500);

    // The enums are stored as numbers: Type 4 reads as Free, BundleType 3 as SBundle and Category
    // 2 as Booster. Renumbering an enum would change what existing configuration means.
    const auto parsed = Quillet::Global::RemoteConfigGetter::ParseBundles(
        R"([{"BundleId":"x","IsSelling":true,"Type":4,"BundleType":3,"Layout":{"Tag":"best"},"Price":"1",)"
        R"("Payout":[{"Id":2001,"Category":2,"Quantity":4}],"ChildBundles":["y"]}])");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0].Type, Quillet::IAPType::Free);
    EXPECT_EQ(parsed[0].BundleType, Quillet::IAPBundleType::SBundle);
    EXPECT_EQ(parsed[0].LayoutValue("Tag"), "best");
    EXPECT_EQ(parsed[0].Payout[0].Category, ItemCategory::Booster);
    EXPECT_EQ(parsed[0].ChildBundles, (std::vector<std::string>{"y"}));

    // Broken JSON gives an empty list and a logged error, not an exception, so a caller cannot
    // tell it from an empty configuration by the result alone.
    EXPECT_TRUE(Quillet::Global::RemoteConfigGetter::ParseBundles("{not json").empty());
    EXPECT_FALSE(errors_.empty());
}

TEST_F(StoreCards, ABundleCardShowsItsCoinsAndSpreadsItsBoosters) {
    auto* card = Make<Quillet::IAPItemBundleUI>(Quillet::ShellTemplateNames::IAPItemBundleUI);
    ASSERT_NE(card, nullptr);
    IAPBundle bundle;
    bundle.BundleName = "Pack";
    bundle.Price = "$1.99";
    bundle.Layout = {{"Tag", "popular"}};
    // Coins go to the coin text and the two boosters take the first two slots. The heart is of
    // category Item and gets no slot, so slots 2 and 3 stay hidden.
    bundle.Payout = {{ItemId::Coin, ItemCategory::Currency, 5000},
                     {ItemId::Hammer, ItemCategory::Booster, 1},
                     {ItemId::Magnet, ItemCategory::Booster, 2},
                     {ItemId::Heart, ItemCategory::Item, 3}};
    card->Setup(bundle);
    EXPECT_EQ(card->_coinText->text(), "5,000");
    EXPECT_EQ(card->_priceText->text(), "$1.99");
    EXPECT_EQ(card->_titleText->text(), "Pack");
    const float w = card->_boosterContent->rect().width;
    auto x = [&](int i) { return static_cast<engine::RectTransform*>(card->_boosterItems[i]->transform())->anchoredPosition().x; };
    // Two boosters divide the width into two equal cells and each sits in the middle of its own: a
    // width of 200 puts them at 50 and 150.
    EXPECT_NEAR(x(0), w / 4, 1e-3f);
    EXPECT_NEAR(x(1), 3 * w / 4, 1e-3f);
    EXPECT_TRUE(card->_boosterItems[0]->gameObject()->activeSelf());
    EXPECT_FALSE(card->_boosterItems[2]->gameObject()->activeSelf());
    EXPECT_FALSE(card->_boosterItems[3]->gameObject()->activeSelf());
    EXPECT_EQ(card->_boosterItems[1]->_amountText->text(), "2");
    EXPECT_TRUE(card->_tagPopular->activeSelf());
    EXPECT_FALSE(card->_tagBest->activeSelf());
    EXPECT_FALSE(card->_tagOnce->activeSelf());

    // The countdown ticks while enabled and ends itself at "Last call".
    card->EnableBundleCountDown(true, engine::Clock::UtcNowSeconds() + 3661);
    // 3661 seconds are one hour, one minute and one second. The text is written by the enabling
    // call itself, as no frame has been stepped.
    EXPECT_EQ(card->_countDownText->text(), "1:1:1");
    EXPECT_TRUE(card->_countDownPanel->activeSelf());
    // An end time that has already passed ends the countdown at once, even though it is being
    // enabled.
    card->EnableBundleCountDown(true, engine::Clock::UtcNowSeconds() - 1);
    EXPECT_EQ(card->_countDownText->text(), "Last call");
    EXPECT_FALSE(card->IsCountDownEnabled());

    int bought = 0;
    // Adds 1 only if the bundle handed over has the price given to Setup, so this also checks that
    // the card passes on its own bundle.
    card->onBuyPressed = [&](const IAPBundle& b) { bought += b.Price == "$1.99"; };
    card->_buyBtn->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(bought, 1);
}

TEST_F(StoreCards, CoinAndOfferCardsShowTheirTagsAndChoices) {
    auto* coins = Make<Quillet::IAPItemCoinUI>(Quillet::ShellTemplateNames::IAPItemCoinUI);
    IAPBundle pack;
    pack.Price = "$0.99";
    pack.Layout = {{"Tag", "best"}, {"CoinIcon", "x"}};
    pack.Payout = {{ItemId::Coin, ItemCategory::Currency, 1200}};
    coins->Setup(pack);
    EXPECT_EQ(coins->_countText->text(), "1,200");
    EXPECT_TRUE(coins->_tagBest->activeSelf());
    EXPECT_FALSE(coins->_tagPopular->activeSelf());
    EXPECT_NE(coins->_buyBtn->GetComponent<Quillet::ButtonAnimAssignee>(), nullptr);

    auto* offer = Make<Quillet::IAPItemRotateUI>(Quillet::ShellTemplateNames::IAPItemRotateUI);
    IAPBundle hammer;
    hammer.Price = "900";
    // Layout values are strings, so this is the word "false", which has to be parsed before it can
    // hide the tag.
    hammer.Layout = {{"EnabledTag", "false"}};
    hammer.Payout = {{ItemId::Hammer, ItemCategory::Booster, 3}};
    offer->Setup(hammer);
    EXPECT_EQ(offer->_countText->text(), "3");
    EXPECT_FALSE(offer->_tag->gameObject()->activeSelf());
    hammer.Layout = {{"EnabledTag", "maybe"}};  // not a bool: logged, the tag stays as it is
    offer->Setup(hammer);
    EXPECT_FALSE(errors_.empty());
    EXPECT_FALSE(offer->_tag->gameObject()->activeSelf());
    // One shared list shows both that each button raises its own event and that neither raises the
    // other's.
    std::vector<std::string> pressed;
    offer->onFreePressed = [&](const IAPBundle&) { pressed.push_back("free"); };
    offer->onWatchAdsPressed = [&](const IAPBundle&) { pressed.push_back("ad"); };
    offer->SetActiveWatchAdsButton(true);
    offer->_freeBtn->Press();
    offer->_watchAdsBtn->Press();
    EXPECT_EQ(pressed, (std::vector<std::string>{"free", "ad"}));
    offer->SetActiveGreyButton(true);
    EXPECT_TRUE(offer->_greyBtn->activeSelf());
}

TEST_F(StoreCards, TheContentsPopupCentresItsItemsInRowsOfThree) {
    BuildShell();
    Frame();
    auto* popup = manager_->ShowUIOnTop<Quillet::IAPCompletedUI>(Quillet::C::Layer::IAPCompletedUI, 2);
    ASSERT_NE(popup, nullptr);
    // The expected places are worked out from the content's real size, so the test holds if the
    // template is resized.
    const float w = popup->_itemContent->rect().width, h = popup->_itemContent->rect().height;
    auto pos = [&](int i) { return static_cast<engine::RectTransform*>(popup->_items[i]->transform())->anchoredPosition(); };
    IAPBundle bundle;
    for (int i = 0; i < 4; ++i) bundle.Payout.push_back({ItemId::Hammer, ItemCategory::Booster, i + 1});
    popup->SetupItems(bundle);
    EXPECT_TRUE(Logged("rowCount = 2"));
    struct Expect { int i; float x, y; };
    // Four items need two rows, and the incomplete row comes first: one item on top, three below.
    // Rows lie a quarter of the height from the centre, columns a third of the width apart. With
    // 300 by 200, item 0 is at (0, 50) and items 1 to 3 are at (-100, -50), (0, -50) and (100,
    // -50).
    for (const Expect& e : {Expect{0, 0, h / 4}, Expect{1, -w / 3, -h / 4}, Expect{2, 0, -h / 4}, Expect{3, w / 3, -h / 4}}) {
        EXPECT_NEAR(pos(e.i).x, e.x, 1e-3f) << e.i;
        EXPECT_NEAR(pos(e.i).y, e.y, 1e-3f) << e.i;
    }
    EXPECT_EQ(popup->_items[3]->_amountText->text(), "x4");
    EXPECT_FALSE(popup->_items[4]->gameObject()->activeSelf());

    // Growing the list appends two default items, enough to fill both rows. The popup is reused,
    // so item 0 has to move from the centre to the left column.
    bundle.Payout.resize(6);
    popup->SetupItems(bundle);
    for (int i = 0; i < 6; ++i) {
        // i % 3 - 1 turns the index into a column of -1, 0 or 1.
        EXPECT_NEAR(pos(i).x, (i % 3 - 1) * w / 3, 1e-3f) << i;
        EXPECT_NEAR(pos(i).y, i < 3 ? h / 4 : -h / 4, 1e-3f) << i;
    }
    bundle.Payout.resize(12);  // more items than slots: the nine slots show
    popup->SetupItems(bundle);
    // Slot 8 is the last of the nine; the three items beyond it must not be looked up in the slot
    // list.
    EXPECT_TRUE(popup->_items[8]->gameObject()->activeSelf());
}

TEST_F(StoreCards, TheWaitingOverlayShowsThenTimesOutInHalfSecondSteps) {
    BuildShell();
    Frame();
    auto* overlay = manager_->ShowUIOnTop<Quillet::IAPLoadingUI>(Quillet::C::Layer::IAPLoadingUI, 3);
    ASSERT_NE(overlay, nullptr);
    std::vector<std::string> events;
    overlay->onLoadingShowed = [&] { events.push_back("showed"); };
    overlay->onTimeOut = [&] { events.push_back("timeout"); };
    overlay->onShowFinished() = [&] { events.push_back("shown"); };
    overlay->onHideFinished() = [&] { events.push_back("hidden"); };
    overlay->Setup(true, 3);
    overlay->Show();
    // "shown" arrives within Show itself, before any frame; "showed" is a separate event that
    // follows after a delay.
    EXPECT_EQ(events, (std::vector<std::string>{"shown"}));
    // Nothing more may happen by 1.45 seconds, and "showed" must be there by 1.55, which places
    // the delay at about 1.5 seconds.
    Seconds(1.45);
    EXPECT_EQ(events.size(), 1u);
    Seconds(0.1);
    EXPECT_EQ(events.back(), "showed");
    // The timeout counts from the end of that delay: 1.5 + 3 = 4.5 seconds. The checks lie on
    // either side of it, at 4.45 and 4.65.
    Seconds(2.9);
    EXPECT_EQ(events.back(), "showed");
    Seconds(0.2);
    EXPECT_EQ(events.back(), "timeout");

    // Emptied so that the last event read below belongs to the second run and not to the first
    // timeout.
    events.clear();
    overlay->Setup(true, 0.2f);
    overlay->Show();
    Seconds(1.6);
    // The step comes off at its beginning: 0.1 seconds after the delay the time left is already
    // 0.2 - 0.5 = -0.3. A timeout shorter than a step therefore goes below zero.
    EXPECT_NEAR(overlay->TimeOutLeft(), -0.3f, 1e-5f);  // one step taken
    Seconds(0.5);
    EXPECT_EQ(events.back(), "timeout");

    overlay->Hide();
    Seconds(0.6);
    EXPECT_EQ(events.back(), "hidden");
    EXPECT_NEAR(overlay->_canvasGroup->alpha(), 0.0f, 1e-4f);
}

}  // namespace
