// Modular hinged-door wardrobe: the special-width table SONDERBREITE_INFO, the width reduction
// applied from it and the dialog that shows it.
#include "C_BRAKVEL_MSCHRANK_PO.h"

#include "BrakvelClassIds.h"
#include "BrakvelHostIds.h"
#include "BrakvelKeys.h"
#include "BrakvelModularHingedDoorCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"
#include "BrakvelSpecialWidthRows.h"
#include "BrakvelSpecialWidthTable.h"
#include "BrakvelTrace.h"
#include "BrakvelUtil.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClGenTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

namespace {
using namespace brakvel_da;

// A table with fewer rows than the wardrobe, one module and one leaf is built anew.
constexpr long MINDEST_ZEILEN = 3;
// The first leaf of a double door is hinged left, the second right.
constexpr long ZWEITE_TUER = 1;
// Developer notices.
constexpr char NOTICE_NO_WIDTHS[] =
    "Modul Liste aus AP Eintrag '3000' fuer Artikel '%s' mit Typgruppe '%d' ist nicht gepflegt";
constexpr char NOTICE_COUNT[] =
    "Modul Liste aus AP Eintrag '3000' passt nicht mit den gefundenen Modulen ueberein";
constexpr long ZRMSGB_ART = -3;

bool DeveloperSwitchOn() {
    CZrMc* mc = GetZrMc();
    return mc && mc->IsDeveloperSwitchOn();
}
} // namespace

// What building the special-width table shares between its steps: what the wardrobe row records,
// the side thicknesses, the modules' nominal widths from the AP list, the table, and the sums the
// wardrobe row takes.
struct C_BRAKVEL_MSCHRANK_PO::SpecialWidthBuild {
    SpecialWidthOrigin origin; // the article, its suffix and its width range
    double outerSide = 0.0, middleSide = 0.0;
    CZrVectorDouble widths;    // the modules' nominal widths
    bool noShortening = false; // the type group's doors may not be shortened
    CQsStringDataTable* table = nullptr;
    long moduleCount = 0;
    long nextRow = 1;
    long lockedModules = 0;
    double total = 0.0; // the lowest width the modules and sides reach
};

// The table SONDERBREITE_INFO built anew: a row per module and per leaf, then the wardrobe's row 0.
void C_BRAKVEL_MSCHRANK_PO::GenerateSonderbreiteInfoTable() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_PO::GenerateSonderbreiteInfoTable");
    try {
        BRAKVEL_TRACE_BEGIN();
        SpecialWidthBuild b;
        ReadModuleWidths(b);
        CSearchLOList modules;
        modules.SearchKeyRecursivDown(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, this, false,
                                      false);
        b.moduleCount = modules.GetLOCount();
        if (b.moduleCount == 0)
            return;
        if (b.moduleCount != static_cast<long>(b.widths.size()) && DeveloperSwitchOn())
            ZRMSGB(__LINE__, "C_BRAKVEL_MSCHRANK_PO::GenerateSonderbreiteInfoTable", ZRMSGB_ART,
                   true, "%s", NOTICE_COUNT);
        for (long i = 0; i < b.moduleCount; ++i)
            if (CPO_ZR* module = modules.GetLO(i))
                WriteModuleRows(b, *module, i);
        WriteSpecialWidthRow(*b.table, 0,
                             {.kind = SONDERBREITE_ZEILE_PO,
                              .guid = GetGUID(),
                              .width = GetDimX(),
                              .low = b.total,
                              .high = b.origin.max,
                              .min = b.origin.min,
                              .max = b.origin.max,
                              .fixed = b.lockedModules == b.moduleCount ? 1 : 0,
                              .state = 0,
                              .share = 0.0,
                              .side = "",
                              .noShortening = 0,
                              .article = b.origin.article});
    }
    BRAKVEL_TRACE_CATCH()
}

