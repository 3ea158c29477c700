// Loads the catalogue tables into the platform's in-memory catalogue (platform::GetCatalog()):
// from an SQLite database file, or from SQL text run into an in-memory database. Every table the
// catalogue knows that exists is read row by row, by column name, in stored order (rowid); then
// the catalogue is finished. Other tables are ignored.
#pragma once

#include <string>

namespace host {

class CatalogLoader {
public:
    // A database file (recognised by its header) or a file of SQL text. Errors (a missing or
    // unreadable file, an SQL error, a table with an unknown column or a bad row) throw
    // InputError naming the file; the catalogue is then left empty.
    static void LoadFile(const std::string& path);
    // SQL text (tests, and the text files above); label names it in errors.
    static void LoadSqlText(const std::string& sql, const std::string& label = "catalogue SQL");
};

} // namespace host
