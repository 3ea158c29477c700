#include "CatalogLoader.h"

#include "HostLimits.h"
#include "InputError.h"
#include "InputFile.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/ZrHelpers.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace host {

namespace {

// The columns of each catalogue table. A column outside its table's list is a typo in the
// catalogue and is reported rather than read as empty; a missing column reads as empty.
const std::map<std::string, std::vector<std::string>>& KnownColumns() {
    static const std::map<std::string, std::vector<std::string>> cols = {
        {"ctp", {"key", "sel1", "sel2", "value"}},
        {"prog_info", {"manufacturer", "programme", "key", "value"}},
        {"prog_table", {"manufacturer", "programme", "article", "col", "value"}},
        {"prog_article_rule",
         {"manufacturer", "programme",  "seq",    "class_id", "var1",   "var2",
          "var3",         "var4",       "var5",   "var6",     "var7",   "var8",
          "var9",         "type_group", "hinge",  "marker",   "dx_min", "dx_max",
          "dy_min",       "dy_max",     "dz_min", "dz_max",   "article"}},
        {"named_table", {"manufacturer", "name", "row", "col", "value"}},
        {"ap_value", {"manufacturer", "programme", "article", "entry", "col", "value", "type"}},
        {"ap_list", {"manufacturer", "programme", "article", "entry", "seq", "value"}},
        {"range2", {"programme", "name", "seq", "a_min", "a_max", "b_min", "b_max", "value"}},
        {"range3",
         {"programme", "name", "seq", "a_min", "a_max", "b_min", "b_max", "c_min", "c_max",
          "value"}},
        {"article_info", {"manufacturer", "programme", "article", "col", "value"}},
        {"article_price", {"manufacturer", "programme", "article_text", "price"}},
        {"article_property_key", {"manufacturer", "programme", "article", "key"}},
        {"manufacturer_text", {"manufacturer", "name", "section", "key", "text"}},
        {"dealer_info", {"manufacturer", "pricelist_internal_name"}},
        {"assembly_ap_data", {"assembly", "name", "value"}},
        {"assembly_item",
         {"assembly", "seq", "class_id", "name", "main_key", "index_key", "dx", "dy", "dz", "px",
          "py", "pz", "rz", "sub_assembly"}},
        {"assembly_item_value", {"assembly", "seq", "kind", "id_or_name", "value"}},
        {"align_table", {"name", "article", "hit_class", "dx", "dy", "dz", "rz"}},
        {"genline_item",
         {"key", "seq", "class_id", "name", "main_key", "index_key", "dx", "dy", "dz", "px", "py",
          "pz"}},
    };
    return cols;
}

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

Stmt Prepare(sqlite3* db, const std::string& sql, const std::string& label) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_finalize(s);
        throw InputError(label, "", "SQL error: " + msg);
    }
    return Stmt(s);
}

// What the authorizer refused last, for the error line: SQLite itself says only "not authorized".
struct Refusal {
    std::string what;
    bool onSchema = false; // what names a change of SQLite's own schema table
};

// The statement an authorizer action stands for, as the user wrote it.
std::string RefusedConstruct(int action, const char* arg1, const char* arg2) {
    const std::string a1 = arg1 ? arg1 : "", a2 = arg2 ? arg2 : "";
    switch (action) {
    case SQLITE_ATTACH:
        return "ATTACH";
    case SQLITE_DETACH:
        return "DETACH";
    case SQLITE_PRAGMA:
        return "PRAGMA " + a1;
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
        return "CREATE TRIGGER " + a1;
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_TEMP_VIEW:
        return "CREATE VIEW " + a1;
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TEMP_INDEX:
        return "CREATE INDEX " + a1;
    case SQLITE_CREATE_TEMP_TABLE:
        return "CREATE TEMP TABLE " + a1;
    case SQLITE_CREATE_VTABLE:
        return "CREATE VIRTUAL TABLE " + a1;
    case SQLITE_DELETE:
        // A statement that deletes from SQLite's schema table drops something.
        return a1.rfind("sqlite_", 0) == 0 ? "DROP" : "DELETE FROM " + a1;
    case SQLITE_UPDATE:
        return a1.rfind("sqlite_", 0) == 0 ? "a change of the schema" : "UPDATE " + a1;
    case SQLITE_INSERT:
        return "INSERT INTO " + a1;
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
        return "DROP TABLE " + a1;
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TEMP_INDEX:
        return "DROP INDEX " + a1;
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_TEMP_TRIGGER:
        return "DROP TRIGGER " + a1;
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_TEMP_VIEW:
        return "DROP VIEW " + a1;
    case SQLITE_DROP_VTABLE:
        return "DROP VIRTUAL TABLE " + a1;
    case SQLITE_ALTER_TABLE:
        return "ALTER TABLE " + a2;
    case SQLITE_REINDEX:
        return "REINDEX";
    case SQLITE_ANALYZE:
        return "ANALYZE";
    case SQLITE_SAVEPOINT:
        return "SAVEPOINT";
    case SQLITE_RECURSIVE:
        return "WITH RECURSIVE";
    case SQLITE_CREATE_TABLE:
        return "CREATE TABLE " + a1;
    case SQLITE_TRANSACTION:
        return "a transaction";
    default:
        return "action " + std::to_string(action);
    }
}

