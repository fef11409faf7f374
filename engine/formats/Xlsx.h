#pragma once
// Reading .xlsx workbooks (libzip + pugixml): sheets by index or name, shared and inline
// strings, cell references ("A1", "AB12"), rows and cells by 0-based index. Cell text is
// what the sheet shows for plain cells: strings as stored, numbers written out in plain
// decimals (15 significant digits, no exponent: "3", "0.1", "1234567890123"), booleans
// "TRUE"/"FALSE", formulas by their cached value. A missing cell reads as "".
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/Bytes.h"
#include "engine/formats/Result.h"

namespace engine {

struct CellReference {
    int row = 0;     // 0-based ("A1" -> 0)
    int column = 0;  // 0-based ("A" -> 0, "AB" -> 27)
};

class XlsxSheet {
public:
    const std::string& Name() const { return name_; }
    // 0-based index of the last row holding a cell, -1 for an empty sheet.
    int LastRowIndex() const;
    // 1-based number of that row as the spreadsheet shows it (0 for an empty sheet).
    int LastRowNumber() const { return LastRowIndex() + 1; }
    bool HasRow(int rowIndex) const;
    // 0-based index of the last cell in the row, -1 when the row is empty or missing.
    int LastColumnIndex(int rowIndex) const;
    std::string Cell(int rowIndex, int columnIndex) const;
    std::string Cell(std::string_view reference) const;  // "B3"; a bad reference reads as ""
    // Cells of a row by column index, gaps filled with "" (empty for a missing row).
    std::vector<std::string> Row(int rowIndex) const;

    // Parses "AB12" (column letters then a 1-based row number).
    static std::optional<CellReference> ParseReference(std::string_view reference);
    // 0 -> "A", 25 -> "Z", 26 -> "AA".
    static std::string ColumnName(int columnIndex);

private:
    friend struct XlsxLoader;
    std::string name_;
    std::map<int, std::map<int, std::string>> rows_;
};

class XlsxWorkbook {
public:
    static Result<std::shared_ptr<XlsxWorkbook>> Open(const std::filesystem::path& path);
    static Result<std::shared_ptr<XlsxWorkbook>> OpenBytes(ByteView bytes);

    int SheetCount() const { return static_cast<int>(sheets_.size()); }
    std::vector<std::string> SheetNames() const;
    // nullptr when out of range / not found.
    const XlsxSheet* Sheet(int index) const;
    const XlsxSheet* Sheet(std::string_view name) const;

    // Writes a number the way cells show it: 15 significant digits, plain decimals.
    static std::string NumberText(std::string_view storedValue);

private:
    friend struct XlsxLoader;
    std::vector<std::unique_ptr<XlsxSheet>> sheets_;
    std::vector<std::string> sharedStrings_;
};

}  // namespace engine
