#pragma once
// The shell's saved values over the stored preferences. Texts are kept
// encrypted (Base64 of a fresh 16-byte IV followed by the AES-256-CBC/PKCS#7
// cipher text of the UTF-8 text), flags and numbers plainly, dates as Unix
// seconds, records as encrypted JSON. A value that does not decrypt, that was
// changed so that it no longer reads, or whose JSON does not fit, is logged and
// reads as the caller's default; the stored value is left as it is.
#include <string>
#include <string_view>

#include "engine/formats/Bytes.h"
#include "engine/formats/JsonRecord.h"
#include "engine/formats/Result.h"
#include "engine/log/Log.h"
#include "services/Utils.h"

namespace Quillet {

class EncryptionUtil {
public:
    // The cipher key (a shell setting) and its UTF-8 bytes.
    static std::string KEY();
    static const engine::Bytes& KEY_BYTES();

    // "" for an empty text; an error when no key is set.
    static engine::Result<std::string> Encrypt(std::string_view plainText);
    // "" for an empty text; an error for text that is not Base64, too short, does
    // not decrypt with the key or does not read as UTF-8.
    static engine::Result<std::string> Decrypt(std::string_view cipherText);
};

class SaveDataHelper {
public:
    using Date = Orvane::GameOps::Date;

    static void Set(std::string_view key, std::string_view text);
    static void Set(std::string_view key, const char* text) { Set(key, std::string_view(text)); }
    static void Set(std::string_view key, const std::string& text) { Set(key, std::string_view(text)); }
    static std::string Get(std::string_view key, std::string_view defaultValue);
    static std::string Get(std::string_view key, const char* defaultValue) { return Get(key, std::string_view(defaultValue)); }
    static std::string Get(std::string_view key, const std::string& defaultValue) {
        return Get(key, std::string_view(defaultValue));
    }

    static void Set(std::string_view key, bool value);
    static bool Get(std::string_view key, bool defaultValue);
    static void Set(std::string_view key, int value);
    static int Get(std::string_view key, int defaultValue);

    // Unix seconds of the date (an unmarked date counts as local time); read back as
    // a universal date, so a saved moment reads the same in every time zone.
    static void Set(std::string_view key, const Date& date);
    static Date Get(std::string_view key, const Date& defaultValue);

    template <class T>
    static void SetJSONData(std::string_view key, const T& data) {
        Set(key, std::string_view(engine::RecordToJson(data)));
    }
    template <class T>
    static T GetJSONData(std::string_view key, const T& defaultData) {
        const std::string text = Get(key, std::string_view());
        if (text.empty()) return defaultData;
        engine::Result<T> read = engine::RecordFromJson<T>(text);
        if (!read) {
            engine::Log::Error("[SaveDataHelper] the record under " + std::string(key) +
                               " does not read, using the default: " + read.error());
            return defaultData;
        }
        return std::move(read).value();
    }
};

}  // namespace Quillet
