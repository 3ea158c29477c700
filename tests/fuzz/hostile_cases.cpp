/*
 * Builds a fixed list of hostile test cases, each of which writes a planning JSON file, and for
 * some a SQL catalogue file, into a directory its caller gives, and pairs them with an expected
 * code and a text fragment. Helpers in the anonymous namespace assemble the inputs as strings and
 * write them. HostileCases keeps the list in a function-local static, and each case's lambda
 * writes its files only when it is called with a directory. The inputs stress nesting depth,
 * object counts, work budgets, SQL statements, odd bytes and names, non-regular files and GUID
 * ranges.
 */
#include "hostile_cases.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// Processor time of the cases that make a million objects (a few seconds in a release build,
// a minute or two under the sanitizers on a loaded machine).
constexpr double kMillionObjectsSeconds = 600.0;

// Binary mode writes NUL bytes and newlines unchanged. The stream is a temporary, so it is flushed
// and closed at the end of this statement, before the path is returned.
std::string Write(const fs::path& dir, const std::string& name, const std::string& content) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
}

// A wardrobe with children nested depth levels deep (plain objects, class 30016).
std::string NestedPlanning(int depth) {
    // Both strings grow together, so open and close always balance. For depth 1 the result is
    // {"objects": [{"class": 30016, "children": [{"class": 30016, "slot": [1, 0], "children":
    // []}]}]}, which holds depth + 1 objects.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({"class": 30016, "slot": [1, 0], "children": [)";
        close += "]}";
    }
    // The outermost level is a top-level object: it takes no slot.
    return R"({"objects": [{"class": 30016, "children": [)" + open + close + "]}]}";
}

// Every assembly catalogue starts from these two schemas. The columns are untyped, so the
// dimensions and positions given below as quoted text stay text.
const char* kAssemblyTables =
    "CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,"
    " px, py, pz, rz, sub_assembly);\n"
    "CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);\n";

// The name goes into string variable 1000, the same variable the assembly_item_value rows set to
// name the next assembly. It is spliced in without escaping, so it must hold no quote.
std::string AssemblyCallPlanning(const std::string& assembly) {
    return R"({"objects": [{"class": 30000, "name": "call", "dim": [1000, 600, 2000],
      "string": {"1000": ")" +
           assembly + R"("}}]})";
}

HostileInputs PlanningOnly(const fs::path& dir, const std::string& planning) {
    // An empty catalogue path is what every planning-only case passes.
    return {Write(dir, "planning.json", planning), ""};
}

HostileInputs WithCatalog(const fs::path& dir, const std::string& planning,
                          const std::string& sql) {
    // The file names are fixed, so each case needs its own directory, or it overwrites the
    // previous case's files.
    return {Write(dir, "planning.json", planning), Write(dir, "catalog.sql", sql)};
}

// Assemblies A0 to A(levels-1): each of ten items of one calls the next; the last makes ten plain
// objects. One call of A0 makes 10 + 100 + ... objects, each call under MAX_ASSEMBLY_OBJECTS.
std::string NestedAssemblies(int levels) {
    // For levels 4 there are assemblies A0 to A3. Each item of A0 to A2 calls the next assembly,
    // and each item of A3 is a plain object. One call of A0 makes 10 + 100 + 1000 + 10000 = 11,110
    // objects.
    std::string sql = kAssemblyTables;
    for (int level = 0; level < levels; ++level)
        for (int i = 1; i <= 10; ++i) {
            const std::string a = "'A" + std::to_string(level) + "'";
            // Only the deepest assembly's items are plain objects, class 30016. The others are
            // class 30000 and get a value row naming the next assembly.
            const bool last = level + 1 == levels;
            // The item number i serves as both seq and index_key. Every item is 100 on each side
            // at position zero.
            sql += "INSERT INTO assembly_item VALUES (" + a + ", " + std::to_string(i) + ", " +
                   (last ? "30016" : "30000") + ", '_global', 1, " + std::to_string(i) +
                   ", '100', '100', '100', '0', '0', '0', '', '');\n";
            if (!last)
                sql += "INSERT INTO assembly_item_value VALUES (" + a + ", " + std::to_string(i) +
                       ", 'S', '1000', 'A" + std::to_string(level + 1) + "');\n";
        }
    return sql;
}

