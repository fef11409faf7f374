/*
 * Draws missions into persisted slots, counts progress on them and pays out their rewards. A reset
 * draws new rows and writes them to storage, while an init rebuilds the slot lists from what is
 * stored; until one of them has run, the lists are empty and recording changes no slot.
 * RecordDailyJob only raises counts: whether a slot can be claimed is worked out on demand by
 * GetDailyJobState, and the claim, the totals and the strip order all build on that answer. Events
 * tell listeners about changes and claims.
 */
#include "home/MissionSystem.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

#include "battle/RewardClaimHandle.h"
#include "core/App.h"
#include "core/LDebug.h"
#include "engine/clock/Calendar.h"
#include "engine/clock/Clock.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"

namespace {

// Rows in a random order: each gets a uniform key in [0, 1], sorted by the key.
std::vector<const MissionData*> Shuffled(std::vector<const MissionData*> rows) {
    // Keys are drawn once per row before sorting; a comparator drawing random numbers itself would
    // break the consistent ordering std::stable_sort requires. Callers take rows from the front,
    // so a draw never picks the same list entry twice.
    std::vector<std::pair<float, const MissionData*>> keyed;
    keyed.reserve(rows.size());
    for (const MissionData* row : rows) keyed.emplace_back(engine::Random::Value(), row);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const MissionData*> out;
    for (auto& [key, row] : keyed) out.push_back(row);
    return out;
}

// Looks at the first goal's type only, whatever variant the slot drew; the variant later selects
// the target value. A slot without a row or goals matches nothing.
bool FirstGoalIs(const DailyJobModel& slot, MissionFinishType type) {
    const MissionData* row = slot.GetData();
    return row && !row->finishDatas.empty() && row->finishDatas[0].type == type;
}

// Adds in 64 bits and clamps, so 2147483647 + 1 stays 2147483647 instead of overflowing the int.
void AddCount(DailyJobModel& slot, int count) {
    const int64_t next = static_cast<int64_t>(slot.count.Value()) + count;
    slot.count.SetValue(static_cast<int>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX)));
}

}  // namespace

// Weekly numbering starts at this value and the slot number is part of each storage key, so
// another value would make the weekly slots read different stored entries.
MissionSystem::MissionSystem() { DailyMissionConst = 5; }

MissionModel& MissionSystem::Model() { return App::Instance().Model().missionModel(); }

std::string MissionSystem::TodayText() { return engine::Calendar::Format(engine::Clock::LocalNow(), "yyyy-MM-dd"); }

// Writes all four stored fields, because a slot number reuses the keys of the previous draw;
// leaving out count or claimed would carry old progress into the new mission.
void MissionSystem::Fill(DailyJobModel& slot, const MissionData& row, int variant) {
    slot.dataId.SetValue(row.id);
    slot.RandomId.SetValue(variant);
    slot.count.SetValue(0);
    slot.claimed.SetValue(false);
}

// Login ignores count, adds 1 and leaves the daily slots alone. With triggerChange false the
// counts still change, but listeners are not told.
void MissionSystem::RecordDailyJob(MissionFinishType type, int count, bool triggerChange) {
    MissionModel& model = Model();
    const int kind = static_cast<int>(type);
    if (type == MissionFinishType::Login) {
        const std::string today = TodayText();
        // The date in memory spares the parsing on repeated logins within a day. After a restart
        // it is empty, and the stored date list decides instead.
        if (model.lastLoginDate.empty() || model.lastLoginDate != today) {
            model.lastLoginDate = today;
            std::set<std::string> dates;
            std::stringstream in(model.weeklyLoginDatesStr.Value());
            std::string part;
            while (std::getline(in, part, ','))
                if (!part.empty()) dates.insert(part);
            // The insertion reports false when today is already in the stored list, so a restart
            // on the same day adds no second count.
            if (dates.insert(today).second) {
                std::string joined;
                for (const std::string& d : dates) joined += (joined.empty() ? "" : ",") + d;
                model.weeklyLoginDatesStr.SetValue(joined);
                for (auto& slot : model.weeklyJobModels)
                    if (FirstGoalIs(*slot, MissionFinishType::Login)) {
                        LDebug::Log("[Login Debug] +1");
                        AddCount(*slot, 1);
                    }
            }
        }
    } else if (kind >= 1 && kind <= 11) {
        for (auto& slot : model.dailyJobModels)
            if (FirstGoalIs(*slot, type)) AddCount(*slot, count);
        for (auto& slot : model.weeklyJobModels)
            if (FirstGoalIs(*slot, type)) AddCount(*slot, count);
    }
    if (triggerChange) onDailyMissionChange.Invoke();
}

