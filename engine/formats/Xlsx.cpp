/*
 * Opens a zip container, loads the XML parts of a workbook and turns cells into display text up
 * front, so later lookups only search maps. Both open functions hand a ZipArchive to
 * XlsxLoader::Load, which goes through relationships, then shared strings, then the sheets in
 * workbook order. That order matters: relationships locate the other parts, and cell text is
 * resolved against the shared strings while a sheet is read. The archive and XML trees are gone
 * once loading returns. Failures come back as a Result, and one missing or malformed sheet fails
 * the whole load.
 */
#include "engine/formats/Xlsx.h"

#include <zip.h>

#include <cmath>

#include <pugixml.hpp>

#include "engine/formats/NumberText.h"
#include "engine/formats/Text.h"

namespace engine {

namespace {

constexpr zip_uint64_t kMaxEntryBytes = 64ull * 1024 * 1024;  // guards against zip bombs
// Keeps whitespace-only text when it is an element's sole child, so a string item holding one
// space reads as " "; indentation between elements is still dropped.
constexpr unsigned kXmlOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Owns the handle it is given and discards it on destruction, which closes the archive without
// writing anything back. Copying is deleted because two owners would discard the same handle
// twice.
class ZipArchive {
public:
    explicit ZipArchive(zip_t* z) : zip_(z) {}
    ~ZipArchive() {
        if (zip_) zip_discard(zip_);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // nullopt when the entry is missing; error text set when it cannot be read.
    std::optional<std::string> Read(const std::string& name, std::string& error) const {
        const zip_int64_t index = zip_name_locate(zip_, name.c_str(), 0);
        // Leaves error untouched, which is how Load tells an absent part from an unreadable one;
        // error must therefore be empty on entry.
        if (index < 0) return std::nullopt;
        zip_file_t* f = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
        if (!f) {
            error = "cannot open " + name + " in the workbook";
            return std::nullopt;
        }
        std::string out;
        char buf[16384];
        while (true) {
            const zip_int64_t n = zip_fread(f, buf, sizeof buf);
            if (n < 0) {
                error = "cannot read " + name + " in the workbook";
                zip_fclose(f);
                return std::nullopt;
            }
            if (n == 0) break;
            out.append(buf, static_cast<std::size_t>(n));
            // Counts inflated bytes as they arrive, not a size declared by the archive, so reading
            // stops at most one buffer past the limit.
            if (out.size() > kMaxEntryBytes) {
                error = name + " in the workbook is too large";
                zip_fclose(f);
                return std::nullopt;
            }
        }
        zip_fclose(f);
        return out;
    }

private:
    zip_t* zip_;
};

// Dropping the prefix makes "x:row" and "row" compare equal. The view points into the document's
// own name storage and must not outlive it.
std::string_view LocalName(const pugi::xml_node& n) {
    std::string_view name = n.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node ChildLocal(const pugi::xml_node& n, std::string_view name) {
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element && LocalName(c) == name) return c;
    return {};
}

std::string AttributeLocal(const pugi::xml_node& n, std::string_view name) {
    for (pugi::xml_attribute a : n.attributes()) {
        std::string_view an = a.name();
        const std::size_t colon = an.find(':');
        if (colon != std::string_view::npos) an = an.substr(colon + 1);
        if (an == name) return a.value();
    }
    return {};
}

// Text of a shared or inline string item: <t>, or rich runs <r><t>; phonetic runs skipped.
std::string StringItemText(const pugi::xml_node& si) {
    std::string out;
    for (pugi::xml_node c : si.children()) {
        if (c.type() != pugi::node_element) continue;
        const std::string_view name = LocalName(c);
        if (name == "t") {
            out += c.text().get();
        } else if (name == "r") {
            if (pugi::xml_node t = ChildLocal(c, "t")) out += t.text().get();
        }
    }
    return out;
}

// "worksheets/sheet1.xml" relative to xl/, or "/xl/worksheets/sheet1.xml".
std::string ResolvePart(std::string_view target) {
    std::string path;
    if (!target.empty() && target[0] == '/')
        path = std::string(target.substr(1));
    else
        path = "xl/" + std::string(target);
    std::vector<std::string> parts;
    for (const std::string& p : Split(path, '/')) {
        if (p.empty() || p == ".") continue;
        // "../media/a.xml" becomes "xl/../media/a.xml", and ".." removes "xl", leaving
        // "media/a.xml". With nothing left to remove, ".." is ignored, so the result stays inside
        // the archive root.
        if (p == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(p);
    }
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out.push_back('/');
        out += p;
    }
    return out;
}

// load_buffer copies the text, so it may be freed afterwards. Success carries a pointer to the
// caller's doc, not a new document.
Result<pugi::xml_document*> LoadXml(pugi::xml_document& doc, const std::string& text, const std::string& part) {
    const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), kXmlOptions, pugi::encoding_auto);
    if (!r) return Result<pugi::xml_document*>::Fail(part + ": " + r.description());
    return Result<pugi::xml_document*>::Ok(&doc);
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

using WorkbookResult = Result<std::shared_ptr<XlsxWorkbook>>;

}  // namespace

// ---- XlsxSheet ---------------------------------------------------------------------------

int XlsxSheet::LastRowIndex() const { return rows_.empty() ? -1 : rows_.rbegin()->first; }

// True only for rows with some non-empty cell text, because AddSheet creates a row entry only when
// it stores a cell.
bool XlsxSheet::HasRow(int rowIndex) const { return rows_.count(rowIndex) > 0; }

int XlsxSheet::LastColumnIndex(int rowIndex) const {
    const auto it = rows_.find(rowIndex);
    if (it == rows_.end() || it->second.empty()) return -1;
    return it->second.rbegin()->first;
}

std::string XlsxSheet::Cell(int rowIndex, int columnIndex) const {
    const auto row = rows_.find(rowIndex);
    if (row == rows_.end()) return {};
    const auto cell = row->second.find(columnIndex);
    return cell == row->second.end() ? std::string() : cell->second;
}

std::string XlsxSheet::Cell(std::string_view reference) const {
    const auto ref = ParseReference(reference);
    return ref ? Cell(ref->row, ref->column) : std::string();
}

std::vector<std::string> XlsxSheet::Row(int rowIndex) const {
    std::vector<std::string> out;
    const auto row = rows_.find(rowIndex);
    if (row == rows_.end() || row->second.empty()) return out;
    out.resize(static_cast<std::size_t>(row->second.rbegin()->first) + 1);
    for (const auto& [col, text] : row->second) out[static_cast<std::size_t>(col)] = text;
    return out;
}

// Letters are base 26 with digits 1 to 26, and 1 is subtracted at the end: "AB12" gives 1 * 26 + 2
// = 28, so column 27, and row 11. Lower case is accepted; "A", "12", "A0" and "$A$1" give nullopt.
std::optional<CellReference> XlsxSheet::ParseReference(std::string_view reference) {
    std::size_t i = 0;
    long column = 0;
    while (i < reference.size()) {
        char c = reference[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') break;
        column = column * 26 + (c - 'A' + 1);
        // Checked after each letter, as the row limit is after each digit, so that overlong input
        // is refused before the number can overflow.
        if (column > 16384) return std::nullopt;  // beyond XFD
        ++i;
    }
    if (i == 0 || i == reference.size()) return std::nullopt;
    long row = 0;
    for (; i < reference.size(); ++i) {
        const char c = reference[i];
        if (c < '0' || c > '9') return std::nullopt;
        row = row * 10 + (c - '0');
        if (row > 1048576) return std::nullopt;
    }
    if (row < 1) return std::nullopt;
    return CellReference{static_cast<int>(row - 1), static_cast<int>(column - 1)};
}

std::string XlsxSheet::ColumnName(int columnIndex) {
    if (columnIndex < 0) return {};
    std::string out;
    int n = columnIndex + 1;
    while (n > 0) {
        // This numbering has no zero digit, so 1 is taken off before each division. Index 27
        // starts as n = 28: remainder 1 gives "B", n becomes 1, remainder 0 gives "A", and the
        // result is "AB".
        const int rem = (n - 1) % 26;
        out.insert(out.begin(), static_cast<char>('A' + rem));
        n = (n - 1) / 26;
    }
    return out;
}

// ---- XlsxWorkbook ------------------------------------------------------------------------

std::string XlsxWorkbook::NumberText(std::string_view storedValue) {
    const auto value = ParseDouble(storedValue);
    if (!value || !std::isfinite(*value)) return std::string(Trim(storedValue));
    number_text::Decimal d = number_text::FromDouble(*value, false);
    // Hides binary noise: 0.30000000000000004 rounds to 0.3. It must run before the zero test and
    // before the digits are counted, since both depend on the rounded digits.
    number_text::RoundToSignificant(d, 15);
    if (d.IsZero()) return "0";
    std::string out;
    if (d.negative) out.push_back('-');
    const int count = static_cast<int>(d.digits.size());
    // pointPos is the position of the decimal point relative to the first digit. Digits "5" with
    // pointPos -1 give "0.05", "125" with 2 gives "12.5", and "12" with 4 is padded to "1200".
    if (d.pointPos <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.pointPos), '0');
        out += d.digits;
        return out;
    }
    for (int i = 0; i < d.pointPos; ++i) out.push_back(i < count ? d.digits[static_cast<std::size_t>(i)] : '0');
    if (count > d.pointPos) {
        out.push_back('.');
        out.append(d.digits, static_cast<std::size_t>(d.pointPos), std::string::npos);
    }
    return out;
}

