#include "BrakvelSpecialWidthRows.h"
#include "BrakvelSpecialWidthTable.h"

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
    const bool leaf = v.kind == SONDERBREITE_ZEILE_TUER;
    table.SetString(SONDERBREITE_SPALTE_SEITE, row, leaf ? v.side : std::string());
    if (leaf)
        table.SetLong(SONDERBREITE_SPALTE_KUERZUNG_UNTERBINDEN, row, v.noShortening);
    else
        table.SetString(SONDERBREITE_SPALTE_KUERZUNG_UNTERBINDEN, row, std::string());
}

} // namespace brakvel_da
