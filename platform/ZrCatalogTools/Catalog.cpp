/*
 * Builds the in-memory catalogue: AddRow takes one row, a map from column name to text, picks the
 * table by name and stores the row under that table's key, and Finish sorts the multi-row tables
 * by seq. Rows must arrive with tables in TableNames order, since assembly_item_value attaches to
 * items added earlier, and Finish runs after the last row. Every change increments
 * g_catalogGeneration, and GetCatalog returns the single shared instance.
 */
#include "ZrCatalogTools/Catalog.h"

#include "ZrSceneLib/ZrHelpers.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace platform {

namespace {

// An absent column and an empty one both give "".
std::string Get(const Row& r, const std::string& col) {
    auto it = r.find(col);
    return it == r.end() ? std::string() : it->second;
}

// Absent or empty text gives def; other text goes through TextToLong.
long GetL(const Row& r, const std::string& col, long def = 0) {
    auto it = r.find(col);
    if (it == r.end() || it->second.empty())
        return def;
    return TextToLong(it->second);
}

// No default: an absent column's empty text is still passed to TextToDouble.
double GetD(const Row& r, const std::string& col) { return TextToDouble(Get(r, col)); }

// Empty text gives OptionalBound{}; any other text gives a closed bound ({false, value}) that
// InOptionalRange checks with its 1e-6 tolerance.
OptionalBound GetBound(const Row& r, const std::string& col) {
    const std::string text = Get(r, col);
    return text.empty() ? OptionalBound{} : OptionalBound{false, TextToDouble(text)};
}

// Stable, so rows with equal seq keep their load order.
template <class V> void SortBySeq(V& v) {
    std::stable_sort(v.begin(), v.end(),
                     [](const auto& a, const auto& b) { return a.seq < b.seq; });
}

// The rows of the tables whose entries carry many columns; seq falls back to the load order.
ArticleRule ArticleRuleOf(const Row& r, long order) {
    ArticleRule a;
    a.seq = GetL(r, "seq", order);
    a.classId = GetL(r, "class_id");
    // Columns var1 to var9 fill var[0] to var[8].
    for (int i = 0; i < 9; ++i)
        a.var[i] = Get(r, "var" + std::to_string(i + 1));
    // An absent type_group gives -1, the other numeric columns 0.
    a.typeGroup = GetL(r, "type_group", -1);
    a.hinge = Get(r, "hinge");
    a.marker = Get(r, "marker");
    a.dxMin = GetBound(r, "dx_min");
    a.dxMax = GetBound(r, "dx_max");
    a.dyMin = GetBound(r, "dy_min");
    a.dyMax = GetBound(r, "dy_max");
    a.dzMin = GetBound(r, "dz_min");
    a.dzMax = GetBound(r, "dz_max");
    a.article = Get(r, "article");
    return a;
}

RangeRow RangeRowOf(const Row& r, long order) {
    RangeRow rr;
    // An empty programme marks a row that RangeLookup applies to every programme.
    rr.programme = Get(r, "programme");
    rr.seq = GetL(r, "seq", order);
    const char* ax[3] = {"a", "b", "c"};
    // All three pairs, a_min through c_max, are read even for range2 rows.
    for (int i = 0; i < 3; ++i) {
        rr.min[i] = GetBound(r, std::string(ax[i]) + "_min");
        rr.max[i] = GetBound(r, std::string(ax[i]) + "_max");
    }
    rr.value = Get(r, "value");
    return rr;
}

AssemblyItem AssemblyItemOf(const Row& r, long order) {
    AssemblyItem it;
    it.seq = GetL(r, "seq", order);
    it.classId = GetL(r, "class_id");
    it.name = Get(r, "name");
    it.mainKey = GetL(r, "main_key");
    it.indexKey = GetL(r, "index_key");
    // Sizes, positions and rotation stay as text.
    it.dx = Get(r, "dx");
    it.dy = Get(r, "dy");
    it.dz = Get(r, "dz");
    it.px = Get(r, "px");
    it.py = Get(r, "py");
    it.pz = Get(r, "pz");
    it.rz = Get(r, "rz");
    it.subAssembly = Get(r, "sub_assembly");
    return it;
}

// Align rows carry no seq and stay in load order.
AlignRow AlignRowOf(const Row& r) {
    AlignRow a;
    a.article = Get(r, "article");
    a.hitClass = GetL(r, "hit_class");
    a.dx = GetD(r, "dx");
    a.dy = GetD(r, "dy");
    a.dz = GetD(r, "dz");
    a.rz = GetD(r, "rz");
    return a;
}

} // namespace

