// The special-width update: the wardrobe width in force is clamped to what the modules and
// leaves allow, the part the fixed leaves leave over is shared out evenly over the free leaves in
// whole millimetres (the fractions carried on from leaf to leaf), leaves above their maximum hand
// the excess on to the leaves that still have room, and the leaf widths are summed back into the
// module rows and the wardrobe row.
#include "BrakvelUtil.h"

#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelSpecialWidthRows.h"
#include "BrakvelSpecialWidthTable.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrContainers/ZrContainers.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using brakvel_da::FindSpecialWidthRow;
using brakvel_da::FindSpecialWidthWardrobeRow;
using brakvel_da::SpecialWidthRow;

// The update counts a fixed side share per module, not the catalogue's side thicknesses: the
// first module carries both outer sides' share, every other one its middle side's.
constexpr double ANTEIL_ERSTES_MODUL = 30.0;
constexpr double ANTEIL_WEITERES_MODUL = 15.0;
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
    long row = -1;
    // Position in the module search; the side share depends on it.
    long position = 0;
    // Entries of the leaf search, null entries included, as the table's generation counts them.
    long leafEntries = 0;
    std::vector<LeafRow> leaves;
};

// Every module and leaf of the wardrobe with its row; false when one has none.
bool FindRows(CPO_ZR* wardrobe, const CQsStringDataTable& table, std::vector<ModuleRows>& out) {
    CSearchLOList modules;
    modules.SearchKeyRecursivDown(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, wardrobe, false,
                                  false);
    for (long i = 0; i < modules.GetLOCount(); ++i) {
        CPO_ZR* module = modules.GetLO(i);
        if (!module)
            continue;
        ModuleRows m;
        m.module = module;
        m.position = i;
        m.row = FindSpecialWidthRow(table, module->GetGUID());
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
            const long row = FindSpecialWidthRow(table, leaf->GetGUID());
            if (row < 0)
                return false;
            m.leaves.push_back({leaf, row});
        }
        out.push_back(std::move(m));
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
// GUIDs go to freeLeaves. Returns the module's sums, its side share included.
WidthSums UpdateModuleRows(const ModuleRows& m, CQsStringDataTable& table,
                           CZrVectorString& freeLeaves) {
    SpecialWidthRow moduleRow(table, m.row);
    const long moduleState = moduleRow.State();
    const long moduleFix =
        m.module->F_GL(FN_BRAKVEL_BREITENKUERZUNG_MODUL_FIX_L, 0, 0, false, false);
    const double moduleWidth = moduleRow.Width();
    const double share = m.position == 0 ? ANTEIL_ERSTES_MODUL : ANTEIL_WEITERES_MODUL;
    const long n = m.leafEntries;
    WidthSums sums;
    long keptLeaves = 0;

    for (const LeafRow& d : m.leaves) {
        SpecialWidthRow row(table, d.row);
        const std::string side = row.Side();
        const long leafState = row.State();
        const double leafWidth = row.Width();
        const double leafMin = row.Min();
        const double leafMax = row.Max();
        const double gap = row.Share();

        long fixed = moduleFix;
        if (fixed == 0)
            fixed = GetBrakvelUtil()->PruefeAusfTuerFuerKuerzungErlaubt(d.leaf, side) ? 0 : 1;
        row.SetFixed(fixed);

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
        if (fixed == 1) {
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

    moduleRow.SetFixed(moduleFix);
    moduleRow.SetState(keptLeaves == n ? 1 : 0);
    moduleRow.SetShare(share);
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
// side shares) into the total; the wardrobe row is skipped. Returns the total and counts the
// leaves below their maximum.
double SumBack(CQsStringDataTable& table, long wardrobeRow, long& belowMax) {
    double total = 0.0;
    belowMax = 0;
    long moduleRow = -1;
    double sum = 0.0;
    auto closeBlock = [&]() {
        if (moduleRow < 0)
            return;
        SpecialWidthRow row(table, moduleRow);
        total += sum + row.Share();
        row.SetWidth(sum);
    };
    for (long r = 0; r < table.GetRowCount(); ++r) {
        if (r == wardrobeRow)
            continue;
        const SpecialWidthRow row(table, r);
        if (!row.IsLeaf()) {
            closeBlock();
            moduleRow = r;
            sum = 0.0;
            continue;
        }
        if (moduleRow < 0)
            continue; // a leaf row before any module row belongs to no module
        const double width = row.Width();
        sum += width + row.Share();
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
        // Check the whole table before writing, so a table that does not match the wardrobe is
        // left as it was for its owner to build anew.
        std::vector<ModuleRows> modules;
        if (!FindRows(wardrobe, t, modules))
            return brakvel_da::SONDERBREITE_TABELLE_PASST_NICHT;

        const std::string manufacturer = wardrobe->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        const std::string programme = wardrobe->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        const std::string article = wardrobe->GetStringGlobal(VAR_ZR_ARTIKELNR_S, "", 0);
        SpecialWidthRow wardrobeRow(t, p);
        double width = wardrobeRow.Width(wardrobe->GetDimX());
        CZrInfoCenter* info = GetZrInfoCenter();
        wardrobeRow.SetMin(info->ProgTableGetInfoValue(manufacturer, programme, article, "", 1.0,
                                                       PROG_ZR_SPALTE_DX_MIN, nullptr));
        wardrobeRow.SetMax(info->ProgTableGetInfoValue(manufacturer, programme, article, "", 1.0,
                                                       PROG_ZR_SPALTE_DX, nullptr));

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
