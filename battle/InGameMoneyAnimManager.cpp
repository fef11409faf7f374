/*
 * Listens for the battle system's earned-money event while enabled and turns each one into an icon
 * flight by ItemFlyAnim. The event's completion callback travels along to the flight, and where no
 * flight can start it is called at once, because the money is credited there.
 */
#include "battle/InGameMoneyAnimManager.h"

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/scene/Transform.h"
#include "ui/ItemFlyAnim.h"

// Zero and negative amounts still give one icon, so 0 gives 1, 7 gives 7 and 25 gives 10.
int InGameMoneyAnimManager::IconCount(int num) {
    if (num > 10) return 10;
    if (num < 2) return 1;
    return num;
}

void InGameMoneyAnimManager::OnEnable() {
    // The weak handle covers an event that arrives after this component is gone: the callback then
    // runs without a flight.
    engine::Handle<InGameMoneyAnimManager> self(this);
    moneySub_ = App::Instance().GetSystem<InGameSystem>().onShowAddInGameMoneyAnim.Add(
        [self](engine::Handle<const engine::Transform> from, int num, std::function<void()> onCompleted) {
            if (InGameMoneyAnimManager* m = self.get())
                m->HandleMoneyAnim(std::move(from), num, std::move(onCompleted));
            else if (onCompleted)
                onCompleted();
        });
}

void InGameMoneyAnimManager::OnDisable() { moneySub_.Reset(); }

void InGameMoneyAnimManager::HandleMoneyAnim(engine::Handle<const engine::Transform> fromPoint, int num,
                                             std::function<void()> onCompleted) {
    // An origin that no longer exists, such as a destroyed object, falls back to the default start
    // point.
    const engine::Transform* origin = fromPoint.get() ? fromPoint.get() : animFromDefaultPoint.get();
    ItemFlyAnim* anim = ItemFlyAnim::Instance();
    if (!anim) {
        if (onCompleted) onCompleted();
        return;
    }
    anim->Play(GoodsID::InGameMoney, IconCount(num), ItemFlyAnim::ScreenPointOf(origin),
               ItemFlyAnim::ScreenPointOf(animToPoint.get()), std::move(onCompleted));
}
