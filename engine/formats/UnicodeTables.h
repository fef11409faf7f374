#pragma once
// Sorted, non-overlapping code point ranges of Unicode general categories
// (generated into UnicodeTables.cpp). Used by Text.h's class tests.
#include <cstddef>

namespace engine::unicode_tables {

struct CodeRange {
    char32_t first;
    char32_t last;
};

extern const CodeRange kLetterRanges[];       // Lu Ll Lt Lm Lo
extern const std::size_t kLetterRangesCount;
extern const CodeRange kDigitRanges[];        // Nd
extern const std::size_t kDigitRangesCount;
extern const CodeRange kPunctuationRanges[];  // Pc Pd Ps Pe Pi Pf Po
extern const std::size_t kPunctuationRangesCount;

}  // namespace engine::unicode_tables
