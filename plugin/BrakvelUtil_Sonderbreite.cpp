// The special-width update: the wardrobe width in force is clamped to what the modules and
// leaves allow, the part the fixed leaves leave over is shared out evenly over the free leaves in
// whole millimetres (the fractions carried on from leaf to leaf), leaves above their maximum hand
// the excess on to the leaves that still have room, and the leaf widths are summed back into the
// module rows and the wardrobe row. A table that was not built for the wardrobe as it stands is
// left alone for the wardrobe to build anew.
#include "BrakvelUtil.h"

#include "BrakvelClassIds.h"
#include "BrakvelSpecialWidthRows.h"
#include "BrakvelSpecialWidthTable.h"
#include "BrakvelTrace.h"

#include "ZrContainers/ZrContainers.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrTables.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using brakvel_da::FindSpecialWidthRow;
using brakvel_da::FindSpecialWidthWardrobeRow;
using brakvel_da::SpecialWidthRow;
using brakvel_da::SpecialWidthRowView;
// A running carry above this is a whole millimetre.
constexpr double UEBERTRAG_GANZER_MM = 0.99;
// Widths and excesses closer than this count as equal (mm).
constexpr double BREITEN_TOLERANZ = 0.001;

struct LeafRow {
    CPO_ZR* leaf = nullptr;
    long row = -1;
};

struct ModuleRows {
    CPO_ZR* module = nullptr;
    long index = 0; // in the module search, null entries included, as the generation counts
    long row = -1;
    // Entries of the leaf search, null entries included, as the table's generation counts them.
    long leafEntries = 0;
    std::vector<LeafRow> leaves;
};

// The rows of the table other than the wardrobe's, in order.
class RowWalk {
public:
    RowWalk(const CQsStringDataTable& table, long wardrobeRow)
        : m_table(table), m_skip(wardrobeRow) {}
    // The next row when it is the element's row of that kind, else -1.
    long Next(const char* kind, const std::string& guid) {
        if (m_next == m_skip)
            ++m_next;
        if (m_next >= m_table.GetRowCount())
            return -1;
        const SpecialWidthRowView row(m_table, m_next);
        if (row.Kind() != kind || row.Guid() != guid)
            return -1;
        return m_next++;
    }
    // No rows are left.
    bool AtEnd() {
        if (m_next == m_skip)
            ++m_next;
        return m_next >= m_table.GetRowCount();
    }

private:
    const CQsStringDataTable& m_table;
    long m_skip;
    long m_next = 0;
};

// Every module and leaf of the wardrobe with its row. False when the rows after the wardrobe's
// are not exactly those of its modules, each followed by its leaves, in the order the table's
// generation writes them: a module or leaf without its row, or a row of one the wardrobe no
// longer has.
bool FindRows(CPO_ZR* wardrobe, const CQsStringDataTable& table, long wardrobeRow,
              std::vector<ModuleRows>& out) {
    RowWalk rows(table, wardrobeRow);
    CSearchLOList modules;
    modules.SearchKeyRecursivDown(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, wardrobe, false,
                                  false);
    for (long i = 0; i < modules.GetLOCount(); ++i) {
        CPO_ZR* module = modules.GetLO(i);
        if (!module)
            continue;
        ModuleRows m;
        m.module = module;
        m.index = i;
        m.row = rows.Next(SONDERBREITE_ZEILE_MODUL, module->GetGUID());
        if (m.row < 0)
            return false;
        CSearchLOList leaves;
        leaves.SearchKeyRecursivDown(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL, module, false,
                                     false);
        m.leafEntries = leaves.GetLOCount();
        for (long j = 0; j < leaves.GetLOCount(); ++j) {
            CPO_ZR* leaf = leaves.GetLO(j);
            if (!leaf)
                continue;
            const long row = rows.Next(SONDERBREITE_ZEILE_TUER, leaf->GetGUID());
            if (row < 0)
                return false;
            m.leaves.push_back({leaf, row});
        }
        out.push_back(std::move(m));
    }
    return rows.AtEnd();
}

// Every module row still gives the nominal width the catalogue gives the module now; a module
// past the end of the catalogue's list has nothing to compare with.
bool NominalWidthsHold(const std::vector<ModuleRows>& modules, const CQsStringDataTable& table,
                       const CZrVectorDouble& widths) {
    for (const ModuleRows& m : modules) {
        const std::optional<double> nominal = brakvel_da::SpecialWidthNominal(widths, m.index);
        if (nominal && !CZrMath3D::Equal(SpecialWidthRowView(table, m.row).Max(), *nominal,
                                         CZrMath3D::EpsilonMed))
            return false;
    }
    return true;
}

// Sums of one module or of the whole wardrobe: what fixed and kept leaves and the gaps take, and
// the lowest and highest width the leaves and gaps allow.
struct WidthSums {
    double fix = 0.0;
    double low = 0.0;
    double high = 0.0;
    void AddAll(double w) {
        fix += w;
        low += w;
        high += w;
    }
};

