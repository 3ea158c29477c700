/*
 * Tests the loader that reads a catalogue, given as SQL text or as a file of SQL or an SQLite
 * database, into the shared catalogue that `GetCatalog` and the info center's lookups read. Each
 * test loads a script through `host::CatalogLoader` or `scene.loadCatalog`, then checks the parsed
 * tables by key. A parameterised suite feeds bad scripts and checks that each fails with one line
 * starting with the file name, and that no partly filled catalogue is left. `TempDir` gives the
 * file-based tests their own directory, and `LoadError` turns a failed load into its message.
 */
#include "CatalogLoader.h"
#include "InputError.h"

#include "fixture.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/Catalog.h"
#include "plugin/BrakvelKeys.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::GetCatalog;

// A fresh directory per test, removed afterwards.
class TempDir {
public:
    // The path joins the process id with the current test's name, so each test in each test
    // process gets its own directory; clearing it before creating it removes anything already at
    // that path.
    TempDir() {
        m_path = fs::temp_directory_path() /
                 ("brakvel-host-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    // Removes the directory with every file `File` wrote into it, so no catalogue file outlives
    // the test.
    ~TempDir() { fs::remove_all(m_path); }
    // Writes in binary mode so the content's bytes, including the NUL in the broken database
    // header below, reach the file unchanged. The temporary stream is closed at the end of its
    // statement, so the file is complete before its path is returned.
    std::string File(const std::string& name, const std::string& content) const {
        const fs::path p = m_path / name;
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    // Builds a path only and creates nothing; `Path("")` names the directory itself, which the
    // unreadable-file test uses.
    std::string Path(const std::string& name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

// Returns the `InputError` message of a load under the name `cat.sql`, or an empty string when the
// load succeeds. Any other exception type escapes and fails the calling test.
std::string LoadError(const std::string& sql) {
    try {
        host::CatalogLoader::LoadSqlText(sql, "cat.sql");
    } catch (const host::InputError& e) {
        return e.what();
    }
    return "";
}

class CatalogLoaderTest : public fixture::SceneTest {};

// Loads the shipped sample catalogue from a file and checks that every table the catalogue holds
// got at least one row.
TEST_F(CatalogLoaderTest, SampleCatalogueHoldsARowOfEveryTable) {
    host::CatalogLoader::LoadFile(BRAKVEL_EXAMPLES_DIR "/sample_catalog.sql");
    const auto& c = GetCatalog();
    EXPECT_FALSE(c.ctp.empty());
    EXPECT_FALSE(c.progInfo.empty());
    EXPECT_FALSE(c.progTable.empty());
    EXPECT_FALSE(c.articleRules.empty());
    EXPECT_FALSE(c.namedTables.empty());
    EXPECT_FALSE(c.apRows.empty());
    EXPECT_FALSE(c.apList.empty());
    EXPECT_FALSE(c.range2.empty());
    EXPECT_FALSE(c.range3.empty());
    EXPECT_FALSE(c.articleInfo.empty());
    EXPECT_FALSE(c.articlePrice.empty());
    EXPECT_FALSE(c.articlePropertyKeys.empty());
    EXPECT_FALSE(c.manufacturerText.empty());
    EXPECT_FALSE(c.dealerInfo.empty());
    EXPECT_FALSE(c.assemblyApData.empty());
    EXPECT_FALSE(c.assemblyItems.empty());
    EXPECT_FALSE(c.alignTable.empty());
    EXPECT_FALSE(c.genlineItems.empty());
    // Rows of `assembly_item_value` have no map of their own; they are stored in the `values` of
    // their item, so finding one means scanning every item of every assembly.
    bool anyValues = false;
    for (const auto& [name, items] : c.assemblyItems)
        for (const auto& item : items)
            anyValues = anyValues || !item.values.empty();
    EXPECT_TRUE(anyValues) << "no assembly_item_value row";
}

// SQL names are the same in any case, so the catalogue reads them so too: a table or column
// written in capitals is read, not passed over.
TEST_F(CatalogLoaderTest, TableAndColumnNamesInCapitalsAreRead) {
    // `CTP`, `Key`, `SEL1` and `VALUE` are mixed in case, so the test only passes if table and
    // column names are matched without regard to case.
    host::CatalogLoader::LoadSqlText("CREATE TABLE CTP(Key, SEL1, sel2, VALUE);"
                                     "INSERT INTO CTP VALUES ('K', 'a', 'b', 'v');",
                                     "cat.sql");
    // The lookup by key `K`, sel1 `a` and sel2 `b` finding `v` shows the row was stored under its
    // columns' meaning despite their capitals.
    EXPECT_EQ(GetZrInfoCenter()->CtpTableGetInfoValue(nullptr, "K", "?", "a", "b", true), "v");
}

TEST_F(CatalogLoaderTest, ReadsRowsByColumnNameWhateverTheColumnOrder) {
    // The columns are declared in an order different from the catalogue's own, for example `ctp`
    // with `value` first and `key` last, so a loader reading by position would store wrong keys.
    scene.loadCatalog(R"(
        CREATE TABLE ctp(value, sel2, sel1, key);
        INSERT INTO ctp VALUES ('19', 'VQ10', 'DT', 'CTP_ZR_AUSSENSEITE_DICKE_D');
        CREATE TABLE prog_info(manufacturer, programme, key, value);
        INSERT INTO prog_info VALUES ('BRAKVEL', 'VQ10', 'BEL_SET', 'JA');
        CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key,
                                   dx, dy, dz, px, py, pz, rz, sub_assembly);
        INSERT INTO assembly_item VALUES ('KORPUS', 2, 8300102, 'brakvel', 1, 0,
                                          'DX', '19', 'DZ', '0', '0', '0', '', 'OB');
        INSERT INTO assembly_item VALUES ('KORPUS', 1, 30010, '_global', 2, 0,
                                          '', '', '', '', '', '', '90', '');
        CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);
        INSERT INTO assembly_item_value VALUES ('KORPUS', 2, 'S', '500', 'weiss');
    )");
    GetZrInfoCenter(); // the catalogue is what the platform's lookups read
    const auto& c = GetCatalog();
    // The `ctp` key is always (key, sel1, sel2), whatever order the `CREATE TABLE` gave.
    EXPECT_EQ(c.ctp.at({"CTP_ZR_AUSSENSEITE_DICKE_D", "DT", "VQ10"}), "19");
    // Manufacturer names are kept case-insensitively.
    EXPECT_EQ(c.progInfo.at({"brakvel", "VQ10", "BEL_SET"}), "JA");
    const auto& items = c.assemblyItems.at("KORPUS");
    ASSERT_EQ(items.size(), 2u);
    // Items were inserted as seq 2 then seq 1; after loading they are sorted, so index 0 is seq 1.
    EXPECT_EQ(items[0].seq, 1); // ordered by seq after loading
    EXPECT_EQ(items[0].rz, "90");
    // `class_id` is read into an integer, and `sub_assembly` and the values stay attached to the
    // item with seq 2.
    EXPECT_EQ(items[1].classId, 8300102);
    EXPECT_EQ(items[1].subAssembly, "OB");
    ASSERT_EQ(items[1].values.size(), 1u);
    EXPECT_EQ(items[1].values[0].value, "weiss");
}

// SQLite values of each storage class come out as text. REAL 600.0 loses its trailing `.0` and
// becomes "600", while 12.5 keeps its fraction. NULL becomes an empty string, and the TEXT '007'
// keeps its leading zeros because it is never read as a number.
TEST_F(CatalogLoaderTest, NumbersReadAsThePlatformWritesThem) {
    scene.loadCatalog(R"(
        CREATE TABLE ctp(key, sel1, sel2, value);
        INSERT INTO ctp VALUES ('REAL', '', '', 600.0), ('HALF', '', '', 12.5),
                               ('INT', '', '', 19), ('NULL', '', '', NULL), ('TEXT', '', '', '007');
    )");
    const auto& ctp = GetCatalog().ctp;
    EXPECT_EQ(ctp.at({"REAL", "", ""}), "600");
    EXPECT_EQ(ctp.at({"HALF", "", ""}), "12.5");
    EXPECT_EQ(ctp.at({"INT", "", ""}), "19");
    EXPECT_EQ(ctp.at({"NULL", "", ""}), "");
    EXPECT_EQ(ctp.at({"TEXT", "", ""}), "007");
}

// A row that repeats a key with the same value changes nothing, and rows that form lists (ranges,
// rules, AP lists) may share their seq.
TEST_F(CatalogLoaderTest, RowsRepeatingAKeyWithItsValueAndListRowsLoad) {
    // 600 and 600.0 both render as "600", so the second `ctp` row repeats the same value and is no
    // duplicate. The two `range2` rows share seq 1 and are both kept in the list.
    scene.loadCatalog(R"(
        CREATE TABLE ctp(key, sel1, sel2, value);
        INSERT INTO ctp VALUES ('K', '', '', 600), ('K', '', '', 600.0);
        CREATE TABLE range2(programme, name, seq, a_min, a_max, b_min, b_max, value);
        INSERT INTO range2(programme, name, seq, value) VALUES ('', 'T', 1, 'a'), ('', 'T', 1, 'b');
    )");
    EXPECT_EQ(GetCatalog().ctp.at({"K", "", ""}), "600");
    EXPECT_EQ(GetCatalog().range2.at("T").size(), 2u);
}

// Rowid 5 is inserted before rowid 2, yet the row with rowid 2 comes first.
TEST_F(CatalogLoaderTest, StoredOrderIsTheRowid) {
    // No seq column: the rows keep their stored order, which is the rowid, not the insert order.
    scene.loadCatalog(R"(
        CREATE TABLE range2(programme, name, a_min, a_max, b_min, b_max, value);
        INSERT INTO range2(rowid, programme, name, a_max, value) VALUES (5, '', 'T', 1000, 'second');
        INSERT INTO range2(rowid, programme, name, a_max, value) VALUES (2, '', 'T', 1000, 'first');
        CREATE TABLE unrelated(x);
        INSERT INTO unrelated VALUES (1);
    )");
    const auto& rows = GetCatalog().range2.at("T");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value, "first");
    EXPECT_EQ(rows[1].value, "second");
}

// One failing case: `what` names the test instance, `sql` is the script loaded as `cat.sql`, and
// `message` must appear somewhere in the error.
struct BadCatalogue {
    const char* what;
    const char* sql;
    const char* message; // a part of the error line
};

// Lets gtest print a failing case by its short name rather than by its raw bytes.
void PrintTo(const BadCatalogue& b, std::ostream* os) { *os << b.what; }

class CatalogLoaderErrors : public fixture::SceneTest,
                            public ::testing::WithParamInterface<BadCatalogue> {};

// `rfind(prefix, 0) == 0` tests that the message starts with the file name. The final check needs
// the load to leave nothing behind: in "value without item" a valid `ctp` row is inserted before
// the failing table, yet `ctp` must stay empty.
TEST_P(CatalogLoaderErrors, OneLineNamingTheFileAndLeavingNoHalfCatalogue) {
    const std::string err = LoadError(GetParam().sql);
    EXPECT_EQ(err.rfind("cat.sql: ", 0), 0u) << err;
    EXPECT_NE(err.find(GetParam().message), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    EXPECT_TRUE(GetCatalog().ctp.empty());
}

// The cases cover SQL syntax errors, unknown columns, and orphan value rows. They also cover the
// same key given two different values, including keys that differ only in manufacturer case or in
// number spelling such as `'1'` against 1, or 2.0 against 2. The rest are statements the
// catalogue's SQL is not allowed to run; for those the error names the statement and, where given,
// its line.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CatalogLoaderErrors,
    ::testing::Values(
        BadCatalogue{"syntax", "CREATE TABLE ctp(key, sel1, sel2, value); INSERT INTO ctp VALUES (",
                     "SQL error"},
        BadCatalogue{"unknown column",
                     "CREATE TABLE ctp(key, sel1, sel2, valu); INSERT INTO ctp VALUES (1,2,3,4);",
                     "table ctp: unknown column 'valu'"},
        BadCatalogue{"value without item",
                     "CREATE TABLE ctp(key, sel1, sel2, value); INSERT INTO ctp VALUES (1,2,3,4);"
                     "CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);"
                     "INSERT INTO assembly_item_value VALUES ('X', 1, 'S', '1', 'a');",
                     "table assembly_item_value, row 1"},
        BadCatalogue{"other database files", "ATTACH DATABASE 'other.db' AS other;", "SQL error"},
        BadCatalogue{"a table without rowid",
                     "CREATE TABLE ctp(key PRIMARY KEY, sel1, sel2, value) WITHOUT ROWID;",
                     "SQL error"},
        // Two rows of one key: the later would silently replace the earlier.
        BadCatalogue{
            "one ctp key with two values",
            "CREATE TABLE ctp(key, sel1, sel2, value);"
            "INSERT INTO ctp VALUES ('K', 'a', '', 1), ('L', '', '', 2), ('K', 'a', '', 3);",
            "table ctp, row 3: the same key as row 1 (key 'K', sel1 'a', sel2 '') with "
            "another value"},
        BadCatalogue{"one programme key in two spellings of the manufacturer",
                     "CREATE TABLE prog_info(manufacturer, programme, key, value);"
                     "INSERT INTO prog_info VALUES ('Brakvel', 'VQ10', 'K', 'x'),"
                     " ('brakvel', 'VQ10', 'K', 'y');",
                     "table prog_info, row 2: the same key as row 1"},
        BadCatalogue{"one named-table cell twice",
                     "CREATE TABLE named_table(manufacturer, name, row, col, value);"
                     "INSERT INTO named_table VALUES ('m', 'T', 1, 2, 'x'), ('m', 'T', '1', 2.0, "
                     "'y');",
                     "table named_table, row 2: the same key as row 1"},
        BadCatalogue{"one AP cell twice",
                     "CREATE TABLE ap_value(manufacturer, programme, article, entry, col, value,"
                     " type);"
                     "INSERT INTO ap_value VALUES ('m', 'p', 'a', '10', NULL, 'x', 'S'),"
                     " ('m', 'p', 'a', '10', 5, 'x', 'L');",
                     "table ap_value, row 2: the same key as row 1"},
        BadCatalogue{"one price twice",
                     "CREATE TABLE article_price(manufacturer, programme, article_text, price);"
                     "INSERT INTO article_price VALUES ('m', 'p', 'A', 10), ('m', 'p', 'A', 10.5);",
                     "table article_price, row 2: the same key as row 1"},
        BadCatalogue{"one assembly item twice",
                     "CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key,"
                     " index_key, dx, dy, dz, px, py, pz, rz, sub_assembly);"
                     "INSERT INTO assembly_item VALUES ('A', 1, 30016, '', 1, 0, '', '', '', '',"
                     " '', '', '', ''), ('A', 1, 30016, '', 1, 0, '', '', '', '', '', '', '', '');",
                     "table assembly_item, row 2: the same item as row 1 (assembly 'A', seq '1')"},
        BadCatalogue{"one value of an assembly item twice",
                     "CREATE TABLE assembly_item(assembly, seq, class_id);"
                     "INSERT INTO assembly_item VALUES ('A', 1, 30016);"
                     "CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);"
                     "INSERT INTO assembly_item_value VALUES ('A', 1, 'S', '700', 'x'),"
                     " ('A', 1, 'S', '700', 'y');",
                     "table assembly_item_value, row 2: the same key as row 1"},
        // What the catalogue's SQL may not do is named, not only "not authorized".
        BadCatalogue{"ATTACH named", "ATTACH DATABASE 'other.db' AS other;",
                     "line 1: SQL error: not authorized: ATTACH ("},
        BadCatalogue{"PRAGMA named", "PRAGMA writable_schema = 1;",
                     "not authorized: PRAGMA writable_schema"},
        BadCatalogue{"a trigger named",
                     "CREATE TABLE t(x);\nCREATE TRIGGER tr AFTER INSERT ON t BEGIN SELECT 1; END;",
                     "line 2: SQL error: not authorized: CREATE TRIGGER tr"},
        BadCatalogue{"a view named", "CREATE VIEW v AS SELECT 1;", "not authorized: CREATE VIEW v"},
        BadCatalogue{"an index named", "CREATE TABLE t(x); CREATE INDEX i ON t(x);",
                     "not authorized: CREATE INDEX i"},
        BadCatalogue{"a delete named", "CREATE TABLE t(x); DELETE FROM t;",
                     "not authorized: DELETE FROM t"},
        BadCatalogue{"an update named", "CREATE TABLE t(x); UPDATE t SET x = 1;",
                     "not authorized: UPDATE t"},
        BadCatalogue{"a drop named", "CREATE TABLE t(x); DROP TABLE t;", "not authorized: DROP ("},
        BadCatalogue{"a recursive query named",
                     "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x "
                     "FROM c;",
                     "not authorized: WITH RECURSIVE"}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in instance names, so for example
        // "one ctp key with two values" becomes "one_ctp_key_with_two_values". The cast to
        // unsigned char keeps `isalnum` defined for bytes above 127.
        std::string n = info.param.what;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

// Loads the same table once from a SQL text file and once from an SQLite database file; both must
// fill the catalogue the same way.
TEST_F(CatalogLoaderTest, FilesOfTextAndDatabaseFilesLoadAlike) {
    TempDir dir;
    const std::string sql = "CREATE TABLE dealer_info(manufacturer, pricelist_internal_name);"
                            "INSERT INTO dealer_info VALUES ('brakvel', 'PL-2024');";
    host::CatalogLoader::LoadFile(dir.File("cat.sql", sql));
    EXPECT_EQ(GetCatalog().dealerInfo.at("brakvel"), "PL-2024");

    // This database is built directly with SQLite rather than by the loader, so the loader has to
    // read an existing database file.
    const std::string db = dir.Path("cat.db");
    sqlite3* raw = nullptr;
    // ASSERT stops the test before loading if SQLite cannot create or fill the file.
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE dealer_info(manufacturer, pricelist_internal_name);"
                           "INSERT INTO dealer_info VALUES ('Brakvel', 'PL-DB');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The connection is closed so the table is fully written before the loader opens the file.
    sqlite3_close(raw);
    host::CatalogLoader::LoadFile(db);
    // The second load's value replaces the first. `'Brakvel'` is found under `brakvel` because
    // manufacturer names are kept without regard to case.
    EXPECT_EQ(GetCatalog().dealerInfo.at("brakvel"), "PL-DB");
}

TEST_F(CatalogLoaderTest, UnreadableFilesAreNamedInTheError) {
    TempDir dir;
    // Returns the `InputError` message of loading `path`, or an empty string when loading
    // succeeds.
    auto error = [](const std::string& path) {
        try {
            host::CatalogLoader::LoadFile(path);
        } catch (const host::InputError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    const std::string missing = dir.Path("missing.sql");
    // Checks that the message starts with the full path followed by the reason. `error(missing)`
    // is called a second time only to print the message when the check fails.
    EXPECT_EQ(error(missing).rfind(missing + ": cannot open the catalogue", 0), 0u)
        << error(missing);
    // `Path("")` is the test's directory, which exists but is not a file.
    const std::string folder = dir.Path("");
    EXPECT_NE(error(folder).find("it is a directory"), std::string::npos);
    // A database header followed by rubbish: SQLite refuses it, the error names the file.
    const std::string broken =
        dir.File("broken.db", std::string("SQLite format 3\0", 16) + std::string(200, 'x'));
    const std::string e = error(broken);
    // Only the prefix is checked: the rest of the message comes from SQLite.
    EXPECT_EQ(e.rfind(broken + ": ", 0), 0u) << e;
}

} // namespace
