#pragma once
// The player's key-value preference store: int, 32-bit float and string values
// under string keys, kept in one SQLite database (WAL, synchronous=NORMAL).
// Every set is its own committed transaction. A key holds one type: reading it as
// another type gives the default. A corrupt or unreadable file is moved aside
// (prefs.sqlite.corrupt-<stamp>) with an error line and a fresh store starts.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // Opens (creating) the store file; closes any open store first. Returns false
    // only when no file store could be opened at all (an in-memory one is used then).
    static bool Open(const std::filesystem::path& file);
    // DIR/prefs.sqlite of Paths::DataDir().
    static bool OpenDefault();
    static void OpenInMemory();
    static void Close();
    static bool IsOpen();
    // The open file, empty for an in-memory store.
    static std::filesystem::path FilePath();

    // Without an open store the first call opens the default file.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every set is already durable; kept for callers that flush.
    static void Flush() {}
};

}  // namespace engine