// Sets the states, fixes and limits of a module's leaf rows and its module row; the free leaves'
// GUIDs go to freeLeaves. Returns the module's sums, its side share included. The fixes are the
// ones the table's generation sets, so a module it locked is never narrowed; a module without
// leaves stands at its nominal width.
WidthSums UpdateModuleRows(const ModuleRows& m, CQsStringDataTable& table,
                           CZrVectorString& freeLeaves) {
    SpecialWidthRow moduleRow(table, m.row);
    const long moduleState = moduleRow.State();
    const bool locked = brakvel_da::SpecialWidthModuleLocked(m.module);
    const double moduleWidth = moduleRow.Width();
    const double share = moduleRow.Share();
    const long n = m.leafEntries;
    WidthSums sums;
    long keptLeaves = 0;
    long fixedLeaves = 0;

    for (const LeafRow& d : m.leaves) {
        SpecialWidthRow row(table, d.row);
        const std::string side = row.Side();
        const long leafState = row.State();
        const double leafWidth = row.Width();
        const double leafMin = row.Min();
        const double leafMax = row.Max();
        const double gap = row.Share();

        const bool fixed = brakvel_da::SpecialWidthLeafFixed(locked, d.leaf, side);
        row.SetFixed(fixed ? 1 : 0);
        if (fixed)
            ++fixedLeaves;

        long state = leafState;
        if (moduleState == SONDERBREITE_STATUS_MODUL_ZURUECKSETZEN)
            state = 0;
        else if (moduleState == SONDERBREITE_STATUS_MODUL_GLEICH_VERTEILEN)
            state = SONDERBREITE_STATUS_TUER_BEHALTEN;
        row.SetState(state);
        if (state == SONDERBREITE_STATUS_TUER_BEHALTEN)
            ++keptLeaves;

        sums.AddAll(gap);
        double low = leafMin;
        double high = leafMax;
        if (fixed) {
            row.SetWidth(leafMax);
            low = high = leafMax;
            sums.AddAll(leafMax);
        } else if (moduleState == SONDERBREITE_STATUS_MODUL_GLEICH_VERTEILEN) {
            const double even =
                (moduleWidth - static_cast<double>(n) * gap) / static_cast<double>(n);
            row.SetWidth(even);
            low = high = even;
            sums.AddAll(even);
        } else if (state == SONDERBREITE_STATUS_TUER_BEHALTEN) {
            low = high = leafWidth;
            sums.AddAll(leafWidth);
        } else {
            sums.low += leafMin;
            sums.high += leafMax;
            freeLeaves.Add(d.leaf->GetGUID());
        }
        row.SetLow(low);
        row.SetHigh(high);
    }

    if (m.leaves.empty()) {
        // Nothing of it can be narrowed: it takes its nominal width, as a fixed leaf takes its
        // own, and the sums back leave it so.
        const double nominal = moduleRow.Max(moduleWidth);
        moduleRow.SetWidth(nominal);
        sums.AddAll(nominal);
    }
    moduleRow.SetFixed(locked || fixedLeaves == n ? 1 : 0);
    moduleRow.SetState(keptLeaves == n ? 1 : 0);
    sums.AddAll(share);
    return sums;
}

// Shares rest out evenly over the free leaves in whole millimetres: each leaf takes the whole
// part, the fractions are carried from leaf to leaf and make a leaf one millimetre wider once
// they reach a whole one. A leaf is capped at its maximum; what it cannot take, and the carry
// left at the end, go to the leaves that still have room.
void ShareOut(CZrVectorString& freeLeaves, CQsStringDataTable& table, double rest) {
    double per = rest / static_cast<double>(freeLeaves.size());
    const double fraction = std::fmod(per, 1.0);
    per = std::floor(per);
    double carry = 0.0;
    double over = 0.0;
    for (const std::string& guid : freeLeaves) {
        SpecialWidthRow row(table, FindSpecialWidthRow(table, guid));
        const double leafMax = row.Max(per);
        double width = per;
        carry += fraction;
        if (carry > UEBERTRAG_GANZER_MM) {
            width += 1.0;
            carry -= 1.0;
        }
        if (width > leafMax) {
            over += width - leafMax;
            width = leafMax;
        }
        row.SetWidth(width);
    }
    over += carry;
    if (over > BREITEN_TOLERANZ)
        TuerAufmassAufteilen(freeLeaves, &table, over);
}

