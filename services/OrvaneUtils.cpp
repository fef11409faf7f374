#include "services/OrvaneUtils.h"

#include <stdexcept>
#include <system_error>

#include "engine/device/Paths.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"

namespace Orvane::GameOps::Common::Utils {

namespace fs = std::filesystem;

namespace {

int DigitsField(std::string_view text, size_t at, size_t length) {
    if (text.size() < at + length) throw std::out_of_range("date text too short: \"" + std::string(text) + "\"");
    const auto v = engine::ParseInt32(text.substr(at, length));
    if (!v) throw std::invalid_argument("date text not numeric: \"" + std::string(text) + "\"");
    return *v;
}

// The absolute, normalised form of a path; relative paths count from the data folder.
fs::path Resolve(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = path.is_absolute() ? path : engine::Paths::DataDir() / path;
    fs::path resolved = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : resolved;
}

bool IsInside(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

void CopyInto(const fs::path& source, const fs::path& destination, bool recursive, const fs::path& root) {
    if (!fs::is_directory(source))
        throw fs::filesystem_error("Source directory not found: " + source.string(), source,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    std::vector<fs::path> subdirectories;
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.is_directory()) subdirectories.push_back(entry.path());
    fs::create_directories(destination);
    for (const auto& entry : fs::directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        if (!IsInside(Resolve(entry.path()), root)) {
            engine::Log::Error("[OrvaneUtils] skipped " + entry.path().string() + ": it leads outside the data folder");
            continue;
        }
        const fs::path target = destination / entry.path().filename();
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        engine::Log::Info("Copied: " + target.string());
    }
    if (!recursive) return;
    for (const fs::path& sub : subdirectories) {
        const fs::path resolved = Resolve(sub);
        if (!IsInside(resolved, root)) {
            engine::Log::Error("[OrvaneUtils] skipped " + sub.string() + ": it leads outside the data folder");
            continue;
        }
        CopyInto(resolved, destination / sub.filename(), true, root);
    }
}

}  // namespace

Orvane::GameOps::Date OrvaneUtils::ParseOrvaneDate(std::string_view text) {
    const int year = DigitsField(text, 0, 4);
    const int month = DigitsField(text, 4, 2);
    const int day = DigitsField(text, 6, 2);
    return Orvane::GameOps::Date::FromParts(year, month, day);
}

bool OrvaneUtils::CopyDirectory(const fs::path& sourceDir, const fs::path& destinationDir, bool recursive) {
    const fs::path root = Resolve(engine::Paths::DataDir());
    const fs::path source = Resolve(sourceDir);
    const fs::path destination = Resolve(destinationDir);
    for (const fs::path* p : {&source, &destination}) {
        if (!IsInside(*p, root)) {
            engine::Log::Error("[OrvaneUtils] refused to copy " + sourceDir.string() + " to " +
                               destinationDir.string() + ": " + p->string() + " is outside the data folder");
            return false;
        }
    }
    if (IsInside(destination, source) && recursive) {
        engine::Log::Error("[OrvaneUtils] refused to copy " + source.string() + " into itself");
        return false;
    }
    CopyInto(source, destination, recursive, root);
    return true;
}

NaturalSortString::NaturalSortString() { _splitBuffer.reserve(256); }

void NaturalSortString::Split(std::string_view text, std::vector<std::string>& pieces) {
    pieces.clear();
    _splitBuffer.clear();
    bool digits = false;
    for (char32_t c : engine::Utf8Decode(text)) {
        const bool isDigit = engine::IsDigit(c);
        if (!_splitBuffer.empty() && isDigit != digits) {
            pieces.push_back(engine::Utf8Encode(_splitBuffer));
            _splitBuffer.clear();
        }
        digits = isDigit;
        _splitBuffer.push_back(c);
    }
    if (!_splitBuffer.empty()) pieces.push_back(engine::Utf8Encode(_splitBuffer));
}

int NaturalSortString::Compare(std::string_view x, std::string_view y) {
    Split(x, _left);
    Split(y, _right);
    const size_t count = std::min(_left.size(), _right.size());
    for (size_t i = 0; i < count; ++i) {
        const std::string& a = _left[i];
        const std::string& b = _right[i];
        if (a == b) continue;
        const auto na = engine::ParseInt32(a);
        const auto nb = engine::ParseInt32(b);
        // Only plain digit runs count as numbers (no sign, no blanks).
        const bool aNumber = na && !a.empty() && a.find_first_not_of("0123456789") == std::string::npos;
        const bool bNumber = nb && !b.empty() && b.find_first_not_of("0123456789") == std::string::npos;
        if (aNumber && bNumber) return *na < *nb ? -1 : (*na > *nb ? 1 : 0);
        if (aNumber) return -1;
        if (bNumber) return 1;
        // Culture-like order: letters case-insensitively, lower case first on a tie.
        if (const int c = engine::CompareIgnoreCase(a, b); c != 0) return c < 0 ? -1 : 1;
        return engine::CompareOrdinal(b, a) < 0 ? -1 : 1;
    }
    if (_left.size() == _right.size()) return 0;
    return _left.size() < _right.size() ? -1 : 1;
}

}  // namespace Orvane::GameOps::Common::Utils
