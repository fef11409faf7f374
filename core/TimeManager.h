#pragma once
// Scene singleton that ticks every registered countdown once per second of
// scaled frame time and drops the ones that have expired.
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/TimeItem.h"

namespace Pellam::Time {

class TimeManager final : public MonoSingleton<TimeManager> {
    GF_COMPONENT(TimeManager, "Pellam.Time.TimeManager")
public:
    // No duplicate check.
    void Add(std::shared_ptr<TimeItem> item);
    const std::vector<std::shared_ptr<TimeItem>>& Items() const { return _items; }
    // One tick: every timer with time left loses a second (OnExpire at 0), then
    // the expired ones leave the list.
    void Tick();

protected:
    void HandleAwake() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<TimeItem>> _items;
    float _tick = 0.0f;
};

}  // namespace Pellam::Time
