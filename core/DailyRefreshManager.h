#pragma once
// A refresh once per day at 04:00 local time, checked every 60th frame.
#include <functional>
#include <memory>

#include "core/MonoSingleton.h"
#include "core/PersistenceData.h"

class DailyRefreshManagerModel {
public:
    // Run by DoRefresh; starts as a handler that does nothing.
    std::function<void()> OnRefresh = [] {};
    // Timestamp of the last refresh, 0 for never.
    PersistenceData<int> LastRefreshTime{"LastRefreshTime", 0};
    // How many refreshes have happened.
    PersistenceData<int> AccumulationRefreshTime{"AccumulationRefreshTime", 0};

    // Never refreshed, or the 04:00 boundary after the last refresh is already past.
    bool NeedRefresh() const;
    void DoRefresh();
};

class DailyRefreshManager final : public MonoSingleton<DailyRefreshManager> {
    GF_COMPONENT(DailyRefreshManager, "DailyRefreshManager")

public:
    static constexpr int RefreshDailyHour = 4;

    DailyRefreshManager();
    DailyRefreshManager(const DailyRefreshManager& other);

    DailyRefreshManagerModel& Model() const { return *model_; }

protected:
    void Update() override;

private:
    std::unique_ptr<DailyRefreshManagerModel> model_;
};

// Developer component: when it starts, the last refresh is set one year back
// (00:00 of the same month and day; 28 February for 29 February) so the next
// check refreshes.
class DailyRefreshManagerTest final : public engine::Component {
    GF_COMPONENT(DailyRefreshManagerTest, "DailyRefreshManagerTest")

protected:
    void Start() override;
};
