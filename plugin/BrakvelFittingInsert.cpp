/*
 * Thin wrappers over the platform for fitting inserts. The owner lookup defers to
 * OwningPlanningObject, and the master position comes from ClTools' master insert. The accessory
 * read checks the programme's Soll/Ist setting before it reads anything on the insert.
 */
#include "BrakvelFittingInsert.h"

#include "BrakvelAccessoryCodes.h"
#include "BrakvelAccessoryRule.h"
#include "BrakvelKeys.h"
#include "BrakvelOwner.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CPO_ZR.h"

namespace brakvel_da {

CPO_ZR* FittingOwner(CPO_ZR* insert) { return OwningPlanningObject(insert); }

double FittingMasterPosX(CPO_ZR* insert) {
    const CPO_ZR* master = insert ? GetClTools()->GetFittingMasterInsertPointer(insert) : nullptr;
    return master ? master->GetPosX() : 0.0;
}

FittingAccessory FittingAccessoryInSollIst(CPO_ZR* insert, const std::string& m,
                                           const std::string& p, const std::string& innerFinish,
                                           const std::string& code) {
    FittingAccessory z;
    // A null insert, or a setting other than ZUB1, returns the default record: zub1 false and both
    // strings empty.
    if (!insert || !ProgSettingIsZub1(m, p, ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S))
        return z;
    z.zub1 = true;
    z.modelNumber = AccessoryModelNumber(insert, innerFinish);
    z.article = GetZrInfoCenter()->CtpTableGetInfoValue(
        insert, CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "", code, SEL_ZUBEHOER,
        true);
    return z;
}

} // namespace brakvel_da
