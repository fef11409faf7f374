#include "engine/formats/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <random>

namespace engine {

Result<Bytes> Crypto::RandomBytes(std::size_t count) {
    Bytes out(count);
    if (count == 0) return Result<Bytes>::Ok(std::move(out));
    if (count > static_cast<std::size_t>(INT32_MAX) || RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        return Result<Bytes>::Fail("random generator failed");
    return Result<Bytes>::Ok(std::move(out));
}

std::string Crypto::NewUuid() {
    auto bytes = RandomBytes(16);
    Bytes b(16);
    if (bytes) {
        b = std::move(bytes).value();
    } else {
        // RAND_bytes fails only without any entropy source; fall back to the C++ one.
        std::random_device device;
        for (auto& x : b) x = static_cast<std::uint8_t>(device() & 0xFF);
    }
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    const std::string hex = ToHex(b);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::string Crypto::NewUuidCompact() {
    std::string id = NewUuid();
    std::string out;
    for (char c : id)
        if (c != '-') out.push_back(c);
    return out;
}

Bytes Crypto::Sha256(ByteView data) {
    Bytes out(32);
    unsigned int len = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &len, EVP_sha256(), nullptr);
    out.resize(len);
    return out;
}

Bytes Crypto::HmacSha256(ByteView key, ByteView data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    static const std::uint8_t kEmpty = 0;
    HMAC(EVP_sha256(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()),
         data.empty() ? &kEmpty : data.data(), data.size(), out.data(), &len);
    out.resize(len);
    return out;
}

std::string Crypto::ToHex(ByteView bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

Result<Bytes> Crypto::FromHex(std::string_view hex) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) return Result<Bytes>::Fail("hex text has an odd length");
    Bytes out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return Result<Bytes>::Fail("invalid hex digit");
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return Result<Bytes>::Ok(std::move(out));
}

bool Crypto::Equal(ByteView a, ByteView b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine
