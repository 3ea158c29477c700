/*
 * Reads and writes rows of the special-width table and gathers the catalogue values a saved table
 * is checked against: the article and width range, the modules' nominal widths, and whether
 * modules or leaves may change width. WriteSpecialWidthRow fills one row from a value set. The
 * other functions read either the table or the wardrobe's catalogue data, and none keeps state
 * between calls.
 */
#include "BrakvelSpecialWidthRows.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelSpecialWidthTable.h"
#include "BrakvelUtil.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <cmath>

namespace brakvel_da {

void WriteSpecialWidthRow(CQsStringDataTable& table, long row, const SpecialWidthValues& v) {
    table.SetString(SONDERBREITE_SPALTE_ART, row, v.kind);
    table.SetString(SONDERBREITE_SPALTE_GUID, row, v.guid);
    SpecialWidthRow r(table, row);
    r.SetWidth(v.width);
    r.SetLow(v.low);
    r.SetHigh(v.high);
    r.SetMin(v.min);
    r.SetMax(v.max);
    r.SetFixed(v.fixed);
    r.SetState(v.state);
    r.SetShare(v.share);
    // Column 10 holds the hinge side on a leaf row, the article on the wardrobe row and an empty
    // string on a module row.
    const bool leaf = v.kind == SONDERBREITE_ZEILE_TUER;
    const bool wardrobe = v.kind == SONDERBREITE_ZEILE_PO;
    table.SetString(SONDERBREITE_SPALTE_SEITE, row,
                    leaf ? v.side : (wardrobe ? v.article : std::string()));
    // Column 11 is a number only on leaf rows; elsewhere an empty cell makes readers fall back to
    // their default.
    if (leaf)
        table.SetLong(SONDERBREITE_SPALTE_KUERZUNG_UNTERBINDEN, row, v.noShortening);
    else
        table.SetString(SONDERBREITE_SPALTE_KUERZUNG_UNTERBINDEN, row, std::string());
}

std::optional<double> SpecialWidthInForce(const CQsStringDataTable& table,
                                          const std::string& guid) {
    const long row = FindSpecialWidthRow(table, guid);
    if (row < 0)
        return std::nullopt;
    // NAN as the default turns an empty width cell into no width, the same as a width that is not
    // finite.
    const double width = SpecialWidthRowView(table, row).Width(NAN);
    if (!std::isfinite(width))
        return std::nullopt;
    return width;
}

SpecialWidthOrigin SpecialWidthOriginOf(CPO_ZR* wardrobe) {
    const std::string m = wardrobe->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
    const std::string p = wardrobe->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
    SpecialWidthOrigin o;
    o.article = wardrobe->GetStringGlobal(VAR_ZR_ARTIKELNR_S, "", 0) +
                wardrobe->GetStringGlobal(VAR_ZR_BG_SUFFIX_S, "", 0);
    CZrInfoCenter* info = GetZrInfoCenter();
    // Both limits fall back to 1.0 where the programme table has no value for that article.
    o.min = info->ProgTableGetInfoValue(m, p, o.article, "", 1.0, PROG_ZR_SPALTE_DX_MIN, nullptr);
    o.max = info->ProgTableGetInfoValue(m, p, o.article, "", 1.0, PROG_ZR_SPALTE_DX, nullptr);
    return o;
}

bool SpecialWidthRecordFits(const SpecialWidthRowView& wardrobeRow, const std::string& article) {
    const std::string recorded = wardrobeRow.Article();
    return recorded.empty() || recorded == article;
}

SpecialWidthModuleList SpecialWidthModuleWidths(CPO_ZR* wardrobe, const std::string& article) {
    CZrInfoCenter* info = GetZrInfoCenter();
    const std::string m = wardrobe->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
    const std::string p = wardrobe->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
    SpecialWidthModuleList list;
    list.typeGroup = wardrobe->GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
    list.listKey = article;
    // The list is keyed by the type group only when the programme's switch is set and the group is
    // positive. For example, type group 12 keys the list as "12", while group 0 keeps the article.
    if (info->CtpTableGetInfoValue(wardrobe, CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, "", p,
                                   SEL_PROGINFO, true) == SCHALTER_JA &&
        list.typeGroup > 0)
        list.listKey = Zr2String(list.typeGroup);
    info->ApTableGetInfoList(m, p, list.listKey, "", AP_ZR_MODUL_BREITEN, list.widths,
                             list.typeGroup, nullptr);
    return list;
}

std::optional<double> SpecialWidthNominal(const CZrVectorDouble& widths, long i) {
    // Worked: with three widths, i = 2 gives the third, and i = 3 or -1 gives none.
    if (i < 0 || static_cast<std::size_t>(i) >= widths.size())
        return std::nullopt;
    return widths.at(static_cast<std::size_t>(i));
}

bool SpecialWidthNumbersFinite(const CQsStringDataTable& table) {
    constexpr long numbers[] = {SONDERBREITE_SPALTE_BREITE, SONDERBREITE_SPALTE_UNTEN,
                                SONDERBREITE_SPALTE_OBEN,   SONDERBREITE_SPALTE_MIN,
                                SONDERBREITE_SPALTE_MAX,    SONDERBREITE_SPALTE_ANTEIL};
    for (long r = 0; r < table.GetRowCount(); ++r)
        for (long col : numbers)
            if (!std::isfinite(table.GetDouble(col, r, 0.0)))
                return false;
    return true;
}

bool SpecialWidthModuleLocked(CPO_ZR* module) {
    return module->F_GL(FN_BRAKVEL_BREITENKUERZUNG_MODUL_FIX_L, 0, 0, false, false) != 0 ||
           module->GetStringGlobal(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, "", 0) != FRONT_SK_KEINE;
}

bool SpecialWidthLeafFixed(bool moduleLocked, CPO_ZR* leaf, const std::string& side) {
    // A locked module decides alone; the shortening check runs only for leaves of an unlocked
    // module.
    return moduleLocked || !GetBrakvelUtil()->PruefeAusfTuerFuerKuerzungErlaubt(leaf, side);
}

} // namespace brakvel_da
