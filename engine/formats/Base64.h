#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding).
#include <string>
#include <string_view>

#include "engine/formats/Bytes.h"
#include "engine/formats/Result.h"

namespace engine {

std::string Base64Encode(ByteView bytes);
inline std::string Base64Encode(std::string_view text) { return Base64Encode(AsBytes(text)); }
// Blanks (space, tab, CR, LF) are skipped; the rest must be whole padded groups of the
// standard alphabet, else an error.
Result<Bytes> Base64Decode(std::string_view text);
Result<std::string> Base64DecodeText(std::string_view text);

}  // namespace engine
