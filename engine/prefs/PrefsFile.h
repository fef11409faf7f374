#pragma once
// Inside the preference store (not for callers of Prefs): one SQLite connection with
// its prepared statements, and how a store file is opened. A file that cannot be
// written but reads back intact is copied into memory and played from; only a file
// that fails its integrity check is moved aside.
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <string>

namespace engine::prefs_detail {

enum Stmt { kGet, kUpsert, kHas, kDelete, kDeleteAll, kStmtCount };

struct Store {
    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, kStmtCount> stmts{};
    std::filesystem::path file;  // empty for a store that lives in memory only
    bool readOnlyCopy = false;   // a memory copy of a file that cannot be written
    int batchDepth = 0;          // open batches; the outermost holds a transaction

    // Ends an open batch (committing it), finalises the statements, closes the connection.
    void Close();
};

// The reason text of the connection's last error.
std::string DbError(sqlite3* db);

// Opens `file` into `store` (closing what it held). False when the session cannot be
// kept in the file: then `store` is a memory store (empty, or a copy of an intact file
// that cannot be written) and the reason has been logged once.
bool OpenFile(Store& store, const std::filesystem::path& file);
// A fresh store in memory.
void OpenMemory(Store& store);

}  // namespace engine::prefs_detail
