/*
 * Builds small workbooks on disk with libzip and checks what ExcelSheetReader returns for them. A
 * test describes each sheet as sparse maps keyed by zero-based row and column; SheetXml turns one
 * sheet into XML, WriteWorkbook packs all of them, and the fixture's Book passes the path on to
 * the reader. The fixture also collects error lines from the engine log, so a test can check both
 * the empty result and the number of reports for a bad file.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/ExcelSheetReader.h"
#include "engine/formats/Xlsx.h"
#include "engine/log/Log.h"

namespace fs = std::filesystem;

namespace {

// A sheet as rows of cells; an empty optional text leaves the cell out entirely.
using Cells = std::map<int, std::map<int, std::string>>;

// The maps are ordered, so rows and cells come out in ascending order, as the sheet format
// expects. Text goes in unescaped, so test cells must not hold characters such as & or <.
std::string SheetXml(const Cells& rows) {
    std::string xml =
        R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (const auto& [r, cells] : rows) {
        // Keys count from 0 and the file counts from 1: key 2 becomes row 3, and the references of
        // its cells end in 3.
        xml += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (const auto& [c, text] : cells) {
            const std::string ref = engine::XlsxSheet::ColumnName(c) + std::to_string(r + 1);
            // "4.5" becomes a numeric cell and "Gem" an inline string. The empty check is needed
            // because the search finds no foreign character in an empty text either. An empty text
            // still writes a cell; only an absent key leaves it out.
            const bool number = !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
            if (number)
                xml += "<c r=\"" + ref + "\"><v>" + text + "</v></c>";
            else
                xml += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
        }
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

// Writes a workbook of the given sheets with libzip.
void WriteWorkbook(const fs::path& path, const std::vector<Cells>& sheets) {
    std::map<std::string, std::string> parts;
    std::string sheetList;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        sheetList += "<sheet name=\"Sheet" + n + "\" sheetId=\"" + n + "\"/>";
        parts["xl/worksheets/sheet" + n + ".xml"] = SheetXml(sheets[i]);
    }
    parts["xl/workbook.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheets>)" +
        sheetList + "</sheets></workbook>";
    parts["[Content_Types].xml"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)";

    int err = 0;
    // Truncating makes a second Book call in the same test replace the archive instead of adding
    // to it.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // A failed ASSERT leaves only this helper; Book still returns the path and the test goes on.
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, text] : parts) {
        // The final 0 leaves the bytes owned by `parts`; libzip does not free them.
        zip_source_t* src = zip_source_buffer(zip, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(zip, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);  // the buffers are read here, while `parts` is alive
}

class ExcelSheetReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps test processes running side by side out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("gf-xlsx-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        engine::Log::SetConsoleEnabled(false);
        // The listener captures this fixture, so TearDown has to remove it before the object goes
        // away.
        logId_ = engine::Log::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Error) errors_.push_back(m);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(logId_);
        engine::Log::SetConsoleEnabled(true);
        fs::remove_all(dir_);
    }
    std::string Book(const std::vector<Cells>& sheets) {
        const fs::path p = dir_ / "book.xlsx";
        WriteWorkbook(p, sheets);
        return p.string();
    }
    fs::path dir_;
    int logId_ = 0;
    std::vector<std::string> errors_;
};

// Row 0: a comment line; row 1: the header; data from row 2.
Cells Table() {
    return {{0, {{0, "comment"}}},
            {1, {{0, "ID"}, {1, "Name"}, {2, "Price"}}},
            {2, {{0, "1"}, {1, "Gem"}, {2, "4.5"}}},
            {3, {{0, "2"}, {1, "Coin"}, {2, "10"}}},
            {4, {{0, "3"}, {1, "Chest"}}},  // no third cell
            {5, {{0, "4"}, {1, "Key"}, {2, "1"}}},
            {6, {{1, "ignored"}}},          // empty first cell ends the data
            {7, {{0, "5"}, {1, "After"}, {2, "2"}}}};
}

TEST_F(ExcelSheetReaderTest, ParseDicReadsTheDataRowsUnderTheSecondRowsHeader) {
    // Records start at row 2 and take their keys from row 1. Rows 2 to 5 give four records; the
    // filled row 7 is not reached, because row 6 has no first cell.
    const auto rows = ExcelSheetReader::ParseDic(Book({Table()}), 2);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (ExcelSheetReader::DicRow{{"ID", "1"}, {"Name", "Gem"}, {"Price", "4.5"}}));
    EXPECT_EQ(rows[1].at("Price"), "10");
    EXPECT_EQ(rows[2].at("Price"), "");  // missing cell: the empty text
    EXPECT_EQ(rows[3].at("Name"), "Key");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(ExcelSheetReaderTest, ParseGivesRowsOfExactlyTheColumnCount) {
    const auto rows = ExcelSheetReader::Parse(Book({Table()}), 0, 3);
    ASSERT_EQ(rows.size(), 6u);  // rows 0 to 5; row 6 has an empty first cell
    for (const auto& row : rows) EXPECT_EQ(row.size(), 3u);
    // Row 0 holds one cell, so two empty texts pad it to the three columns asked for.
    EXPECT_EQ(rows[0], (ExcelSheetReader::Row{"comment", "", ""}));
    EXPECT_EQ(rows[4], (ExcelSheetReader::Row{"3", "Chest", ""}));
}

TEST_F(ExcelSheetReaderTest, OnlyTheFirstSheetIsRead) {
    // This sheet has a different header and a single data row, so reading it would change both the
    // count and the keys.
    Cells other = {{0, {{0, "x"}}}, {1, {{0, "Other"}}}, {2, {{0, "9"}}}};
    const auto rows = ExcelSheetReader::ParseDic(Book({Table(), other}), 2);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].count("Other"), 0u);
}

TEST_F(ExcelSheetReaderTest, AMissingFileGivesAnEmptyListAndOneError) {
    const std::string path = (dir_ / "none.xlsx").string();
    EXPECT_TRUE(ExcelSheetReader::Parse(path, 0, 2).empty());
    EXPECT_EQ(errors_, (std::vector<std::string>{"Excel文件不存在：" + path}));
    EXPECT_TRUE(ExcelSheetReader::ParseDic(path, 2).empty());
    EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(ExcelSheetReaderTest, ADuplicateHeaderOrABrokenWorkbookImportsNothing) {
    Cells dup = Table();
    // Replaces "Price", so the header reads ID, Name, Name.
    dup[1][2] = "Name";
    EXPECT_TRUE(ExcelSheetReader::ParseDic(Book({dup}), 2).empty());
    EXPECT_EQ(errors_.size(), 1u);

    const fs::path broken = dir_ / "broken.xlsx";
    std::ofstream(broken) << "not a zip";
    EXPECT_TRUE(ExcelSheetReader::ParseDic(broken.string(), 2).empty());
    EXPECT_TRUE(ExcelSheetReader::Parse(broken.string(), 0, 1).empty());
    // One error from the duplicate header and one from each of the two calls on the broken file.
    EXPECT_EQ(errors_.size(), 3u);
}

TEST_F(ExcelSheetReaderTest, RowsMissingFromTheSheetEndTheData) {
    // The absent row 3 acts like a row with an empty first cell, so row 4 is not read and one
    // record remains.
    Cells gap = {{1, {{0, "ID"}}}, {2, {{0, "1"}}}, {4, {{0, "3"}}}};  // no row 3
    EXPECT_EQ(ExcelSheetReader::ParseDic(Book({gap}), 2).size(), 1u);
}

}  // namespace
