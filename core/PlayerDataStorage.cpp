/*
 * Reads and writes single preferences directly through Storage under fixed keys. Nothing is cached
 * here, so each getter asks the store again. Defaults are returned without being written, except
 * for the first-start timestamp, which its getter creates.
 */
#include "core/PlayerDataStorage.h"

#include "core/DataFormater.h"
#include "core/Storage.h"
#include "engine/clock/Clock.h"

// All three switches count as on until a value has been stored.
bool PlayerDataStorage::GetBGMOpen() { return Storage::Instance().GetBool(BGMOpenKey, true); }
void PlayerDataStorage::SetBGMOpen(bool open) { Storage::Instance().SetBool(BGMOpenKey, open); }
bool PlayerDataStorage::GetSoundOpen() { return Storage::Instance().GetBool(SoundOpenKey, true); }
void PlayerDataStorage::SetSoundOpen(bool open) { Storage::Instance().SetBool(SoundOpenKey, open); }
bool PlayerDataStorage::GetVibrationOpen() { return Storage::Instance().GetBool(VibrationOpenKey, true); }
void PlayerDataStorage::SetVibrationOpen(bool open) { Storage::Instance().SetBool(VibrationOpenKey, open); }

UserType PlayerDataStorage::GetUserType() {
    // The number is cast without a range check, so a stored value other than 0 or 1 yields a
    // UserType that matches neither enumerator.
    return static_cast<UserType>(Storage::Instance().GetInt(UserTypeKey, 0));
}
void PlayerDataStorage::SetUserType(UserType type) { Storage::Instance().SetInt(UserTypeKey, static_cast<int>(type)); }

int PlayerDataStorage::GetSumStar() { return Storage::Instance().GetInt(SumStarKey, 0); }
void PlayerDataStorage::SetSumStar(int value) { Storage::Instance().SetInt(SumStarKey, value); }
int PlayerDataStorage::GetMaxOpenLevel() { return Storage::Instance().GetInt(MaxOpenLevelKey, 0); }
void PlayerDataStorage::SetMaxOpenLevel(int value) { Storage::Instance().SetInt(MaxOpenLevelKey, value); }

int PlayerDataStorage::GetFirstStartGameTimestamp() {
    Storage& storage = Storage::Instance();
    // Testing for the key rather than the value keeps the first timestamp from being overwritten
    // later, whatever number it holds.
    if (!storage.HasKey(FirstStartGameKey))
        storage.SetInt(FirstStartGameKey, DataFormater::ConvertDateTimeToTimeStamp(engine::Clock::LocalNow()));
    return storage.GetInt(FirstStartGameKey, 0);
}
