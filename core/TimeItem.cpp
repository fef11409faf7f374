#include "core/TimeItem.h"

#include <algorithm>
#include <cstdint>

#include "core/DataFormater.h"
#include "core/Storage.h"
#include "core/TimeManager.h"

namespace Pellam::Time {

namespace {
void Register(const std::shared_ptr<TimeItem>& item) {
    if (TimeManager* manager = TimeManager::Instance()) manager->Add(item);
}
}  // namespace

std::shared_ptr<TimeItem> TimeItem::Create(const std::string& id) {
    if (!Storage::Instance().GetBool(id + "_haveData", false)) return nullptr;
    auto item = std::make_shared<TimeItem>(id);
    if (item->RemainTime > 0) Register(item);
    return item;
}

std::shared_ptr<TimeItem> TimeItem::Create(const std::string& id, int maxTime) {
    auto item = std::make_shared<TimeItem>(id, maxTime);
    Register(item);
    return item;
}

TimeItem::TimeItem(std::string id, int maxTime) : MaxTime(maxTime), RemainTime(maxTime), id_(std::move(id)) {
    StartDate = DataFormater::NowTimeStamp();
    SaveState();
}

TimeItem::TimeItem(std::string id) : id_(std::move(id)) { ReadState(); }

void TimeItem::SaveState() const {
    Storage& s = Storage::Instance();
    s.SetBool(id_ + "_haveData", true);
    s.SetInt(id_ + "_StartDate", StartDate);
    s.SetInt(id_ + "_MaxTime", MaxTime);
}

void TimeItem::ReadState() {
    const Storage& s = Storage::Instance();
    MaxTime = s.GetInt(id_ + "_MaxTime", 0);
    StartDate = s.GetInt(id_ + "_StartDate", 0);
    // Real seconds since the start (a daylight-saving change in between does not count),
    // in 64 bits so stored values near the 32-bit limits do not overflow. A clock set back
    // before the start leaves the whole duration, never more.
    const int64_t left = static_cast<int64_t>(MaxTime) - DataFormater::SecondsSince(StartDate);
    RemainTime = static_cast<int>(std::clamp<int64_t>(left, 0, std::max(MaxTime, 0)));
}

}  // namespace Pellam::Time
