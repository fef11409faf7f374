#pragma once
// The rich-text tags that log lines may carry ("<color=FFF700>Title:</color> text",
// <b>, <i>, <size=N>): stripped for the log file and for a terminal-less stdout, or
// turned into ANSI styles for a terminal. Anything else in angle brackets is text.
#include <string>
#include <string_view>

namespace engine::rich_text {

// The text without its tags.
std::string Strip(std::string_view text);
// The text with colour tags as 24-bit terminal colours, bold and italic as terminal
// styles, size tags dropped; the styles are reset at the end when any was opened.
std::string ToAnsi(std::string_view text);

}  // namespace engine::rich_text
