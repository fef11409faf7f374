/*
 * Turns each log call into one line and sends it to stdout, the log file and the registered
 * listeners. All of them share one process-wide LogState behind a mutex, and the helpers ending in
 * Locked expect the caller to hold it. Write does the output and the counting under the lock, then
 * releases it before it calls the listeners. The file is opened by SetFile and rotated when a line
 * would push it past its limit.
 */
#include "engine/log/Log.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/context/EngineContext.h"
#include "engine/log/RichText.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// A descriptor of -1 means no file is open, and file output is then skipped. The byte count
// follows the open file's size, so writing needs no size query per line.
struct LogState {
    std::mutex mutex;
    int fd = -1;              // the log file, appended to; created 0600
    std::string path;
    std::uint64_t fileBytes = 0;
    std::uint64_t maxBytes = Log::kDefaultMaxFileBytes;
    int keepFiles = Log::kDefaultKeptFiles;
    bool console = true;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
    int errors = 0;
    int warnings = 0;
    std::string lastError;
};

LogState& State() {
    // Kept across resets: listeners and the file outlive a test, and other threads log.
    return EngineContext::State<LogState, StateLifetime::Process>();
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Error: return "[error] ";
        case LogType::Assert: return "[assert] ";
        case LogType::Warning: return "[warning] ";
        case LogType::Exception: return "[exception] ";
        case LogType::Log: break;
    }
    return "";
}

