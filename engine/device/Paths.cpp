/*
 * Resolves the data and resources folders and does small file jobs for the rest of the engine. A
 * folder that was set wins; an empty stored path means the default is worked out at the call. Both
 * settings share one engine-context state and one mutex. The file helpers take no lock; failed
 * writes, copies and folder creation are logged and returned as false.
 */
#include "engine/device/Paths.h"

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>

namespace engine {
namespace fs = std::filesystem;
namespace {

struct PathState {
    std::mutex mutex;
    fs::path dataDir;
    fs::path resourcesDir;
};

PathState& State() {
    return EngineContext::State<PathState>();
}

fs::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over and HOME is tried next, so the result does not
    // depend on the working directory.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "gearfront";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "gearfront";
    return fs::current_path() / "gearfront-data";
}

// The mode picks replace or append: WriteLines passes trunc, AppendLine passes app. An empty list
// with trunc still leaves an empty file.
bool WriteFile(const fs::path& path, const std::vector<std::string>& lines, std::ios::openmode mode) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // Created private first; the stream then opens what exists.
    if (const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    std::ofstream out(path, mode | std::ios::binary);
    if (!out) {
        Log::Error("[Paths] cannot write " + path.string());
        return false;
    }
    for (const std::string& line : lines) out << line << '\n';
    // Stream output is buffered, so a full disk may show only at the flush; the second check has
    // to come after it.
    out.flush();
    if (!out) {
        Log::Error("[Paths] write failed: " + path.string());
        return false;
    }
    return true;
}

}  // namespace

fs::path Paths::DataDir() {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    return s.dataDir.empty() ? DefaultDataDir() : s.dataDir;
}

void Paths::SetDataDir(const fs::path& dir) {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    s.dataDir = dir;
}

fs::path Paths::ResourcesDir() {
    {
        PathState& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.resourcesDir.empty()) return s.resourcesDir;
    }
    // Looked up once per process, outside the lock. A folder set later still wins, because it is
    // tested before this line.
    static const fs::path installed = InstalledResourcesDir();
    return installed.empty() ? fs::path(GEARFRONT_RESOURCES_DIR) : installed;
}

fs::path Paths::InstalledResourcesDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    // Two parents up from the program: /usr/bin/gearfront gives /usr/share/gearfront. Without a
    // tables folder inside, the result is empty and ResourcesDir() falls back to the compiled-in
    // path.
    const fs::path dir = exe.parent_path().parent_path() / "share" / "gearfront";
    return fs::is_directory(dir / "tables", ec) ? dir : fs::path();
}

void Paths::SetResourcesDir(const fs::path& dir) {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    s.resourcesDir = dir;
}

bool Paths::MakeDirectory(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The folder being there decides, not the error code from the creation, so an existing folder
    // counts as success.
    if (fs::is_directory(dir, ec)) return true;
    Log::Error("[Paths] cannot create folder " + dir.string());
    return false;
}

bool Paths::MakePrivateDirectory(const fs::path& dir) {
    if (!MakeDirectory(dir)) return false;
    std::error_code ec;
    // Group and others lose every right; the owner's own rights stay as they are.
    fs::permissions(dir, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ec);
    // Failing to narrow the rights only warns: the folder exists, so the result is still true.
    if (ec) Log::Warning("[Paths] cannot make folder " + dir.string() + " private: " + ec.message());
    return true;
}

bool Paths::FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Paths::DirectoryExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Paths::WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    return WriteFile(path, lines, std::ios::trunc);
}

bool Paths::AppendLine(const fs::path& path, const std::string& line) { return WriteFile(path, {line}, std::ios::app); }

std::vector<std::string> Paths::ReadLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Drops the '\r' of a CRLF ending, so "a\r\n\r\nb" reads as "a", "" and "b". A file that
        // cannot be opened gives an empty list.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Paths::ListDirectory(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool Paths::CopyDirectory(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        Log::Error("[Paths] cannot copy missing folder " + from.string());
        return false;
    }
    fs::create_directories(to, ec);
    // Merges into the target: files that exist only there are kept.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::Error("[Paths] copy " + from.string() + " -> " + to.string() + " failed: " + ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
