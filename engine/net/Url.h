#pragma once
// URL text helpers. Input is taken as UTF-8 bytes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Url {
public:
    // Form/query escaping: letters, digits and "-_.*" stay, space becomes '+', every other
    // byte becomes %XX (upper-case hex). "a b&c=ü" -> "a+b%26c%3D%C3%BC".
    static std::string EscapeQuery(std::string_view text);
    // Reverses EscapeQuery ('+' -> space, %XX -> byte); a malformed escape stays as written.
    static std::string UnescapeQuery(std::string_view text);
    // Path-segment escaping (RFC 3986 unreserved stay: letters, digits "-._~"); space is
    // %20 and '/' is escaped too, so a segment can never add a directory level.
    static std::string EscapePathSegment(std::string_view segment);
    // "a=1&b=x+y" from ordered pairs, each side query-escaped.
    static std::string BuildQuery(const std::vector<std::pair<std::string, std::string>>& pairs);
};

}  // namespace engine
