// The special-width update: the wardrobe width in force is clamped to what the modules and
// leaves allow, the part the fixed leaves leave over is shared out evenly over the free leaves in
// whole millimetres (the fractions carried on from leaf to leaf), leaves above their maximum hand
// the excess on to the leaves that still have room, and the leaf widths are summed back into the
// module rows and the wardrobe row.
#include "BrakvelUtil.h"

#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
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

// The update counts a fixed side share per module, not the catalogue's side thicknesses: the
// first module carries both outer sides' share, every other one its middle side's.
constexpr double ANTEIL_ERSTES_MODUL = 30.0;
constexpr double ANTEIL_WEITERES_MODUL = 15.0;
// A running carry above this is a whole millimetre.
constexpr double UEBERTRAG_GANZER_MM = 0.99;
// Widths and excesses closer than this count as equal (mm).
constexpr double BREITEN_TOLERANZ = 0.001;

// The result when the table does not match the wardrobe (no wardrobe row, a module or leaf
// without its row): nothing is written, and the table's owner can build it anew.
constexpr long TABELLE_PASST_NICHT = -1;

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
        m.row = table.FindRow(SONDERBREITE_SPALTE_GUID, module->GetGUID());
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
            const long row = table.FindRow(SONDERBREITE_SPALTE_GUID, leaf->GetGUID());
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
    const long moduleState = table.GetLong(SONDERBREITE_SPALTE_STATUS, m.row, 0);
    const long moduleFix =
        m.module->F_GL(FN_BRAKVEL_BREITENKUERZUNG_MODUL_FIX_L, 0, 0, false, false);
    const double moduleWidth = table.GetDouble(SONDERBREITE_SPALTE_BREITE, m.row, 0.0);
    const double share = m.position == 0 ? ANTEIL_ERSTES_MODUL : ANTEIL_WEITERES_MODUL;
    const long n = m.leafEntries;
    WidthSums sums;
    long keptLeaves = 0;

    for (const LeafRow& d : m.leaves) {
        const long r = d.row;
        const std::string side = table.GetString(SONDERBREITE_SPALTE_SEITE, r, "");
        const long leafState = table.GetLong(SONDERBREITE_SPALTE_STATUS, r, 0);
        const double leafWidth = table.GetDouble(SONDERBREITE_SPALTE_BREITE, r, 0.0);
        const double leafMin = table.GetDouble(SONDERBREITE_SPALTE_MIN, r, 0.0);
        const double leafMax = table.GetDouble(SONDERBREITE_SPALTE_MAX, r, 0.0);
        const double gap = table.GetDouble(SONDERBREITE_SPALTE_ANTEIL, r, 0.0);

        long fixed = moduleFix;
        if (fixed == 0)
            fixed = GetBrakvelUtil()->PruefeAusfTuerFuerKuerzungErlaubt(d.leaf, side) ? 0 : 1;
        table.SetLong(SONDERBREITE_SPALTE_FIX, r, fixed);

        long state = leafState;
        if (moduleState == SONDERBREITE_STATUS_MODUL_ZURUECKSETZEN)
            state = 0;
        else if (moduleState == SONDERBREITE_STATUS_MODUL_GLEICH_VERTEILEN)
            state = SONDERBREITE_STATUS_TUER_BEHALTEN;
        table.SetLong(SONDERBREITE_SPALTE_STATUS, r, state);
        if (state == SONDERBREITE_STATUS_TUER_BEHALTEN)
            ++keptLeaves;

        sums.AddAll(gap);
        double low = leafMin;
        double high = leafMax;
        if (fixed == 1) {
            table.SetDouble(SONDERBREITE_SPALTE_BREITE, r, leafMax);
            low = high = leafMax;
            sums.AddAll(leafMax);
        } else if (moduleState == SONDERBREITE_STATUS_MODUL_GLEICH_VERTEILEN) {
            const double even =
                (moduleWidth - static_cast<double>(n) * gap) / static_cast<double>(n);
            table.SetDouble(SONDERBREITE_SPALTE_BREITE, r, even);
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
        table.SetDouble(SONDERBREITE_SPALTE_UNTEN, r, low);
        table.SetDouble(SONDERBREITE_SPALTE_OBEN, r, high);
    }

    table.SetLong(SONDERBREITE_SPALTE_FIX, m.row, moduleFix);
    table.SetLong(SONDERBREITE_SPALTE_STATUS, m.row, keptLeaves == n ? 1 : 0);
    table.SetDouble(SONDERBREITE_SPALTE_ANTEIL, m.row, share);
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
        const long r = table.FindRow(SONDERBREITE_SPALTE_GUID, guid);
        const double leafMax = table.GetDouble(SONDERBREITE_SPALTE_MAX, r, per);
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
        table.SetDouble(SONDERBREITE_SPALTE_BREITE, r, width);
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
        total += sum + table.GetDouble(SONDERBREITE_SPALTE_ANTEIL, moduleRow, 0.0);
        table.SetDouble(SONDERBREITE_SPALTE_BREITE, moduleRow, sum);
    };
    for (long r = 0; r < table.GetRowCount(); ++r) {
        if (r == wardrobeRow)
            continue;
        if (table.GetString(SONDERBREITE_SPALTE_ART, r, "") != SONDERBREITE_ZEILE_TUER) {
            closeBlock();
            moduleRow = r;
            sum = 0.0;
            continue;
        }
        if (moduleRow < 0)
            continue; // a leaf row before any module row belongs to no module
        const double width = table.GetDouble(SONDERBREITE_SPALTE_BREITE, r, 0.0);
        sum += width + table.GetDouble(SONDERBREITE_SPALTE_ANTEIL, r, 0.0);
        if (table.GetDouble(SONDERBREITE_SPALTE_MAX, r, 0.0) > width)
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
            return TABELLE_PASST_NICHT;
        CQsStringDataTable& t = *table;
        const long p = t.FindRow(SONDERBREITE_SPALTE_ART, SONDERBREITE_ZEILE_PO);
        if (p < 0)
            return TABELLE_PASST_NICHT;
        CZrMc* mc = GetZrMc();
        CPO_ZR* wardrobe =
            mc ? mc->SearchLObyGuid(t.GetString(SONDERBREITE_SPALTE_GUID, p, ""), -1) : nullptr;
        if (!wardrobe)
            return TABELLE_PASST_NICHT;
        // Check the whole table before writing, so a table that does not match the wardrobe is
        // left as it was for its owner to build anew.
        std::vector<ModuleRows> modules;
        if (!FindRows(wardrobe, t, modules))
            return TABELLE_PASST_NICHT;

        const std::string manufacturer = wardrobe->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        const std::string programme = wardrobe->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        const std::string article = wardrobe->GetStringGlobal(VAR_ZR_ARTIKELNR_S, "", 0);
        double width = t.GetDouble(SONDERBREITE_SPALTE_BREITE, p, wardrobe->GetDimX());
        CZrInfoCenter* info = GetZrInfoCenter();
        t.SetDouble(SONDERBREITE_SPALTE_MIN, p,
                    info->ProgTableGetInfoValue(manufacturer, programme, article, "", 1.0,
                                                PROG_ZR_SPALTE_DX_MIN, nullptr));
        t.SetDouble(SONDERBREITE_SPALTE_MAX, p,
                    info->ProgTableGetInfoValue(manufacturer, programme, article, "", 1.0,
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
        t.SetDouble(SONDERBREITE_SPALTE_BREITE, p, sum);
        t.SetDouble(SONDERBREITE_SPALTE_UNTEN, p, total.low);
        t.SetDouble(SONDERBREITE_SPALTE_OBEN, p, total.high);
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
            const long r = table->FindRow(SONDERBREITE_SPALTE_GUID, guid);
            if (r < 0)
                continue;
            if (table->GetDouble(SONDERBREITE_SPALTE_BREITE, r, 0.0) <
                table->GetDouble(SONDERBREITE_SPALTE_MAX, r, 0.0) - BREITEN_TOLERANZ)
                withRoom.push_back(r);
        }
        if (withRoom.empty())
            return;
        const double per = extra / static_cast<double>(withRoom.size());
        double over = 0.0;
        for (long r : withRoom) {
            const double leafMax = table->GetDouble(SONDERBREITE_SPALTE_MAX, r, 0.0);
            double width = table->GetDouble(SONDERBREITE_SPALTE_BREITE, r, 0.0) + per;
            if (width > leafMax) {
                over += width - leafMax;
                width = leafMax;
            }
            table->SetDouble(SONDERBREITE_SPALTE_BREITE, r, width);
        }
        // Each level fills at least one leaf to its maximum, which drops out of the next level,
        // so this ends after at most as many levels as there are leaves.
        if (over > BREITEN_TOLERANZ && !CZrMath3D::Equal(over, extra, CZrMath3D::EpsilonMed))
            TuerAufmassAufteilen(leafGuids, table, over);
    }
    BRAKVEL_TRACE_CATCH()
}
