#include "accounts/Configs.h"

#include "engine/formats/Aes.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"

std::string Configs::ApiUrl(const std::string& path) {
    std::string base = Instance().apiHost;
    if (!base.empty() && base.back() == '/') base.pop_back();
    if (path.empty()) return base + "/";
    return path.front() == '/' ? base + path : base + "/" + path;
}

namespace {

engine::Result<std::string> CipherFailure(const char* what, const std::string& reason) {
    engine::Log::Error(std::string("[AES] ") + what + " failed: " + reason);
    return engine::Result<std::string>::Fail(reason);
}

// The key's UTF-8 bytes, which must be the 32 bytes of an AES-256 key.
bool KeyBytes(engine::Bytes& out, std::string& reason) {
    const std::string text = AES::key();
    if (text.size() != 32) {
        reason = "the payload key setting must be 32 ASCII characters";
        return false;
    }
    out = engine::Bytes(text.begin(), text.end());
    return true;
}

}  // namespace

engine::Result<std::string> AES::Encode(const std::string& data) {
    if (data.empty()) return engine::Result<std::string>::Ok({});
    engine::Bytes k;
    std::string reason;
    if (!KeyBytes(k, reason)) return CipherFailure("Encode", reason);
    auto sealed = engine::Aes::EncryptEcbToBase64(k, data);
    if (!sealed) return CipherFailure("Encode", sealed.error());
    return sealed;
}

engine::Result<std::string> AES::Decode(const std::string& data) {
    if (data.empty()) return engine::Result<std::string>::Ok({});
    engine::Bytes k;
    std::string reason;
    if (!KeyBytes(k, reason)) return CipherFailure("Decode", reason);
    auto plain = engine::Aes::DecryptEcbFromBase64(k, data);
    if (!plain) return CipherFailure("Decode", plain.error());
    if (!engine::IsValidUtf8(*plain)) return CipherFailure("Decode", "the deciphered payload is not UTF-8 text");
    return plain;
}