// The modules' nominal widths from the AP list (by article, or by type group where the
// programme keys its assemblies so), the side thicknesses, the door-shortening switch; the table
// emptied.
void C_BRAKVEL_MSCHRANK_PO::ReadModuleWidths(SpecialWidthBuild& b) {
    CZrInfoCenter* info = GetZrInfoCenter();
    // The article with its suffix and its width range: the wardrobe row records them as what the
    // table is built for.
    b.origin = SpecialWidthOriginOf(this);
    b.outerSide = info->CtpTableGetInfoValue(this, CTP_ZR_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
    b.middleSide = info->CtpTableGetInfoValue(this, CTP_ZR_MITTELSEITE_DICKE_D, 0.0, "", "", false);
    SpecialWidthModuleList list = SpecialWidthModuleWidths(this, b.origin.article);
    b.widths = std::move(list.widths);
    if (b.widths.empty() && DeveloperSwitchOn())
        ZRMSGB(__LINE__, "C_BRAKVEL_MSCHRANK_PO::GenerateSonderbreiteInfoTable", ZRMSGB_ART, true,
               NOTICE_NO_WIDTHS, list.listKey.c_str(), static_cast<int>(list.typeGroup));
    b.noShortening = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_KUERZUNG_TUER_UNTERBINDEN_L, 0L,
                                                Zr2String(list.typeGroup), "", true) != 0;
    b.table = GetTableContainerString().GetTablePointer(SONDERBREITE_INFO);
    b.table->Clear();
}

// A module's row and its leaves' rows. A module the width list does not reach keeps its current
// width as nominal width, so no reduction is offered for it. The side share: the first module
// carries the outer side, the last one the other outer side, every other one its middle side.
void C_BRAKVEL_MSCHRANK_PO::WriteModuleRows(SpecialWidthBuild& b, CPO_ZR& module, long i) {
    const long moduleRow = b.nextRow++;
    const double nominal = SpecialWidthNominal(b.widths, i).value_or(module.GetDimX());
    double moduleMin = GetBrakvelUtil()->GetDxMinValue(&module, nominal);
    double share = 0.0;
    if (i == 0)
        share += b.outerSide;
    share += i == b.moduleCount - 1 ? b.outerSide : b.middleSide;
    const bool locked = SpecialWidthModuleLocked(&module);
    const LeafRows leaves = WriteLeafRows(b, module, nominal, locked, moduleMin);
    b.total += share + leaves.low;
    const bool moduleFixed = locked || leaves.fixed == leaves.count;
    if (moduleFixed)
        ++b.lockedModules;
    WriteSpecialWidthRow(*b.table, moduleRow,
                         {.kind = SONDERBREITE_ZEILE_MODUL,
                          .guid = module.GetGUID(),
                          .width = module.GetDimX(),
                          .low = leaves.low,
                          .high = nominal,
                          .min = moduleMin,
                          .max = nominal,
                          .fixed = moduleFixed ? 1 : 0,
                          .state = 0,
                          .share = share,
                          .side = "",
                          .noShortening = 0,
                          .article = ""});
}

// The rows of a module's leaves: each leaf's nominal width is its share of the module's nominal
// width less the gap; returns the leaves' lowest width with their gaps, and how many are fixed.
// Each leaf's lowest width and gap add to the module's lowest width, one at a time.
C_BRAKVEL_MSCHRANK_PO::LeafRows C_BRAKVEL_MSCHRANK_PO::WriteLeafRows(SpecialWidthBuild& b,
                                                                     CPO_ZR& module, double nominal,
                                                                     bool locked,
                                                                     double& moduleMin) {
    CSearchLOList leaves;
    leaves.SearchKeyRecursivDown(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL, &module, false, false);
    LeafRows rows;
    rows.count = leaves.GetLOCount();
    const double k = static_cast<double>(rows.count);
    for (long j = 0; j < rows.count; ++j) {
        CPO_ZR* leaf = leaves.GetLO(j);
        if (!leaf)
            continue;
        const double leafWidth = leaf->GetDimX();
        const double gap = (module.GetDimX() - k * leafWidth) / k;
        const double target = nominal / k - gap;
        leaf->AddDouble(VAR_BRAKVEL_TUER_SOLLBREITE_D, target, true);
        const double leafMin = GetBrakvelUtil()->GetDxMinValue(leaf, target);
        std::string side = leaf->GetStringGlobal(VAR_ZR_ANSCHLAG_S, ANSCHLAG_LINKS, 0);
        if (side == ANSCHLAG_DOPPELTUER)
            side = j == ZWEITE_TUER ? ANSCHLAG_RECHTS : ANSCHLAG_LINKS;
        rows.low += leafMin + gap;
        moduleMin += leafMin + gap;
        const bool fixed = SpecialWidthLeafFixed(locked, leaf, side);
        if (fixed)
            ++rows.fixed;
        WriteSpecialWidthRow(*b.table, b.nextRow++,
                             {.kind = SONDERBREITE_ZEILE_TUER,
                              .guid = leaf->GetGUID(),
                              .width = leafWidth,
                              .low = leafMin,
                              .high = target,
                              .min = leafMin,
                              .max = target,
                              .fixed = fixed ? 1 : 0,
                              .state = 0,
                              .share = gap,
                              .side = side,
                              .noShortening = b.noShortening ? 1 : 0,
                              .article = ""});
    }
    return rows;
}

