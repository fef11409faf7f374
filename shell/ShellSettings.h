#pragma once
// The shell's settings, read once from the resource "Quillet/ShellSettings"
// (JSON): the cipher key of its saved strings and the store page address. A
// missing or malformed file, or a key that is not 32 ASCII characters, is logged;
// the cipher then refuses to work instead of using a key nobody set.
#include <string>

namespace Quillet {

struct ShellSettings {
    static constexpr const char* ResourcePath = "Quillet/ShellSettings";

    std::string EncryptionKey;  // 32 ASCII characters: an AES-256 key
    std::string StoreUrl;

    static const ShellSettings& Current();
    // Reads the resource again on next use (tests, a changed resources folder).
    static void Reload();
    static bool IsUsableKey(const std::string& key);
};

}  // namespace Quillet
