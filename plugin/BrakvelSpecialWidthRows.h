// Typed access to the rows of the special-width table SONDERBREITE_INFO of a modular wardrobe.
// Row 0 is the wardrobe ("PO"), then each module ("MODUL") followed by its leaves ("TUER"); a row
// is found again by its element's GUID. The twelve columns:
//
//   0 kind    1 GUID     2 width in force   3 low    4 high    5 minimum   6 maximum
//   7 fixed   8 state    9 share (module: its side share; leaf: its gap)
//   10 side (leaf: hinge side "L"/"R"; wardrobe: the article the table was built for)
//   11 no-shortening switch of the catalogue (leaf)
//
// The wardrobe row records the article the table was built for in column 10 (empty in a table the
// dialog wrote back) and the programme's width range in columns 5 and 6. A saved table is updated,
// keeping the user's states and widths, as long as it still describes the wardrobe: its rows are
// those of the wardrobe's modules, each followed by its leaves, every module row's nominal width
// is the one the catalogue gives now, every number is finite, and a recorded article is the
// wardrobe's. Any other table is built anew. A changed width range alone is no reason: the update
// writes the new range into the wardrobe row.
//
// The table's generation, its update and its readers all go through these accessors, so the
// layout is written down once.
#pragma once

#include "BrakvelSpecialWidthTable.h"

#include "ZrContainers/ZrContainers.h"
#include "ZrSceneLib/ZrTables.h"

#include <optional>
#include <string>

class CPO_ZR;

namespace brakvel_da {

// The update's answer for a table that does not match its wardrobe (see above): nothing is
// written, and the wardrobe builds the table anew.
constexpr long SONDERBREITE_TABELLE_PASST_NICHT = -1;

// Reading one row; getters take the value for an absent or empty cell.
class SpecialWidthRowView {
public:
    SpecialWidthRowView(const CQsStringDataTable& table, long row) : m_table(&table), m_row(row) {}

    long Index() const { return m_row; }
    std::string Kind() const { return Str(SONDERBREITE_SPALTE_ART, ""); }
    std::string Guid() const { return Str(SONDERBREITE_SPALTE_GUID, ""); }
    bool IsLeaf() const { return Kind() == SONDERBREITE_ZEILE_TUER; }
    double Width(double def = 0.0) const { return Dbl(SONDERBREITE_SPALTE_BREITE, def); }
    double Low(double def = 0.0) const { return Dbl(SONDERBREITE_SPALTE_UNTEN, def); }
    double High(double def = 0.0) const { return Dbl(SONDERBREITE_SPALTE_OBEN, def); }
    double Min(double def = 0.0) const { return Dbl(SONDERBREITE_SPALTE_MIN, def); }
    double Max(double def = 0.0) const { return Dbl(SONDERBREITE_SPALTE_MAX, def); }
    long Fixed(long def = 0) const { return Lng(SONDERBREITE_SPALTE_FIX, def); }
    long State(long def = 0) const { return Lng(SONDERBREITE_SPALTE_STATUS, def); }
    double Share(double def = 0.0) const { return Dbl(SONDERBREITE_SPALTE_ANTEIL, def); }
    std::string Side(const std::string& def = "") const {
        return Str(SONDERBREITE_SPALTE_SEITE, def);
    }
    std::string Article() const { return Str(SONDERBREITE_SPALTE_ARTIKEL, ""); }
    long NoShortening(long def = 0) const {
        return Lng(SONDERBREITE_SPALTE_KUERZUNG_UNTERBINDEN, def);
    }

private:
    std::string Str(long col, const std::string& def) const {
        return m_table->GetString(col, m_row, def);
    }
    double Dbl(long col, double def) const { return m_table->GetDouble(col, m_row, def); }
    long Lng(long col, long def) const { return m_table->GetLong(col, m_row, def); }

    const CQsStringDataTable* m_table;
    long m_row;
};

// Reading and writing one row.
class SpecialWidthRow : public SpecialWidthRowView {
public:
    SpecialWidthRow(CQsStringDataTable& table, long row)
        : SpecialWidthRowView(table, row), m_table(&table), m_row(row) {}

