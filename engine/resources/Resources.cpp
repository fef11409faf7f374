/*
 * Turns a resource path into a file under Paths::ResourcesDir(), reads it and keeps the result in
 * a shared cache. Each load goes through Resolve, which checks the path and tries the extensions,
 * then through ReadBytes or ReadJson, which look in the cache before they read. JSON is parsed
 * from what ReadBytes returns, so one JSON load leaves an entry in both maps. One mutex guards the
 * maps and the root they belong to; it is not held while a file is read or parsed. The async calls
 * run the same loads on another thread.
 */
#include "engine/resources/Resources.h"

#include "engine/context/EngineContext.h"
#include "engine/device/Paths.h"
#include "engine/log/Log.h"

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

namespace engine {
namespace fs = std::filesystem;
namespace {

using Bytes = std::vector<uint8_t>;
using Json = nlohmann::ordered_json;

// Keys are resolved file paths, extension included, so two requests that end at the same file
// share an entry. The values are shared pointers to const data, so a reader keeps its data when
// the maps are cleared.
struct Cache {
    std::mutex mutex;
    fs::path root;
    std::map<std::string, std::shared_ptr<const Bytes>> bytes;
    std::map<std::string, std::shared_ptr<const Json>> json;
};

Cache& State() {
    return EngineContext::State<Cache>();
}

// Drops the cache when the resources folder was switched. Caller holds the lock.
void CheckRoot(Cache& c) {
    const fs::path root = Paths::ResourcesDir();
    if (root != c.root) {
        c.bytes.clear();
        c.json.clear();
        c.root = root;
    }
}

std::string Quote(std::string_view path) { return "\"" + std::string(path) + "\""; }

// The first regular file in list order wins: "cfg/a" with {".json", ""} tries cfg/a.json, then
// cfg/a. Finding nothing is silent here; only an unsafe path logs.
std::optional<fs::path> Resolve(std::string_view path, const std::vector<std::string>& extensions) {
    if (!Resources::IsSafePath(path)) {
        Log::Error("[Resources] refused unsafe resource path " + Quote(path));
        return std::nullopt;
    }
    const fs::path base = Paths::ResourcesDir() / std::string(path);
    static const std::vector<std::string> kAsGiven = {""};
    std::error_code ec;
    for (const std::string& ext : extensions.empty() ? kAsGiven : extensions) {
        fs::path candidate = base;
        // Appends to the text of the path: "/" would start a new component, and replace_extension
        // would turn "a.b" into "a.json".
        candidate += ext;
        // With the error code, a file system error counts as "not this one" instead of throwing.
        // Directories do not match either.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::shared_ptr<const Bytes> ReadBytes(std::string_view path, const std::vector<std::string>& extensions) {
    const auto file = Resolve(path, extensions);
    if (!file) return nullptr;
    const std::string key = file->string();
    Cache& c = State();
    {
        std::lock_guard lock(c.mutex);
        CheckRoot(c);
        if (auto it = c.bytes.find(key); it != c.bytes.end()) return it->second;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("[Resources] cannot read " + key);
        return nullptr;
    }
    auto data = std::make_shared<const Bytes>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The lock was free during the read, so two threads may load the same file at once. The later
    // store wins and each caller returns the data it read.
    std::lock_guard lock(c.mutex);
    c.bytes[key] = data;
    return data;
}

std::optional<Json> ReadJson(std::string_view path, const std::vector<std::string>& extensions) {
    const auto file = Resolve(path, extensions);
    if (!file) return std::nullopt;
    const std::string key = file->string();
    Cache& c = State();
    {
        std::lock_guard lock(c.mutex);
        CheckRoot(c);
        // Returns a deep copy, so callers may edit their JSON without touching the cached one.
        if (auto it = c.json.find(key); it != c.json.end()) return *it->second;
    }
    // ReadBytes takes the same non-recursive mutex, so the lock above must have ended by here.
    const auto data = ReadBytes(path, extensions);
    if (!data) return std::nullopt;
    std::shared_ptr<const Json> parsed;
    try {
        parsed = std::make_shared<const Json>(Json::parse(data->begin(), data->end()));
    } catch (const nlohmann::json::exception& e) {
        Log::Error("[Resources] invalid JSON in " + key + ": " + e.what());
        // The failure is not remembered: the next request finds the cached bytes, parses them
        // again and logs again.
        return std::nullopt;
    }
    std::lock_guard lock(c.mutex);
    c.json[key] = parsed;
    return *parsed;
}

// ".json" comes before the bare path, unlike in TextExtensions. With both "a" and "a.json" on
// disk, LoadJson("a") reads a.json and LoadText("a") reads a.
const std::vector<std::string>& JsonExtensions() {
    static const std::vector<std::string> kExt = {".json", "", ".txt", ".bytes"};
    return kExt;
}

template <class T>
std::optional<T> Required(std::optional<T> value, std::string_view path) {
    // Resolve has already logged an unsafe path, so this keeps it to one error line.
    if (!value && Resources::IsSafePath(path)) Log::Error("[Resources] missing resource " + Quote(path));
    return value;
}

std::string TablePath(std::string_view name) { return "tables/" + std::string(name); }

}  // namespace

// ".." is refused anywhere, even inside a name such as "a..b". Backslashes, colons and spaces fail
// the character list.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return false;
    for (char c : path) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                        c == '/' || c == '-';
        if (!ok) return false;
    }
    return true;
}