// Stays outside the unnamed namespace because the friend declarations in the header name
// engine::XlsxLoader; a type of that name inside it would be a different one, without access to
// the private members.
struct XlsxLoader {
    static WorkbookResult Load(const ZipArchive& zip);
    static void AddSheet(XlsxWorkbook& book, std::string name, const pugi::xml_document& doc);
};

WorkbookResult XlsxLoader::Load(const ZipArchive& zip) {
    std::string error;
    auto workbookText = zip.Read("xl/workbook.xml", error);
    if (!workbookText) return WorkbookResult::Fail(error.empty() ? "not a workbook: xl/workbook.xml missing" : error);

    // Relationships: id -> part path; also where the shared strings live.
    std::map<std::string, std::string> targets;
    std::string sharedStringsPart = "xl/sharedStrings.xml";
    if (auto relsText = zip.Read("xl/_rels/workbook.xml.rels", error)) {
        pugi::xml_document rels;
        auto loaded = LoadXml(rels, *relsText, "workbook relationships");
        if (!loaded) return WorkbookResult::Fail(loaded.error());
        for (pugi::xml_node rel : rels.document_element().children()) {
            if (rel.type() != pugi::node_element || LocalName(rel) != "Relationship") continue;
            const std::string target = ResolvePart(rel.attribute("Target").value());
            targets[rel.attribute("Id").value()] = target;
            if (EndsWith(rel.attribute("Type").value(), "/sharedStrings")) sharedStringsPart = target;
        }
    }
    // Fails only when the relationships entry exists but cannot be read. If it is absent, targets
    // stays empty and the default paths are used.
    if (!error.empty()) return WorkbookResult::Fail(error);

    auto book = std::make_shared<XlsxWorkbook>();
    if (auto sstText = zip.Read(sharedStringsPart, error)) {
        pugi::xml_document sst;
        auto loaded = LoadXml(sst, *sstText, "shared strings");
        if (!loaded) return WorkbookResult::Fail(loaded.error());
        // Cells refer to strings by position, so an item with empty text is pushed too; skipping
        // it would shift the later indexes.
        for (pugi::xml_node si : sst.document_element().children())
            if (si.type() == pugi::node_element && LocalName(si) == "si")
                book->sharedStrings_.push_back(StringItemText(si));
    }
    if (!error.empty()) return WorkbookResult::Fail(error);

    pugi::xml_document workbook;
    auto loaded = LoadXml(workbook, *workbookText, "workbook");
    if (!loaded) return WorkbookResult::Fail(loaded.error());
    pugi::xml_node sheetsNode = ChildLocal(workbook.document_element(), "sheets");
    int sheetNumber = 0;
    for (pugi::xml_node s : sheetsNode.children()) {
        if (s.type() != pugi::node_element || LocalName(s) != "sheet") continue;
        ++sheetNumber;
        const std::string id = AttributeLocal(s, "id");
        std::string part;
        if (auto it = targets.find(id); it != targets.end())
            part = it->second;
        else
            part = "xl/worksheets/sheet" + std::to_string(sheetNumber) + ".xml";
        auto sheetText = zip.Read(part, error);
        if (!sheetText)
            return WorkbookResult::Fail(error.empty() ? "sheet \"" + std::string(s.attribute("name").value()) +
                                                            "\" is missing from the workbook"
                                                      : error);
        pugi::xml_document sheetDoc;
        auto sheetLoaded = LoadXml(sheetDoc, *sheetText, part);
        if (!sheetLoaded) return WorkbookResult::Fail(sheetLoaded.error());
        AddSheet(*book, s.attribute("name").value(), sheetDoc);
    }
    return WorkbookResult::Ok(std::move(book));
}

