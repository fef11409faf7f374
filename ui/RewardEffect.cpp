/*
 * Flies a burst of pooled objects from one point to another. Play turns distance and settings into
 * a flight time, a spawn interval and a scatter radius, then starts the Burst routine. Burst takes
 * coins from the pool at that interval, moves the live ones each frame and hands them back through
 * FreeCoin when they land. The pool is looked up by rewardTemplateID both when taking and when
 * freeing, so the id must not change while coins are in the air.
 */
#include "ui/RewardEffect.h"

#include <algorithm>
#include <cmath>

#include "core/PoolManager.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

std::string RewardEffect::PoolIdOf(RewardEffectType type) {
    switch (type) {
        case RewardEffectType::Cash: return "CashEffectObject";
        case RewardEffectType::Gem: return "GemEffectObject";
        default: return "CoinEffectObject";
    }
}

// Replaces whatever id was set on the component; a RewardType changed after Awake has no effect on
// the id.
void RewardEffect::Awake() { rewardTemplateID = PoolIdOf(RewardType); }

void RewardEffect::Play(engine::Vector3 source, engine::Vector3 target, int count, std::function<void(int)> onFinish) {
    engine::Log::Info("播放特效 Play count=" + std::to_string(count));
    const engine::Vector3 d3{target.x - source.x, target.y - source.y, target.z - source.z};
    const float d = std::sqrt(d3.x * d3.x + d3.y * d3.y + d3.z * d3.z);
    // A distance of 1000 at moveSpeed 2000 gives 0.5 s. Ten coins over a generateTime of 1 s leave
    // 0.1 s between them, and an explosionRadius of 100 scatters them up to 1000 units.
    const float flightTime = moveSpeed > 0.0f ? d / moveSpeed : 0.0f;
    const float interval = count > 0 ? generateTime / static_cast<float>(count) : generateTime;
    StartRoutine(Burst(source, target, count, flightTime, interval, d * explosionRadius / 100.0f, std::move(onFinish)));
}

bool RewardEffect::TakeCoin(engine::Vector3 source, Coin& coin) {
    // Each axis gets its own spin in degrees per second, from 0 up to 1080 at the default
    // rotateSpeed of 3.
    coin.rotateSpeed = {rotateSpeed * 360.0f * engine::Random::Value(), rotateSpeed * 360.0f * engine::Random::Value(),
                        rotateSpeed * 360.0f * engine::Random::Value()};
    PoolManager* pools = PoolManager::IsInited() ? PoolManager::Instance() : nullptr;
    engine::GameObject* go = pools ? pools->CreateObject(rewardTemplateID) : nullptr;
    if (!go) return false;
    go->transform()->SetPosition(source);
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(engine::Random::Range(0.0f, 360.0f),
                                                                engine::Random::Range(0.0f, 360.0f),
                                                                engine::Random::Range(0.0f, 360.0f)));
    go->SetActive(true);
    go->SetParent(gameObject(), true);
    // Set after SetParent, so that the scale of 1 is relative to this object.
    go->transform()->SetLocalScale({1, 1, 1});
    coin.mTransform = go->transform();
    return true;
}

void RewardEffect::FreeCoin(Coin& coin) {
    engine::Transform* t = coin.mTransform.get();
    if (!t) return;
    t->SetLocalPosition({});
    coin.mMoveTime = 0.0f;
    PoolManager* pools = PoolManager::IsInited() ? PoolManager::Instance() : nullptr;
    if (!pools) return;
    if (engine::Transform* root = pools->GetRootTransform(rewardTemplateID)) t->gameObject()->SetParent(root->gameObject(), true);
    pools->FreeObject(rewardTemplateID, t->gameObject());
}

