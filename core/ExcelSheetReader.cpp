/*
 * Reads the first sheet of a workbook into text rows, either by column position or keyed by header
 * text. Both parsers get the workbook from OpenWorkbook, which logs the failure and returns null,
 * and then walk down from beginParseRow until cell 0 is empty or the last row is passed.
 */
#include "core/ExcelSheetReader.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/formats/Xlsx.h"
#include "engine/log/Log.h"

namespace {

// The workbook at path, or null after logging why it cannot be read.
std::shared_ptr<engine::XlsxWorkbook> OpenWorkbook(const std::string& path) {
    std::error_code ec;
    // Passing ec makes a file system error count as "not a regular file" instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        engine::Log::Error("Excel文件不存在：" + path);
        return nullptr;
    }
    auto opened = engine::XlsxWorkbook::Open(path);
    if (!opened) {
        engine::Log::Error("ExcelSheetReader cannot read " + path + ": " + opened.error());
        return nullptr;
    }
    // Both parsers dereference Sheet(0) without a test and rely on this check.
    if (opened.value()->SheetCount() == 0) {
        engine::Log::Error("ExcelSheetReader: " + path + " has no sheet");
        return nullptr;
    }
    return opened.value();
}

}  // namespace

std::vector<ExcelSheetReader::Row> ExcelSheetReader::Parse(const std::string& path, int beginParseRow, int colCount) {
    std::vector<Row> rows;
    const auto book = OpenWorkbook(path);
    if (!book) return rows;
    const engine::XlsxSheet& sheet = *book->Sheet(0);
    // A negative count becomes 0, which still yields one empty Row per sheet row read.
    const int columns = std::max(colCount, 0);
    for (int r = std::max(beginParseRow, 0); r <= sheet.LastRowIndex(); ++r) {
        if (sheet.Cell(r, 0).empty()) break;
        Row row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(sheet.Cell(r, c));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ExcelSheetReader::DicRow> ExcelSheetReader::ParseDic(const std::string& path, int beginParseRow) {
    const auto book = OpenWorkbook(path);
    if (!book) return {};
    const engine::XlsxSheet& sheet = *book->Sheet(0);

    std::vector<std::string> header;
    for (int c = 0; c <= sheet.LastColumnIndex(1); ++c) header.push_back(sheet.Cell(1, c));
    // Checked up front because emplace would silently keep the first of two equal keys. Blank
    // header cells count as well: two of them reject the sheet.
    for (size_t i = 0; i < header.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (header[i] == header[j]) {
                engine::Log::Error("ExcelSheetReader: " + path + " has the header \"" + header[i] +
                                   "\" twice, nothing imported");
                return {};
            }

    std::vector<DicRow> rows;
    // The header row is not skipped here, so beginParseRow must be at least 2 to get data rows
    // only.
    for (int r = std::max(beginParseRow, 0); r <= sheet.LastRowIndex(); ++r) {
        if (sheet.Cell(r, 0).empty()) break;
        DicRow row;
        for (size_t j = 0; j < header.size(); ++j) row.emplace(header[j], sheet.Cell(r, static_cast<int>(j)));
        rows.push_back(std::move(row));
    }
    return rows;
}