// Replaces the daily draw with distinct rows. If the table has only 3 rows for 5 slots, an error
// is logged and 3 slots are made. The event comes last, so listeners see the finished list.
void MissionSystem::ResetDailyJob() {
    MissionModel& model = Model();
    std::vector<const MissionData*> rows = Shuffled(MissionConfig::Instance().GetDailyDatas());
    if (static_cast<int>(rows.size()) < DailyMissionConst)
        engine::Log::Error(engine::StringFormat("[DailyJob] the mission table has {0} daily rows, {1} needed",
                                                rows.size(), DailyMissionConst));
    model.dailyJobModels.clear();
    for (int i = 0; i < DailyMissionConst && i < static_cast<int>(rows.size()); ++i) {
        auto slot = std::make_unique<DailyJobModel>(i);
        // The upper bound is exclusive, so the variant is 0, 1 or 2.
        Fill(*slot, *rows[static_cast<std::size_t>(i)], engine::Random::Range(0, 3));
        model.dailyJobModels.push_back(std::move(slot));
    }
    onDailyMissionChange.Invoke();
}

// Restores the slots from storage without drawing and without raising the change event. Empty
// slots are dropped, so a list position need not equal the slot's id: with only slot 1 empty,
// position 1 holds id 2.
void MissionSystem::InitTodayJobModels() {
    MissionModel& model = Model();
    model.dailyJobModels.clear();
    for (int i = 0; i < DailyMissionConst; ++i) {
        auto slot = std::make_unique<DailyJobModel>(i);
        if (slot->dataId.Value() > 0) model.dailyJobModels.push_back(std::move(slot));
    }
}

// Combines one fixed mission with four drawn ones: the first Weekly2 row takes slot 5, with
// variant 0, and shuffled weekly rows take slots 6 to 9. The stored login dates are emptied so
// that the new week's record starts from nothing.
void MissionSystem::ResetWeeklyJob() {
    MissionModel& model = Model();
    model.weeklyLoginDatesStr.SetValue("");
    model.weeklyJobModels.clear();
    const MissionConfig& table = MissionConfig::Instance();
    const std::vector<const MissionData*> weekly2 = table.GetWeeklyData2();
    if (weekly2.empty()) {
        engine::Log::Error("[DailyJob] the mission table has no Weekly2 row; weekly slot 5 stays empty");
    } else {
        auto slot = std::make_unique<DailyJobModel>(DailyMissionConst);
        Fill(*slot, *weekly2.front(), 0);
        model.weeklyJobModels.push_back(std::move(slot));
    }
    std::vector<const MissionData*> rows = Shuffled(table.GetWeeklyDatas());
    if (rows.size() < 4)
        engine::Log::Error(engine::StringFormat("[DailyJob] the mission table has {0} weekly rows, 4 needed", rows.size()));
    for (int j = 0; j < 4 && j < static_cast<int>(rows.size()); ++j) {
        auto slot = std::make_unique<DailyJobModel>(DailyMissionConst + 1 + j);
        Fill(*slot, *rows[static_cast<std::size_t>(j)], engine::Random::Range(0, 3));
        model.weeklyJobModels.push_back(std::move(slot));
    }
    onDailyMissionChange.Invoke();
}

