#pragma once
// Turns the first sheet of an .xlsx workbook into rows of cell texts, for the
// offline import that produces the content tables. Rows and columns count from
// 0; a cell the sheet does not hold reads as the empty text.
#include <map>
#include <string>
#include <vector>

class ExcelSheetReader {
public:
    using Row = std::vector<std::string>;
    using DicRow = std::map<std::string, std::string>;

    // Rows from beginParseRow on, each of exactly colCount cell texts; stops at
    // the first row whose cell 0 is empty.
    static std::vector<Row> Parse(const std::string& path, int beginParseRow, int colCount);
    // Rows from beginParseRow on as maps keyed by the header in row 1; stops at
    // the first row whose cell 0 is empty. A missing data cell maps to "".
    // A duplicate header text, an unreadable workbook or a missing file give an
    // empty list and a logged error: never a partial result.
    static std::vector<DicRow> ParseDic(const std::string& path, int beginParseRow);
};