// The order matters: assembly_item_value rows can only attach to items whose assembly_item rows
// are already added.
const std::vector<std::string>& Catalog::TableNames() {
    static const std::vector<std::string> names = {"ctp",
                                                   "prog_info",
                                                   "prog_table",
                                                   "prog_article_rule",
                                                   "named_table",
                                                   "ap_value",
                                                   "ap_list",
                                                   "range2",
                                                   "range3",
                                                   "article_info",
                                                   "article_price",
                                                   "article_property_key",
                                                   "manufacturer_text",
                                                   "dealer_info",
                                                   "assembly_ap_data",
                                                   "assembly_item",
                                                   "assembly_item_value",
                                                   "align_table",
                                                   "genline_item"};
    return names;
}

std::string Catalog::Lower(const std::string& s) {
    std::string r = s;
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    for (auto& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// Assigning a default Catalog empties every table and resets m_order; the generation counter is a
// global and survives.
void Catalog::Clear() {
    *this = Catalog{};
    NoteCatalogChange();
}

void Catalog::AddRow(const std::string& table, const Row& r) {
    // Incremented before dispatch, so even a row that then throws counts as a change.
    NoteCatalogChange();
    // m_order counts rows over all tables, so a row without seq sorts at its load position: after
    // Clear, the fifth row loaded gets seq 5.
    ++m_order;
    // Lowered once for every table; tables without a manufacturer column get "".
    const std::string m = Lower(Get(r, "manufacturer"));
    if (table == "ctp") {
        // The ctp key has no manufacturer; a later row with the same key replaces the earlier
        // value, as in every single-value table below.
        ctp.m_rows[{Get(r, "key"), Get(r, "sel1"), Get(r, "sel2")}] = Get(r, "value");
    } else if (table == "prog_info") {
        progInfo.m_rows[{m, Get(r, "programme"), Get(r, "key")}] = Get(r, "value");
    } else if (table == "prog_table") {
        progTable.m_rows[{m, Get(r, "programme"), Get(r, "article"), GetL(r, "col")}] =
            Get(r, "value");
    } else if (table == "prog_article_rule") {
        articleRules.m_rows[{m, Get(r, "programme")}].push_back(ArticleRuleOf(r, m_order));
    } else if (table == "named_table") {
        namedTables.m_rows[{m, Get(r, "name")}].SetString(GetL(r, "col"), GetL(r, "row"),
                                                          Get(r, "value"));
    } else if (table == "ap_value") {
        // col defaults to 5, the same number as AP_ZR_WERT_SPALTE, when absent or empty.
        ApValueRow a{Get(r, "entry"), GetL(r, "col", 5), Get(r, "value"), Get(r, "type")};
        apRows.m_rows[{m, Get(r, "programme"), Get(r, "article")}].push_back(a);
    } else if (table == "ap_list") {
        // Each entry keeps its seq, defaulting to m_order, and Finish sorts by it.
        apList.m_rows[{m, Get(r, "programme"), Get(r, "article"), Get(r, "entry")}].emplace_back(
            GetL(r, "seq", m_order), Get(r, "value"));
    } else if (table == "range2" || table == "range3") {
        (table == "range2" ? range2.m_rows : range3.m_rows)[Get(r, "name")].push_back(
            RangeRowOf(r, m_order));
    } else if (table == "article_info") {
        articleInfo.m_rows[{m, Get(r, "programme"), Get(r, "article"), GetL(r, "col")}] =
            Get(r, "value");
    } else if (table == "article_price") {
        articlePrice.m_rows[{m, Get(r, "programme"), Get(r, "article_text")}] = GetD(r, "price");
    } else if (table == "article_property_key") {
        articlePropertyKeys.m_rows[{m, Get(r, "programme"), Get(r, "article")}].push_back(
            GetL(r, "key"));
    } else if (table == "manufacturer_text") {
        manufacturerText.m_rows[{m, Get(r, "name"), Get(r, "section"), Get(r, "key")}] =
            Get(r, "text");
    } else if (table == "dealer_info") {
        // One name per manufacturer; a later row replaces it.
        dealerInfo.m_rows[m] = Get(r, "pricelist_internal_name");
    } else if (table == "assembly_ap_data") {
        assemblyApData.m_rows[{Get(r, "assembly"), Get(r, "name")}] = Get(r, "value");
    } else if (table == "assembly_item" || table == "genline_item") {
        AssemblyItem it = AssemblyItemOf(r, m_order);
        // Both tables share the item shape: assembly_item is keyed by assembly, genline_item by
        // key.
        if (table == "assembly_item")
            assemblyItems.m_rows[Get(r, "assembly")].push_back(std::move(it));
        else
            genlineItems.m_rows[Get(r, "key")].push_back(std::move(it));
    } else if (table == "assembly_item_value") {
        // Values attach to an item already loaded (tables load in TableNames order).
        auto& items = assemblyItems.m_rows[Get(r, "assembly")];
        // An absent seq gives 0; items that had no seq column took their load position, so the
        // value row must name that number.
        long seq = GetL(r, "seq");
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const AssemblyItem& i) { return i.seq == seq; });
        // Throws invalid_argument; rows added before stay in place.
        if (it == items.end())
            throw std::invalid_argument("assembly_item_value: no item " + Get(r, "assembly") + "/" +
                                        std::to_string(seq));
        it->values.push_back({Get(r, "kind"), Get(r, "id_or_name"), Get(r, "value")});
    } else if (table == "align_table") {
        alignTable.m_rows[Get(r, "name")].push_back(AlignRowOf(r));
    } else {
        // m_order and the generation were already incremented when this throws.
        throw std::invalid_argument("unknown catalogue table '" + table + "'");
    }
}