// The parameters are taken by value because the routine outlives the call to Play that started it.
engine::Routine RewardEffect::Burst(engine::Vector3 source, engine::Vector3 target, int count, float flightTime,
                                    float interval, float radius, std::function<void(int)> onFinish) {
    // coins and offsets run in parallel: entry i of both belongs to one coin, so they must grow
    // and shrink together.
    std::vector<Coin> coins;
    std::vector<engine::Vector3> offsets;
    int emitted = 0;
    float g = 0.0f;
    // Without a flight time this huge rate replaces a division by zero and lands a coin almost at
    // once.
    const float speed = flightTime > 0.0f ? 1.0f / flightTime : 1e6f;
    bool firstArrived = false;
    while (true) {
        const float dt = engine::Time::deltaTime();
        if (emitted < count) {
            g += dt;
            int thisFrame = 0;
            // Any positive g releases a coin, so the first leaves at once. Each pass lowers g and
            // raises thisFrame, which spreads a backlog over frames: with interval 0.1 and g 0.35,
            // two coins leave and 0.15 stays for the next frame.
            while (interval > 0.0f && std::ceil(g / interval) > static_cast<float>(thisFrame) && emitted < count) {
                Coin coin;
                if (TakeCoin(source, coin)) {
                    engine::Vector3 o;
                    // Draws points in a cube until one falls inside the unit sphere, which spreads
                    // the scatter evenly over the ball.
                    do {
                        o = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                             engine::Random::Range(-1.0f, 1.0f)};
                    } while (o.x * o.x + o.y * o.y + o.z * o.z > 1.0f);
                    coins.push_back(coin);
                    offsets.push_back({o.x * radius, o.y * radius, o.z * radius});
                }
                g -= interval;
                // Counted even when TakeCoin fails, so a burst without a pool still comes to an
                // end.
                ++emitted;
                ++thisFrame;
            }
            if (interval <= 0.0f) emitted = count;
        }
        // Runs backwards so that erasing entry i does not shift the entries still to be visited.
        for (int i = static_cast<int>(coins.size()) - 1; i >= 0; --i) {
            Coin& coin = coins[static_cast<size_t>(i)];
            engine::Transform* t = coin.mTransform.get();
            const float tm = coin.mMoveTime;
            // The scatter offset grows to its full size by progress 0.2, while the pull towards
            // the target, c, cancels it by progress 1. Together they bend the path.
            const float k = std::clamp(5.0f * tm, 0.0f, 1.0f);
            const engine::Vector3& o = offsets[static_cast<size_t>(i)];
            const engine::Vector3 p1{source.x + o.x * k, source.y + o.y * k, source.z + o.z * k};
            const float c = std::clamp(tm, 0.0f, 1.0f);
            if (t) {
                t->SetPosition({p1.x + (target.x - p1.x) * c, p1.y + (target.y - p1.y) * c, p1.z + (target.z - p1.z) * c});
                const engine::Vector3 e = t->localEulerAngles();
                t->SetLocalEulerAngles({e.x + coin.rotateSpeed.x * dt, e.y + coin.rotateSpeed.y * dt,
                                        e.z + coin.rotateSpeed.z * dt});
            }
            // Progress speeds up from a tenth of the full rate to the full rate, so a flight takes
            // roughly 2.6 times flightTime.
            const float f = tm < 0.0f ? 0.1f : 0.1f + 0.9f * c;
            coin.mMoveTime = tm + dt * speed * f;
            // A coin whose transform is gone counts as landed, or the burst would never empty.
            if (coin.mMoveTime >= 1.0f || !t) {
                if (!firstArrived) {
                    firstArrived = true;
                    if (onFinish) onFinish(0);
                }
                FreeCoin(coin);
                coins.erase(coins.begin() + i);
                offsets.erase(offsets.begin() + i);
            }
        }
        // A count of 0 gets here in the first pass and reports only onFinish(1).
        if (emitted >= count && coins.empty()) {
            if (onFinish)
                onFinish(1);
            else
                engine::Log::Info("onFinish onFinish onFinish == null");
            co_return;
        }
        co_await engine::NextFrame{};
    }
}
