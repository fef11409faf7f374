/*
 * Builds small xlsx archives in a temporary folder with libzip and checks what the reader makes of
 * them. The fixture zips the XML constants into book.xlsx before a test body runs and deletes the
 * folder afterwards, so the expected values in the tests are tied to the exact text of those
 * constants. The tests open that book by path and from bytes, and feed the reader input that has
 * to fail. A separate test without a fixture covers cell references, column names and number text,
 * which need no workbook.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/formats/Crypto.h"
#include "engine/formats/Xlsx.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The order of the sheet elements gives the sheet index: Units is 0 and Plain is 1. The r:id
// values are looked up in kRels.
const char* kWorkbook = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
          xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
  <sheets>
    <sheet name="Units" sheetId="1" r:id="rId1"/>
    <sheet name="Plain" sheetId="2" r:id="rId2"/>
  </sheets>
</workbook>)";

// The entries stand in another order than the sheets, so a reader that pairs them by position
// instead of by Id would swap Units and Plain. The two worksheet targets also differ in form: one
// is absolute from the archive root, the other is relative to the xl folder.
const char* kRels = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/second.xml"/>
  <Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
  <Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
</Relationships>)";

// Cells refer to these items by zero-based index, 0 to 3. Item 2 is split into two runs that must
// be joined to 剣 +1, while its phonetic reading in rPh must stay out of the text. Item 3 is a
// single space that must survive whitespace handling.
const char* kShared = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="4" uniqueCount="4">
  <si><t>Name</t></si>
  <si><t>Value</t></si>
  <si><r><t>剣</t></r><r><rPr><b/></rPr><t xml:space="preserve"> +1</t></r><rPh sb="0" eb="1"><t>けん</t></rPh></si>
  <si><t xml:space="preserve"> </t></si>
</sst>)";

// Row 4 is left out, row 12 lists AB12 before A12, and B12 points at shared string 99 although the
// table ends at 3. Row 14 carries a style but no value, so it must not count as the last row.
const char* kSheet1 = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
  <sheetData>
    <row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>
    <row r="2"><c r="A2" t="s"><v>2</v></c><c r="B2"><v>1.5</v></c><c r="C2"><v>0.30000000000000004</v></c></row>
    <row r="3"><c r="A3" t="inlineStr"><is><t>inline</t></is></c><c r="B3" t="b"><v>1</v></c><c r="C3" t="b"><v>0</v></c></row>
    <row r="5"><c r="D5"><v>1E-3</v></c><c r="E5" t="str"><f>A1&amp;B1</f><v>NameValue</v></c><c r="F5" s="1"/><c r="G5" t="s"><v>3</v></c></row>
    <row r="12"><c r="AB12"><v>123456789012345678</v></c><c r="A12"><v>-42</v></c><c r="B12" t="s"><v>99</v></c></row>
    <row r="14" s="2"><c r="A14" s="2"/></row>
  </sheetData>
</worksheet>)";

// The elements carry a namespace prefix and neither rows nor cells have an r attribute, so the
// reader has to match local names and count positions itself.
const char* kSheet2 = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
  <x:sheetData>
    <x:row><x:c t="inlineStr"><x:is><x:t>r1c1</x:t></x:is></x:c><x:c><x:v>2</x:v></x:c></x:row>
    <x:row><x:c><x:v>3</x:v></x:c></x:row>
  </x:sheetData>
</x:worksheet>)";

// Writes a workbook with libzip, the way a spreadsheet program lays one out.
class XlsxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The unique name keeps tests that run at the same time out of each other's folder, which
        // TearDown deletes as a whole.
        dir_ = fs::temp_directory_path() / ("gf_xlsx_" + Crypto::NewUuidCompact());
        fs::create_directories(dir_);
        path_ = dir_ / "book.xlsx";
        WriteZip(path_, {{"[Content_Types].xml", "<Types/>"},
                         {"xl/workbook.xml", kWorkbook},
                         {"xl/_rels/workbook.xml.rels", kRels},
                         {"xl/sharedStrings.xml", kShared},
                         {"xl/worksheets/sheet1.xml", kSheet1},
                         {"xl/worksheets/second.xml", kSheet2}});
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces any archive at the path. The ASSERT macros return from the enclosing function on
    // failure, which is why this returns void.
    static void WriteZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries) {
        int err = 0;
        zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(z, nullptr);
        for (const auto& [name, text] : entries) {
            // The final 0 leaves the buffer owned by the caller: libzip keeps just the pointer and
            // neither copies nor frees the text.
            zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
            ASSERT_NE(src, nullptr);
            ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0);
        }
        ASSERT_EQ(zip_close(z), 0);  // the buffers are read here, while `entries` lives
    }

    fs::path dir_;
    fs::path path_;
};

TEST_F(XlsxTest, ReadsSheetsSharedStringsAndNumbers) {
    auto book = XlsxWorkbook::Open(path_);
    ASSERT_TRUE(book.ok()) << book.error();
    ASSERT_EQ((*book)->SheetCount(), 2);
    EXPECT_EQ((*book)->SheetNames(), (std::vector<std::string>{"Units", "Plain"}));
    const XlsxSheet* s = (*book)->Sheet(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Units");

    struct C {
        const char* ref;
        const char* text;
    };
    // Numbers are expected with 15 significant digits and no exponent: 0.30000000000000004 becomes
    // 0.3, 123456789012345678 becomes 123456789012346000 and 1E-3 becomes 0.001. The last line
    // holds an absent cell and malformed references, which read as empty text rather than failing.
    const C cells[] = {{"A1", "Name"},     {"B1", "Value"},  {"A2", "剣 +1"},   {"B2", "1.5"},
                       {"C2", "0.3"},      {"A3", "inline"}, {"B3", "TRUE"},    {"C3", "FALSE"},
                       {"D5", "0.001"},    {"E5", "NameValue"}, {"F5", ""},     {"G5", " "},
                       {"AB12", "123456789012346000"}, {"A12", "-42"}, {"B12", ""},  // bad shared index
                       {"Z99", ""},        {"", ""},         {"12", ""},        {"A0", ""}};
    for (const C& c : cells) EXPECT_EQ(s->Cell(c.ref), c.text) << c.ref;

    EXPECT_EQ(s->LastRowIndex(), 11);  // row 14 only has a styled empty cell
    EXPECT_EQ(s->LastRowNumber(), 12);
    // AB is 1 * 26 + 2 = 28 counted from one, so column index 27; row 12 is index 11.
    EXPECT_EQ(s->Cell(11, 27), "123456789012346000");
    EXPECT_EQ(s->LastColumnIndex(11), 27);
    const auto row = s->Row(1);
    EXPECT_EQ(row, (std::vector<std::string>{"剣 +1", "1.5", "0.3"}));
    // Sheet row 5 starts at D5, so A to C are filled with empty strings to keep list positions
    // equal to column indexes. G5 is index 6, which makes seven entries.
    EXPECT_EQ(s->Row(4), (std::vector<std::string>{"", "", "", "0.001", "NameValue", "", " "}));
    EXPECT_TRUE(s->Row(3).empty());
    EXPECT_FALSE(s->HasRow(3));

    const XlsxSheet* plain = (*book)->Sheet("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Row(0), (std::vector<std::string>{"r1c1", "2"}));  // no r attributes: in order
    EXPECT_EQ(plain->Cell("A2"), "3");
    EXPECT_EQ((*book)->Sheet(2), nullptr);
    EXPECT_EQ((*book)->Sheet("Missing"), nullptr);
}

TEST_F(XlsxTest, OpensFromBytes) {
    std::ifstream in(path_, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto book = XlsxWorkbook::OpenBytes(bytes);
    ASSERT_TRUE(book.ok()) << book.error();
    EXPECT_EQ((*book)->Sheet(0)->Cell("B2"), "1.5");
}

TEST_F(XlsxTest, BrokenFilesAreErrors) {
    EXPECT_FALSE(XlsxWorkbook::Open(dir_ / "missing.xlsx").ok());
    EXPECT_FALSE(XlsxWorkbook::OpenBytes(ToBytes("not a zip")).ok());
    const fs::path noBook = dir_ / "nobook.xlsx";
    WriteZip(noBook, {{"hello.txt", "hi"}});
    EXPECT_FALSE(XlsxWorkbook::Open(noBook).ok());
    // The workbook and its relationships are well formed here, so the error has to come from the
    // parts they point to, such as a sheet1.xml that ends with its elements still open.
    const fs::path badSheet = dir_ / "badsheet.xlsx";
    WriteZip(badSheet, {{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRels},
                        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>"}});
    auto r = XlsxWorkbook::Open(badSheet);
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.error().empty());
}

TEST(XlsxReferenceTest, ParsesAndNamesCells) {
    struct C {
        const char* ref;
        int row, column;
    };
    // Results are zero-based and lower case is accepted. XFD is 24 * 676 + 6 * 26 + 4 = 16384, so
    // index 16383, the last column of the grid.
    const C cases[] = {{"A1", 0, 0}, {"Z3", 2, 25}, {"AA1", 0, 26}, {"AB12", 11, 27}, {"xfd1048576", 1048575, 16383}};
    for (const C& c : cases) {
        auto r = XlsxSheet::ParseReference(c.ref);
        ASSERT_TRUE(r.has_value()) << c.ref;
        EXPECT_EQ(r->row, c.row);
        EXPECT_EQ(r->column, c.column);
    }
    // XFE1 lies one column past the grid and A1048577 one row past it. A0 fails because rows are
    // numbered from 1.
    for (const char* bad : {"", "A", "1", "A0", "1A", "A1B", "XFE1", "A1048577"})
        EXPECT_FALSE(XlsxSheet::ParseReference(bad).has_value()) << bad;
    EXPECT_EQ(XlsxSheet::ColumnName(0), "A");
    EXPECT_EQ(XlsxSheet::ColumnName(25), "Z");
    // Column letters have no zero digit, so Z at 25 is followed by AA, not BA.
    EXPECT_EQ(XlsxSheet::ColumnName(26), "AA");
    EXPECT_EQ(XlsxSheet::ColumnName(27), "AB");
    EXPECT_EQ(XlsxSheet::ColumnName(16383), "XFD");
    // Exponents are written out, excess digits are rounded away, and text that is not a number
    // comes back unchanged.
    EXPECT_EQ(XlsxWorkbook::NumberText("1E+20"), "100000000000000000000");
    EXPECT_EQ(XlsxWorkbook::NumberText("-1.25E-7"), "-0.000000125");
    EXPECT_EQ(XlsxWorkbook::NumberText("0.1000000000000000055"), "0.1");
    EXPECT_EQ(XlsxWorkbook::NumberText("#N/A"), "#N/A");
}

}  // namespace
}  // namespace engine
