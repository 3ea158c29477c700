// Strings and string tables of the scene library, the per-object table container, the global
// tables and the global temporaries.
#pragma once

#include "ZrContainers/ZrContainers.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CQsString {
public:
    CQsString() = default;
    CQsString(const std::string& s) : m_s(s) {}
    CQsString(const char* s) : m_s(s ? s : "") {}
    size_t length() const { return m_s.size(); }
    void MakeUpper();
    operator std::string() const { return m_s; }
    const std::string& str() const { return m_s; }
    bool operator==(const CQsString& o) const { return m_s == o.m_s; }

private:
    std::string m_s;
};

namespace ZRTABLE {
// Cells as text; rows x columns grow on set.
class CZRTable {
public:
    virtual ~CZRTable() = default;
    // First row whose cell in col equals text exactly, else -1.
    long FindRow(long col, const std::string& text) const;
    long GetRowCount() const { return static_cast<long>(m_rows.size()); }
    long GetColCount() const;
    // Raw access (ours): nullptr when absent.
    const std::string* Cell(long col, long row) const;
    void SetCell(long col, long row, const std::string& text);
    const std::vector<std::vector<std::string>>& Rows() const { return m_rows; }
    void Clear() { m_rows.clear(); }

protected:
    std::vector<std::vector<std::string>> m_rows; // m_rows[row][col]
};
} // namespace ZRTABLE

class CQsStringDataTable : public ZRTABLE::CZRTable {
public:
    void Clear() { m_rows.clear(); }
    std::string GetString(long col, long row, const std::string& def) const;
    long GetLong(long col, long row, long def) const;
    double GetDouble(long col, long row, double def, long = -1, long = 0) const;
    // Setters grow the table and store numbers as text; a negative row or column is ignored.
    void SetString(long col, long row, const std::string& value);
    void SetLong(long col, long row, long value);
    void SetDouble(long col, long row, double value);
};

class CQsStringDataTableQuery {
public:
    void ResetSearch(bool = true) { m_filters.clear(); }
    // op 0 = equals; a long compares by its decimal text.
    void AddFilter(long col, long op, long value);
    void AddFilter(long col, long op, const std::string& value);
    void AddFilter(long col, long op, const char* value) { AddFilter(col, op, std::string(value)); }
    // Rows matching all filters, in row order; a null table finds none. Returns the count.
    long StartSearch(const CQsStringDataTable* table, CZrVectorLong& rows, bool = false);

private:
    struct Filter {
        long col;
        long op;
        std::string value;
    };
    std::vector<Filter> m_filters;
};

// Named string tables of an object.
class CTableContainerString {
public:
    // The named table, created empty when absent.
    CQsStringDataTable* GetTablePointer(const std::string& name);
    // (ours) lookup without creating.
    const CQsStringDataTable* FindTable(const std::string& name) const;
    void DeleteTable(const std::string& name) { m_tables.erase(name); }
    const std::map<std::string, std::unique_ptr<CQsStringDataTable>>& Tables() const {
        return m_tables;
    }
    void Clear() { m_tables.clear(); }

private:
    std::map<std::string, std::unique_ptr<CQsStringDataTable>> m_tables;
};

// Global tables by number.
class CTableContainer {
public:
    CQsStringDataTable* GetTable(long id);
    const std::map<long, std::unique_ptr<CQsStringDataTable>>& Tables() const { return m_tables; }
    void Clear() { m_tables.clear(); }

private:
    std::map<long, std::unique_ptr<CQsStringDataTable>> m_tables;
};

CTableContainer* GetVarGlobalTableContainer();

// Global temporaries, mirroring the object temporaries.
class CZrGlobalTemp {
public:
    void AddLongTemp(long i, long v) { m_longs[i] = v; }
    long GetLongLocalTemp(long i, long def) const;
    void AddDoubleTemp(long i, double v) { m_doubles[i] = v; }
    double GetDoubleLocalTemp(long i, double def) const;
    void AddStringTemp(long i, const std::string& v) { m_strings[i] = v; }
    std::string GetStringLocalTemp(long i, const std::string& def) const;
    void Clear();

private:
    std::map<long, long> m_longs;
    std::map<long, double> m_doubles;
    std::map<long, std::string> m_strings;
};

CZrGlobalTemp* GetVarGlobalTemp();
