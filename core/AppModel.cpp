/*
 * Loads the player's first-start time and per-mode unlock levels, measures the days since that
 * start, and counts launches made on the first day. The constructor only schedules the launch
 * check, which runs later on the main thread and relies on GetNewPlayerDay. Both day counts follow
 * the local clock.
 */
#include "core/AppModel.h"

#include <memory>

#include "core/DataFormater.h"
#include "core/PlayerDataStorage.h"
#include "engine/clock/Calendar.h"
#include "engine/clock/Clock.h"
#include "engine/log/Log.h"
#include "engine/runtime/MainThread.h"
#include "services/ADMudule.h"
#include "services/StaticModule.h"

AppModel::AppModel() {
    FirstStartGameTimestamp = PlayerDataStorage::GetFirstStartGameTimestamp();
    DailyPassStage = 0;
    InitUnlockLevel();
    // Runs 2 s of real time later on the main thread, after the root is published.
    std::weak_ptr<bool> alive = alive_;
    engine::MainThread::DelayReal(2000, [this, alive] {
        // The timer holds a raw this; the destructor drops the only lasting strong reference to
        // alive_, so a late call ends here before touching a destroyed model.
        if (!alive.lock()) return;
        try {
            CheckNewPlayerOpenApp();
        } catch (const std::exception& e) {
            engine::Log::Exception(std::string("[AppModel] new-player check failed: ") + e.what());
        }
    });
    missionModel_ = std::make_unique<MissionModel>();
}

AppModel::~AppModel() { alive_.reset(); }

void AppModel::InitUnlockLevel() {
    unlockLevels.clear();
    for (GameType type : {GameType::PVE, GameType::PVP, GameType::NPC})
        unlockLevels.try_emplace(type, "AppModel_UnlockLevel_" + GameTypeName(type), 1);
}

double AppModel::GetNewPlayerDay() const {
    const engine::DateTime first = DataFormater::ConvertTimeStampToDateTime(FirstStartGameTimestamp);
    return static_cast<double>(engine::Calendar::WholeDaysBetween(first, engine::Clock::LocalNow()));
}

double AppModel::GetCurrentDay() const {
    const int64_t now = DataFormater::ToLocalEpochSeconds(engine::Clock::LocalNow());
    // 129600 seconds after the first start gives 1.5, whereas GetNewPlayerDay already gives 1
    // twenty minutes after a 23:50 start.
    return static_cast<double>(now - static_cast<int64_t>(FirstStartGameTimestamp)) / 86400.0;
}

void AppModel::SetAdRemoved() {
    IsAdRemoved.SetValue(true);
    ADMudule::HideBanner();
}

void AppModel::CheckNewPlayerOpenApp() {
    if (GetNewPlayerDay() > 0) return;
    // Stored before the report, so the first launch is reported as 1.
    NewPlayerOpenAppCount.SetValue(NewPlayerOpenAppCount.Value() + 1);
    StaticModule::NewPlayerOpenApp(NewPlayerOpenAppCount.Value());
    StaticModule::NewPlayer();
}