// Sums the leaf widths (with their gaps) into their module rows and the module rows (with their
// side shares) into the total; the wardrobe row is skipped, and a module row without leaf rows
// keeps its width. Returns the total and counts the leaves below their maximum.
double SumBack(CQsStringDataTable& table, long wardrobeRow, long& belowMax) {
    double total = 0.0;
    belowMax = 0;
    long moduleRow = -1;
    long leafRows = 0;
    double sum = 0.0;
    auto closeBlock = [&]() {
        if (moduleRow < 0)
            return;
        SpecialWidthRow row(table, moduleRow);
        if (leafRows > 0)
            row.SetWidth(sum);
        total += row.Width() + row.Share();
    };
    for (long r = 0; r < table.GetRowCount(); ++r) {
        if (r == wardrobeRow)
            continue;
        const SpecialWidthRow row(table, r);
        if (!row.IsLeaf()) {
            closeBlock();
            moduleRow = r;
            leafRows = 0;
            sum = 0.0;
            continue;
        }
        if (moduleRow < 0)
            continue; // a leaf row before any module row belongs to no module
        const double width = row.Width();
        sum += width + row.Share();
        ++leafRows;
        if (row.Max() > width)
            ++belowMax;
    }
    closeBlock();
    return total;
}

} // namespace

long BrakvelUtil::UpdateSonderbreiteInfoTable(CQsStringDataTable* table) {
    BRAKVEL_TRACE_ENTER("BrakvelUtil::UpdateSonderbreiteInfoTable");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (!table)
            return brakvel_da::SONDERBREITE_TABELLE_PASST_NICHT;
        CQsStringDataTable& t = *table;
        const long p = FindSpecialWidthWardrobeRow(t);
        if (p < 0)
            return brakvel_da::SONDERBREITE_TABELLE_PASST_NICHT;
        CZrMc* mc = GetZrMc();
        CPO_ZR* wardrobe = mc ? mc->SearchLObyGuid(SpecialWidthRow(t, p).Guid(), -1) : nullptr;
        if (!wardrobe)
            return brakvel_da::SONDERBREITE_TABELLE_PASST_NICHT;
        // Check the whole table before writing, so a table that no longer describes the wardrobe
        // is left as it was for its owner to build anew: recorded for another article, rows that
        // are not its modules' and leaves', modules whose catalogue width changed, or a number
        // that is none.
        SpecialWidthRow wardrobeRow(t, p);
        const brakvel_da::SpecialWidthOrigin origin = brakvel_da::SpecialWidthOriginOf(wardrobe);
        std::vector<ModuleRows> modules;
        if (!brakvel_da::SpecialWidthRecordFits(wardrobeRow, origin.article) ||
            !brakvel_da::SpecialWidthNumbersFinite(t) || !FindRows(wardrobe, t, p, modules) ||
            !NominalWidthsHold(
                modules, t, brakvel_da::SpecialWidthModuleWidths(wardrobe, origin.article).widths))
            return brakvel_da::SONDERBREITE_TABELLE_PASST_NICHT;
        // The programme's range as the catalogue gives it now: a revised range is offered, and
        // the width the user chose stays where the modules allow it.
        wardrobeRow.SetMin(origin.min);
        wardrobeRow.SetMax(origin.max);

        double width = wardrobeRow.Width(wardrobe->GetDimX());
        WidthSums total;
        CZrVectorString freeLeaves;
        for (const ModuleRows& m : modules) {
            const WidthSums s = UpdateModuleRows(m, t, freeLeaves);
            total.fix += s.fix;
            total.low += s.low;
            total.high += s.high;
        }

        if (width < total.low)
            width = total.low;
        else if (width > total.high)
            width = total.high;

        if (!freeLeaves.empty())
            ShareOut(freeLeaves, t, width - total.fix);

        long belowMax = 0;
        const double sum = SumBack(t, p, belowMax);
        wardrobeRow.SetWidth(sum);
        wardrobeRow.SetLow(total.low);
        wardrobeRow.SetHigh(total.high);
        return belowMax;
    }
    BRAKVEL_TRACE_CATCH(0)
}

void TuerAufmassAufteilen(CZrVectorString& leafGuids, CQsStringDataTable* table, double extra) {
    BRAKVEL_TRACE_ENTER("TuerAufmassAufteilen");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (!table || leafGuids.empty())
            return;
        // Only leaves with room left take a share.
        std::vector<long> withRoom;
        for (const std::string& guid : leafGuids) {
            const long r = FindSpecialWidthRow(*table, guid);
            if (r < 0)
                continue;
            const SpecialWidthRow row(*table, r);
            if (row.Width() < row.Max() - BREITEN_TOLERANZ)
                withRoom.push_back(r);
        }
        if (withRoom.empty())
            return;
        const double per = extra / static_cast<double>(withRoom.size());
        double over = 0.0;
        for (long r : withRoom) {
            SpecialWidthRow row(*table, r);
            const double leafMax = row.Max();
            double width = row.Width() + per;
            if (width > leafMax) {
                over += width - leafMax;
                width = leafMax;
            }
            row.SetWidth(width);
        }
        // Each level fills at least one leaf to its maximum, which drops out of the next level,
        // so this ends after at most as many levels as there are leaves.
        if (over > BREITEN_TOLERANZ && !CZrMath3D::Equal(over, extra, CZrMath3D::EpsilonMed))
            TuerAufmassAufteilen(leafGuids, table, over);
    }
    BRAKVEL_TRACE_CATCH()
}
