#pragma once
// A named countdown that survives a restart: its start date and full duration
// are stored under "<id>_haveData", "<id>_StartDate" and "<id>_MaxTime"; while
// registered with TimeManager it ticks down once a second of scaled time.
#include <functional>
#include <memory>
#include <string>

namespace Pellam::Time {

class TimeItem {
public:
    // Restores a stored timer: null when "<id>_haveData" is not stored as true.
    // A timer with time left is registered with the manager; an expired one is
    // returned unregistered.
    static std::shared_ptr<TimeItem> Create(const std::string& id);
    // Starts a new timer of maxTime seconds now, stores it and registers it.
    static std::shared_ptr<TimeItem> Create(const std::string& id, int maxTime);

    // New timer (stored at once).
    TimeItem(std::string id, int maxTime);
    // Timer read back from the preferences.
    explicit TimeItem(std::string id);

    const std::string& ID() const { return id_; }
    int MaxTime = 0;
    int StartDate = 0;
    int RemainTime = 0;
    std::function<void()> OnExpire = [] {};
    bool IsExpire() const { return RemainTime <= 0; }

    void SaveState() const;
    void ReadState();
    // Adds seconds in memory only.
    void AddRemainTime(int value) { RemainTime += value; }

private:
    std::string id_;
};

}  // namespace Pellam::Time
