/*
 * Keeps three currency counters equal to the balances while the bar is enabled, and starts the
 * icon flights that end on them. A flight from a screen point goes straight to Fly, while one from
 * a transform is raised on onShowAddMoneyAnim, whose listener HandleMoneyAnim turns the transform
 * into a screen point and calls Fly. Fly itself changes no balance: a grant happens in the
 * completion a caller hands over, or directly in ChangeHomeMoney.
 */
#include "home/MiddleManger.h"

#include <algorithm>
#include <utility>

#include "battle/RewardClaimHandle.h"
#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "core/LDebug.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "home/MissionSystem.h"
#include "services/ADMudule.h"
#include "ui/AudioClipHelper.h"
#include "ui/ItemFlyAnim.h"

namespace {

void SetNumber(const engine::Handle<engine::Text>& text, int value) {
    if (engine::Text* t = text.get()) t->SetText(std::to_string(value));
}

void PlayGetCoin() { AudioClipHelper::Try(&AudioClipHelper::PlayGetCoin); }

}  // namespace

// 0 and -5 both give 1, 7 gives 7 and 250 gives 10.
int MiddleManger::FlyIconCount(int value) { return std::clamp(value, 1, MaxFlyIcons); }

// The row's number is cast without a range check, so an id that FlyTarget has no case for still
// yields a currency and flies to the silver counter.
std::optional<GoodsID> MiddleManger::GoodsOf(const RewardData& reward) {
    const GoodsData* row = GoodsConfig::Instance().GetConfigByID(reward.id);
    if (!row) {
        engine::Log::Error(engine::StringFormat("MiddleManger: no goods row {0}; nothing flies", reward.id));
        return std::nullopt;
    }
    return static_cast<GoodsID>(row->intID);
}

void MiddleManger::OnEnable() {
    AppCurrencyModel& money = App::Instance().CurrencyModel();
    gemSub_ = money.Diamond.OnValueChange.Add([this](int o, int n) { ShowGemNum(o, n); });
    silverSub_ = money.SilverCoin.OnValueChange.Add([this](int o, int n) { ShowSilverCoinNum(o, n); });
    greenSub_ = money.GreenCoin.OnValueChange.Add([this](int o, int n) { ShowGreenCoinNum(o, n); });
    // The subscriptions above report changes only, so each counter is filled once by hand. The old
    // value is ignored by the Show methods, which is why 0 will do.
    ShowGemNum(0, money.Diamond.Value());
    ShowSilverCoinNum(0, money.SilverCoin.Value());
    ShowGreenCoinNum(0, money.GreenCoin.Value());
    ADMudule::HideBanner();
    animSub_ = onShowAddMoneyAnim.Add([this](engine::Transform* from, int num, GoodsID goods, std::function<void()> done) {
        HandleMoneyAnim(from, num, goods, std::move(done));
    });
    // A claimed mission is granted at the claim; its icons only show it arriving.
    missionFlySub_ = App::Instance().GetSystem<MissionSystem>().onDailyMissionRewardFly.Add(
        [this](engine::Vector2 from, const RewardData& reward) {
            // The last argument must stay false, since passing true would grant the reward a
            // second time when the icons land.
            if (const std::optional<GoodsID> goods = GoodsOf(reward))
                HandleAddHomeMoneyByVector3(from, reward.value, *goods, reward, false);
        });
    LDebug::Log("MiddleManger", "OnEnable: the currency bar shows the balances");
}

// The listeners capture a plain this pointer, so none of them may outlast the enabled state; a
// subscription added in OnEnable belongs in this list too.
void MiddleManger::OnDisable() {
    for (engine::Subscription* sub : {&gemSub_, &silverSub_, &greenSub_, &animSub_, &missionFlySub_}) sub->Reset();
}

void MiddleManger::ShowGemNum(int, int newValue) { SetNumber(gemText, newValue); }
void MiddleManger::ShowSilverCoinNum(int, int newValue) { SetNumber(silverCoinText, newValue); }
void MiddleManger::ShowGreenCoinNum(int, int newValue) { SetNumber(greenCoinText, newValue); }

engine::Transform* MiddleManger::FlyTarget(GoodsID goodsID) const {
    switch (goodsID) {
        case GoodsID::Diamond: return animToPointGem.get();
        case GoodsID::GreenCoin: return animToPointGreenCoin.get();
        default: return animToPointSilverCoin.get();
    }
}

void MiddleManger::Fly(engine::Vector2 screenFrom, int value, GoodsID goodsID, std::function<void()> onCompleted) {
    const engine::Vector2 to = ItemFlyAnim::ScreenPointOf(FlyTarget(goodsID));
    ItemFlyAnim* anim = ItemFlyAnim::Instance();
    // With no animation object the completion runs at once, so a grant or sound waiting in it is
    // not lost.
    if (!anim) {
        if (onCompleted) onCompleted();
        return;
    }
    anim->Play(goodsID, FlyIconCount(value), screenFrom, to, std::move(onCompleted));
}

void MiddleManger::HandleAddHomeMoneyByVector3(engine::Vector2 screenPoint, int value, GoodsID goodsID,
                                               const RewardData& data, bool addReward) {
    // The completion can run after this call has returned, so it holds its own copy of data
    // instead of the caller's reference.
    Fly(screenPoint, value, goodsID, [data, addReward] {
        PlayGetCoin();
        if (addReward) RewardClaimHandle::ClaimReward(data, "Reward", false, false, true);
    });
}

void MiddleManger::ShowAddHomeMoneyAnimByVector3(engine::Vector2 screenPoint, int value, GoodsID goodsID,
                                                 std::function<void()> callBack) {
    Fly(screenPoint, value, goodsID, std::move(callBack));
}

void MiddleManger::HandleAddHomeMoney(engine::Transform* beginPoint, int value, GoodsID goodsID,
                                      const RewardData& data, const std::string& from) {
    // The grant sits inside the completion, so a second listener that also ran it would grant the
    // reward again.
    onShowAddMoneyAnim.Invoke(beginPoint, value, goodsID, [data, from] {
        PlayGetCoin();
        RewardClaimHandle::ClaimReward(data, from, false, false, true);
    });
}

void MiddleManger::ShowAddHomeMoneyAnim(engine::Transform* beginPoint, int value, GoodsID goodsID,
                                        std::function<void()> callBack) {
    onShowAddMoneyAnim.Invoke(beginPoint, value, goodsID, std::move(callBack));
}

void MiddleManger::HandleMoneyAnim(engine::Transform* fromPoint, int num, GoodsID goodsID,
                                   std::function<void()> onCompleted) {
    // The start position is read once here, and Fly receives a point rather than the transform.
    Fly(ItemFlyAnim::ScreenPointOf(fromPoint), num, goodsID, std::move(onCompleted));
}

void MiddleManger::ChangeHomeMoney(const RewardData& data, const std::string& from) {
    RewardClaimHandle::ClaimReward(data, from, false, false, true);
}
