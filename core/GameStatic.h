#pragma once
// Persisted player counters reported to the statistics façade.
#include "core/PersistenceData.h"
#include "engine/clock/Calendar.h"

class GameStatic {
public:
    GameStatic();

    PersistenceData<bool> HaveSecondDayLogin{"GameStatic_HaveSecondDayLogin", false};
    PersistenceData<int> SumWatchAD{"GameStatic_SumWatchAD", 0};
    int PassLevelNum = 0;
    int FirstLoginTime = -1;  // timestamp; -1 = unset

    // One more watched ad; the 1st, 5th, 10th and 20th are reported.
    void WatchADPlus();
    bool IsFirstLoginTimeUnset() const { return FirstLoginTime == -1; }
    // Strictly more than 24 hours since FirstLoginTime.
    bool IsSecondDay() const;
    void SetFirstLoginTime(int timestamp);
};

class GameStaticSaver {
public:
    static constexpr const char* GameStaticSaverKey = "GameStaticSaverKey";
    static constexpr const char* PassLevelKey = "PassLevel_GameStaticSaverKey";
    static constexpr const char* FirstLoginTimeKey = "FirstLoginTime_GameStaticSaverKey";

    static void Save(const GameStatic& origin);
    static void Read(GameStatic& origin);
};

class DateExtension {
public:
    // The timestamp of 00:00 of the given local date.
    static int DateToDayTimeStamp(const engine::DateTime& date);
};
