#pragma once
// Currency icons that burst out from a screen point and fly to a counter.
// ItemFlyAnim is the scene's one flight layer (icons are pooled per currency);
// ItemFlyUnit is one authored route (from one transform to another).
//
//   ItemFlyAnim::Instance()->Play(GoodsID::InGameMoney, 5, from, to, [] { Credit(); });
//
// The completion always runs exactly once: when the flight is over, at once when
// there is nothing to fly with (no layer, no pool), or when the layer is disabled
// while icons are still in the air (so money earned is never lost); only while
// the application goes down are completions dropped. The pooled icons are lent
// to the layer: they go back to their pool when they land, and before the
// layer's scene is destroyed, so no pool is left listing icons that went with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "home/GoodsConfig.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class RecyclableObject;

// One running flight.
struct FlyAnimData {
    GoodsID goodsID = GoodsID::InGameMoney;
    int num = 0;
    std::string objName;
    // Each icon with the hand-out it was given: it is released only while it is
    // still that hand-out (its timed return may have taken it back already).
    struct Icon {
        engine::Handle<engine::RectTransform> rect;
        engine::Handle<RecyclableObject> pooled;
        uint64_t serial = 0;
    };
    std::vector<Icon> flyCoinTransform;
    engine::Vector2 flyTo;
    std::function<void()> onCompleted;
    bool finished = false;
};

class ItemFlyAnim final : public MonoSingleton<ItemFlyAnim> {
    GF_COMPONENT(ItemFlyAnim, "ItemFlyAnim")

public:
    engine::Handle<engine::RectTransform> _coinParent;
    float _flyDuration = 0.5f;
    float _blastRange = 100.0f;
    float _blastDuration = 0.5f;

    // Screen points are pixels, origin bottom left.
    void Play(GoodsID goodsID, int num, engine::Vector2 screenPointForm, engine::Vector2 screenPointTo,
              std::function<void()> onCompleted);
    static std::string GetObjName(GoodsID goodsID);
    static std::string GetObjName(int goodsID) { return GetObjName(static_cast<GoodsID>(goodsID)); }

    // The screen point of a transform: a UI rect through its canvas, any other
    // object through the battle view's camera (else the main camera).
    static engine::Vector2 ScreenPointOf(const engine::Transform* transform);

    // Flights still in the air.
    int RunningFlightCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Ends every flight and sends every icon lying in the layer home (the scene is going).
    void ReturnIcons();
    engine::Routine FlyRoutine(std::shared_ptr<FlyAnimData> data);
    // Releases the icons still handed out to the flight and runs its completion; once.
    static void Finish(FlyAnimData& data);

    std::vector<std::shared_ptr<FlyAnimData>> flights_;
    engine::Subscription unloadingSub_;
};

class ItemFlyUnit : public engine::Component {
    GF_COMPONENT(ItemFlyUnit, "ItemFlyUnit")

public:
    engine::Handle<engine::Transform> form;  // the start
    engine::Handle<engine::Transform> to;    // the target
    GoodsID goodsID = GoodsID::SilverCoin;

    // Flies num icons along the route; without both ends only the completion runs.
    void Play(int num, std::function<void()> onCompleted);
};