int Refuse(void* refusal, int action, const char* arg1, const char* arg2, const char* rule) {
    // The first refusal of a statement is what the user wrote, unless it is the change of the
    // schema table a statement makes (DROP TABLE deletes its row there): the statement is named.
    auto& r = *static_cast<Refusal*>(refusal);
    const bool onSchema = arg1 && std::strncmp(arg1, "sqlite_", 7) == 0 &&
                          (action == SQLITE_DELETE || action == SQLITE_UPDATE);
    if (r.what.empty() || (r.onSchema && !onSchema)) {
        r.what = RefusedConstruct(action, arg1, arg2) + " (" + rule + ")";
        r.onSchema = onSchema;
    }
    return SQLITE_DENY;
}

// Catalogue SQL may build and fill tables and read what that needs, nothing else: no ATTACH,
// PRAGMA, triggers, views, indexes, deletes or recursive queries. Transactions are allowed,
// as a database dump wraps its statements in one.
int Authorize(void* refusal, int action, const char* table, const char* arg2, const char*,
              const char*) {
    switch (action) {
    case SQLITE_UPDATE:
        // Creating a table records it in the schema table; nothing else is updated.
        if (table && std::strcmp(table, "sqlite_master") == 0)
            return SQLITE_OK;
        break;
    case SQLITE_CREATE_TABLE:
    case SQLITE_INSERT:
    case SQLITE_READ:
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_TRANSACTION:
        return SQLITE_OK;
    default:
        break;
    }
    return Refuse(refusal, action, table, arg2,
                  "a catalogue's SQL may only create tables, insert rows and read them");
}

// A database file is only read.
int AuthorizeRead(void* refusal, int action, const char* arg1, const char* arg2, const char*,
                  const char*) {
    switch (action) {
    case SQLITE_READ:
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
        return SQLITE_OK;
    default:
        return Refuse(refusal, action, arg1, arg2, "a catalogue database is only read");
    }
}

// Counts virtual-machine steps of the running statement; a statement over its budget stops.
struct StepBudget {
    long long used = 0;
    Refusal refusal; // what the authorizer refused in the statement
};
constexpr int STEPS_PER_CALLBACK = 1000;

int OverBudget(void* budget) {
    auto* b = static_cast<StepBudget*>(budget);
    b->used += STEPS_PER_CALLBACK;
    return b->used > MAX_SQL_STEPS_PER_STATEMENT ? 1 : 0;
}

void Guard(sqlite3* db, StepBudget& budget, bool readOnly) {
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, static_cast<int>(MAX_TEXT_BYTES));
    // The catalogue is the only user of SQLite in the host, so its bound is the process's.
    sqlite3_hard_heap_limit64(MAX_CATALOG_SQL_BYTES);
    sqlite3_set_authorizer(db, readOnly ? AuthorizeRead : Authorize, &budget.refusal);
    sqlite3_progress_handler(db, STEPS_PER_CALLBACK, OverBudget, &budget);
}