// Opens the file for appending, private to the player (0600, also when it exists).
bool OpenFileLocked(LogState& s) {
    // The mode given here applies only when the file is created, so fchmod below covers an
    // existing one. O_CLOEXEC keeps the descriptor out of programs the process starts.
    s.fd = ::open(s.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (s.fd < 0) return false;
    ::fchmod(s.fd, 0600);
    struct stat st {};
    // Counts what earlier runs left, so the limit holds for the whole file and not just this run's
    // share.
    s.fileBytes = ::fstat(s.fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    return true;
}

void CloseFileLocked(LogState& s) {
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
    s.fileBytes = 0;
}

// gearfront.log -> gearfront.log.1 -> ... -> gearfront.log.N (dropped), then a new file.
void RotateLocked(LogState& s) {
    // Closed first, because an open descriptor follows a renamed file and would go on writing to
    // the numbered one.
    CloseFileLocked(s);
    std::error_code ec;
    const auto numbered = [&](int n) { return s.path + "." + std::to_string(n); };
    if (s.keepFiles <= 0) {
        fs::remove(s.path, ec);
    } else {
        fs::remove(numbered(s.keepFiles), ec);
        // Goes from the highest number down so no file lands on one still to be moved. With 3
        // kept: .3 is removed, .2 becomes .3, .1 becomes .2, then the current file becomes .1.
        for (int n = s.keepFiles - 1; n >= 1; --n)
            if (fs::exists(numbered(n), ec)) fs::rename(numbered(n), numbered(n + 1), ec);
        fs::rename(s.path, numbered(1), ec);
    }
    // If this open fails, the descriptor stays -1 and file output stops until SetFile is called
    // again.
    OpenFileLocked(s);
}

void WriteFileLocked(LogState& s, const std::string& text) {
    if (s.fd < 0) return;
    // With a limit of 100 and 90 bytes written, a 10-byte line still fits and a 20-byte one
    // rotates first. An empty file never rotates, so a line longer than the limit is written
    // whole.
    if (s.fileBytes > 0 && s.fileBytes + text.size() > s.maxBytes) RotateLocked(s);
    if (s.fd < 0) return;
    std::size_t done = 0;
    // A write may take only part of the text, so it continues from there. An interrupted call is
    // repeated; another failure drops the rest of the line, and only the bytes written are
    // counted.
    while (done < text.size()) {
        const ssize_t n = ::write(s.fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    s.fileBytes += done;
}

// The caller's frames, one a line, innermost first (this file's own frames left out).
std::string CaptureStackTrace() {
    void* frames[48];
    // At most 48 frames are captured; the outermost ones of a deeper stack are missing.
    const int count = backtrace(frames, 48);
    char** names = backtrace_symbols(frames, count);
    if (!names) return {};
    std::string trace;
    for (int i = 2; i < count; ++i) {  // skip CaptureStackTrace and Log::Write
        trace += names[i];
        trace += '\n';
    }
    // backtrace_symbols allocates the array and its strings as one block, so this single free
    // releases both.
    std::free(names);
    return trace;
}

}  // namespace

void Log::Write(LogType type, std::string_view message, std::string_view context) {
    // An error "load failed" with context "map" becomes "load failed (map)". Listeners and
    // LastError get that text; stdout and the file also get the "[error] " prefix.
    std::string line(message);
    if (!context.empty()) {
        line += " (";
        line += context;
        line += ")";
    }
    LogState& s = State();
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        // Listeners hear the text as logged; the terminal sees its colour tags as
        // colours, anything else that reads the output or the file sees plain text.
        const std::string out = std::string(Prefix(type)) + line;
        if (s.console) {
            const std::string shown = ::isatty(::fileno(stdout)) ? rich_text::ToAnsi(out) : rich_text::Strip(out);
            std::fwrite(shown.data(), 1, shown.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        if (s.fd >= 0) WriteFileLocked(s, rich_text::Strip(out) + '\n');
        // Asserts and exceptions count as errors too.
        if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert) {
            ++s.errors;
            s.lastError = line;
        } else if (type == LogType::Warning) {
            ++s.warnings;
        }
        // Listeners are copied so they can run without the lock and may add or remove listeners
        // themselves. One removed after this copy can still receive this line.
        listeners = s.listeners;
    }
    // The stack trace is captured only when there is someone to receive it.
    if (listeners.empty()) return;
    const std::string trace = CaptureStackTrace();
    for (auto& [id, listener] : listeners) listener(line, trace, type);
}

void Log::Debug(std::string_view message, std::string_view context) { Write(LogType::Log, message, context); }
void Log::Info(std::string_view message, std::string_view context) { Write(LogType::Log, message, context); }
void Log::Warning(std::string_view message, std::string_view context) { Write(LogType::Warning, message, context); }
void Log::Error(std::string_view message, std::string_view context) { Write(LogType::Error, message, context); }
void Log::Exception(std::string_view message, std::string_view context) { Write(LogType::Exception, message, context); }

// The previous file is closed before anything else, so when the new one cannot be opened, no file
// is in use and the result is false.
bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    CloseFileLocked(s);
    s.path = path;
    if (path.empty()) return true;
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        // Only the innermost folder gets these rights, and only if it was missing; an existing
        // folder keeps its own.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    if (!OpenFileLocked(s)) return false;
    if (s.fileBytes >= s.maxBytes) RotateLocked(s);  // a file left full by an earlier run
    return s.fd >= 0;
}

void Log::SetFileLimits(std::uint64_t maxBytes, int keptFiles) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // A limit of 0 means the default size, and a negative count becomes 0, where rotation deletes
    // the full file. New limits are first checked at the next write or SetFile.
    s.maxBytes = maxBytes > 0 ? maxBytes : kDefaultMaxFileBytes;
    s.keepFiles = keptFiles < 0 ? 0 : keptFiles;
}

void Log::SetConsoleEnabled(bool enabled) {
    // Mutes stdout alone; the file, the counts and the listeners carry on.
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids start at 1 and are not reused after removal. The map is ordered by id, so listeners are
    // called in the order they were added.
    const int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // An unknown id is ignored.
    s.listeners.erase(id);
}

int Log::ErrorCount() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.errors;
}

int Log::WarningCount() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.warnings;
}

void Log::ResetCounts() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.errors = 0;
    s.warnings = 0;
    s.lastError.clear();
}

// Returns a copy made under the lock, since another thread may replace the text at any time. It is
// empty until an error is logged or after ResetCounts.
std::string Log::LastError() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.lastError;
}

}  // namespace engine
