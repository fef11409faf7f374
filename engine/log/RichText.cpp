/*
 * Scans a log line once from left to right, copying plain characters and handing each recognised
 * tag to a callback that decides what, if anything, takes its place. Stripping passes a callback
 * that writes nothing; the terminal version writes ANSI escape codes into the same output string.
 * At a '<' the tag reader decides whether a tag starts there, and for colour tags a parser turns
 * the value into red, green and blue. No state outlives a call.
 */
#include "engine/log/RichText.h"

#include <array>
#include <cctype>
#include <optional>

namespace engine::rich_text {
namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

enum class TagKind { ColorOpen, ColorClose, BoldOpen, BoldClose, ItalicOpen, ItalicClose, SizeOpen, SizeClose };

struct Tag {
    TagKind kind;
    std::size_t length = 0;       // bytes of the whole tag
    std::optional<Rgb> colour;    // ColorOpen with a colour that reads
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower needs a value that fits an unsigned char, so the cast keeps bytes above 0x7F
    // from arriving as negative numbers. One byte in gives one byte out, which ReadTag relies on
    // when it applies prefix lengths to the original text.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "#RRGGBB", "RRGGBB", "RRGGBBAA" and longer runs of hex digits (the first six count),
// or one of a few colour names.
std::optional<Rgb> ParseColour(std::string_view value) {
    if (!value.empty() && value.front() == '#') value.remove_prefix(1);
    // Starting from the length test keeps the reads of value[0] to value[5] in range. FFF700 gives
    // 15*16+15 = 255, 15*16+7 = 247 and 0; the shorter FFF falls through to the names and matches
    // none.
    bool allHex = value.size() >= 6;
    for (char c : value) allHex = allHex && Hex(c) >= 0;
    if (allHex) return Rgb{Hex(value[0]) * 16 + Hex(value[1]), Hex(value[2]) * 16 + Hex(value[3]),
                           Hex(value[4]) * 16 + Hex(value[5])};
    struct Named {
        const char* name;
        Rgb rgb;
    };
    static constexpr std::array<Named, 11> kNames{{{"red", {255, 0, 0}},
                                                   {"green", {0, 128, 0}},
                                                   {"blue", {0, 0, 255}},
                                                   {"yellow", {255, 255, 0}},
                                                   {"white", {255, 255, 255}},
                                                   {"black", {0, 0, 0}},
                                                   {"cyan", {0, 255, 255}},
                                                   {"magenta", {255, 0, 255}},
                                                   {"orange", {255, 165, 0}},
                                                   {"grey", {128, 128, 128}},
                                                   {"gray", {128, 128, 128}}}};
    const std::string name = Lower(value);
    for (const Named& n : kNames)
        if (name == n.name) return n.rgb;
    return std::nullopt;
}

// The tag starting at text[i] ('<'), if it is one of ours.
std::optional<Tag> ReadTag(std::string_view text, std::size_t i) {
    // Takes the nearest '>', so a stray '<' earlier in the line may pair with the end of a later
    // tag. The text between then matches nothing, Walk emits the stray '<' as text, and the later
    // tag is still found at its own '<'.
    const std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view inner = text.substr(i + 1, close - i - 1);
    const std::size_t length = close - i + 1;
    const std::string lower = Lower(inner);
    if (lower == "/color") return Tag{TagKind::ColorClose, length, std::nullopt};
    if (lower == "b") return Tag{TagKind::BoldOpen, length, std::nullopt};
    if (lower == "/b") return Tag{TagKind::BoldClose, length, std::nullopt};
    if (lower == "i") return Tag{TagKind::ItalicOpen, length, std::nullopt};
    if (lower == "/i") return Tag{TagKind::ItalicClose, length, std::nullopt};
    if (lower == "/size") return Tag{TagKind::SizeClose, length, std::nullopt};
    auto valueOf = [&](std::string_view prefix) -> std::optional<std::string_view> {
        // The prefix is matched in the lowered copy but the value is cut from the original. A
        // prefix with nothing after it is no tag and stays in the text.
        if (lower.rfind(prefix, 0) != 0 || inner.size() == prefix.size()) return std::nullopt;
        std::string_view value = inner.substr(prefix.size());
        // Drops one pair of matching quotes; the size test keeps a single quote character from
        // counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    };
    // A colour that does not parse still makes a tag: color=banana is removed from the output and
    // sets no style.
    if (auto value = valueOf("color=")) return Tag{TagKind::ColorOpen, length, ParseColour(*value)};
    if (auto value = valueOf("size=")) {
        // The size must be all digits, otherwise the tag is left as text. The number itself is not
        // kept, since both outputs drop size tags.
        bool digits = !value->empty();
        for (char c : *value) digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (digits) return Tag{TagKind::SizeOpen, length, std::nullopt};
    }
    return std::nullopt;
}

template <class OnTag>
std::string Walk(std::string_view text, OnTag&& onTag) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text, i)) {
                onTag(*tag, out);
                i += tag->length;
                continue;
            }
        }
        // Reached for plain characters and for a '<' that starts no tag. Both paths move i
        // forward, so the loop ends.
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace

std::string Strip(std::string_view text) {
    return Walk(text, [](const Tag&, std::string&) {});
}

std::string ToAnsi(std::string_view text) {
    bool styled = false;
    std::string out = Walk(text, [&](const Tag& tag, std::string& o) {
        switch (tag.kind) {
            case TagKind::ColorOpen:
                if (!tag.colour) return;
                o += "\x1b[38;2;" + std::to_string(tag.colour->r) + ";" + std::to_string(tag.colour->g) + ";" +
                     std::to_string(tag.colour->b) + "m";
                styled = true;
                return;
            // 39, 22 and 23 only switch off colour, bold and italic, so closing tags leave styled
            // alone.
            case TagKind::ColorClose: o += "\x1b[39m"; return;
            case TagKind::BoldOpen: o += "\x1b[1m"; styled = true; return;
            case TagKind::BoldClose: o += "\x1b[22m"; return;
            case TagKind::ItalicOpen: o += "\x1b[3m"; styled = true; return;
            case TagKind::ItalicClose: o += "\x1b[23m"; return;
            case TagKind::SizeOpen:
            case TagKind::SizeClose: return;
        }
    });
    // Covers tags left open at the end of the line, whose style would otherwise run on into later
    // terminal output.
    if (styled) out += "\x1b[0m";
    return out;
}

}  // namespace engine::rich_text
