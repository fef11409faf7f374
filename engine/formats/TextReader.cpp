/*
 * Steps through text in memory by byte or by line. Both readers hold a view and a position, not a
 * copy, so the text must outlive them, while the strings they return are independent copies.
 */
#include "engine/formats/TextReader.h"

namespace engine {

int ByteReader::Read() {
    if (pos_ >= data_.size()) return -1;
    // The unsigned cast keeps byte FF at 255, distinct from the -1 that marks the end.
    return static_cast<unsigned char>(data_[pos_++]);
}

int ByteReader::Peek() const {
    if (pos_ >= data_.size()) return -1;
    return static_cast<unsigned char>(data_[pos_]);
}

std::string ByteReader::Read(std::size_t count) {
    // Clamped to what is left, so pos_ never passes the end and Remaining() cannot wrap.
    const std::size_t n = count < Remaining() ? count : Remaining();
    std::string out(data_.substr(pos_, n));
    pos_ += n;
    return out;
}

LineReader::LineReader(std::string_view text) : text_(text) {
    if (text_.size() >= 3 && static_cast<unsigned char>(text_[0]) == 0xEF &&
        static_cast<unsigned char>(text_[1]) == 0xBB && static_cast<unsigned char>(text_[2]) == 0xBF)
        pos_ = 3;
}

std::optional<std::string> LineReader::ReadLine() {
    if (pos_ >= text_.size()) return std::nullopt;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
    std::string line(text_.substr(start, pos_ - start));
    // CR LF is taken as one terminator; otherwise "a\r\nb" would yield an empty line between "a"
    // and "b".
    if (pos_ < text_.size()) {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
            pos_ += 2;
        else
            ++pos_;
    }
    ++lineNumber_;
    return line;
}

std::string LineReader::ReadToEnd() {
    std::string out(text_.substr(pos_));
    pos_ = text_.size();
    return out;
}

std::vector<std::string> LineReader::ReadAllLines(std::string_view text) {
    std::vector<std::string> lines;
    LineReader reader(text);
    while (auto line = reader.ReadLine()) lines.push_back(std::move(*line));
    return lines;
}

}  // namespace engine
