#pragma once
// Battle money earned flies as coin icons from where it was earned to the HUD's
// money counter; the battle credits it in the flight's completion. Must stay
// enabled for the whole battle: without it no earned money would arrive.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

class InGameMoneyAnimManager : public engine::Component {
    GF_COMPONENT(InGameMoneyAnimManager, "InGameMoneyAnimManager")

public:
    engine::Handle<engine::Transform> animToPoint;
    engine::Handle<engine::Transform> animFromDefaultPoint;

    void HandleMoneyAnim(engine::Handle<const engine::Transform> fromPoint, int num, std::function<void()> onCompleted);
    // Icons for an amount: 1 below 2, 10 above 10, the amount otherwise.
    static int IconCount(int num);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription moneySub_;
};
