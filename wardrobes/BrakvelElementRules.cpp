/*
 * Helpers that read a finish value while adding its index as a key, swap a finish chosen as the
 * carcass for the carcass finish, and look up an element's assembly in the AP table.
 */
#include "BrakvelElementRules.h"

#include "BrakvelFinish.h"
#include "BrakvelKeys.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

std::string FinishValueWithKey(CPO_ZR& obj, long n) {
    const long idx = FinishIndex(&obj, n);
    if (idx > 0)
        obj.AddKey(idx);
    return FinishValue(&obj, idx);
}

std::string ResolveAsCarcass(const std::string& finish, const std::string& carcass) {
    return finish == AUSF_WIE_KORPUS ? carcass : finish;
}

std::string ElementAssembly(const std::string& manufacturer, const std::string& programme,
                            const std::string& article, const char* column) {
    const std::string assembly = GetZrInfoCenter()->ApTableGetInfoValue(
        manufacturer, programme, article, "", column, "", AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
    // An empty AP value falls back to the article name.
    return assembly.empty() ? article : assembly;
}

} // namespace brakvel_da
