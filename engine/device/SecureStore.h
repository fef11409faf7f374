#pragma once
// Secrets (tokens, passwords) kept apart from the preference store: one file
// readable only by the user (0600), encrypted with AES-256-GCM under a key
// that is never in the repository: 32 bytes from the system's CSPRNG made on
// first use and kept in its own 0600 key file, or supplied at run time
// (SetKey). Values are never logged.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SecureStore {
public:
    // Folder of secrets.bin and secrets.key; default DATA_DIR/secure.
    static void SetDirectory(const std::filesystem::path& dir);
    // A run-time key (32 bytes) instead of the key file; empty = key file.
    static void SetKey(const std::vector<uint8_t>& key);

    static bool Set(const std::string& key, const std::string& value);
    static std::optional<std::string> Get(const std::string& key);
    static bool Has(const std::string& key);
    static bool Remove(const std::string& key);
    static bool Clear();

    // Drops the in-memory copy so the next call reads the files again.
    static void Reload();
};

}  // namespace engine
