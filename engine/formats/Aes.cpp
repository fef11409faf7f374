/*
 * Wraps OpenSSL's EVP interface for AES in ECB, CBC and GCM mode and reports problems as failed
 * Results. ECB and CBC share RunBlockCipher, with the cipher chosen by key size; GCM has its own
 * pair of methods because it also handles associated data and a tag. EncryptCbc and EncryptGcm
 * draw a random IV or nonce and put it in front of the output, and their decrypting partners split
 * it off again. The Base64 methods wrap ECB and CBC for text.
 */
#include "engine/formats/Aes.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/formats/Base64.h"
#include "engine/formats/Crypto.h"

namespace engine {

namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The unique_ptr frees the context on every return path, including the early failures. A failed
// allocation gives a null pointer, which the caller must test before use.
CipherCtx NewCtx() { return CipherCtx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

// An unsupported key size yields null, which RunBlockCipher turns into the key error.
const EVP_CIPHER* EcbCipher(std::size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: return nullptr;
    }
}

const EVP_CIPHER* CbcCipher(std::size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

// Block-mode encryption/decryption with PKCS7 padding.
Result<Bytes> RunBlockCipher(const EVP_CIPHER* cipher, ByteView key, const std::uint8_t* iv, ByteView input,
                             bool encrypt) {
    if (cipher == nullptr) return Result<Bytes>::Fail("AES key must be 16, 24 or 32 bytes");
    // Padding adds 1 to 16 bytes, so cipher text is a non-zero multiple of the block size. Empty
    // plain text is accepted for encryption and yields one full block.
    if (!encrypt && (input.empty() || input.size() % Aes::kBlockSize != 0))
        return Result<Bytes>::Fail("AES cipher text is not a whole number of blocks");
    // EVP lengths are int; the margin of 64 keeps input plus padding in range as well.
    if (input.size() > static_cast<std::size_t>(INT32_MAX - 64)) return Result<Bytes>::Fail("AES input too large");
    CipherCtx ctx = NewCtx();
    if (!ctx) return Result<Bytes>::Fail("AES context allocation failed");
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv, encrypt ? 1 : 0) != 1)
        return Result<Bytes>::Fail("AES initialisation failed");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // One spare block for the padding. Encrypting 20 bytes takes a 36-byte buffer: update writes
    // 16, final writes 16, and the resize trims it to 32. A 16-byte input also ends at 32, since
    // padding then adds a whole block.
    Bytes out(input.size() + Aes::kBlockSize);
    int len = 0, total = 0;
    if (!input.empty() &&
        EVP_CipherUpdate(ctx.get(), out.data(), &len, input.data(), static_cast<int>(input.size())) != 1)
        return Result<Bytes>::Fail(encrypt ? "AES encryption failed" : "AES decryption failed");
    total = len;
    // When decrypting, final checks and strips the padding, so malformed padding shows up here and
    // not in the update.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &len) != 1)
        return Result<Bytes>::Fail(encrypt ? "AES encryption failed" : "AES decryption failed (wrong key or corrupt data)");
    total += len;
    out.resize(static_cast<std::size_t>(total));
    return Result<Bytes>::Ok(std::move(out));
}

// Passes an earlier failure on with its message, so the text methods can chain calls without
// checking in between.
Result<std::string> ToBase64(Result<Bytes> r) {
    if (!r) return Result<std::string>::Fail(r.error());
    return Result<std::string>::Ok(Base64Encode(*r));
}

Result<std::string> ToTextResult(Result<Bytes> r) {
    if (!r) return Result<std::string>::Fail(r.error());
    return Result<std::string>::Ok(ToText(*r));
}

}  // namespace

Result<Bytes> Aes::EncryptEcb(ByteView key, ByteView plain) {
    return RunBlockCipher(EcbCipher(key.size()), key, nullptr, plain, true);
}

Result<Bytes> Aes::DecryptEcb(ByteView key, ByteView cipher) {
    return RunBlockCipher(EcbCipher(key.size()), key, nullptr, cipher, false);
}

// The output holds just the cipher text, so the caller must keep the IV. Its size is checked here
// because OpenSSL reads a full block through the bare pointer.
Result<Bytes> Aes::EncryptCbcWithIv(ByteView key, ByteView iv, ByteView plain) {
    if (iv.size() != kBlockSize) return Result<Bytes>::Fail("AES IV must be 16 bytes");
    return RunBlockCipher(CbcCipher(key.size()), key, iv.data(), plain, true);
}

Result<Bytes> Aes::DecryptCbcWithIv(ByteView key, ByteView iv, ByteView cipher) {
    if (iv.size() != kBlockSize) return Result<Bytes>::Fail("AES IV must be 16 bytes");
    return RunBlockCipher(CbcCipher(key.size()), key, iv.data(), cipher, false);
}

// The output is the IV followed by the cipher text: 5 bytes of text give 16 + 16 = 32 bytes, the
// smallest input DecryptCbc accepts.
Result<Bytes> Aes::EncryptCbc(ByteView key, ByteView plain) {
    auto iv = Crypto::RandomBytes(kBlockSize);
    if (!iv) return Result<Bytes>::Fail(iv.error());
    auto body = EncryptCbcWithIv(key, *iv, plain);
    if (!body) return body;
    Bytes out = std::move(iv).value();
    out.insert(out.end(), body->begin(), body->end());
    return Result<Bytes>::Ok(std::move(out));
}

Result<Bytes> Aes::DecryptCbc(ByteView key, ByteView ivAndCipher) {
    if (ivAndCipher.size() < 2 * kBlockSize) return Result<Bytes>::Fail("AES cipher text too short");
    return DecryptCbcWithIv(key, ivAndCipher.first(kBlockSize), ivAndCipher.subspan(kBlockSize));
}