// count wardrobes in a row, with steps.
std::string WardrobesPlanning(int count, const std::string& steps) {
    // Wardrobes stand 1000 apart on x: with count 2 they are at [0, 0, 0] and [1000, 0, 0]. The
    // steps text is spliced in as raw JSON.
    std::string objects;
    for (int i = 0; i < count; ++i)
        objects += std::string(i ? "," : "") +
                   R"({"class": 8300130, "dim": [1000, 600, 2200], "pos": [)" +
                   std::to_string(1000 * i) + R"(, 0, 0], "string": {"10500": "VQ10"}})";
    return R"({"objects": [)" + objects + R"(], "steps": )" + steps + "}";
}

// count steps, each the same.
std::string Repeated(const std::string& step, int count, const std::string& before = "") {
    // A step is preceded by a comma unless it is the first item overall. Repeated("S", 2) gives
    // [S,S], Repeated("S", 2, "B") gives [B,S,S], and a count of 0 with no before gives [].
    std::string steps = "[" + before;
    for (int i = 0; i < count; ++i)
        steps += std::string(i || !before.empty() ? "," : "") + step;
    return steps + "]";
}

// Row and column are spliced in as raw SQL literals, so values beyond any integer type, such as
// 2147483648 or 1e12, reach the catalogue reader as written.
std::string NamedTableRow(const std::string& row, const std::string& col) {
    return "CREATE TABLE named_table(manufacturer, name, row, col, value);\n"
           "INSERT INTO named_table VALUES ('brakvel', 'T', " +
           row + ", " + col + ", 'x');\n";
}

// Two wardrobes (a cornice between them) after the first has the GUID top, objects with GUIDs
// of 13 digits as the counter would write them after its 12-digit ones, and a step that removes
// the first of those.
std::string GuidRangePlanning(const std::string& top) {
    // The first wardrobe takes top as its GUID and the second takes {w1}. Both carry the same
    // string variables.
    std::string objects;
    for (int i = 0; i < 2; ++i)
        objects += std::string(i ? "," : "") + R"({"class": 8300130, "dim": [1000, 600, 2200],
          "pos": [)" +
                   std::to_string(1000 * i) +
                   R"(, 0, 0], "string": {"10500": "VQ10", "546": "kranzleiste"}, "guid": ")" +
                   (i ? "{w1}" : top) + "\"}";
    for (unsigned i = 0; i < 40; ++i) {
        // The formatted GUID is 39 characters plus the terminator, so 64 bytes leave room to
        // spare.
        char guid[64];
        // The base 0x1000000000000 has exactly 13 hex digits. The 40 objects get 1000000000000 up
        // to 1000000000027 (i = 39) in the last group.
        std::snprintf(guid, sizeof guid, "{00000000-0000-0000-0000-%013llX}",
                      0x1000000000000ull + i);
        objects += R"(, {"class": 30016, "name": "x)" + std::to_string(i) + R"(", "guid": ")" +
                   guid + "\"}";
    }
    // The first recompute runs before x0, one of the 13-digit objects, is removed, and the second
    // runs after it.
    return R"({"objects": [)" + objects +
           R"(], "steps": [{"recompute": 2}, {"remove": "x0"}, {"recompute": 1}]})";
}

} // namespace

std::string RemoveStepsPlanning(int objects) {
    // Objects o0 to o(n-1) each have the GUID {oi} and stand at x = i, so names and GUIDs are
    // distinct.
    std::ostringstream p;
    p << R"({"objects": [)";
    for (int i = 0; i < objects; ++i)
        p << (i ? "," : "") << R"({"class": 30016, "name": "o)" << i << R"(", "guid": "{o)" << i
          << R"(}", "pos": [)" << i << ", 0, 0]}";
    p << R"(], "steps": [)";
    // By name and by GUID, the last objects first: a walk over the scene would reach them last.
    for (int i = 0; i < 10000; ++i)
        p << (i ? "," : "") << R"({"remove": ")"
          << (i % 2 ? "{o" + std::to_string(objects - 1 - i) + "}"
                    : "o" + std::to_string(objects - 1 - i))
          << "\"}";
    p << "]}";
    return p.str();
}