void MissionSystem::InitWeeklyJobModels() {
    MissionModel& model = Model();
    model.weeklyJobModels.clear();
    for (int i = DailyMissionConst; i < DailyMissionConst + 5; ++i) {
        auto slot = std::make_unique<DailyJobModel>(i);
        if (slot->dataId.Value() > 0) model.weeklyJobModels.push_back(std::move(slot));
    }
}

// The claimed flag is tested before the row lookup, so a claimed slot stays Claimed even when its
// row is gone from the table. A missing row or a variant out of range is logged and reads as
// Progress, which keeps the slot from being claimed. With a target of 10, a count of 9 gives
// Progress and 10 gives CanClaim.
DailyMissionState MissionSystem::GetDailyJobState(const DailyJobModel& model) const {
    if (model.claimed.Value()) return DailyMissionState::Claimed;
    const MissionData* row = model.GetData();
    if (!row) {
        engine::Log::Error(engine::StringFormat("[DailyJob] ÕÒ²»µ½ÈÎÎñ dataId={0}", model.dataId.Value()));
        return DailyMissionState::Progress;
    }
    const int variant = model.RandomId.Value();
    if (variant < 0 || variant >= static_cast<int>(row->finishDatas.size())) {
        engine::Log::Error(engine::StringFormat("[DailyJob] finishDatas ÎÞÐ§£¬dataId={0}, randomId={1}",
                                                model.dataId.Value(), variant));
        return DailyMissionState::Progress;
    }
    return model.count.Value() >= row->finishDatas[static_cast<std::size_t>(variant)].value
               ? DailyMissionState::CanClaim
               : DailyMissionState::Progress;
}

const std::vector<std::unique_ptr<DailyJobModel>>& MissionSystem::GetDailyJobModels() const {
    return Model().dailyJobModels;
}
const std::vector<std::unique_ptr<DailyJobModel>>& MissionSystem::GetWeeklyJobModels() const {
    return Model().weeklyJobModels;
}

bool MissionSystem::CanClaimDailyJobReward() const {
    for (const auto& slot : GetDailyJobModels())
        if (GetDailyJobState(*slot) == DailyMissionState::CanClaim) return true;
    return false;
}
bool MissionSystem::CanClaimWeeklyJobReward() const {
    for (const auto& slot : GetWeeklyJobModels())
        if (GetDailyJobState(*slot) == DailyMissionState::CanClaim) return true;
    return false;
}

bool MissionSystem::CanClaimDailyJobReward(int day) const {
    for (const auto& slot : GetDailyJobModels()) {
        const MissionData* row = slot->GetData();
        if (row && row->value == day && GetDailyJobState(*slot) == DailyMissionState::CanClaim) return true;
    }
    return false;
}

bool MissionSystem::ClaimDailyJobReward(DailyJobModel& model, engine::Vector2 screenPos) {
    if (GetDailyJobState(model) != DailyMissionState::CanClaim) {
        engine::Log::Warning(engine::StringFormat("[DailyJob] slot {0} (dataId={1}) is not claimable; nothing granted",
                                                  model.id, model.dataId.Value()));
        return false;
    }
    // Stored first: a claim can never be granted twice.
    model.claimed.SetValue(true);
    const MissionData* row = model.GetData();
    const int variant = model.RandomId.Value();
    // Rewards are indexed by variant separately from the goals, so a claimable variant may lack
    // one. Such a claim stays stored and still raises onDailyMissionClaimed, but grants nothing
    // and starts no flight.
    if (row && variant >= 0 && variant < static_cast<int>(row->rewards.size())) {
        const RewardData& reward = row->rewards[static_cast<std::size_t>(variant)];
        RewardClaimHandle::ClaimReward(reward, "Reward", false, false, true);
        onDailyMissionRewardFly.Invoke(screenPos, reward);
    } else {
        engine::Log::Error(engine::StringFormat("[DailyJob] mission {0} has no reward for variant {1}; claimed empty",
                                                model.dataId.Value(), variant));
    }
    onDailyMissionClaimed.Invoke(model);
    return true;
}

