/*
 * Stores typed values in the preferences and reads them back, falling back to the caller's
 * default. Text passes through Encrypt on the way in and Decrypt on the way out, while flags,
 * numbers and dates skip the cipher. Each successful write is flushed at once. Cipher failures
 * travel as Result errors up to the text overloads of Set and Get, which log them.
 */
#include "shell/SaveDataHelper.h"

#include "engine/formats/Aes.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Text.h"
#include "engine/prefs/Prefs.h"
#include "shell/ShellSettings.h"

namespace Quillet {

namespace {
constexpr std::size_t kIvSize = 16;

const engine::Bytes& KeyBytes() {
    // Converted once, on first use, and kept for the rest of the run, so the key setting must be
    // in place before the first text is saved or read.
    static const engine::Bytes bytes = engine::ToBytes(ShellSettings::Current().EncryptionKey);
    return bytes;
}
}  // namespace

std::string EncryptionUtil::KEY() { return ShellSettings::Current().EncryptionKey; }

const engine::Bytes& EncryptionUtil::KEY_BYTES() { return KeyBytes(); }

engine::Result<std::string> EncryptionUtil::Encrypt(std::string_view plainText) {
    // Empty text skips the cipher in both directions, so it works even without a key.
    if (plainText.empty()) return engine::Result<std::string>::Ok("");
    // AES-256 takes a key of exactly 32 bytes; the count is of UTF-8 bytes, not characters.
    if (KEY_BYTES().size() != 32) return engine::Result<std::string>::Fail("no usable cipher key is set");
    return engine::Aes::EncryptCbcToBase64(KEY_BYTES(), plainText);
}

engine::Result<std::string> EncryptionUtil::Decrypt(std::string_view cipherText) {
    if (cipherText.empty()) return engine::Result<std::string>::Ok("");
    if (KEY_BYTES().size() != 32) return engine::Result<std::string>::Fail("no usable cipher key is set");
    auto bytes = engine::Base64Decode(cipherText);
    if (!bytes) return engine::Result<std::string>::Fail("not Base64: " + bytes.error());
    // PKCS#7 padding gives even a one-byte text a full block, so the least valid size is 16 + 16 =
    // 32 bytes.
    if (bytes->size() < kIvSize * 2) return engine::Result<std::string>::Fail("too short to hold an IV and a block");
    auto plain = engine::Aes::DecryptCbc(KEY_BYTES(), *bytes);
    if (!plain) return engine::Result<std::string>::Fail(plain.error());
    std::string text(plain->begin(), plain->end());
    // A wrong key can by chance still yield valid padding; this check turns away results that are
    // not text.
    if (!engine::IsValidUtf8(text)) return engine::Result<std::string>::Fail("the decrypted text is not UTF-8");
    return engine::Result<std::string>::Ok(std::move(text));
}

// ---- saved values ----

void SaveDataHelper::Set(std::string_view key, std::string_view text) {
    auto encrypted = EncryptionUtil::Encrypt(text);
    if (!encrypted) {
        engine::Log::Error("[SaveDataHelper] " + std::string(key) + " is not saved: " + encrypted.error());
        // Returning here leaves the value saved earlier under the key untouched.
        return;
    }
    engine::Prefs::SetString(key, *encrypted);
    engine::Prefs::Flush();
}

std::string SaveDataHelper::Get(std::string_view key, std::string_view defaultValue) {
    const std::string stored = engine::Prefs::GetString(key, "");
    // A missing key and a saved empty text look the same here: both give the default, without a
    // log entry.
    if (stored.empty()) return std::string(defaultValue);
    auto plain = EncryptionUtil::Decrypt(stored);
    if (!plain) {
        engine::Log::Error("[SaveDataHelper] the value under " + std::string(key) +
                           " does not decrypt, using the default: " + plain.error());
        return std::string(defaultValue);
    }
    return std::move(plain).value();
}

void SaveDataHelper::Set(std::string_view key, bool value) {
    engine::Prefs::SetInt(key, value ? 1 : 0);
    engine::Prefs::Flush();
}

bool SaveDataHelper::Get(std::string_view key, bool defaultValue) {
    // The key is checked first because a stored 0 is a real false and must not be replaced by the
    // default.
    if (!engine::Prefs::HasKey(key)) return defaultValue;
    return engine::Prefs::GetInt(key, 0) != 0;
}

void SaveDataHelper::Set(std::string_view key, int value) {
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Flush();
}

int SaveDataHelper::Get(std::string_view key, int defaultValue) {
    if (!engine::Prefs::HasKey(key)) return defaultValue;
    return engine::Prefs::GetInt(key, defaultValue);
}

// The date is written as plain text, so read it back with the Date overload; the text overload
// would try to decrypt it.
void SaveDataHelper::Set(std::string_view key, const Date& date) {
    engine::Prefs::SetString(key, Orvane::GameOps::Utils::DateToString(date));
    engine::Prefs::Flush();
}

SaveDataHelper::Date SaveDataHelper::Get(std::string_view key, const Date& defaultValue) {
    if (!engine::Prefs::HasKey(key)) return defaultValue;
    const std::string text = engine::Prefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    // Text that does not parse gives no date, and the default is returned unchanged, with its own
    // kind.
    std::optional<Date> date = Orvane::GameOps::Utils::TryStringToDate(text);
    if (!date) {
        engine::Log::Error("[SaveDataHelper] the date under " + std::string(key) + " does not read, using the default");
        return defaultValue;
    }
    date->kind = Orvane::GameOps::DateKind::Utc;  // the text is Unix time: a universal moment
    return *date;
}

}  // namespace Quillet
