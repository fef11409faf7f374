#pragma once
// The kit's date parser and directory copy, and a natural-order comparer of texts.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "services/Utils.h"

namespace Orvane::GameOps::Common::Utils {

class OrvaneUtils {
public:
    OrvaneUtils() = delete;

    // "yyyyMMdd..." -> an unmarked date at 00:00. Text that is too short or not
    // digits raises std::out_of_range / std::invalid_argument, as does an impossible date.
    static Orvane::GameOps::Date ParseOrvaneDate(std::string_view text);

    // Copies the files of sourceDir into destinationDir (created with its parents,
    // files overwritten, one "Copied: <path>" line each), and with recursive the
    // subdirectories the same way. Both folders must lie inside the player's data
    // folder: anything else is refused with an error line and nothing is copied
    // (false). A missing source raises std::filesystem::filesystem_error
    // "Source directory not found: <full path>".
    static bool CopyDirectory(const std::filesystem::path& sourceDir, const std::filesystem::path& destinationDir,
                              bool recursive);
};

// Orders texts with their digit runs compared as numbers: item2 before item10,
// a before a1, x5 before xy.
class NaturalSortString {
public:
    NaturalSortString();
    int Compare(std::string_view x, std::string_view y);
    bool operator()(std::string_view x, std::string_view y) { return Compare(x, y) < 0; }

private:
    void Split(std::string_view text, std::vector<std::string>& pieces);

    std::u32string _splitBuffer;  // the run being collected
    std::vector<std::string> _left, _right;
};

}  // namespace Orvane::GameOps::Common::Utils
