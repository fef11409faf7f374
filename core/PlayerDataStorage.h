#pragma once
// The plain preference keys that are not kept through PersistenceData.

enum class UserType { Novice = 0, OldHand = 1 };

class PlayerDataStorage {
public:
    static constexpr const char* BGMOpenKey = "BGMOpenKey";
    static constexpr const char* SoundOpenKey = "SoundOpenKey";
    static constexpr const char* VibrationOpenKey = "VibrationOpenKey";
    static constexpr const char* UserTypeKey = "UserTypeKey";
    static constexpr const char* SumStarKey = "SumStarKey";
    static constexpr const char* MaxOpenLevelKey = "MaxOpenLevelKey";
    static constexpr const char* FirstStartGameKey = "FirstStartGameKey";

    static bool GetBGMOpen();
    static void SetBGMOpen(bool open);
    static bool GetSoundOpen();
    static void SetSoundOpen(bool open);
    static bool GetVibrationOpen();
    static void SetVibrationOpen(bool open);
    static UserType GetUserType();
    static void SetUserType(UserType type);
    static int GetSumStar();
    static void SetSumStar(int value);
    static int GetMaxOpenLevel();
    static void SetMaxOpenLevel(int value);
    // The first call of the first launch stores the timestamp of now; every call
    // returns the stored timestamp.
    static int GetFirstStartGameTimestamp();
};