    void SetWidth(double v) { m_table->SetDouble(SONDERBREITE_SPALTE_BREITE, m_row, v); }
    void SetLow(double v) { m_table->SetDouble(SONDERBREITE_SPALTE_UNTEN, m_row, v); }
    void SetHigh(double v) { m_table->SetDouble(SONDERBREITE_SPALTE_OBEN, m_row, v); }
    void SetMin(double v) { m_table->SetDouble(SONDERBREITE_SPALTE_MIN, m_row, v); }
    void SetMax(double v) { m_table->SetDouble(SONDERBREITE_SPALTE_MAX, m_row, v); }
    void SetFixed(long v) { m_table->SetLong(SONDERBREITE_SPALTE_FIX, m_row, v); }
    void SetState(long v) { m_table->SetLong(SONDERBREITE_SPALTE_STATUS, m_row, v); }
    void SetShare(double v) { m_table->SetDouble(SONDERBREITE_SPALTE_ANTEIL, m_row, v); }

private:
    CQsStringDataTable* m_table;
    long m_row;
};

// A whole row as the table's generation writes it.
struct SpecialWidthValues {
    std::string kind;
    std::string guid;
    double width = 0.0;
    double low = 0.0;
    double high = 0.0;
    double min = 0.0;
    double max = 0.0;
    long fixed = 0;
    long state = 0;
    double share = 0.0;
    // Leaf rows only: the wardrobe and module rows leave both columns empty.
    std::string side;
    long noShortening = 0;
    // Wardrobe row only, in the side's column.
    std::string article;
};

// Writes all twelve columns of row (the table grows to hold it).
void WriteSpecialWidthRow(CQsStringDataTable& table, long row, const SpecialWidthValues& v);

// The row of the element with that GUID, -1 when it has none.
inline long FindSpecialWidthRow(const CQsStringDataTable& table, const std::string& guid) {
    return table.FindRow(SONDERBREITE_SPALTE_GUID, guid);
}
// The width in force of the element's row; none when the element has no row or its width is
// empty or no finite number, which readers take as no row at all.
std::optional<double> SpecialWidthInForce(const CQsStringDataTable& table, const std::string& guid);

// The wardrobe's row, -1 when the table has none.
inline long FindSpecialWidthWardrobeRow(const CQsStringDataTable& table) {
    return table.FindRow(SONDERBREITE_SPALTE_ART, SONDERBREITE_ZEILE_PO);
}

// What a table is built for: the wardrobe's article (with its suffix) and the programme's width
// range for that article (1.0 where the programme table has no value).
struct SpecialWidthOrigin {
    std::string article;
    double min = 0.0;
    double max = 0.0;
};
SpecialWidthOrigin SpecialWidthOriginOf(CPO_ZR* wardrobe);

// Whether the wardrobe row's record of the article fits the article: an empty record (a table
// written by the dialog, or saved before tables kept the record) fits any article.
bool SpecialWidthRecordFits(const SpecialWidthRowView& wardrobeRow, const std::string& article);

// The modules' nominal widths as the catalogue gives them now: the AP list of module widths,
// keyed by the article (with its suffix), or by the type group where the programme keys its
// assemblies so. listKey and typeGroup say which list was read.
struct SpecialWidthModuleList {
    std::string listKey;
    long typeGroup = 0;
    CZrVectorDouble widths;
};
SpecialWidthModuleList SpecialWidthModuleWidths(CPO_ZR* wardrobe, const std::string& article);

// The nominal width of module i (in search order): its entry in the list, or, past the list's
// end, none (the caller takes the module's own width).
std::optional<double> SpecialWidthNominal(const CZrVectorDouble& widths, long i);

// Every number the table holds (widths, limits, shares and gaps) is finite; an empty cell counts
// as its default.
bool SpecialWidthNumbersFinite(const CQsStringDataTable& table);

// The leaves of the module may not change width: the user fixed the module, or it has drawer
// fronts (any drawer-front code but the one for none, or no code at all).
bool SpecialWidthModuleLocked(CPO_ZR* module);

// The leaf may not change width: its module is locked, or the leaf may not be shortened on its
// hinge side.
bool SpecialWidthLeafFixed(bool moduleLocked, CPO_ZR* leaf, const std::string& side);

} // namespace brakvel_da