void C_BRAKVEL_MSCHRANK_PO::SonderanfertigungBreitenkuerzung() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_PO::SonderanfertigungBreitenkuerzung");
    try {
        BRAKVEL_TRACE_BEGIN();
        // The first recomputes of a session build the wardrobe; the table follows once it stands.
        if (RunCounterGetRunCounterThisSession() <= LAUF_GEOEFFNET)
            return;
        CZrInfoCenter* info = GetZrInfoCenter();
        const std::string m = GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        const std::string p = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        const std::string article = GetStringGlobal(VAR_ZR_ARTIKELNR_S, "", 0);
        const double minWidth = info->ProgTableGetInfoValue(m, p, article, "", GetDimX(),
                                                            PROG_ZR_SPALTE_DX_MIN, nullptr);
        const double maxWidth =
            info->ProgTableGetInfoValue(m, p, article, "", GetDimX(), PROG_ZR_SPALTE_DX, nullptr);
        CTableContainerString& tables = GetTableContainerString();
        if (minWidth >= maxWidth - SONDERBREITE_MIN_SPIELRAUM) {
            tables.DeleteTable(SONDERBREITE_INFO);
            return;
        }

        CQsStringDataTable* table = tables.GetTablePointer(SONDERBREITE_INFO);
        long p0 = FindSpecialWidthRow(*table, GetGUID());
        long shortened = SONDERBREITE_TABELLE_PASST_NICHT;
        if (table->GetRowCount() >= MINDEST_ZEILEN && p0 >= 0) {
            // The user resized the wardrobe since the table set its width: that width is the
            // one to reach now.
            const double expected = F_GD(FN_BRAKVEL_PO_ERWARTETE_BREITE_D, 0.0, 0, false, false);
            if (!CZrMath3D::Equal(GetDimX(), expected, CZrMath3D::EpsilonMed))
                SpecialWidthRow(*table, p0).SetWidth(GetDimX());
            shortened = GetBrakvelUtil()->UpdateSonderbreiteInfoTable(table);
        }
        // A table too small for the wardrobe, without its row, or not matching its modules and
        // leaves any more is built anew from what the wardrobe has now.
        if (shortened == SONDERBREITE_TABELLE_PASST_NICHT) {
            GenerateSonderbreiteInfoTable();
            table = tables.GetTablePointer(SONDERBREITE_INFO);
            p0 = FindSpecialWidthRow(*table, GetGUID());
            shortened = 0;
        }
        F_SL(FN_BRAKVEL_ANZAHL_GEKUERZTER_TUEREN_L, shortened);

        const SpecialWidthRowView row(*table, p0);
        const double width = row.Width(GetDimX());
        const double low = row.Low(GetDimX());
        const double high = row.High(GetDimX());
        SetDimX(width);
        F_SD(FN_BRAKVEL_PO_ERWARTETE_BREITE_D, width);
        if (info->CtpTableGetInfoValue(this, CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, "", SEL_PROGINFO, p,
                                       true) == SCHALTER_ON) {
            AddDouble(VAR_ZR_DX_MIN_D, low, true);
            AddDouble(VAR_ZR_DX_STANDARD_D, high, true);
        }
        FeatureDelFeature(FN_BRAKVEL_BREITENKUERZUNG_AKTIV_L);
    }
    BRAKVEL_TRACE_CATCH()
}

bool C_BRAKVEL_MSCHRANK_PO::OnMenuId(long id) {
    if (id != MENUID_BRAKVEL_SONDERBREITE)
        return false;
    CZrMc* mc = GetZrMc();
    if (!mc)
        return false;
    mc->PointerGetScenePointer()->AddString(VAR_BRAKVEL_SONDERBREITE_PO_GUID_S, GetGUID(), true);
    // The dialog reads the table from the global table; a wardrobe without one shows it empty.
    CQsStringDataTable* shown = GetVarGlobalTableContainer()->GetTable(GTABELLE_ZR_SONDERBREITE);
    if (const CQsStringDataTable* own = GetTableContainerString().FindTable(SONDERBREITE_INFO))
        *shown = *own;
    else
        shown->Clear();
    GetVarGlobalTemp()->AddStringTemp(GTMP_ZR_HTML_PFAD_S, CZrEnviromentInfo::PathCompanyDataGet() +
                                                               SONDERBREITE_DIALOG_SEITE);
    mc->ShowDialog(SONDERBREITE_DIALOG_MODUS);
    return true;
}
