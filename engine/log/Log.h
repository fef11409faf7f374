#pragma once
// The engine's one logger: every line goes to stdout and, once a file is set,
// to DATA_DIR/logs/gearfront.log. Listeners (the log console) hear every line.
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

    // Opens (appending) the log file; creates parent folders. Empty path closes it.
    static bool SetFile(const std::string& path);
    // Mutes stdout (tests that expect errors keep their output readable).
    static void SetConsoleEnabled(bool enabled);

    // Listeners are called on the thread that logged; they must not log themselves.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Counts of lines written since start (or the last ResetCounts), for tests.
    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();
    static std::string LastError();
};

}  // namespace engine
