#pragma once
// AES over OpenSSL EVP. Keys are always supplied by the caller at run time (from settings
// or the secure store), never compiled in. Every failure - bad key or IV size, corrupt
// input, wrong key, failed authentication - is an error result, never an empty success.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/formats/Bytes.h"
#include "engine/formats/Result.h"

namespace engine {

class Aes {
public:
    static constexpr std::size_t kBlockSize = 16;
    static constexpr std::size_t kGcmNonceSize = 12;
    static constexpr std::size_t kGcmTagSize = 16;

    // ECB / CBC take a 16, 24 or 32 byte key (AES-128/192/256 by key length).

    // WEAK: ECB encrypts equal blocks to equal blocks and has no integrity check. Kept only
    // to read and write data that already exists in this form; never use it for new data.
    static Result<Bytes> EncryptEcb(ByteView key, ByteView plain);
    static Result<Bytes> DecryptEcb(ByteView key, ByteView cipher);

    // CBC with PKCS7 padding; the output starts with a fresh random 16-byte IV.
    // No integrity check: pair with HMAC-SHA256 (Crypto::HmacSha256) where tampering matters.
    static Result<Bytes> EncryptCbc(ByteView key, ByteView plain);
    static Result<Bytes> DecryptCbc(ByteView key, ByteView ivAndCipher);
    // CBC with a caller-given 16-byte IV and no prefix, for formats that carry the IV elsewhere.
    static Result<Bytes> EncryptCbcWithIv(ByteView key, ByteView iv, ByteView plain);
    static Result<Bytes> DecryptCbcWithIv(ByteView key, ByteView iv, ByteView cipher);

    // AES-256-GCM (32-byte key): output = 12-byte random nonce || cipher text || 16-byte tag.
    // Optional associated data is authenticated but not stored.
    static Result<Bytes> EncryptGcm(ByteView key, ByteView plain, ByteView associatedData = {});
    static Result<Bytes> DecryptGcm(ByteView key, ByteView sealed, ByteView associatedData = {});

    // Text forms: UTF-8 text in, Base64 of the cipher bytes out, and back.
    static Result<std::string> EncryptEcbToBase64(ByteView key, std::string_view text);
    static Result<std::string> DecryptEcbFromBase64(ByteView key, std::string_view base64);
    static Result<std::string> EncryptCbcToBase64(ByteView key, std::string_view text);
    static Result<std::string> DecryptCbcFromBase64(ByteView key, std::string_view base64);
};

}  // namespace engine
