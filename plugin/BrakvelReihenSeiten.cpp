/*
 * Reads a wardrobe's middle and outer side thicknesses from its parameter table, and its row kind.
 * Both thicknesses are set to zero when the wardrobe stands in no row.
 */
#include "BrakvelReihenSeiten.h"

#include "BrakvelKeys.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

ReihenSeiten LiesReihenSeiten(CPO_ZR* wardrobe) {
    CZrInfoCenter* info = GetZrInfoCenter();
    ReihenSeiten s;
    // Both thicknesses default to 0.0 when the table has no entry.
    s.mitte = info->CtpTableGetInfoValue(wardrobe, CTP_ZR_MITTELSEITE_DICKE_D, 0.0, "", "", false);
    s.aussen = info->CtpTableGetInfoValue(wardrobe, CTP_ZR_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
    s.gaTyp = wardrobe->GetStringLocal(VAR_ZR_GA_TYP_S, "");
    // Outside a row the sides are not corrected for.
    if (s.gaTyp.empty())
        s.aussen = s.mitte = 0.0;
    return s;
}

} // namespace brakvel_da
