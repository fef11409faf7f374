/*
 * Loads and saves a player's counters through Storage and reports advert milestones. Constructing
 * a GameStatic reads the level and first login time, while SumWatchAD goes through its own
 * PersistenceData.
 */
#include "core/GameStatic.h"

#include <climits>
#include <cstdint>

#include "core/DataFormater.h"
#include "core/Storage.h"
#include "services/StaticModule.h"

GameStatic::GameStatic() { GameStaticSaver::Read(*this); }

void GameStatic::WatchADPlus() {
    // Stops at the largest int, where adding one would overflow.
    if (SumWatchAD.Value() == INT_MAX) return;
    SumWatchAD.SetValue(SumWatchAD.Value() + 1);
    switch (SumWatchAD.Value()) {
        case 1: StaticModule::WatchAd1(); break;
        case 5: StaticModule::WatchAd5(); break;
        case 10: StaticModule::WatchAd10(); break;
        case 20: StaticModule::WatchAd20(); break;
        default: break;
    }
}

bool GameStatic::IsSecondDay() const {
    const int64_t elapsed = DataFormater::SecondsSince(FirstLoginTime);
    // Exactly 86400 seconds is still false; 86401 is true.
    return elapsed > 24 * 3600;
}

void GameStatic::SetFirstLoginTime(int timestamp) {
    FirstLoginTime = timestamp;
    // Save writes PassLevelNum too, so its current value is stored along with the time.
    GameStaticSaver::Save(*this);
}

void GameStaticSaver::Save(const GameStatic& origin) {
    Storage::Instance().SetInt(PassLevelKey, origin.PassLevelNum);
    Storage::Instance().SetInt(FirstLoginTimeKey, origin.FirstLoginTime);
}

void GameStaticSaver::Read(GameStatic& origin) {
    origin.PassLevelNum = Storage::Instance().GetInt(PassLevelKey, 0);
    // The fallback must stay -1, the value IsFirstLoginTimeUnset tests for.
    origin.FirstLoginTime = Storage::Instance().GetInt(FirstLoginTimeKey, -1);
}

int DateExtension::DateToDayTimeStamp(const engine::DateTime& date) {
    engine::DateTime midnight = date;
    midnight.hour = midnight.minute = midnight.second = midnight.millisecond = 0;
    return DataFormater::ConvertDateTimeToTimeStamp(midnight);
}
