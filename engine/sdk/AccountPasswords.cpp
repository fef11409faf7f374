// Password records of the account stand-in: "pbkdf2_sha256$ROUNDS$SALT$HASH"
// with a 16-byte random salt and a 32-byte PBKDF2-HMAC-SHA256 output.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <sstream>

#include "engine/formats/Crypto.h"
#include "engine/log/Log.h"
#include "engine/sdk/AccountsStandIn.h"

namespace engine {
namespace {

// Reads the text two hex digits at a time, so "0a10" gives the bytes 10 and 16. An odd length or a
// pair sscanf cannot read gives nullopt. Empty text gives an empty vector, so VerifyPassword tests
// the hash for emptiness itself.
std::optional<std::vector<unsigned char>> Unhex(const std::string& text) {
    if (text.size() % 2) return std::nullopt;
    std::vector<unsigned char> out;
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned v = 0;
        if (std::sscanf(text.c_str() + i, "%2x", &v) != 1) return std::nullopt;
        out.push_back(static_cast<unsigned char>(v));
    }
    return out;
}

}  // namespace

// Returns an empty string when the random generator or the derivation fails; AddUsernamePassword
// tests for that before it stores anything.
std::string AccountsStandIn::HashPassword(const std::string& password) {
    unsigned char salt[16];
    if (RAND_bytes(salt, sizeof salt) != 1) {
        Log::Error("[Accounts] random generator failed");
        return {};
    }
    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, sizeof salt, kPasswordRounds,
                          EVP_sha256(), sizeof out, out) != 1)
        return {};
    return "pbkdf2_sha256$" + std::to_string(kPasswordRounds) + "$" + Crypto::ToHex(ByteView(salt, sizeof salt)) + "$" +
           Crypto::ToHex(ByteView(out, sizeof out));
}

// Derives the hash again with the salt and round count found in the record, so a record written
// under another kPasswordRounds still verifies.
bool AccountsStandIn::VerifyPassword(const std::string& password, const std::string& record) {
    // pbkdf2_sha256$ROUNDS$SALT$HASH
    std::vector<std::string> parts;
    std::stringstream ss(record);
    std::string part;
    while (std::getline(ss, part, '$')) parts.push_back(part);
    if (parts.size() != 4 || parts[0] != "pbkdf2_sha256") return false;
    int rounds = 0;
    // stoi throws on text that does not start with a number and on values beyond int.
    try {
        rounds = std::stoi(parts[1]);
    } catch (...) {
        return false;
    }
    auto salt = Unhex(parts[2]);
    auto expected = Unhex(parts[3]);
    if (rounds < 1 || !salt || !expected || expected->empty()) return false;
    // The stored hash sets the output length, so both buffers have the same size in the comparison
    // below.
    std::vector<unsigned char> actual(expected->size());
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt->data(),
                          static_cast<int>(salt->size()), rounds, EVP_sha256(), static_cast<int>(actual.size()),
                          actual.data()) != 1)
        return false;
    // CRYPTO_memcmp takes the same time wherever the bytes differ.
    return CRYPTO_memcmp(actual.data(), expected->data(), actual.size()) == 0;
}

}  // namespace engine