const std::vector<std::string>& Resources::TextExtensions() {
    static const std::vector<std::string> kExt = {"", ".txt", ".json", ".xml", ".bytes", ".csv", ".ini"};
    return kExt;
}

std::optional<fs::path> Resources::ResolvePath(std::string_view path, const std::vector<std::string>& extensions) {
    return Resolve(path, extensions);
}

bool Resources::Exists(std::string_view path, const std::vector<std::string>& extensions) {
    // Checking first keeps a query about an unsafe path silent, since Resolve would log it.
    return IsSafePath(path) && Resolve(path, extensions).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto data = ReadBytes(path, TextExtensions());
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    const auto data = ReadBytes(path, TextExtensions());
    if (!data) return std::nullopt;
    return *data;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path) { return ReadJson(path, JsonExtensions()); }

std::optional<nlohmann::ordered_json> Resources::LoadTable(std::string_view shortTypeName) {
    return ReadJson(TablePath(shortTypeName), {".json"});
}

std::optional<std::string> Resources::RequireText(std::string_view path) { return Required(LoadText(path), path); }

std::optional<nlohmann::ordered_json> Resources::RequireTable(std::string_view shortTypeName) {
    const std::string path = TablePath(shortTypeName);
    // A table that exists but fails to load has logged its own error, so the "missing" line is
    // left to the case where no file was found.
    const bool present = IsSafePath(path) && Resolve(path, {".json"}).has_value();
    auto json = LoadTable(shortTypeName);
    return present ? json : Required(std::move(json), path);
}

std::shared_ptr<ResourceRequest<std::string>> Resources::LoadTextAsync(std::string_view path) {
    // The view may dangle by the time the other thread runs, so the task owns a copy.
    std::string p(path);
    return std::make_shared<ResourceRequest<std::string>>(std::async(std::launch::async, [p] { return LoadText(p); }).share());
}

std::shared_ptr<ResourceRequest<nlohmann::ordered_json>> Resources::LoadJsonAsync(std::string_view path) {
    std::string p(path);
    return std::make_shared<ResourceRequest<nlohmann::ordered_json>>(
        std::async(std::launch::async, [p] { return LoadJson(p); }).share());
}

void Resources::ClearCache() {
    Cache& c = State();
    std::lock_guard lock(c.mutex);
    c.bytes.clear();
    c.json.clear();
}

// Counts entries, not files: one JSON file loaded into an empty cache counts as 2.
size_t Resources::CacheSize() {
    Cache& c = State();
    std::lock_guard lock(c.mutex);
    return c.bytes.size() + c.json.size();
}

}  // namespace engine
