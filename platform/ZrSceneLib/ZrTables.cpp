/*
 * Stores tables as ragged rows of text cells, each row only as long as its highest set column, so
 * a cell can be absent even below GetColCount. The typed getters and setters convert through text,
 * and the query keeps the rows whose cells match its filters. The containers create a table on
 * first request, and the global container and temporaries are function-local statics shared by the
 * whole process.
 */
#include "ZrSceneLib/ZrTables.h"

#include "ZrSceneLib/ZrHelpers.h"

#include <cctype>

void CQsString::MakeUpper() { ZRStringToUpper_(m_s); }

namespace ZRTABLE {

// Scans rows in order and returns the first exact match; a row too short to have col has no cell
// there and never matches, not even empty text.
long CZRTable::FindRow(long col, const std::string& text) const {
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const std::string* c = Cell(col, static_cast<long>(r));
        if (c && *c == text)
            return static_cast<long>(r);
    }
    return -1;
}

// Rows can differ in length, so the column count is that of the longest row; an empty table gives
// 0.
long CZRTable::GetColCount() const {
    size_t n = 0;
    for (const auto& r : m_rows)
        n = std::max(n, r.size());
    return static_cast<long>(n);
}

const std::string* CZRTable::Cell(long col, long row) const {
    if (row < 0 || col < 0 || row >= static_cast<long>(m_rows.size()))
        return nullptr;
    const auto& r = m_rows[static_cast<size_t>(row)];
    if (col >= static_cast<long>(r.size()))
        return nullptr;
    return &r[static_cast<size_t>(col)];
}

// Grows only what the cell needs: setting column 2 of row 5 on an empty table makes six rows, and
// only row 5 gets three columns while the others stay empty.
void CZRTable::SetCell(long col, long row, const std::string& text) {
    if (row < 0 || col < 0)
        return;
    if (row >= static_cast<long>(m_rows.size()))
        m_rows.resize(static_cast<size_t>(row) + 1);
    auto& r = m_rows[static_cast<size_t>(row)];
    if (col >= static_cast<long>(r.size()))
        r.resize(static_cast<size_t>(col) + 1);
    r[static_cast<size_t>(col)] = text;
}

} // namespace ZRTABLE

std::string CQsStringDataTable::GetString(long col, long row, const std::string& def) const {
    const std::string* c = Cell(col, row);
    return c ? *c : def;
}

long CQsStringDataTable::GetLong(long col, long row, long def) const {
    const std::string* c = Cell(col, row);
    // An absent or empty cell gives def; any other text goes to TextToLong.
    return (c && !c->empty()) ? platform::TextToLong(*c) : def;
}

double CQsStringDataTable::GetDouble(long col, long row, double def, long, long) const {
    const std::string* c = Cell(col, row);
    return (c && !c->empty()) ? platform::TextToDouble(*c) : def;
}

void CQsStringDataTable::SetString(long col, long row, const std::string& value) {
    SetCell(col, row, value);
}
void CQsStringDataTable::SetLong(long col, long row, long value) {
    SetCell(col, row, Zr2String(value));
}
void CQsStringDataTable::SetDouble(long col, long row, double value) {
    SetCell(col, row, Zr2String(value));
}

void CQsStringDataTableQuery::AddFilter(long col, long op, long value) {
    m_filters.push_back({col, op, Zr2String(value)});
}
void CQsStringDataTableQuery::AddFilter(long col, long op, const std::string& value) {
    m_filters.push_back({col, op, value});
}

// An absent cell compares as empty text, so a filter for "" matches rows too short to reach its
// column, and a filter whose op is not 0 rejects no row.
long CQsStringDataTableQuery::StartSearch(const CQsStringDataTable* table, CZrVectorLong& rows,
                                          bool) {
    rows.clear();
    if (!table)
        return 0;
    for (long r = 0; r < table->GetRowCount(); ++r) {
        bool ok = true;
        for (const auto& f : m_filters) {
            const std::string* c = table->Cell(f.col, r);
            std::string v = c ? *c : std::string();
            if (f.op == 0 && v != f.value) {
                ok = false;
                break;
            }
        }
        if (ok)
            rows.Add(r);
    }
    return static_cast<long>(rows.size());
}

CQsStringDataTable* CTableContainerString::GetTablePointer(const std::string& name) {
    // operator[] inserts a null pointer for a new name, which is then filled with an empty table,
    // so the result is never null and stays valid until the table is deleted or the container
    // cleared.
    auto& t = m_tables[name];
    if (!t)
        t = std::make_unique<CQsStringDataTable>();
    return t.get();
}

const CQsStringDataTable* CTableContainerString::FindTable(const std::string& name) const {
    auto it = m_tables.find(name);
    return it == m_tables.end() ? nullptr : it->second.get();
}

CQsStringDataTable* CTableContainer::GetTable(long id) {
    auto& t = m_tables[id];
    if (!t)
        t = std::make_unique<CQsStringDataTable>();
    return t.get();
}

CTableContainer* GetVarGlobalTableContainer() {
    static CTableContainer c;
    return &c;
}

long CZrGlobalTemp::GetLongLocalTemp(long i, long def) const {
    auto it = m_longs.find(i);
    return it == m_longs.end() ? def : it->second;
}
double CZrGlobalTemp::GetDoubleLocalTemp(long i, double def) const {
    auto it = m_doubles.find(i);
    return it == m_doubles.end() ? def : it->second;
}
std::string CZrGlobalTemp::GetStringLocalTemp(long i, const std::string& def) const {
    auto it = m_strings.find(i);
    return it == m_strings.end() ? def : it->second;
}
void CZrGlobalTemp::Clear() {
    m_longs.clear();
    m_doubles.clear();
    m_strings.clear();
}

CZrGlobalTemp* GetVarGlobalTemp() {
    static CZrGlobalTemp t;
    return &t;
}
