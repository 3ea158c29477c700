/*
 * Reads a wardrobe's middle and outer side thicknesses from its parameter table, and its row kind.
 * Both thicknesses are set to zero when the wardrobe stands in no row.
 */
#include "BrakvelRowSides.h"

#include "BrakvelKeys.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

RowSides ReadRowSides(CPO_ZR* wardrobe) {
    CZrInfoCenter* info = GetZrInfoCenter();
    RowSides s;
    // Both thicknesses default to 0.0 when the table has no entry.
    s.middle = info->CtpTableGetInfoValue(wardrobe, CTP_ZR_MITTELSEITE_DICKE_D, 0.0, "", "", false);
    s.outer = info->CtpTableGetInfoValue(wardrobe, CTP_ZR_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
    s.rowKind = wardrobe->GetStringLocal(VAR_ZR_GA_TYP_S, "");
    // Outside a row the sides are not corrected for.
    if (s.rowKind.empty())
        s.outer = s.middle = 0.0;
    return s;
}

} // namespace brakvel_da