void XlsxLoader::AddSheet(XlsxWorkbook& book, std::string name, const pugi::xml_document& doc) {
    const std::vector<std::string>& shared = book.sharedStrings_;
    auto sheet = std::make_unique<XlsxSheet>();
    sheet->name_ = std::move(name);
    // Without a sheetData element the loop visits nothing, but the sheet is still added, so sheet
    // indexes keep matching the workbook's list.
    pugi::xml_node data = ChildLocal(doc.document_element(), "sheetData");
    int rowIndex = -1;
    for (pugi::xml_node row : data.children()) {
        if (row.type() != pugi::node_element || LocalName(row) != "row") continue;
        const auto r = ParseInt32(row.attribute("r").value());
        // A row without a usable number follows the one before it: after r="5" (index 4), an
        // unnumbered row gets index 5. Starting from -1 puts a first unnumbered row at 0.
        rowIndex = (r && *r >= 1) ? *r - 1 : rowIndex + 1;
        int col = -1;
        for (pugi::xml_node c : row.children()) {
            if (c.type() != pugi::node_element || LocalName(c) != "c") continue;
            int cellRow = rowIndex;
            // A cell's own reference wins over the number of its enclosing row. Without one, the
            // cell takes the next column: after "C2" (column 2) it lands in column 3 of the
            // enclosing row.
            if (auto ref = XlsxSheet::ParseReference(c.attribute("r").value())) {
                col = ref->column;
                cellRow = ref->row;
            } else {
                ++col;
            }
            const std::string_view type = c.attribute("t").value();
            const pugi::xml_node v = ChildLocal(c, "v");
            const std::string raw = v ? v.text().get() : "";
            std::string text;
            if (type == "s") {
                const auto index = ParseInt32(raw);
                if (index && *index >= 0 && static_cast<std::size_t>(*index) < shared.size())
                    text = shared[static_cast<std::size_t>(*index)];
            } else if (type == "inlineStr") {
                text = StringItemText(ChildLocal(c, "is"));
            } else if (type == "b") {
                text = Trim(raw) == "1" ? "TRUE" : (raw.empty() ? "" : "FALSE");
            } else if (type == "str" || type == "e" || type == "d") {
                text = raw;
            } else {
                // Untyped cells end up here along with type "n". Styles are not consulted, so a
                // date stored as a serial number reads as that number.
                text = raw.empty() ? std::string() : XlsxWorkbook::NumberText(raw);
            }
            // Blank cells are not stored, so they do not extend the last row or column. A repeated
            // position overwrites the earlier text, unless the later cell is blank.
            if (!text.empty()) sheet->rows_[cellRow][col] = std::move(text);
        }
    }
    book.sheets_.push_back(std::move(sheet));
}

