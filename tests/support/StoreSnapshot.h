#pragma once
// What a process killed at this moment leaves of a preference store on disk: the store
// file and its WAL copied into a scratch folder and opened there, as the next start
// would open them; the keys it then holds, in order.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string> StoredKeysAfterAKill(const std::filesystem::path& file,
                                                     const std::filesystem::path& scratch) {
    namespace fs = std::filesystem;
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path copy = scratch / file.filename();
    fs::copy_file(file, copy);
    fs::path wal = file, walCopy = copy;
    wal += "-wal";
    walCopy += "-wal";
    if (fs::exists(wal)) fs::copy_file(wal, walCopy);
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open(copy.c_str(), &db) == SQLITE_OK)
        sqlite3_exec(db, "SELECT key FROM prefs ORDER BY key", [](void* out, int, char** row, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(row[0] ? row[0] : "");
            return 0;
        }, &keys, nullptr);
    sqlite3_close(db);
    return keys;
}

}  // namespace test_support
