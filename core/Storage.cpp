/*
 * Forwards typed reads and writes to engine::Prefs under the caller's key unchanged; the one
 * Storage object has no data members, so the preference store holds all the state.
 */
#include "core/Storage.h"

#include "engine/prefs/Prefs.h"

// Built on the first call, and by one thread even when several arrive together, as function-local
// statics guarantee.
Storage& Storage::Instance() {
    static Storage instance;
    return instance;
}

std::string Storage::GetString(std::string_view key, std::string_view defaultValue) const {
    return engine::Prefs::GetString(key, defaultValue);
}
void Storage::SetString(std::string_view key, std::string_view value) { engine::Prefs::SetString(key, value); }
int Storage::GetInt(std::string_view key, int defaultValue) const { return engine::Prefs::GetInt(key, defaultValue); }
void Storage::SetInt(std::string_view key, int value) { engine::Prefs::SetInt(key, value); }
float Storage::GetFloat(std::string_view key, float defaultValue) const {
    return engine::Prefs::GetFloat(key, defaultValue);
}
void Storage::SetFloat(std::string_view key, float value) { engine::Prefs::SetFloat(key, value); }
bool Storage::GetBool(std::string_view key, bool defaultValue) const {
    // Any nonzero int counts as true, so a 2 left by SetInt under the same key reads as true.
    return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) != 0;
}
void Storage::SetBool(std::string_view key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }
bool Storage::HasKey(std::string_view key) const { return engine::Prefs::HasKey(key); }
void Storage::DeleteKey(std::string_view key) {
    if (engine::Prefs::HasKey(key)) engine::Prefs::DeleteKey(key);
}