std::string MenuStepsPlanning(int tops, int children) {
    // Each top-level object t<i> gets children in slots [1, 0] to [1, children-1].
    // MenuStepsPlanning(100, 199) gives 100 × (1 + 199) = 20,000 objects.
    std::ostringstream p;
    p << R"({"objects": [)";
    for (int i = 0; i < tops; ++i) {
        p << (i ? "," : "") << R"({"class": 30016, "name": "t)" << i << R"(", "children": [)";
        for (int k = 0; k < children; ++k)
            p << (k ? "," : "") << R"({"class": 30016, "slot": [1, )" << k << "]}";
        p << "]}";
    }
    p << R"(], "steps": [)";
    // The last top-level objects first: a walk over the scene would reach them last.
    for (int i = 0; i < 10000; ++i)
        p << (i ? "," : "") << R"({"menu": "t)" << tops - 1 - i % tops << R"(", "id": 1})";
    p << "]}";
    return p.str();
}

std::string OneWardrobePlanning(const std::string& extraSteps) {
    // The steps key is added only for non-empty extraSteps, which must be a complete JSON list.
    return R"({"objects": [{"class": 8300130, "name": "w", "dim": [1000, 600, 2200],
      "string": {"10500": "VQ10"}}])" +
           (extraSteps.empty() ? std::string() : ", \"steps\": " + extraSteps) + "}";
}

