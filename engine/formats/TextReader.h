#pragma once
// Sequential readers over text already in memory, for formats with their own line rules
// (the game's configuration reader among them).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads bytes one at a time or in runs; -1 at the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    int Read();        // next byte 0..255, or -1 at the end
    int Peek() const;  // the byte Read() would return
    std::string Read(std::size_t count);  // up to count bytes
    bool AtEnd() const { return pos_ >= data_.size(); }
    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
};

// Splits text into lines at LF, CR or CR LF. The terminator is not part of the line; a
// final line without a terminator is still a line, but text ending in a terminator has no
// extra empty line after it. A UTF-8 byte order mark at the start is skipped.
class LineReader {
public:
    explicit LineReader(std::string_view text);

    std::optional<std::string> ReadLine();
    // The rest of the text from the current position.
    std::string ReadToEnd();
    bool AtEnd() const { return pos_ >= text_.size(); }
    // 1-based number of the line the last ReadLine returned (0 before the first).
    int LineNumber() const { return lineNumber_; }

    static std::vector<std::string> ReadAllLines(std::string_view text);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
};

}  // namespace engine
