#pragma once
// The player's key-value preference store: int, 32-bit float and string values
// under string keys, kept in one SQLite database (WAL, synchronous=NORMAL), private
// to the player (0600). Every set is its own committed transaction, unless a batch is
// open: then the sets until the batch ends land together or not at all.
// A key holds one type: reading it as another type logs an error and gives the
// default; so does a stored value the type cannot hold (no value, text in an int), and
// an int beyond the 32-bit range reads clamped to it, with an error.
// A file that fails its integrity check is moved aside (prefs.sqlite.corrupt-<stamp>)
// with an error line and a fresh store starts. An intact file that cannot be written
// (write-protected, in a folder that cannot be written) is copied into memory and
// played from, with one error line saying nothing will be kept; one that cannot be
// read at all is left where it is and an empty memory store is used.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // Opens (creating) the store file; closes any open store first. Returns false
    // when the session cannot be kept in the file (a memory store is used then).
    static bool Open(const std::filesystem::path& file);
    // DIR/prefs.sqlite of Paths::DataDir().
    static bool OpenDefault();
    static void OpenInMemory();
    // Commits an open batch, then closes.
    static void Close();
    static bool IsOpen();
    // True while the session plays from a copy of a file that cannot be written.
    static bool IsReadOnly();
    // The open file (also when played from a copy), empty for an in-memory store.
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

    // Sets that belong together (a level's rewards, progress and flags): from
    // BeginBatch to the matching CommitBatch they are one transaction, so a kill at
    // any moment leaves all of them or none. Batches nest; the outermost commits.
    // Reads inside a batch see its sets.
    static void BeginBatch();
    // False when nothing was open or the commit failed (logged; the batch is dropped).
    static bool CommitBatch();
    // Drops every set since the outermost BeginBatch.
    static void RollbackBatch();
    static bool InBatch();

    // A batch for a scope: commits when the scope ends, drops its sets when the scope
    // is left by an exception.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        int exceptions_;
    };
};

}  // namespace engine