Result<std::shared_ptr<XlsxWorkbook>> XlsxWorkbook::Open(const std::filesystem::path& path) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!z) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        std::string msg = "cannot open workbook " + path.string() + ": " + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return WorkbookResult::Fail(msg);
    }
    ZipArchive zip(z);
    return XlsxLoader::Load(zip);
}

Result<std::shared_ptr<XlsxWorkbook>> XlsxWorkbook::OpenBytes(ByteView bytes) {
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 leaves the buffer's ownership with the caller, and libzip reads it in place. The bytes
    // must stay valid until the archive is discarded, which happens before this function returns.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
    if (!src) {
        zip_error_fini(&ze);
        return WorkbookResult::Fail("cannot read workbook bytes");
    }
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &ze);
    if (!z) {
        std::string msg = std::string("cannot open workbook: ") + zip_error_strerror(&ze);
        // A failed open leaves the source with the caller, so it is freed here; after a successful
        // open the archive owns it.
        zip_source_free(src);
        zip_error_fini(&ze);
        return WorkbookResult::Fail(msg);
    }
    zip_error_fini(&ze);
    ZipArchive zip(z);
    return XlsxLoader::Load(zip);
}

std::vector<std::string> XlsxWorkbook::SheetNames() const {
    std::vector<std::string> out;
    for (const auto& s : sheets_) out.push_back(s->Name());
    return out;
}

// The workbook owns the sheet, so the pointer is valid only while the caller keeps the workbook
// alive.
const XlsxSheet* XlsxWorkbook::Sheet(int index) const {
    if (index < 0 || index >= SheetCount()) return nullptr;
    return sheets_[static_cast<std::size_t>(index)].get();
}

const XlsxSheet* XlsxWorkbook::Sheet(std::string_view name) const {
    for (const auto& s : sheets_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

}  // namespace engine
