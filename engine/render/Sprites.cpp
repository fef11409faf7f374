/*
 * Finds sprites by name and remembers the result, so repeated requests share one object. Get looks
 * in the cache, then for a file, and falls back to placeholder art, so a missing image still
 * yields something to draw. Register puts sprites into the same cache, ahead of files of that
 * name.
 */
#include "engine/render/Sprites.h"

#include <filesystem>
#include <optional>
#include <unordered_map>

#include "engine/device/Paths.h"
#include "engine/log/Log.h"
#include "engine/render/PlaceholderArt.h"

namespace engine {

namespace {

// white sits outside byName, so ClearCache leaves it in place.
struct SpriteCache {
    std::unordered_map<std::string, SpritePtr> byName;
    SpritePtr white;
};

SpriteCache& Cache() {
    static SpriteCache cache;
    return cache;
}

std::optional<std::filesystem::path> FindFile(std::string_view name) {
    if (!Sprites::IsSafeName(name)) return std::nullopt;
    std::string n(name);
    // "ok" and "ok.png" lead to the same file. The length test keeps a bare ".png" from becoming
    // an empty name.
    if (n.size() > 4 && n.substr(n.size() - 4) == ".png") n.resize(n.size() - 4);
    const std::filesystem::path root = Paths::ResourcesDir();
    // The sprites folder wins when both places hold the file.
    const std::filesystem::path candidates[] = {root / "sprites" / (n + ".png"), root / (n + ".png")};
    // With an error code, a failed file check counts as not found instead of throwing.
    std::error_code ec;
    for (const auto& p : candidates)
        if (std::filesystem::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

}  // namespace

// Accepts relative names made of the listed characters. Two dots in a row are refused anywhere, so
// "a..b" fails as well as "../a"; backslashes and colons fail the character test.
bool Sprites::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.' || c == '/' || c == '-' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

SpritePtr Sprites::White() {
    SpriteCache& cache = Cache();
    if (!cache.white) {
        auto tex = std::make_shared<Texture>(4, 4, "white");
        tex->Fill({255, 255, 255, 255});
        auto s = std::make_shared<Sprite>();
        s->name = "white";
        s->texture = tex;
        s->rect = {0, 0, 4, 4};
        cache.white = s;
    }
    return cache.white;
}

// Replaces an earlier entry of that name; a null sprite is ignored and leaves the entry as it was.
void Sprites::Register(std::string name, SpritePtr sprite) {
    if (!sprite) return;
    Cache().byName[std::move(name)] = std::move(sprite);
}

SpritePtr Sprites::Get(std::string_view name) {
    if (name.empty()) return White();
    SpriteCache& cache = Cache();
    const std::string key(name);
    if (auto it = cache.byName.find(key); it != cache.byName.end()) return it->second;
    SpritePtr result;
    if (auto file = FindFile(name)) {
        if (auto tex = Texture::LoadFile(*file)) {
            auto s = std::make_shared<Sprite>();
            s->name = key;
            // The size is read before the texture is moved into the sprite, after which tex is
            // empty.
            s->rect = {0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())};
            s->texture = std::move(tex);
            result = s;
        }
    }
    if (!result) result = PlaceholderArt::Make(key);
    // Placeholders are stored too, so a file added later under this name shows up only after
    // ClearCache. The key is the name as given: "ok" and "ok.png" get separate entries.
    cache.byName[key] = result;
    return result;
}

// Sprites still held elsewhere live on through their shared pointers; later Get calls build new
// ones.
void Sprites::ClearCache() {
    Cache().byName.clear();
}

}  // namespace engine
