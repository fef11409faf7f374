#pragma once
// Loads what the game names by path from Paths::ResourcesDir(): text, bytes, JSON
// data and tables (tables/<ShortTypeName>.json), and resolves files of other kinds
// (sprites, clips, fonts) for their owners. Paths are given without extension; the
// known ones are tried in order. Paths must match [A-Za-z0-9_./-], be relative and
// hold no ".."; any other path reads as missing with one error line.
//
// Missing resources: the Load* calls stay silent (the game logs its own warning, so
// its line is the only one); the Require* calls log one error line naming the path.
// Malformed JSON always logs one error line naming the file.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An asynchronous load: poll IsDone() from the frame loop, then read Result().
template <class T>
class ResourceRequest {
public:
    explicit ResourceRequest(std::shared_future<std::optional<T>> future) : future_(std::move(future)) {}
    bool IsDone() const { return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // Waits when the load is still running.
    const std::optional<T>& Result() const { return future_.get(); }

private:
    std::shared_future<std::optional<T>> future_;
};

class Resources {
public:
    static bool IsSafePath(std::string_view path);
    // Tried after the path as given, for text, bytes and JSON loads.
    static const std::vector<std::string>& TextExtensions();

    // The first existing file among path + each extension ("" = the path as given).
    // An empty list means the path as given. Unsafe path -> nullopt and an error line.
    static std::optional<std::filesystem::path> ResolvePath(std::string_view path,
                                                            const std::vector<std::string>& extensions = {});
    static bool Exists(std::string_view path, const std::vector<std::string>& extensions = TextExtensions());

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);
    // tables/<shortTypeName>.json
    static std::optional<nlohmann::ordered_json> LoadTable(std::string_view shortTypeName);

    static std::optional<std::string> RequireText(std::string_view path);
    static std::optional<nlohmann::ordered_json> RequireTable(std::string_view shortTypeName);

    static std::shared_ptr<ResourceRequest<std::string>> LoadTextAsync(std::string_view path);
    static std::shared_ptr<ResourceRequest<nlohmann::ordered_json>> LoadJsonAsync(std::string_view path);

    // Loaded files are cached per path until cleared (or the resources folder changes).
    static void ClearCache();
    static void UnloadUnused() { ClearCache(); }
    static size_t CacheSize();
};

}  // namespace engine
