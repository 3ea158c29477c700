// The catalogue as the platform holds it: in-memory indexes over the catalogue tables, loaded
// once (the host reads them from SQLite). Manufacturer names compare case-insensitively (they
// are stored lower-cased in the keys); every other text is matched exactly.
#pragma once

#include "ZrSceneLib/ZrTables.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

using Row = std::map<std::string, std::string>; // column name -> text

struct ArticleRule {
    long seq = 0;
    long classId = 0;
    std::string var[9];
    long typeGroup = -1;
    std::string hinge, marker;
    std::string dxMin, dxMax, dyMin, dyMax, dzMin, dzMax; // empty = open
    std::string article;
};

struct RangeRow {
    std::string programme;
    long seq = 0;
    std::string min[3], max[3]; // empty = open
    std::string value;
};

struct ApValueRow {
    std::string entry;
    long col = 5;
    std::string value;
    std::string type; // S, L, D
};

struct AssemblyItemValue {
    std::string kind; // S, L, D variable; FS, FL, FD feature; K key
    std::string idOrName;
    std::string value;
};

struct AssemblyItem {
    long seq = 0;
    long classId = 0;
    std::string name;
    long mainKey = 0, indexKey = 0;
    std::string dx, dy, dz, px, py, pz, rz; // rules over DX, DY, DZ (or L, D)
    std::string subAssembly;
    std::vector<AssemblyItemValue> values;
};

struct AlignRow {
    std::string article; // "" = any
    long hitClass = 0;   // 0 = any
    double dx = 0, dy = 0, dz = 0, rz = 0;
};

class Catalog {
public:
    // The tables this catalogue knows, in load order.
    static const std::vector<std::string>& TableNames();
    // Adds one row of a table by column name; throws std::invalid_argument on an unknown table.
    void AddRow(const std::string& table, const Row& row);
    // Restores stored order (by seq) after loading.
    void Finish();
    void Clear() { *this = Catalog{}; }

    static std::string Lower(const std::string& s);

    // (key, sel1, sel2)
    std::map<std::tuple<std::string, std::string, std::string>, std::string> ctp;
    // (m, programme, key)
    std::map<std::tuple<std::string, std::string, std::string>, std::string> progInfo;
    // (m, programme, article, col)
    std::map<std::tuple<std::string, std::string, std::string, long>, std::string> progTable;
    // (m, programme) -> rules by seq
    std::map<std::pair<std::string, std::string>, std::vector<ArticleRule>> articleRules;
    // (m, name) -> table
    std::map<std::pair<std::string, std::string>, CQsStringDataTable> namedTables;
    // (m, programme, article) -> rows
    std::map<std::tuple<std::string, std::string, std::string>, std::vector<ApValueRow>> apRows;
    // (m, programme, article, entry) -> list, in stored order
    std::map<std::tuple<std::string, std::string, std::string, std::string>,
             std::vector<std::pair<long, std::string>>>
        apList;
    // (name) -> rows by seq (every programme; "" = all)
    std::map<std::string, std::vector<RangeRow>> range2;
    std::map<std::string, std::vector<RangeRow>> range3;
    // (m, programme, article, col)
    std::map<std::tuple<std::string, std::string, std::string, long>, std::string> articleInfo;
    // (m, programme, article text)
    std::map<std::tuple<std::string, std::string, std::string>, double> articlePrice;
    // (m, programme, article) -> keys
    std::map<std::tuple<std::string, std::string, std::string>, std::vector<long>>
        articlePropertyKeys;
    // (m, name, section, key)
    std::map<std::tuple<std::string, std::string, std::string, std::string>, std::string>
        manufacturerText;
    // (m)
    std::map<std::string, std::string> dealerInfo;
    // (assembly, name)
    std::map<std::pair<std::string, std::string>, std::string> assemblyApData;
    // (assembly) -> items by seq
    std::map<std::string, std::vector<AssemblyItem>> assemblyItems;
    // (name) -> rows in stored order
    std::map<std::string, std::vector<AlignRow>> alignTable;
    // (key) -> items by seq (cover-plate lines)
    std::map<std::string, std::vector<AssemblyItem>> genlineItems;

private:
    long m_order = 0; // stored order for rows without seq
};

// v lies within [min, max] (tolerance 1e-6); an empty bound is open. Range tables and article
// rules store their bounds as text.
bool InOptionalRange(const std::string& min, const std::string& max, double v);

// The catalogue the platform reads; the host fills it once at start-up.
Catalog& GetCatalog();

} // namespace platform
