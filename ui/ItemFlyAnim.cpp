/*
 * Flies pooled currency icons from one screen point to another and then runs a completion
 * callback. ItemFlyUnit turns its two transforms into screen points and calls ItemFlyAnim::Play,
 * which takes icons from the pool, records the flight in flights_ and starts FlyRoutine to scatter
 * and send them. Finish returns the icons and runs the callback if one is left; the routine, an
 * unloading scene and OnDisable all lead to it. Icons also have a timed return of their own, so a
 * hand-out serial tells whether an icon still belongs to its flight.
 */
#include "ui/ItemFlyAnim.h"

#include <algorithm>
#include <utility>

#include "core/App.h"
#include "core/CameraHolders.h"
#include "core/EngineExtension.h"
#include "core/JobUtils.h"
#include "core/PoolManager.h"
#include "core/ObjectRecycler.h"
#include "core/RecyclableObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

std::string ItemFlyAnim::GetObjName(GoodsID goodsID) {
    switch (goodsID) {
        case GoodsID::InGameMoney: return "InGameMoneyFlyObject";
        case GoodsID::SilverCoin: return "SilverCoinFlyObject";
        case GoodsID::GreenCoin: return "GreenCoinFlyObject";
        default: return "GemFlyObject";
    }
}

engine::Vector2 ItemFlyAnim::ScreenPointOf(const engine::Transform* transform) {
    if (!transform) return {};
    // A RectTransform under a canvas is projected by that canvas; one without a canvas, like a
    // world object, goes through the game camera or, failing that, the main camera.
    if (dynamic_cast<const engine::RectTransform*>(transform))
        if (const engine::Canvas* canvas = transform->gameObject()->GetComponentInParent<engine::Canvas>())
            return canvas->WorldToScreen(transform->position());
    const engine::Camera* camera = nullptr;
    if (GameCamera::IsInited()) camera = GameCamera::Instance()->Camera.get();
    if (!camera) camera = engine::Camera::main();
    return engine::RectTransformUtility::WorldToScreenPoint(camera, transform->position());
}

int ItemFlyAnim::RunningFlightCount() const {
    return static_cast<int>(std::count_if(flights_.begin(), flights_.end(), [](const auto& f) { return !f->finished; }));
}

void ItemFlyAnim::Play(GoodsID goodsID, int num, engine::Vector2 screenPointForm, engine::Vector2 screenPointTo,
                       std::function<void()> onCompleted) {
    auto data = std::make_shared<FlyAnimData>();
    data->goodsID = goodsID;
    data->num = num;
    data->objName = GetObjName(goodsID);
    data->onCompleted = std::move(onCompleted);

    engine::RectTransform* layer = _coinParent.get();
    PoolManager* pools = PoolManager::IsInited() ? PoolManager::Instance() : nullptr;
    // Without a layer, a pool or an active component the callback still runs, and does so before
    // Play returns.
    if (!layer || !pools || !pools->GetPool(data->objName) || !isActiveAndEnabled()) {
        engine::Log::Warning("ItemFlyAnim: nothing to fly " + data->objName + " with; completed at once");
        Finish(*data);
        return;
    }
    engine::Vector2 from, to;
    engine::RectTransformUtility::ScreenPointToLocal(layer, screenPointForm, from);
    engine::RectTransformUtility::ScreenPointToLocal(layer, screenPointTo, to);
    data->flyTo = to;
    // One trip takes the blast, a 0.3 s pause and the flight, so 0.5 leaves 0.2 s to spare. The
    // staggered starts of a large flight can use that up, and an icon may then return to its pool
    // before Finish reaches it.
    const float lifetime = _blastDuration + _flyDuration + 0.5f;
    for (int i = 0; i < num; ++i) {
        engine::GameObject* icon = pools->CreateObject(data->objName, lifetime);
        if (!icon) continue;
        icon->SetParent(layer->gameObject(), false);
        TransformExtension::ResetLocal(icon->transform());
        auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
        RecyclableObject* pooled = icon->GetComponent<RecyclableObject>();
        if (!rect || !pooled) continue;
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(from);
        data->flyCoinTransform.push_back({rect, pooled, pooled->HandOutSerial()});
    }
    // Recorded before the routine starts, so that OnDisable and ReturnIcons can end a flight whose
    // routine is cut off.
    flights_.push_back(data);
    StartRoutine(FlyRoutine(data));
}

engine::Routine ItemFlyAnim::FlyRoutine(std::shared_ptr<FlyAnimData> data) {
    for (const FlyAnimData::Icon& icon : data->flyCoinTransform) {
        if (engine::RectTransform* rect = icon.rect.get()) {
            const engine::Vector2 start = rect->anchoredPosition();
            const engine::Vector2 blast{start.x + engine::Random::Range(-_blastRange, _blastRange),
                                        start.y + engine::Random::Range(-_blastRange, _blastRange)};
            // The rect is set as the sequence's target so that Finish can kill the movement
            // through it.
            engine::Sequence s = engine::Tweens::NewSequence();
            s.Append(engine::Tweens::AnchorPos(rect, blast, _blastDuration).SetEase(engine::Ease::OutCirc))
                .AppendInterval(0.3f)
                .Append(engine::Tweens::AnchorPos(rect, data->flyTo, _flyDuration))
                .SetTarget(rect);
        }
        co_await Yielders::Get(0.01f);
    }
    // Counted after the last icon has started, so that one too has had its full trip.
    co_await Yielders::Get(_flyDuration + 0.3f + _blastDuration);
    Finish(*data);
    std::erase(flights_, data);
}

