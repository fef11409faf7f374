#pragma once
// The single thin wrapper over the engine's preference store. Bools are stored as
// int 1 or 0. Nothing here flushes: every set of the store is already durable.
#include <string>
#include <string_view>

#include "engine/prefs/Prefs.h"

class Storage {
public:
    static Storage& Instance();

    // Sets that land together or not at all while one is alive (a level's rewards,
    // progress and flags): a kill at any moment leaves all of them or none.
    using Batch = engine::Prefs::Batch;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    // Reads the int under the key (the default taken as 1 or 0) and answers whether it is not 0.
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetBool(std::string_view key, bool value);
    bool HasKey(std::string_view key) const;
    // Removes the key when the store holds it; otherwise nothing.
    void DeleteKey(std::string_view key);

private:
    Storage() = default;
};
