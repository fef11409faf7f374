#pragma once
// The home screen's one currency bar: the silver-coin, green-coin and gem counters
// and the icon flights that end on them. A flight carries 1 to 10 icons; rewards
// are granted when they are claimed or paid for, so the flights of the missions,
// the shop and the replayed battle rewards only show them arriving.
#include <functional>
#include <optional>
#include <string>

#include "battle/RewardData.h"
#include "core/MonoSingleton.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "home/GoodsConfig.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class MiddleManger final : public MonoSingleton<MiddleManger> {
    GF_COMPONENT(MiddleManger, "MiddleManger")

public:
    static constexpr int MaxFlyIcons = 10;

    engine::Handle<engine::GameObject> battleMiddle;       // not used
    engine::Handle<engine::GameObject> strengththenPanel;  // not used
    engine::Handle<engine::Text> silverCoinText;
    engine::Handle<engine::Text> greenCoinText;
    engine::Handle<engine::Text> gemText;
    // A flight from a start transform: (start, amount, currency, completion).
    engine::Event<engine::Transform*, int, GoodsID, std::function<void()>> onShowAddMoneyAnim;
    engine::Handle<engine::Transform> animToPointSilverCoin;
    engine::Handle<engine::Transform> animToPointGreenCoin;
    engine::Handle<engine::Transform> animToPointGem;

    void ShowGemNum(int oldValue, int newValue);
    void ShowSilverCoinNum(int oldValue, int newValue);
    void ShowGreenCoinNum(int oldValue, int newValue);

    // Flies icons from a screen point (pixels, origin bottom left) to the counter of
    // goodsID; at the end the get-coin sound plays and, with addReward, data is
    // granted (source "Reward", outside a level).
    void HandleAddHomeMoneyByVector3(engine::Vector2 screenPoint, int value, GoodsID goodsID, const RewardData& data,
                                     bool addReward);
    // The flight alone; callBack runs once at its end.
    void ShowAddHomeMoneyAnimByVector3(engine::Vector2 screenPoint, int value, GoodsID goodsID,
                                       std::function<void()> callBack);
    // Flies from a transform through onShowAddMoneyAnim and grants data with the
    // source `from` when the icons arrive. While the bar is disabled nobody listens:
    // nothing flies and nothing is granted.
    void HandleAddHomeMoney(engine::Transform* beginPoint, int value, GoodsID goodsID, const RewardData& data,
                            const std::string& from);
    // The flight from a transform through onShowAddMoneyAnim, with callBack at its end.
    void ShowAddHomeMoneyAnim(engine::Transform* beginPoint, int value, GoodsID goodsID,
                              std::function<void()> callBack);
    // The bar's own listener of onShowAddMoneyAnim.
    void HandleMoneyAnim(engine::Transform* fromPoint, int num, GoodsID goodsID, std::function<void()> onCompleted);
    // Grants at once (outside a level).
    void ChangeHomeMoney(const RewardData& data, const std::string& from);

    // The counter a currency's icons fly to: gems, green coins, silver for any other id.
    engine::Transform* FlyTarget(GoodsID goodsID) const;
    // The amount capped at 10 and raised to at least 1.
    static int FlyIconCount(int value);
    // The currency a reward pays (its goods row's id), or nothing for a reward
    // without a goods row (logged).
    static std::optional<GoodsID> GoodsOf(const RewardData& reward);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fly(engine::Vector2 screenFrom, int value, GoodsID goodsID, std::function<void()> onCompleted);

    engine::Subscription gemSub_, silverSub_, greenSub_, animSub_, missionFlySub_;
};