// Only the listed tables are sorted; apRows, alignTable and the keyed single-value tables keep
// load order or key order.
void Catalog::Finish() {
    NoteCatalogChange();
    for (auto& [k, v] : articleRules.m_rows)
        SortBySeq(v);
    for (auto& [k, v] : range2.m_rows)
        SortBySeq(v);
    for (auto& [k, v] : range3.m_rows)
        SortBySeq(v);
    for (auto& [k, v] : assemblyItems.m_rows)
        SortBySeq(v);
    for (auto& [k, v] : genlineItems.m_rows)
        SortBySeq(v);
    // ap_list pairs sort on their first member, the seq.
    for (auto& [k, v] : apList.m_rows)
        std::stable_sort(v.begin(), v.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
}

bool InOptionalRange(const OptionalBound& min, const OptionalBound& max, double v) {
    const double tol = 1e-6;
    if (!min.open && v < min.value - tol)
        return false;
    if (!max.open && v > max.value + tol)
        return false;
    return true;
}

// Starts at 1 and only increases, once per NoteCatalogChange call.
unsigned long g_catalogGeneration = 1;

void NoteCatalogChange() { ++g_catalogGeneration; }

Catalog& GetCatalog() {
    // Function-local static, built on first use and shared by every caller.
    static Catalog c;
    return c;
}

} // namespace platform