// The output is nonce, cipher text and tag, in that order. The nonce is drawn anew for each call
// because GCM must not reuse one with the same key.
Result<Bytes> Aes::EncryptGcm(ByteView key, ByteView plain, ByteView associatedData) {
    if (key.size() != 32) return Result<Bytes>::Fail("AES-GCM key must be 32 bytes");
    if (plain.size() > static_cast<std::size_t>(INT32_MAX - 64)) return Result<Bytes>::Fail("AES input too large");
    auto nonce = Crypto::RandomBytes(kGcmNonceSize);
    if (!nonce) return Result<Bytes>::Fail(nonce.error());
    CipherCtx ctx = NewCtx();
    if (!ctx) return Result<Bytes>::Fail("AES context allocation failed");
    // The cipher is set first without a key, then the nonce length, then key and nonce: OpenSSL
    // has to know the length before it reads the nonce.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kGcmNonceSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce->data()) != 1)
        return Result<Bytes>::Fail("AES-GCM initialisation failed");
    int len = 0;
    // A null output buffer marks these bytes as associated data, which the tag covers but the
    // result does not contain. They must go in before the text, and decryption needs the same
    // bytes.
    if (!associatedData.empty() &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, associatedData.data(), static_cast<int>(associatedData.size())) != 1)
        return Result<Bytes>::Fail("AES-GCM encryption failed");
    Bytes out = std::move(nonce).value();
    out.resize(kGcmNonceSize + plain.size() + kGcmTagSize);
    int total = 0;
    if (!plain.empty()) {
        if (EVP_EncryptUpdate(ctx.get(), out.data() + kGcmNonceSize, &len, plain.data(), static_cast<int>(plain.size())) != 1)
            return Result<Bytes>::Fail("AES-GCM encryption failed");
        // Set inside the branch because, without plain text, len may still hold the length of the
        // associated data.
        total = len;
    }
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + kGcmNonceSize + total, &len) != 1)
        return Result<Bytes>::Fail("AES-GCM encryption failed");
    total += len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize),
                            out.data() + kGcmNonceSize + total) != 1)
        return Result<Bytes>::Fail("AES-GCM tag failed");
    out.resize(kGcmNonceSize + static_cast<std::size_t>(total) + kGcmTagSize);
    return Result<Bytes>::Ok(std::move(out));
}

Result<Bytes> Aes::DecryptGcm(ByteView key, ByteView sealed, ByteView associatedData) {
    if (key.size() != 32) return Result<Bytes>::Fail("AES-GCM key must be 32 bytes");
    if (sealed.size() < kGcmNonceSize + kGcmTagSize) return Result<Bytes>::Fail("AES-GCM data too short");
    if (sealed.size() > static_cast<std::size_t>(INT32_MAX - 64)) return Result<Bytes>::Fail("AES input too large");
    const ByteView nonce = sealed.first(kGcmNonceSize);
    const ByteView body = sealed.subspan(kGcmNonceSize, sealed.size() - kGcmNonceSize - kGcmTagSize);
    // Copied because the control call below takes a non-const pointer, while sealed is a read-only
    // view.
    Bytes tag(sealed.end() - static_cast<std::ptrdiff_t>(kGcmTagSize), sealed.end());
    CipherCtx ctx = NewCtx();
    if (!ctx) return Result<Bytes>::Fail("AES context allocation failed");
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kGcmNonceSize), nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce.data()) != 1)
        return Result<Bytes>::Fail("AES-GCM initialisation failed");
    int len = 0;
    if (!associatedData.empty() &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, associatedData.data(), static_cast<int>(associatedData.size())) != 1)
        return Result<Bytes>::Fail("AES-GCM decryption failed");
    Bytes out(body.size() + kBlockSize);
    int total = 0;
    if (!body.empty()) {
        if (EVP_DecryptUpdate(ctx.get(), out.data(), &len, body.data(), static_cast<int>(body.size())) != 1)
            return Result<Bytes>::Fail("AES-GCM decryption failed");
        total = len;
    }
    // The expected tag must be set before final, which compares it. Until then the bytes in out
    // are unverified; on a mismatch they are dropped and only the failure is returned.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize), tag.data()) != 1)
        return Result<Bytes>::Fail("AES-GCM decryption failed");
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + total, &len) != 1)
        return Result<Bytes>::Fail("AES-GCM authentication failed (wrong key or corrupt data)");
    total += len;
    out.resize(static_cast<std::size_t>(total));
    return Result<Bytes>::Ok(std::move(out));
}

Result<std::string> Aes::EncryptEcbToBase64(ByteView key, std::string_view text) {
    return ToBase64(EncryptEcb(key, AsBytes(text)));
}

Result<std::string> Aes::DecryptEcbFromBase64(ByteView key, std::string_view base64) {
    auto cipher = Base64Decode(base64);
    if (!cipher) return Result<std::string>::Fail(cipher.error());
    return ToTextResult(DecryptEcb(key, *cipher));
}

// The Base64 text carries the IV along with the cipher text, so DecryptCbcFromBase64 needs nothing
// but the key.
Result<std::string> Aes::EncryptCbcToBase64(ByteView key, std::string_view text) {
    return ToBase64(EncryptCbc(key, AsBytes(text)));
}

Result<std::string> Aes::DecryptCbcFromBase64(ByteView key, std::string_view base64) {
    auto cipher = Base64Decode(base64);
    if (!cipher) return Result<std::string>::Fail(cipher.error());
    return ToTextResult(DecryptCbc(key, *cipher));
}

}  // namespace engine
