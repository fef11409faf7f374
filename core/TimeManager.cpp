/*
 * Gathers scaled frame time until it reaches one second, then takes one second off the listed
 * timers, fires OnExpire on those reaching zero and removes the expired ones in a separate pass.
 */
#include "core/TimeManager.h"

#include "engine/runtime/Time.h"

namespace Pellam::Time {

void TimeManager::HandleAwake() {
    MonoSingleton::HandleAwake();
    _tick = 0.0f;
}

void TimeManager::Add(std::shared_ptr<TimeItem> item) {
    if (item) _items.push_back(std::move(item));
}

void TimeManager::Update() {
    _tick += engine::Time::deltaTime();
    if (_tick < 1.0f) return;
    _tick = 0.0f;
    Tick();
}

void TimeManager::Tick() {
    // OnExpire may add timers: walk a snapshot of the list.
    const auto items = _items;
    for (const auto& item : items) {
        if (item->RemainTime <= 0) continue;
        item->RemainTime -= 1;
        if (item->RemainTime == 0 && item->OnExpire) item->OnExpire();
    }
    // Walks backwards so that an erase shifts only entries already checked.
    for (size_t i = _items.size(); i-- > 0;)
        if (_items[i]->RemainTime <= 0) _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace Pellam::Time
