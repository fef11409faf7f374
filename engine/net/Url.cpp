/*
 * Percent-escapes and unescapes URL text one byte at a time, so a multi-byte UTF-8 character
 * becomes several %XX groups. The query functions and the path function keep different characters
 * and write a space differently, so their output is not interchangeable. BuildQuery joins pairs by
 * running each side through EscapeQuery.
 */
#include "engine/net/Url.h"

namespace engine {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsAlnum(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Takes an unsigned byte so that c >> 4 stays within 0 to 15: 0xC3 gives index 12 and index 3,
// written as %C3.
void AppendEscaped(std::string& out, unsigned char c) {
    out.push_back('%');
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
}

// Returns -1 for a non-hex character, which UnescapeQuery tests before combining two digits.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Url::EscapeQuery(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAlnum(c) || c == '-' || c == '_' || c == '.' || c == '*')
            out.push_back(static_cast<char>(c));
        else if (c == ' ')
            out.push_back('+');
        else
            AppendEscaped(out, c);
    }
    return out;
}

std::string Url::UnescapeQuery(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // Both digits must exist inside the text: in "5%4" the '%' has one character after it,
            // so it is copied unchanged.
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() &&
                   HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string Url::EscapePathSegment(std::string_view segment) {
    // "." and ".." would move up or stay in the path: write their dots escaped.
    if (segment == "." || segment == "..") return segment.size() == 1 ? "%2E" : "%2E%2E";
    std::string out;
    out.reserve(segment.size() * 3);
    for (char ch : segment) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out.push_back(static_cast<char>(c));
        else
            AppendEscaped(out, c);
    }
    return out;
}

std::string Url::BuildQuery(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out;
    for (const auto& [key, value] : pairs) {
        // The separator depends on earlier output, and even an empty pair writes "=", so two empty
        // pairs give "=&=".
        if (!out.empty()) out.push_back('&');
        out += EscapeQuery(key);
        out.push_back('=');
        out += EscapeQuery(value);
    }
    return out;
}

}  // namespace engine
