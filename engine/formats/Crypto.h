#pragma once
// Random bytes, identifiers and digests over OpenSSL.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/formats/Bytes.h"
#include "engine/formats/Result.h"

namespace engine {

class Crypto {
public:
    // Bytes from the operating system's CSPRNG (via OpenSSL's RAND_bytes).
    static Result<Bytes> RandomBytes(std::size_t count);
    // Random (version 4) UUID, lowercase: "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
    static std::string NewUuid();
    // Same, 32 hex digits without dashes.
    static std::string NewUuidCompact();

    static Bytes Sha256(ByteView data);
    static Bytes HmacSha256(ByteView key, ByteView data);
    static Bytes Sha256(std::string_view text) { return Sha256(AsBytes(text)); }
    static Bytes HmacSha256(std::string_view key, std::string_view text) {
        return HmacSha256(AsBytes(key), AsBytes(text));
    }

    static std::string ToHex(ByteView bytes);  // lowercase
    static Result<Bytes> FromHex(std::string_view hex);
    // Constant-time comparison for MACs and tokens.
    static bool Equal(ByteView a, ByteView b);
};

}  // namespace engine
