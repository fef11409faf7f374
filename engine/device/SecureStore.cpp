/*
 * Keeps a map of strings in memory and mirrors it to one AES-256-GCM file. Public calls run under
 * the mutex; Values() loads and decrypts the file on first use, and changes go through Persist(),
 * which seals the whole map again and swaps the file in by rename. Key() supplies the key: the
 * run-time one, else the key file, else a new one when saving. SetDirectory, SetKey and Reload
 * drop the map so the next access reads from disk. Helpers that take a StoreState expect the lock
 * to be held already.
 */
#include "engine/device/SecureStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/context/EngineContext.h"
#include "engine/log/Log.h"
#include "engine/device/StandInSupport.h"

namespace engine {
namespace {

constexpr char kMagic[] = "GFSS1";
// File layout: magic, nonce, ciphertext, tag. GCM ciphertext is as long as its plaintext, so a
// store holding just {} takes 5 + 12 + 2 + 16 = 35 bytes.
constexpr size_t kMagicLen = 5, kNonceLen = 12, kTagLen = 16, kKeyLen = 32;

struct StoreState {
    std::mutex mutex;
    std::optional<std::filesystem::path> dir;
    // Empty means the key file is used; otherwise it holds exactly kKeyLen bytes, as SetKey lets
    // no other size in.
    std::vector<uint8_t> runtimeKey;
    // Unset means not loaded yet, which differs from a loaded but empty map: only the unset state
    // makes Values() read the file.
    std::optional<std::map<std::string, std::string>> values;
};

StoreState& State() {
    return EngineContext::State<StoreState>();
}

std::filesystem::path Dir(StoreState& s) {
    return s.dir ? *s.dir : StandIn::DataDir() / "secure";
}

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Writes a file with mode 0600 through a temporary file and a rename.
bool WritePrivate(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    ::chmod(path.parent_path().c_str(), 0700);
    // The temporary file sits in the same folder as the target, because rename replaces a file in
    // one step only within one file system. Until that step the old file stays whole.
    const std::string tmp = path.string() + ".tmp";
    // The mode given here counts only when the file is created; the fchmod below also narrows a
    // leftover .tmp that had wider rights.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("[SecureStore] cannot write " + tmp + ": " + std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0600);
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked for, so each round goes on from done.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            Log::Error("[SecureStore] cannot write " + tmp + ": " + std::strerror(errno));
            return false;
        }
        done += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    // The sync comes before the rename, so the final name is not given to data still waiting to
    // reach the disk.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        Log::Error("[SecureStore] cannot replace " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

void MoveAside(const std::filesystem::path& path) {
    std::error_code ec;
    // The Unix time in the suffix tells copies set aside at different seconds apart.
    const auto aside = path.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    std::filesystem::rename(path, aside, ec);
    Log::Error("[SecureStore] " + path.filename().string() + " could not be read; moved aside to " + aside +
               " and a fresh store starts");
}

// Loading passes create = false and saving passes true, so a mere Get() never makes a key file.
std::optional<std::vector<uint8_t>> Key(StoreState& s, bool create) {
    if (!s.runtimeKey.empty()) return s.runtimeKey;
    const auto keyPath = Dir(s) / "secrets.key";
    if (auto bytes = ReadFile(keyPath)) {
        if (bytes->size() == kKeyLen) return bytes;
        Log::Error("[SecureStore] the key file has the wrong size");
        if (!create) return std::nullopt;
        MoveAside(keyPath);
        const auto data = Dir(s) / "secrets.bin";
        // A new key could not open data sealed under the old one, so the data file moves aside
        // along with the key file.
        if (std::filesystem::exists(data)) MoveAside(data);
    }
    if (!create) return std::nullopt;
    std::vector<uint8_t> key(kKeyLen);
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        Log::Error("[SecureStore] the random generator failed; no key made");
        return std::nullopt;
    }
    if (!WritePrivate(keyPath, key)) return std::nullopt;
    return key;
}

std::optional<std::vector<uint8_t>> Encrypt(const std::vector<uint8_t>& key, const std::string& plain) {
    std::vector<uint8_t> out(kMagic, kMagic + kMagicLen);
    uint8_t nonce[kNonceLen];
    // GCM must not see the same nonce twice under one key, so each save draws a fresh one. It is
    // stored unencrypted because Decrypt needs it.
    if (RAND_bytes(nonce, sizeof nonce) != 1) return std::nullopt;
    out.insert(out.end(), nonce, nonce + kNonceLen);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return std::nullopt;
    std::vector<uint8_t> cipher(plain.size() + 16);
    int len = 0, total = 0;
    // The chain stops at the first failing step. The nonce length is set before the key and nonce
    // are handed over. The update with a null output feeds in the magic as additional
    // authenticated data: it is not encrypted, but the tag covers it.
    bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceLen, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx, nullptr, nullptr, key.data(), nonce) == 1 &&
              EVP_EncryptUpdate(ctx, nullptr, &len, reinterpret_cast<const uint8_t*>(kMagic), kMagicLen) == 1 &&
              EVP_EncryptUpdate(ctx, cipher.data(), &len, reinterpret_cast<const uint8_t*>(plain.data()),
                                static_cast<int>(plain.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx, cipher.data() + total, &len) == 1;
    total += len;
    uint8_t tag[kTagLen];
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagLen, tag) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    out.insert(out.end(), cipher.begin(), cipher.begin() + total);
    out.insert(out.end(), tag, tag + kTagLen);
    return out;
}

