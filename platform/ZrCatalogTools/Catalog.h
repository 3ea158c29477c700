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

// A bound of an optional range: an empty text in the catalogue leaves it open, any other text is
// read as a number (once, when the row is loaded).
struct OptionalBound {
    bool open = true;
    double value = 0.0;
};

struct ArticleRule {
    long seq = 0;
    long classId = 0;
    std::string var[9];
    long typeGroup = -1;
    std::string hinge, marker;
    OptionalBound dxMin, dxMax, dyMin, dyMax, dzMin, dzMax;
    std::string article;
};

struct RangeRow {
    std::string programme;
    long seq = 0;
    OptionalBound min[3], max[3];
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

// The catalogue's generation: it moves on every change of any of its tables, so an answer
// derived from the catalogue stays valid exactly as long as the generation it was read at.
// Read inline, as kept answers check it on every lookup; only NoteCatalogChange moves it.
extern unsigned long g_catalogGeneration;
inline unsigned long CatalogGeneration() { return g_catalogGeneration; }
void NoteCatalogChange();

// A table of the catalogue. Readers get the map's const interface; the catalogue fills it
// (AddRow, Finish, Clear), and clear and erase are the only changes open to others. Every
// change moves the catalogue's generation.
template <class M> class CatalogTable {
public:
    using key_type = typename M::key_type;
    using mapped_type = typename M::mapped_type;
    using value_type = typename M::value_type;
    using size_type = typename M::size_type;
    using const_iterator = typename M::const_iterator;
    using iterator = const_iterator;

    const_iterator begin() const { return m_rows.begin(); }
    const_iterator end() const { return m_rows.end(); }
    const_iterator find(const key_type& k) const { return m_rows.find(k); }
    const mapped_type& at(const key_type& k) const { return m_rows.at(k); }
    size_type count(const key_type& k) const { return m_rows.count(k); }
    bool contains(const key_type& k) const { return m_rows.contains(k); }
    size_type size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

    void clear() {
        NoteCatalogChange();
        m_rows.clear();
    }
    size_type erase(const key_type& k) {
        NoteCatalogChange();
        return m_rows.erase(k);
    }

private:
    friend class Catalog;
    M m_rows;
};

class Catalog {
public:
    // The tables this catalogue knows, in load order.
    static const std::vector<std::string>& TableNames();
    // Adds one row of a table by column name; throws std::invalid_argument on an unknown table.
    void AddRow(const std::string& table, const Row& row);
    // Restores stored order (by seq) after loading.
    void Finish();
    void Clear();

    static std::string Lower(const std::string& s);

    // (key, sel1, sel2)
    CatalogTable<std::map<std::tuple<std::string, std::string, std::string>, std::string>> ctp;
    // (m, programme, key)
    CatalogTable<std::map<std::tuple<std::string, std::string, std::string>, std::string>> progInfo;
    // (m, programme, article, col)
    CatalogTable<std::map<std::tuple<std::string, std::string, std::string, long>, std::string>>
        progTable;
    // (m, programme) -> rules by seq
    CatalogTable<std::map<std::pair<std::string, std::string>, std::vector<ArticleRule>>>
        articleRules;
    // (m, name) -> table
    CatalogTable<std::map<std::pair<std::string, std::string>, CQsStringDataTable>> namedTables;
    // (m, programme, article) -> rows
    CatalogTable<
        std::map<std::tuple<std::string, std::string, std::string>, std::vector<ApValueRow>>>
        apRows;
    // (m, programme, article, entry) -> list, in stored order
    CatalogTable<std::map<std::tuple<std::string, std::string, std::string, std::string>,
                          std::vector<std::pair<long, std::string>>>>
        apList;
    // (name) -> rows by seq (every programme; "" = all)
    CatalogTable<std::map<std::string, std::vector<RangeRow>>> range2;
    CatalogTable<std::map<std::string, std::vector<RangeRow>>> range3;
    // (m, programme, article, col)
    CatalogTable<std::map<std::tuple<std::string, std::string, std::string, long>, std::string>>
        articleInfo;
    // (m, programme, article text)
    CatalogTable<std::map<std::tuple<std::string, std::string, std::string>, double>> articlePrice;
    // (m, programme, article) -> keys
    CatalogTable<std::map<std::tuple<std::string, std::string, std::string>, std::vector<long>>>
        articlePropertyKeys;
    // (m, name, section, key)
    CatalogTable<
        std::map<std::tuple<std::string, std::string, std::string, std::string>, std::string>>
        manufacturerText;
    // (m)
    CatalogTable<std::map<std::string, std::string>> dealerInfo;
    // (assembly, name)
    CatalogTable<std::map<std::pair<std::string, std::string>, std::string>> assemblyApData;
    // (assembly) -> items by seq
    CatalogTable<std::map<std::string, std::vector<AssemblyItem>>> assemblyItems;
    // (name) -> rows in stored order
    CatalogTable<std::map<std::string, std::vector<AlignRow>>> alignTable;
    // (key) -> items by seq (cover-plate lines)
    CatalogTable<std::map<std::string, std::vector<AssemblyItem>>> genlineItems;

private:
    long m_order = 0; // stored order for rows without seq
};

// v lies within [min, max] (tolerance 1e-6); an open bound does not limit it.
bool InOptionalRange(const OptionalBound& min, const OptionalBound& max, double v);

// The catalogue the platform reads; the host fills it once at start-up.
Catalog& GetCatalog();

} // namespace platform
