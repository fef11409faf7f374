#pragma once
// A burst of spinning coins flying along a curved path from one world point to
// another (offered for scenes; nothing in the game calls it).
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

enum class RewardEffectType { Coin = 0, Cash = 1, Gem = 2 };

class RewardEffect : public engine::Component {
    GF_COMPONENT(RewardEffect, "RewardEffect")

public:
    RewardEffectType RewardType = RewardEffectType::Coin;
    float generateTime = 1.0f;
    float explosionRadius = 100.0f;  // percent of the flight distance
    float moveSpeed = 2000.0f;
    float rotateSpeed = 3.0f;
    std::string rewardTemplateID = "CoinEffectObject";

    // onFinish(0) when the first coin lands, onFinish(1) when the last has landed.
    void Play(engine::Vector3 source, engine::Vector3 target, int count, std::function<void(int)> onFinish);
    static std::string PoolIdOf(RewardEffectType type);

protected:
    void Awake() override;

private:
    struct Coin {
        engine::Handle<engine::Transform> mTransform;
        float mMoveTime = 0.0f;
        engine::Vector3 rotateSpeed;
    };
    engine::Routine Burst(engine::Vector3 source, engine::Vector3 target, int count, float flightTime,
                          float interval, float radius, std::function<void(int)> onFinish);
    bool TakeCoin(engine::Vector3 source, Coin& coin);
    void FreeCoin(Coin& coin);
};