void ItemFlyAnim::Finish(FlyAnimData& data) {
    // Several paths can reach the same flight; the first one wins and the callback runs at most
    // once.
    if (data.finished) return;
    data.finished = true;
    PoolManager* pools = PoolManager::IsInited() ? PoolManager::Instance() : nullptr;
    for (const FlyAnimData::Icon& icon : data.flyCoinTransform) {
        RecyclableObject* pooled = icon.pooled.get();
        if (!pooled) continue;
        // If an icon was recorded with serial 7 and is now out with serial 8, it belongs to a
        // later flight and is left alone. An icon already back in the pool is still re-parented
        // where needed, but not freed a second time.
        const bool ours = !pooled->IsAvailabe() && pooled->HandOutSerial() == icon.serial;
        // Handed to another flight since its timed return took it back: not ours.
        if (!ours && !pooled->IsAvailabe()) continue;
        if (engine::RectTransform* rect = icon.rect.get()) engine::Tweens::Kill(rect);
        if (!pools) continue;
        // Home under its pool's root, also when its timed return freed it where it flew.
        if (engine::Transform* root = pools->GetRootTransform(data.objName))
            if (pooled->gameObject()->parent() != root->gameObject()) pooled->gameObject()->SetParent(root->gameObject(), true);
        if (ours) pools->FreeObject(data.objName, pooled->gameObject());
    }
    data.flyCoinTransform.clear();
    // Last step, with the callback moved out of the data first: it may start a new flight, and
    // this one must be fully closed by then.
    if (std::function<void()> done = std::exchange(data.onCompleted, nullptr)) done();
}

void ItemFlyAnim::OnEnable() {
    engine::Handle<ItemFlyAnim> self(this);
    unloadingSub_ = engine::SceneManager::sceneUnloading().Add([self](const std::string&) {
        ItemFlyAnim* anim = self.get();
        // A layer kept across scenes keeps its icons; one that goes with the scene gives them back.
        if (anim && anim->gameObject()->scene() == engine::SceneManager::ActiveScene()) anim->ReturnIcons();
    });
}

void ItemFlyAnim::ReturnIcons() {
    // Emptied before the loop, since a callback run by Finish can call Play and add to flights_
    // while it is being walked.
    auto flights = std::exchange(flights_, {});
    for (const auto& flight : flights) Finish(*flight);
    // Icons freed by their timed return where they flew.
    PoolManager* pools = PoolManager::IsInited() ? PoolManager::Instance() : nullptr;
    engine::RectTransform* layer = _coinParent.get();
    if (!pools || !layer) return;
    // Collected first, because re-parenting an icon changes the child list.
    std::vector<engine::GameObject*> left;
    for (const auto& child : layer->gameObject()->children())
        if (child->GetComponent<RecyclableObject>()) left.push_back(child.get());
    // Nothing here records which pool a leftover icon came from, so each currency's pool is
    // searched until one lists it.
    for (engine::GameObject* icon : left)
        for (GoodsID id : {GoodsID::InGameMoney, GoodsID::SilverCoin, GoodsID::GreenCoin, GoodsID::Diamond})
            if (ObjectRecycler* pool = pools->GetPool(GetObjName(id)))
                if (std::any_of(pool->GetObjectList().begin(), pool->GetObjectList().end(),
                                [icon](const auto& h) { return h.get() && h->gameObject() == icon; })) {
                    if (engine::Transform* root = pools->GetRootTransform(GetObjName(id)))
                        icon->SetParent(root->gameObject(), true);
                    pools->FreeObject(GetObjName(id), icon);
                    break;
                }
}

void ItemFlyAnim::OnDisable() {
    unloadingSub_.Reset();
    // The routines stop with the layer; what they would have finished is finished
    // now, except while the application goes down (their owners may be gone).
    const bool closing = engine::Application::IsQuitting() || !App::IsCreated();
    auto flights = std::exchange(flights_, {});
    for (const auto& flight : flights) {
        if (closing) flight->onCompleted = nullptr;
        Finish(*flight);
    }
}

void ItemFlyUnit::Play(int num, std::function<void()> onCompleted) {
    const engine::Transform* start = form.get();
    const engine::Transform* end = to.get();
    ItemFlyAnim* anim = ItemFlyAnim::Instance();
    if (!start || !end || !anim) {
        if (onCompleted) onCompleted();
        return;
    }
    // Both points are read once here, so the icons head for where the target was at the start.
    anim->Play(goodsID, num, ItemFlyAnim::ScreenPointOf(start), ItemFlyAnim::ScreenPointOf(end),
               std::move(onCompleted));
}