const std::vector<HostileCase>& HostileCases() {
    // Being a function-local static, the list is built once, on the first call, and C++11 makes
    // that initialisation thread-safe. Each entry holds a name, a lambda that writes the inputs
    // into the given directory, an expected code, an expected text and, for two cases, a time
    // allowance.
    static const std::vector<HostileCase> cases = {
        // Depth: the reader, the recompute and the writer would recurse without bound.
        {"children 1,000 deep",
         [](const fs::path& d) { return PlanningOnly(d, NestedPlanning(1000)); }, 2, "deeper than"},
        {"children 2,000 deep",
         [](const fs::path& d) { return PlanningOnly(d, NestedPlanning(2000)); }, 2, "deeper than"},
        {"children 10,000 deep",
         [](const fs::path& d) { return PlanningOnly(d, NestedPlanning(10000)); }, 2,
         "nests deeper than"},
        {"lists 100,000 deep",
         [](const fs::path& d) {
             // The brackets nest under a "scene" key instead of objects, so only the reader's own
             // depth limit applies.
             return PlanningOnly(d, "{\"scene\": " + std::string(100000, '[') +
                                        std::string(100000, ']') + "}");
         },
         2, "nests deeper than"},
        // Work: passes, text, tables and assemblies sized by the input.
        {"recompute 1e15 passes",
         [](const fs::path& d) {
             // 1e15 is a valid JSON number, so only a limit on recompute passes can refuse it.
             return PlanningOnly(d, OneWardrobePlanning(R"([{"recompute": 1e15}])"));
         },
         2, "steps[0].recompute"},
        {"a 50 MB text",
         [](const fs::path& d) {
             // 50u << 20 is 52,428,800 bytes of x in one string value.
             return PlanningOnly(d, R"({"objects": [{"class": 30016, "string": {"500": ")" +
                                        std::string(50u << 20, 'x') + "\"}}]}");
         },
         2, "text too long"},
        {"named_table row 2^31",
         [](const fs::path& d) {
             // 2147483648 is 2^31, one past the largest 32-bit signed integer.
             return WithCatalog(d, OneWardrobePlanning(), NamedTableRow("2147483648", "0"));
         },
         2, "row index 2147483648"},
        {"named_table column 1e12",
         [](const fs::path& d) {
             return WithCatalog(d, OneWardrobePlanning(), NamedTableRow("0", "1e12"));
         },
         2, "col index"},
        {"named_table row 100,000,000",
         [](const fs::path& d) {
             return WithCatalog(d, OneWardrobePlanning(), NamedTableRow("100000000", "0"));
         },
         2, "row index 100000000"},
        {"assemblies calling the next ten times",
         [](const fs::path& d) {
             // Assemblies A0 to A7 each call the next ten times, and A7's items name A8, which has
             // no rows. Fully expanded, one call would make 10 + 100 + ... + 10^8 = 111,111,110
             // items.
             std::string sql = kAssemblyTables;
             for (int level = 0; level < 8; ++level)
                 for (int i = 1; i <= 10; ++i) {
                     const std::string a = "'A" + std::to_string(level) + "'";
                     sql += "INSERT INTO assembly_item VALUES (" + a + ", " + std::to_string(i) +
                            ", 30000, '_global', 1, " + std::to_string(i) +
                            ", '100', '100', '100', '0', '0', '0', '', '');\n";
                     sql += "INSERT INTO assembly_item_value VALUES (" + a + ", " +
                            std::to_string(i) + ", 'S', '1000', 'A" + std::to_string(level + 1) +
                            "');\n";
                 }
             return WithCatalog(d, AssemblyCallPlanning("A0"), sql);
         },
         2, "more than"},
        // Objects made during the run count against the scene's limit as they are made: a hundred
        // calls, each within the assembly limit, would make 1.1 million.
        {"a hundred calls of assemblies nested four deep",
         [](const fs::path& d) {
             // A hundred calls of A0, each 1000 apart. Each makes 11,110 objects from
             // NestedAssemblies(4), within the assembly limit, but together they make 1,111,000.
             std::string calls;
             for (int i = 0; i < 100; ++i)
                 calls += std::string(i ? "," : "") +
                          R"({"class": 30000, "dim": [1000, 600, 2000], "pos": [)" +
                          std::to_string(1000 * i) + R"(, 0, 0], "string": {"1000": "A0"}})";
             return WithCatalog(d, R"({"objects": [)" + calls + "]}", NestedAssemblies(4));
         },
         2, "made the scene pass its limit of 1000000 objects", kMillionObjectsSeconds},
        // Work budgets of the whole run, each count within its own limit: refused when read, or
        // stopped when the objects the run made pass the budget.
        {"a thousand wardrobes, ten steps of a thousand passes",
         [](const fs::path& d) {
             // Steps 0 to 5 together are 6 × 1000 = 6000 passes over the 1000 wardrobes, the count
             // the expected text names.
             return PlanningOnly(d,
                                 WardrobesPlanning(1000, Repeated(R"({"recompute": 1000})", 10)));
         },
         2, "steps[5]: 6000 passes of 1000 objects pass the run's budget"},
        {"9,999 print steps of 100 views",
         [](const fs::path& d) {
             // The list is left open here. The "]}" appended with it closes both the list and the
             // step.
             std::string views = "[0";
             for (int i = 1; i < 100; ++i)
                 views += "," + std::to_string(i);
             // Step 2000 is the 2001st step, so 2001 × 100 = 200,100 views, the first total above
             // the 200000 budget that the next case's expected text names.
             return PlanningOnly(
                 d, OneWardrobePlanning(Repeated(R"({"print": )" + views + "]}", 9999)));
         },
         2, "steps[2000]: the print steps up to here print"},
        {"print steps that pass the budget once a recompute made the parts",
         [](const fs::path& d) {
             std::string views = "[0";
             for (int i = 1; i < 100; ++i)
                 views += "," + std::to_string(i);
             // Within the budget for the one object the planning gives.
             return PlanningOnly(d, OneWardrobePlanning(Repeated(R"({"print": )" + views + "]}",
                                                                 1000, R"({"recompute": 1})")));
         },
         2, "the print steps pass their budget of 200000 object views"},
        // A scene too large for memory, refused when the planning is read, before any pass.
        {"100,000 objects and a wall",
         [](const fs::path& d) {
             std::string objects;
             // With the wall, the scene holds 100,001 objects, one more than the limit in the
             // expected text.
             for (int i = 0; i < 100000; ++i)
                 objects += std::string(i ? "," : "") + R"({"class": 30016})";
             return PlanningOnly(d, R"({"objects": [)" + objects +
                                        R"(], "room": {"walls": [{"class": 90013}]}})");
         },
         2, "more than 100000 objects in the scene"},
        {"a million and one children",
         [](const fs::path& d) {
             // Counted before any is read, so they need no class or slot.
             std::string children = "{}";
             // The opening {} plus a million more make 1,000,001 children under one parent.
             for (int i = 0; i < 1000000; ++i)
                 children += ",{}";
             return PlanningOnly(d, R"({"objects": [{"class": 30016, "children": [)" + children +
                                        "]}]}");
         },
         2, "more than 1000000 objects in the scene"},
        // SQL that never ends, or makes millions of rows, or reaches outside the catalogue.
        {"recursive query without end",
         [](const fs::path& d) {
             // The recursive CTE has no LIMIT, so it yields rows without end. The expected text
             // names the line of the INSERT.
             return WithCatalog(d, OneWardrobePlanning(),
                                "CREATE TABLE ctp(key, sel1, sel2, value);\n"
                                "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c)\n"
                                "INSERT INTO ctp SELECT x, 0, 0, x FROM c;\n");
         },
         2, "line 2"},
        {"ten million rows",
         [](const fs::path& d) {
             // generate_series is the SQLite table-valued function, here yielding 10,000,000 rows.
             return WithCatalog(d, OneWardrobePlanning(),
                                "CREATE TABLE ctp(key, sel1, sel2, value);\n"
                                "INSERT INTO ctp SELECT a.value, 0, 0, 0 FROM "
                                "generate_series(1, 10000000) a;\n");
         },
         2, "line 2"},
        {"a cross join of ten million rows",
         [](const fs::path& d) {
             // Ten rows are inserted first, so the eight-way self-join yields 10^8 combinations.
             std::string sql = "CREATE TABLE ctp(key, sel1, sel2, value);\n"
                               "INSERT INTO ctp VALUES (0,0,0,0),(1,0,0,0),(2,0,0,0),(3,0,0,0),"
                               "(4,0,0,0),(5,0,0,0),(6,0,0,0),(7,0,0,0),(8,0,0,0),(9,0,0,0);\n"
                               "INSERT INTO ctp SELECT 1, 0, 0, 0 FROM ctp a, ctp b, ctp c, ctp d,"
                               " ctp e, ctp f, ctp g, ctp h;\n";
             return WithCatalog(d, OneWardrobePlanning(), sql);
         },
         2, "line 3"},
        {"ATTACH in the SQL",
         [](const fs::path& d) {
             // ATTACH would open a database outside the catalogue. It is refused on its own line.
             return WithCatalog(d, OneWardrobePlanning(), "ATTACH DATABASE 'x.db' AS x;\n");
         },
         2, "line 1"},
        {"PRAGMA in the SQL",
         [](const fs::path& d) {
             return WithCatalog(
                 d, OneWardrobePlanning(),
                 "CREATE TABLE ctp(key, sel1, sel2, value);\nPRAGMA writable_schema = 1;\n");
         },
         2, "line 2"},
        {"a trigger in the SQL",
         [](const fs::path& d) {
             // The trigger is refused on its line even though its body does nothing.
             return WithCatalog(d, OneWardrobePlanning(),
                                "CREATE TABLE ctp(key, sel1, sel2, value);\n"
                                "CREATE TRIGGER t AFTER INSERT ON ctp BEGIN SELECT 1; END;\n");
         },
         2, "line 2"},
        {"a view in the SQL",
         [](const fs::path& d) {
             return WithCatalog(d, OneWardrobePlanning(), "CREATE VIEW ctp AS SELECT 1 AS key;\n");
         },
         2, "line 1"},
        // Numbers, bytes and names the reader once took as good or as an internal error.
        {"a number out of range",
         [](const fs::path& d) {
             // 1e999 overflows a double, so the number cannot be held.
             return PlanningOnly(d, R"({"objects": [{"class": 30016, "dim": [1e999, 1, 1]}]})");
         },
         2, "malformed JSON"},
        {"a NUL byte after the document",
         [](const fs::path& d) {
             // std::string(1, '\0') is needed because a "\0" literal would end the text at the
             // NUL.
             return PlanningOnly(d, OneWardrobePlanning() + std::string(1, '\0') + "junk");
         },
         2, "NUL byte"},
        {"a NUL byte inside the SQL",
         [](const fs::path& d) {
             // The NUL starts the second line, so the DROP after it must not run.
             return WithCatalog(d, OneWardrobePlanning(),
                                "CREATE TABLE ctp(key, sel1, sel2, value);\n" +
                                    std::string(1, '\0') + "DROP TABLE ctp;\n");
         },
         2, "line 2: a NUL byte"},
        {"a file name with a newline",
         [](const fs::path& d) {
             // The expected text holds a backslash-n and a closing quote, so the name must be
             // reported quoted and with the newline escaped.
             return HostileInputs{Write(d, "bad\nname.json", "{\"objects\": 7}"), ""};
         },
         2, "bad\\nname.json\""},
        // Input once taken as good although it could not mean anything, or meant the wrong object.
        {"inserts each other's master in a cycle of three",
         [](const fs::path& d) {
             // Each insert names the next as its master, and the last names the first, closing a
             // loop of three.
             return PlanningOnly(d, R"({"objects": [
               {"class": 8300141, "name": "a", "master": "b"},
               {"class": 8300141, "name": "b", "master": "c"},
               {"class": 8300141, "name": "c", "master": "a"}]})");
         },
         2, "objects[0].master: inserts are each other's master (a -> b -> c -> a)"},
        {"a feature named by its suffix alone",
         [](const fs::path& d) {
             // The key has only the _S suffix, with no feature name before it.
             return PlanningOnly(d, R"({"objects": [{"class": 30016, "features": {"_S": "x"}}]})");
         },
         2, "objects[0].features._S: expected a feature name"},
        {"a number as the lines a run writes",
         [](const fs::path& d) { return PlanningOnly(d, R"({"lines": 42})"); }, 2,
         "lines: expected a list of objects"},
        {"a name that is another object's GUID",
         [](const fs::path& d) {
             // The remove step could match either object: one by its GUID, the other by a name
             // spelled as that GUID.
             return PlanningOnly(d, R"({"objects": [
               {"class": 30016, "guid": "{00000000-0000-0000-0000-000000000001}"},
               {"class": 30016, "name": "{00000000-0000-0000-0000-000000000001}"}],
               "steps": [{"remove": "{00000000-0000-0000-0000-000000000001}"}]})");
         },
         2,
         "objects[1].name: the name '{00000000-0000-0000-0000-000000000001}' is the GUID of "
         "objects[0]"},
        {"a group member dropped onto its group",
         [](const fs::path& d) {
             // w is a child of g, so dropping w onto g would place an object on its own holder.
             return PlanningOnly(d, R"({"objects": [{"class": 30012, "name": "g", "children": [
               {"class": 8300130, "slot": [1, 0], "name": "w", "dim": [1000, 600, 2200]}]}],
               "steps": [{"drop": "w", "at": [0, 0, 0], "hit": "g"}]})");
         },
         2, "steps[0].hit: an object cannot be dropped onto an object that holds it"},
        {"one catalogue key with two values",
         [](const fs::path& d) {
             // Two rows share the key K and the empty selectors, so the second is refused.
             return WithCatalog(d, OneWardrobePlanning(),
                                "CREATE TABLE ctp(key, sel1, sel2, value);\n"
                                "INSERT INTO ctp VALUES ('K', '', '', 'a');\n"
                                "INSERT INTO ctp VALUES ('K', '', '', 'b');\n");
         },
         2, "table ctp, row 2: the same key as row 1"},
        {"a result whose removed object and later-removed hit are gone",
         [](const fs::path& d) {
             // No object in the planning is named h. The steps marked done name it, yet the case
             // expects code 0 with no text.
             return PlanningOnly(d, OneWardrobePlanning(R"([{"recompute": 1},
               {"drop": "w", "at": [0, 0, 0], "hit": "h", "done": true},
               {"remove": "h", "done": true}, {"recompute": 1}])"));
         },
         0, ""},
        // Files that are not regular files.
        {"a FIFO as the planning",
         [](const fs::path& d) {
             // mkfifo makes a named pipe, and opening it for reading would wait for a writer. The
             // file type has to be checked without reading.
             const fs::path p = d / "fifo.json";
             ::mkfifo(p.c_str(), 0600);
             return HostileInputs{p.string(), ""};
         },
         2, "not a regular file"},
        {"a FIFO as the catalogue",
         [](const fs::path& d) {
             const fs::path p = d / "fifo.sql";
             ::mkfifo(p.c_str(), 0600);
             return HostileInputs{Write(d, "planning.json", OneWardrobePlanning()), p.string()};
         },
         2, "not a regular file"},
        {"/dev/zero as the planning",
         [](const fs::path&) {
             // /dev/zero never ends, so this case writes nothing into its directory.
             return HostileInputs{"/dev/zero", ""};
         },
         2, "not a regular file"},
        {"/dev/zero as the catalogue",
         [](const fs::path& d) {
             return HostileInputs{Write(d, "planning.json", OneWardrobePlanning()), "/dev/zero"};
         },
         2, "not a regular file"},
        // GUIDs at the end of the range the host numbers its own in: the objects a run makes
        // take none another object holds, in any form, and the numbers below the planning's
        // are theirs.
        {"the last counter GUID and a 13-digit one",
         [](const fs::path& d) {
             // FFFFFFFFFFFF is the largest 12-digit value, so the 13-digit GUIDs start one above
             // it, at 1000000000000.
             return PlanningOnly(d, GuidRangePlanning("{00000000-0000-0000-0000-FFFFFFFFFFFF}"));
         },
         0, ""},
        {"counter GUIDs near the end of the range",
         [](const fs::path& d) {
             // 0xFFFFFFFFFFFF - 0xFFFFFFFFFFD0 leaves 47 counter values above the top.
             return PlanningOnly(d, GuidRangePlanning("{00000000-0000-0000-0000-FFFFFFFFFFD0}"));
         },
         0, ""},
        {"13-digit GUIDs with counter GUIDs left",
         [](const fs::path& d) {
             // 0xFFF leaves 4095 counter values above the top, so 12-digit numbers remain
             // alongside the 13-digit ones.
             return PlanningOnly(d, GuidRangePlanning("{00000000-0000-0000-0000-FFFFFFFFF000}"));
         },
         0, ""},
        // Large but legal: these must simply run.
        {"named_table of 100,000 rows by 1,000 columns",
         [](const fs::path& d) {
             // Row 99999 and column 999 together span 100,000 × 1000 = 10^8 cells.
             return WithCatalog(
                 d, OneWardrobePlanning(),
                 NamedTableRow("99999", "0") +
                     "INSERT INTO named_table VALUES ('brakvel', 'T', 0, 999, 'x');\n");
         },
         2, "cells"},
        {"a 2 GB zeroblob",
         [](const fs::path& d) {
             // zeroblob makes a blob of 2,000,000,000 zero bytes in a single value.
             return WithCatalog(d, OneWardrobePlanning(),
                                "CREATE TABLE ctp(key, sel1, sel2, value);\n"
                                "INSERT INTO ctp VALUES ('K', '', '', zeroblob(2000000000));\n");
         },
         2, "line 2"},
        {"zeroblobs of 1 MB in a cross join",
         [](const fs::path& d) {
             // t gets 100 rows, so the three-way join makes 10^6 rows of 1 MB each. The INSERT
             // into ctp is the fourth line, as expected.
             std::string sql = "CREATE TABLE t(x);\nINSERT INTO t VALUES (1)";
             for (int i = 0; i < 99; ++i)
                 sql += ",(1)";
             sql += ";\nCREATE TABLE ctp(key, sel1, sel2, value);\n"
                    "INSERT INTO ctp SELECT 'K', '', '', zeroblob(1000000) FROM t a, t b, t c;\n";
             return WithCatalog(d, OneWardrobePlanning(), sql);
         },
         2, "line 4"},
        {"a print step of a million views",
         [](const fs::path& d) {
             // This makes a million zeros. The "]}]" appended with it closes the view list, the
             // step and the step list.
             std::string views = "[0";
             for (int i = 1; i < 1000000; ++i)
                 views += ",0";
             return PlanningOnly(d, OneWardrobePlanning(R"([{"print": )" + views + "]}]"));
         },
         2, "steps[0].print"},
        {"ten thousand steps of a thousand passes",
         [](const fs::path& d) {
             std::string steps = "[";
             // 10,000 steps × 1000 passes come to 10^7 passes on one wardrobe.
             for (int i = 0; i < 10000; ++i)
                 steps += std::string(i ? "," : "") + R"({"recompute": 1000})";
             return PlanningOnly(d, OneWardrobePlanning(steps + "]"));
         },
         2, "passes"},
        {"a million menu steps",
         [](const fs::path& d) {
             std::string steps = "[";
             for (int i = 0; i < 1000000; ++i)
                 steps += std::string(i ? "," : "") + R"({"menu": "w", "id": 1})";
             return PlanningOnly(d, OneWardrobePlanning(steps + "]"));
         },
         2, "steps"},
        // Large but legal: each loaded or written in time that grows with its size, not its
        // square (the benchmarks time them).
        {"200,000 variables out of index order",
         [](const fs::path& d) {
             std::ostringstream p;
             p << R"({"objects": [{"class": 30016, "long": {)";
             // Keys run from 900000 to 1099999. As text, those from 1000000 on sort before 900000,
             // though they come later in the file.
             for (int i = 0; i < 200000; ++i)
                 p << (i ? "," : "") << '"' << 900000 + i << "\": " << i;
             p << "}}]}";
             return PlanningOnly(d, p.str());
         },
         0, ""},
        {"100,000 features on one object",
         [](const fs::path& d) {
             std::ostringstream p;
             p << R"({"objects": [{"class": 30016, "features": {)";
             // The feature names F0_S to F99999_S are each a name followed by the suffix, unlike
             // the bare _S above.
             for (int i = 0; i < 100000; ++i)
                 p << (i ? "," : "") << "\"F" << i << "_S\": \"x\"";
             p << "}}]}";
             return PlanningOnly(d, p.str());
         },
         0, ""},
        {"100,000 top-level objects",
         [](const fs::path& d) {
             std::ostringstream p;
             p << R"({"objects": [)";
             // Exactly 100,000 objects, the count that the wall case exceeds by one.
             for (int i = 0; i < 100000; ++i)
                 p << (i ? "," : "") << R"({"class": 30016, "pos": [)" << i << ", 0, 0]}";
             p << "]}";
             return PlanningOnly(d, p.str());
         },
         0, ""},
        {"100,000 one-row INSERTs",
         [](const fs::path& d) {
             std::string sql = "CREATE TABLE ctp(key, sel1, sel2, value);\n";
             // The keys K0 to K99999 are all distinct, so no row repeats a key.
             for (int i = 0; i < 100000; ++i)
                 sql += "INSERT INTO ctp VALUES ('K" + std::to_string(i) + "', '', '', 'v');\n";
             return WithCatalog(d, OneWardrobePlanning(), sql);
         },
         0, ""},
        {"50,000 keys and variables on one object",
         [](const fs::path& d) {
             std::ostringstream p;
             p << R"({"objects": [{"class": 8300130, "name": "w", "dim": [1000, 600, 2200], "keys": [)";
             // The same 50,000 numbers, 900000 to 949999, appear both as keys and as long
             // variables.
             for (int i = 0; i < 50000; ++i)
                 p << (i ? "," : "") << 900000 + i;
             p << R"(], "long": {)";
             for (int i = 0; i < 50000; ++i)
                 p << (i ? "," : "") << '"' << 900000 + i << "\": " << i;
             p << "}}]}";
             return PlanningOnly(d, p.str());
         },
         0, ""},
        // References: each step finds its object by name or GUID without a walk over the scene.
        {"10,000 remove steps on 20,000 objects",
         [](const fs::path& d) { return PlanningOnly(d, RemoveStepsPlanning(20000)); }, 0, ""},
        {"10,000 menu steps on 20,000 objects",
         [](const fs::path& d) { return PlanningOnly(d, MenuStepsPlanning(100, 199)); }, 0, ""},
        // The generated-line step mirrors each line's owner, keys and all, in time that grows
        // with them.
        {"a wardrobe with 200,000 keys in a pass",
         [](const fs::path& d) {
             std::ostringstream p;
             p << R"({"objects": [{"class": 8300130, "name": "w", "dim": [1000, 600, 2200],
               "string": {"10500": "VQ10", "546": "kranzleiste"}, "keys": [)";
             // The same key range as the variables case, 900000 to 1099999, carried through two
             // passes.
             for (int i = 0; i < 200000; ++i)
                 p << (i ? "," : "") << 900000 + i;
             p << R"(]}], "steps": [{"recompute": 2}]})";
             return PlanningOnly(d, p.str());
         },
         0, ""},
        {"one object with 999,999 children",
         [](const fs::path& d) {
             std::string children;
             // With its parent this makes exactly 1,000,000 objects, the count that one child more
             // exceeds. Each child gets its own slot, [1, i].
             for (int i = 0; i < 999999; ++i)
                 children += std::string(i ? "," : "") + R"({"class": 30016, "slot": [1, )" +
                             std::to_string(i) + "]}";
             return PlanningOnly(d, R"({"objects": [{"class": 30016, "children": [)" + children +
                                        "]}]}");
         },
         0, "", kMillionObjectsSeconds},
        {"an assembly of 20,000 items",
         [](const fs::path& d) {
             std::string sql = kAssemblyTables;
             sql += "INSERT INTO assembly_item VALUES\n";
             // One multi-row INSERT holds all 20,000 items, numbered 1 to 20000 as both seq and
             // index_key.
             for (int i = 1; i <= 20000; ++i)
                 sql += (i > 1 ? ",\n" : "") + std::string("('BIG', ") + std::to_string(i) +
                        ", 30016, '_global', 1, " + std::to_string(i) +
                        ", '10', '10', '10', '0', '0', '0', '', '')";
             sql += ";\nINSERT INTO assembly_item_value VALUES\n";
             // Each item gets one value row of kind L, id 700, holding its own number.
             for (int i = 1; i <= 20000; ++i)
                 sql += (i > 1 ? ",\n" : "") + std::string("('BIG', ") + std::to_string(i) +
                        ", 'L', '700', '" + std::to_string(i) + "')";
             sql += ";\n";
             return WithCatalog(d, AssemblyCallPlanning("BIG"), sql);
         },
         0, ""},
    };
    // Callers get a reference to the one static list and never a copy.
    return cases;
}

} // namespace fuzz