// 1-based line of the byte at offset in text.
long LineAt(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<long>(
                   std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

std::string SqlFailure(sqlite3* db, int rc, const StepBudget& budget) {
    if (rc == SQLITE_INTERRUPT && budget.used > MAX_SQL_STEPS_PER_STATEMENT)
        return "the statement takes too long (over " + std::to_string(MAX_SQL_STEPS_PER_STATEMENT) +
               " steps)";
    if (sqlite3_errcode(db) == SQLITE_AUTH && !budget.refusal.what.empty())
        return std::string("SQL error: not authorized: ") + budget.refusal.what;
    return std::string("SQL error: ") + sqlite3_errmsg(db);
}

bool TableExists(sqlite3* db, const std::string& table, const std::string& label) {
    // SQL names are the same in any case: a table written "CTP" is the table ctp.
    Stmt s = Prepare(
        db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE", label);
    sqlite3_bind_text(s.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw InputError(label, "", std::string("SQL error: ") + sqlite3_errmsg(db));
    return rc == SQLITE_ROW;
}

// A cell as the catalogue's text: integers in plain decimal, reals in the platform's shortest
// form (so 600.0 reads "600"), texts as stored; NULL is an absent cell.
bool CellText(sqlite3_stmt* s, int col, std::string& out) {
    switch (sqlite3_column_type(s, col)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        out = std::to_string(sqlite3_column_int64(s, col));
        return true;
    case SQLITE_FLOAT:
        out = Zr2String(sqlite3_column_double(s, col));
        return true;
    default: {
        const unsigned char* t = sqlite3_column_text(s, col);
        int n = sqlite3_column_bytes(s, col);
        out.assign(t ? reinterpret_cast<const char*>(t) : "", t ? static_cast<size_t>(n) : 0);
        return true;
    }
    }
}

// A named table is stored densely, so its indices are its size: a huge one is refused here
// rather than allocated. extents holds the rows and columns each named table reached so far.
using TableExtents = std::map<std::pair<std::string, std::string>, std::pair<long, long>>;

void CheckTableIndices(const platform::Row& row, const std::string& label, const std::string& table,
                       long rowNumber, TableExtents& extents) {
    const std::string place = "table " + table + ", row " + std::to_string(rowNumber);
    const std::pair<const char*, long> limits[] = {{"row", MAX_TABLE_ROW},
                                                   {"col", MAX_TABLE_COLUMN}};
    long index[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        const auto& [column, limit] = limits[i];
        auto it = row.find(column);
        if (it == row.end())
            continue;
        index[i] = std::max(0L, platform::TextToLong(it->second));
        if (index[i] > limit)
            throw InputError(label, place,
                             std::string(column) + " index " + it->second + " above " +
                                 std::to_string(limit));
    }
    auto text = [&](const char* column) {
        auto it = row.find(column);
        return it == row.end() ? std::string() : it->second;
    };
    auto& [rows, columns] = extents[{platform::Catalog::Lower(text("manufacturer")), text("name")}];
    rows = std::max(rows, index[0] + 1);
    columns = std::max(columns, index[1] + 1);
    if (rows * columns > MAX_TABLE_CELLS)
        throw InputError(label, place,
                         "named table '" + text("name") + "' reaches " + std::to_string(rows) +
                             " rows by " + std::to_string(columns) + " columns, more than " +
                             std::to_string(MAX_TABLE_CELLS) + " cells");
}

// The key of a row of a table whose rows are found by key, read as Catalog::AddRow reads it (so
// two rows with equal keys set one entry), with what the row gives that entry. Tables whose rows
// form lists (rules, ranges, lists in stored order) have none: false.
struct RowKey {
    std::string key;   // the key's columns, one text
    std::string shown; // the same for a message: "key 'K', sel1 '', sel2 ''"
    std::string value; // the entry's value as the catalogue stores it
};

bool KeyOf(const std::string& table, const platform::Row& row, RowKey& out) {
    // For each keyed table: its key columns (a leading '#' reads the column as an integer, as
    // the catalogue does; the manufacturer compares lower-cased) and the columns of its value.
    struct Keyed {
        std::vector<const char*> key, value;
    };
    static const std::map<std::string, Keyed> keyed = {
        {"ctp", {{"key", "sel1", "sel2"}, {"value"}}},
        {"prog_info", {{"manufacturer", "programme", "key"}, {"value"}}},
        {"prog_table", {{"manufacturer", "programme", "article", "#col"}, {"value"}}},
        {"named_table", {{"manufacturer", "name", "#row", "#col"}, {"value"}}},
        {"ap_value",
         {{"manufacturer", "programme", "article", "entry", "#col"}, {"value", "type"}}},
        {"article_info", {{"manufacturer", "programme", "article", "#col"}, {"value"}}},
        {"article_price", {{"manufacturer", "programme", "article_text"}, {"price"}}},
        {"manufacturer_text", {{"manufacturer", "name", "section", "key"}, {"text"}}},
        {"dealer_info", {{"manufacturer"}, {"pricelist_internal_name"}}},
        {"assembly_ap_data", {{"assembly", "name"}, {"value"}}},
        // The values of an item name it by (assembly, seq).
        {"assembly_item",
         {{"assembly", "#seq"},
          {"#class_id", "name", "#main_key", "#index_key", "dx", "dy", "dz", "px", "py", "pz", "rz",
           "sub_assembly"}}},
        {"assembly_item_value", {{"assembly", "#seq", "kind", "id_or_name"}, {"value"}}},
    };
    auto it = keyed.find(table);
    if (it == keyed.end())
        return false;
    auto text = [&](const std::string& column) {
        auto cell = row.find(column);
        return cell == row.end() ? std::string() : cell->second;
    };
    // An item without seq takes its place in load order, which no other row names.
    if (table == "assembly_item" && text("seq").empty())
        return false;
    auto cell = [&](const char* column) {
        const bool number = column[0] == '#';
        const std::string name = number ? column + 1 : column;
        const std::string t = text(name);
        if (table == "article_price" && name == "price")
            return Zr2String(platform::TextToDouble(t));
        if (number) // an absent AP column is column 5
            return t.empty() ? (table == "ap_value" ? "5" : "0")
                             : std::to_string(platform::TextToLong(t));
        return name == "manufacturer" ? platform::Catalog::Lower(t) : t;
    };
    out = RowKey{};
    for (const char* column : it->second.key) {
        const std::string t = cell(column);
        out.key += t + '\x1f';
        out.shown += std::string(out.shown.empty() ? "" : ", ") +
                     (column[0] == '#' ? column + 1 : column) + " '" + t + "'";
    }
    for (const char* column : it->second.value)
        out.value += cell(column) + '\x1f';
    return true;
}

void ReadTable(sqlite3* db, const std::string& table, const std::string& label,
               StepBudget& budget) {
    budget.used = 0;
    // The table name comes from the catalogue's own fixed list, never from the input.
    Stmt s = Prepare(db, "SELECT * FROM \"" + table + "\" ORDER BY rowid", label);
    const auto& known = KnownColumns().at(table);
    const int n = sqlite3_column_count(s.get());
    std::vector<std::string> names(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
        // Column names, too, are the same in any case.
        std::string& name = names[static_cast<size_t>(c)];
        name = platform::Catalog::Lower(sqlite3_column_name(s.get(), c));
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw InputError(label, "table " + table,
                             "unknown column '" + std::string(sqlite3_column_name(s.get(), c)) +
                                 "'");
    }
    auto& catalog = platform::GetCatalog();
    long rowNumber = 0;
    TableExtents extents;
    // For a keyed table: the first row of each key and the value it gave. A later row of the
    // same key would silently replace it, so one with another value is refused; one with the
    // same value changes nothing.
    std::unordered_map<std::string, std::pair<long, std::string>> firstOfKey;
    RowKey key;
    for (;;) {
        int rc = sqlite3_step(s.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            throw InputError(label, "table " + table, SqlFailure(db, rc, budget));
        ++rowNumber;
        platform::Row row;
        for (int c = 0; c < n; ++c) {
            std::string text;
            if (CellText(s.get(), c, text))
                row[names[static_cast<size_t>(c)]] = std::move(text);
        }
        if (table == "named_table")
            CheckTableIndices(row, label, table, rowNumber, extents);
        if (KeyOf(table, row, key)) {
            auto [first, isNew] = firstOfKey.try_emplace(key.key, rowNumber, key.value);
            if (!isNew && first->second.second != key.value)
                throw InputError(label, "table " + table + ", row " + std::to_string(rowNumber),
                                 "the same key as row " + std::to_string(first->second.first) +
                                     " (" + key.shown + ") with another value");
            if (!isNew && table == "assembly_item")
                throw InputError(label, "table " + table + ", row " + std::to_string(rowNumber),
                                 "the same item as row " + std::to_string(first->second.first) +
                                     " (" + key.shown + ")");
        }
        try {
            catalog.AddRow(table, row);
        } catch (const std::exception& e) {
            throw InputError(label, "table " + table + ", row " + std::to_string(rowNumber),
                             e.what());
        }
    }
}

void ReadTables(sqlite3* db, const std::string& label, StepBudget& budget) {
    auto& catalog = platform::GetCatalog();
    catalog.Clear();
    try {
        for (const auto& table : platform::Catalog::TableNames())
            if (TableExists(db, table, label))
                ReadTable(db, table, label, budget);
        catalog.Finish();
    } catch (...) {
        catalog.Clear();
        throw;
    }
}

// Runs the statements of text one by one, so an error names the line it stands on.
void RunStatements(sqlite3* db, const std::string& text, const std::string& label,
                   StepBudget& budget) {
    const char* const begin = text.c_str();
    const char* next = begin;
    const char* const end = begin + text.size();
    while (next < end) {
        const size_t start = static_cast<size_t>(next - begin);
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        budget.used = 0;
        budget.refusal = Refusal{};
        // The length counts the terminating NUL: without it SQLite copies the whole rest of
        // the text for every statement, which makes loading quadratic in the statements.
        int rc = sqlite3_prepare_v2(db, next, static_cast<int>(end - next) + 1, &raw, &tail);
        Stmt stmt(raw);
        auto fail = [&](int code) {
            const int at = sqlite3_error_offset(db);
            size_t where = start;
            if (code != SQLITE_INTERRUPT && at >= 0)
                where += static_cast<size_t>(at);
            else
                while (where < text.size() && std::isspace(static_cast<unsigned char>(text[where])))
                    ++where;
            throw InputError(label, "line " + std::to_string(LineAt(text, where)),
                             SqlFailure(db, code, budget));
        };
        if (rc != SQLITE_OK)
            fail(rc);
        if (!tail || tail <= next)
            break;
        next = tail;
        if (!stmt)
            continue; // white space or a comment
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            fail(rc);
    }
}

Db OpenMemory(const std::string& label) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK)
        throw InputError(label, "", "cannot open an in-memory database");
    return db;
}

} // namespace

void CatalogLoader::LoadSqlText(const std::string& sql, const std::string& label) {
    auto& catalog = platform::GetCatalog();
    try {
        const size_t nul = sql.find('\0');
        if (nul != std::string::npos)
            throw InputError(label, "line " + std::to_string(LineAt(sql, nul)),
                             "a NUL byte in the SQL text");
        Db db = OpenMemory(label);
        StepBudget budget;
        Guard(db.get(), budget, false);
        RunStatements(db.get(), sql, label, budget);
        // Reading back needs no writes.
        sqlite3_set_authorizer(db.get(), AuthorizeRead, &budget.refusal);
        ReadTables(db.get(), label, budget);
    } catch (...) {
        catalog.Clear();
        throw;
    }
}

void CatalogLoader::LoadFile(const std::string& path) {
    std::string data;
    try {
        data = ReadInputFile(path, "the catalogue", "cannot open the catalogue");
    } catch (...) {
        platform::GetCatalog().Clear();
        throw;
    }
    static const char SQLITE_HEADER[] = "SQLite format 3"; // followed by a NUL byte
    const bool isDatabase =
        data.size() >= sizeof SQLITE_HEADER &&
        data.compare(0, sizeof SQLITE_HEADER, SQLITE_HEADER, sizeof SQLITE_HEADER) == 0;
    if (!isDatabase) {
        LoadSqlText(data, path);
        return;
    }
    data.clear();
    sqlite3* raw = nullptr;
    // Read-only, and the name is a plain file name (no URI interpretation).
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) {
        platform::GetCatalog().Clear();
        throw InputError(path, "",
                         std::string("cannot open the catalogue database: ") +
                             (raw ? sqlite3_errmsg(raw) : "out of memory"));
    }
    StepBudget budget;
    Guard(db.get(), budget, true);
    ReadTables(db.get(), path, budget);
}

} // namespace host
