/*
 * Reads the shell's settings from a JSON resource once and serves them from a cache. A failed read
 * logs an error and yields defaults, and these are cached too, so a corrected resource takes
 * effect only after Reload.
 */
#include "shell/ShellSettings.h"

#include <optional>

#include "engine/formats/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "shell/Constants.h"

namespace Quillet {

namespace {
std::optional<ShellSettings>& Cached() {
    static std::optional<ShellSettings> settings;
    return settings;
}

ShellSettings Read() {
    ShellSettings settings;
    const auto text = engine::Resources::LoadText(ShellSettings::ResourcePath);
    if (!text) {
        engine::Log::Error(std::string("[Quillet] no shell settings at ") + ShellSettings::ResourcePath);
        return settings;
    }
    auto json = engine::JsonParse(*text);
    if (!json || !json->is_object()) {
        engine::Log::Error(std::string("[Quillet] the shell settings are not a JSON object: ") +
                           (json ? "" : json.error()));
        return settings;
    }
    settings.EncryptionKey = engine::JsonValueOr<std::string>(*json, "EncryptionKey", "");
    settings.StoreUrl = engine::JsonValueOr<std::string>(*json, "StoreUrl", "");
    // A rejected key becomes empty while StoreUrl keeps its value.
    if (!ShellSettings::IsUsableKey(settings.EncryptionKey)) {
        engine::Log::Error("[Quillet] the shell settings' EncryptionKey is not 32 ASCII characters");
        settings.EncryptionKey.clear();
    }
    return settings;
}
}  // namespace

const ShellSettings& ShellSettings::Current() {
    if (!Cached()) Cached() = Read();
    return *Cached();
}

// Ends the life of the object Current returned, so no reference to it may be held across this
// call; the next Current reads the resource again.
void ShellSettings::Reload() { Cached().reset(); }

// Accepts exactly 32 bytes from space (0x20) to tilde (0x7E); unsigned char keeps bytes from 0x80
// up from turning negative in the comparison.
bool ShellSettings::IsUsableKey(const std::string& key) {
    if (key.size() != 32) return false;
    for (unsigned char c : key)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

std::string Global::STORE_URL() { return ShellSettings::Current().StoreUrl; }

}  // namespace Quillet