const MissionFinishData* MissionSystem::Target(const DailyJobModel& model) {
    const MissionData* row = model.GetData();
    const int variant = model.RandomId.Value();
    if (!row || variant < 0 || variant >= static_cast<int>(row->finishDatas.size())) return nullptr;
    return &row->finishDatas[static_cast<std::size_t>(variant)];
}

// With a target of 5, a count of 7 shows as (5/5). Without a goal the target is 0, so a count of 4
// shows as (0/0).
std::string MissionSystem::GetDailyJobProgressStr(const DailyJobModel& model) const {
    const MissionFinishData* goal = Target(model);
    const int target = goal ? goal->value : 0;
    return engine::StringFormat("({0}/{1})", std::min(model.count.Value(), target), target);
}

float MissionSystem::GetDailyJobProgressFillAmount(const DailyJobModel& model) const {
    const MissionFinishData* goal = Target(model);
    if (!goal || goal->value < 1) return 0.0f;
    // Both sides are cast because int division would give 0 for an unfinished goal; 3 of 4 gives
    // 0.75.
    const float ratio = static_cast<float>(model.count.Value()) / static_cast<float>(goal->value);
    return ratio < 0.0f ? 0.0f : std::min(ratio, 1.0f);
}

// Counts every state but Progress, so a slot whose row is missing counts as unfinished unless it
// was already claimed.
int MissionSystem::FinishedCount(const std::vector<std::unique_ptr<DailyJobModel>>& list) const {
    int done = 0;
    for (const auto& slot : list)
        if (GetDailyJobState(*slot) != DailyMissionState::Progress) ++done;
    return done;
}

std::string MissionSystem::GetTotalDailyJobProgressString() const {
    return engine::StringFormat("{0}/{1}", FinishedCount(GetDailyJobModels()), GetDailyJobModels().size());
}
std::string MissionSystem::GetTotalWeeklyJobProgressString() const {
    return engine::StringFormat("{0}/{1}", FinishedCount(GetWeeklyJobModels()), GetWeeklyJobModels().size());
}

float MissionSystem::GetTotalDailyJobProgressFillAmount() const {
    const auto& list = GetDailyJobModels();
    // The empty check avoids 0 / 0, which would give NaN; 2 finished slots of 5 give 0.4.
    return list.empty() ? 0.0f : static_cast<float>(FinishedCount(list)) / static_cast<float>(list.size());
}
float MissionSystem::GetTotalWeeklyJobProgressFillAmount() const {
    const auto& list = GetWeeklyJobModels();
    return list.empty() ? 0.0f : static_cast<float>(FinishedCount(list)) / static_cast<float>(list.size());
}

// The online-time manager's own clock arithmetic, read without waking it (waking it
// runs the rollover).
int64_t MissionSystem::GetDailyMissionRemainTime() const {
    return engine::Calendar::SecondsToNextMidnight(engine::Clock::UtcNowMs());
}
int64_t MissionSystem::GetWeeklyMissionRemainTime() const {
    return engine::Calendar::SecondsToNextMonday(engine::Clock::UtcNowMs());
}

// Sorts by a rank per state, and the stable sort keeps list order within a rank: Progress,
// Claimed, CanClaim, Progress comes out as positions 2, 0, 3, 1. The pointers are borrowed and
// dangle once a reset or init clears the list.
std::vector<DailyJobModel*> MissionSystem::GetJobModelsInStripOrder(
    const std::vector<std::unique_ptr<DailyJobModel>>& list) const {
    auto rank = [](DailyMissionState state) {
        switch (state) {
            case DailyMissionState::CanClaim: return 0;
            case DailyMissionState::Progress: return 1;
            case DailyMissionState::Claimed: return 2;
        }
        return 1;
    };
    std::vector<std::pair<int, DailyJobModel*>> ranked;
    for (const auto& slot : list) ranked.emplace_back(rank(GetDailyJobState(*slot)), slot.get());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DailyJobModel*> out;
    for (auto& [r, slot] : ranked) out.push_back(slot);
    return out;
}