std::optional<std::string> Decrypt(const std::vector<uint8_t>& key, const std::vector<uint8_t>& file) {
    // Anything under 5 + 12 + 16 = 33 bytes is refused first, so the subtraction for cipherLen
    // cannot wrap around.
    if (file.size() < kMagicLen + kNonceLen + kTagLen || std::memcmp(file.data(), kMagic, kMagicLen) != 0)
        return std::nullopt;
    const uint8_t* nonce = file.data() + kMagicLen;
    const uint8_t* cipher = nonce + kNonceLen;
    const size_t cipherLen = file.size() - kMagicLen - kNonceLen - kTagLen;
    std::vector<uint8_t> tag(file.end() - kTagLen, file.end());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return std::nullopt;
    std::string plain(cipherLen + 16, '\0');
    int len = 0, total = 0;
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceLen, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx, nullptr, nullptr, key.data(), nonce) == 1 &&
              EVP_DecryptUpdate(ctx, nullptr, &len, file.data(), kMagicLen) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<uint8_t*>(plain.data()), &len, cipher,
                                static_cast<int>(cipherLen)) == 1;
    total = len;
    // The final step compares this tag, so it must be set before. Until that step succeeds the
    // decrypted bytes are unverified, which is why a failure returns nothing.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagLen, tag.data()) == 1;
    ok = ok && EVP_DecryptFinal_ex(ctx, reinterpret_cast<uint8_t*>(plain.data()) + total, &len) == 1;
    total += len;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    plain.resize(static_cast<size_t>(total));
    return plain;
}

// Caller holds the mutex.
std::map<std::string, std::string>& Values(StoreState& s) {
    if (s.values) return *s.values;
    // An empty map is put in place first, so every early return below has a map to refer to and
    // the file is not read again until a reset.
    s.values.emplace();
    const auto data = Dir(s) / "secrets.bin";
    auto bytes = ReadFile(data);
    if (!bytes) return *s.values;
    auto key = Key(s, false);
    std::optional<std::string> plain = key ? Decrypt(*key, *bytes) : std::nullopt;
    nlohmann::json j = plain ? nlohmann::json::parse(*plain, nullptr, false) : nlohmann::json();
    // A missing key, a failed tag check and text that does not parse all arrive here as a
    // non-object. The file is then renamed, and the store goes on empty.
    if (!j.is_object()) {
        MoveAside(data);
        return *s.values;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it->is_string()) (*s.values)[it.key()] = it->get<std::string>();
    return *s.values;
}

// Needs s.values to be set, so callers go through Values() first. The whole map is written each
// time, whatever changed.
bool Persist(StoreState& s) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : *s.values) j[k] = v;
    auto key = Key(s, true);
    if (!key) return false;
    auto sealed = Encrypt(*key, j.dump());
    if (!sealed) {
        Log::Error("[SecureStore] encryption failed; nothing written");
        return false;
    }
    return WritePrivate(Dir(s) / "secrets.bin", *sealed);
}

}  // namespace

void SecureStore::SetDirectory(const std::filesystem::path& dir) {
    std::lock_guard lock(State().mutex);
    State().dir = dir;
    // The loaded map belongs to the old folder; without this reset it would be saved into the new
    // one.
    State().values.reset();
}

void SecureStore::SetKey(const std::vector<uint8_t>& key) {
    std::lock_guard lock(State().mutex);
    // An empty key is allowed and switches back to the key file.
    if (!key.empty() && key.size() != kKeyLen) {
        Log::Error("[SecureStore] a key must be 32 bytes; the key file stays in use");
        return;
    }
    State().runtimeKey = key;
    State().values.reset();
}

bool SecureStore::Set(const std::string& key, const std::string& value) {
    std::lock_guard lock(State().mutex);
    auto& values = Values(State());
    // The map changes before the file does, so after a false result Get() still gives the new
    // value until the map is dropped.
    values[key] = value;
    return Persist(State());
}

std::optional<std::string> SecureStore::Get(const std::string& key) {
    std::lock_guard lock(State().mutex);
    auto& values = Values(State());
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

bool SecureStore::Has(const std::string& key) {
    // Takes no lock here: Get() locks the same mutex, which is not recursive.
    return Get(key).has_value();
}

bool SecureStore::Remove(const std::string& key) {
    std::lock_guard lock(State().mutex);
    auto& values = Values(State());
    // Nothing was stored under this name, so there is nothing to write and the call counts as
    // success.
    if (values.erase(key) == 0) return true;
    return Persist(State());
}

bool SecureStore::Clear() {
    std::lock_guard lock(State().mutex);
    // Loads the map even though its content is dropped, since Persist() needs it to be set.
    Values(State()).clear();
    return Persist(State());
}

void SecureStore::Reload() {
    std::lock_guard lock(State().mutex);
    State().values.reset();
}

}  // namespace engine
