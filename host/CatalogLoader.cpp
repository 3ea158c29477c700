#include "CatalogLoader.h"

#include "InputError.h"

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

bool TableExists(sqlite3* db, const std::string& table, const std::string& label) {
    Stmt s = Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", label);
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

void ReadTable(sqlite3* db, const std::string& table, const std::string& label) {
    // The table name comes from the catalogue's own fixed list, never from the input.
    Stmt s = Prepare(db, "SELECT * FROM \"" + table + "\" ORDER BY rowid", label);
    const auto& known = KnownColumns().at(table);
    const int n = sqlite3_column_count(s.get());
    std::vector<std::string> names(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
        names[static_cast<size_t>(c)] = sqlite3_column_name(s.get(), c);
        if (std::find(known.begin(), known.end(), names[static_cast<size_t>(c)]) == known.end())
            throw InputError(label, "table " + table,
                             "unknown column '" + names[static_cast<size_t>(c)] + "'");
    }
    auto& catalog = platform::GetCatalog();
    long rowNumber = 0;
    for (;;) {
        int rc = sqlite3_step(s.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            throw InputError(label, "table " + table,
                             std::string("SQL error: ") + sqlite3_errmsg(db));
        ++rowNumber;
        platform::Row row;
        for (int c = 0; c < n; ++c) {
            std::string text;
            if (CellText(s.get(), c, text))
                row[names[static_cast<size_t>(c)]] = std::move(text);
        }
        try {
            catalog.AddRow(table, row);
        } catch (const std::exception& e) {
            throw InputError(label, "table " + table + ", row " + std::to_string(rowNumber),
                             e.what());
        }
    }
}

void ReadTables(sqlite3* db, const std::string& label) {
    auto& catalog = platform::GetCatalog();
    catalog.Clear();
    try {
        for (const auto& table : platform::Catalog::TableNames())
            if (TableExists(db, table, label))
                ReadTable(db, table, label);
        catalog.Finish();
    } catch (...) {
        catalog.Clear();
        throw;
    }
}

Db OpenMemory(const std::string& label) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK)
        throw InputError(label, "", "cannot open an in-memory database");
    // Catalogue text builds tables in memory; it may not reach other database files.
    sqlite3_limit(db.get(), SQLITE_LIMIT_ATTACHED, 0);
    return db;
}

} // namespace

void CatalogLoader::LoadSqlText(const std::string& sql, const std::string& label) {
    Db db = OpenMemory(label);
    char* err = nullptr;
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errmsg(db.get());
        sqlite3_free(err);
        platform::GetCatalog().Clear();
        throw InputError(label, "", "SQL error: " + msg);
    }
    ReadTables(db.get(), label);
}

void CatalogLoader::LoadFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        platform::GetCatalog().Clear();
        throw InputError(path, "", "cannot open the catalogue: it is a directory");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::GetCatalog().Clear();
        throw InputError(path, "",
                         std::string("cannot open the catalogue: ") + std::strerror(errno));
    }
    std::ostringstream content;
    content << in.rdbuf();
    const std::string data = content.str();
    static const char kHeader[] = "SQLite format 3"; // followed by a NUL byte
    const bool isDatabase = data.size() >= sizeof kHeader &&
                            data.compare(0, sizeof kHeader, kHeader, sizeof kHeader) == 0;
    if (!isDatabase) {
        LoadSqlText(data, path);
        return;
    }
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
    sqlite3_limit(db.get(), SQLITE_LIMIT_ATTACHED, 0);
    ReadTables(db.get(), path);
}

} // namespace host
