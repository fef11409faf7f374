#pragma once
// The engine's one logger: every line goes to stdout and, once a file is set,
// to DATA_DIR/logs/gearfront.log. Listeners (the log console) hear every line as
// logged; stdout turns rich-text colour tags into terminal colours when it is a
// terminal and strips them otherwise, and the file strips them. The file is private
// to the player (0600) and rotates: past its size limit it becomes gearfront.log.1,
// the older ones move up a number, and the oldest beyond the kept count is dropped.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Matches the order the log console expects: error 0, assert 1, warning 2, log 3, exception 4.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Debug(std::string_view message, std::string_view context = {});
    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    static void Exception(std::string_view message, std::string_view context = {});
    static void Write(LogType type, std::string_view message, std::string_view context = {});

    static constexpr std::uint64_t kDefaultMaxFileBytes = 4u << 20;  // 4 MiB a file
    static constexpr int kDefaultKeptFiles = 3;                       // .1 to .3 beside the current one

    // Opens (appending) the log file; creates a missing parent folder (0700). Empty path closes it.
    static bool SetFile(const std::string& path);
    // The size at which the file rotates and how many older files are kept.
    static void SetFileLimits(std::uint64_t maxBytes, int keptFiles);
    // Mutes stdout (tests that expect errors keep their output readable).
    static void SetConsoleEnabled(bool enabled);

    // Listeners are called on the thread that logged; they must not log themselves.
    // They receive the logging call's stack trace (frames one a line, innermost first).
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Counts of lines written since start (or the last ResetCounts), for tests.
    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();
    static std::string LastError();
};

}  // namespace engine
