/*
 * Small helpers the companion pieces share: a finish read as key, value and optional family; the
 * finish-bit key mode, fed with the object's local article; the planning-object filter and a
 * single ray probe through the controller; and the cover-plate line key. FilterPlanningObjects
 * sets state on the controller that later FirstHit calls use, so it must run before them.
 */
#include "BrakvelCompanion.h"

#include "BrakvelBedKeys.h"
#include "BrakvelBedRules.h"
#include "BrakvelChild.h"
#include "BrakvelFinish.h"
#include "BrakvelKeys.h"

#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

CompanionFinish ReadCompanionFinish(CPO_ZR* obj, long n, bool withFamily) {
    CompanionFinish a;
    a.key = FinishIndex(obj, n);
    a.value = FinishValue(obj, a.key);
    // The family needs one more catalogue call, so it is looked up only when asked for.
    if (withFamily)
        a.family = GetClTools()->GetAusfFamilie_VonProgproperties(obj, a.key, 0, false);
    return a;
}

bool SetArticleKeysViaFinishBits(CPO_ZR* obj, const std::string& manufacturer,
                                 const std::string& programme) {
    return beds::SetKeysViaFinishBits(*obj, manufacturer, programme,
                                      obj->GetStringLocal(VAR_ZR_ARTIKELNR_S, ""));
}

void FilterPlanningObjects() {
    if (CZrMc* mc = GetZrMc())
        mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
}

CPO_ZR* FirstHit(CPO_ZR* obj, double sx, double sy, double sz, double rx, double ry, double rz,
                 double len) {
    CZrMc* mc = GetZrMc();
    // Without a controller nothing can be probed, and the caller gets null, the same as a miss.
    if (!mc)
        return nullptr;
    const double start[3] = {sx, sy, sz};
    const double dir[3] = {rx, ry, rz};
    double hit[3] = {0.0, 0.0, 0.0};
    return mc->TouchInfoGetIntersectionLineWithPoly(obj, start, dir, hit, len, 1, "");
}

std::string CoverPlateLineKey(const std::string& programme, const std::string& plateType) {
    return programme + GENLINE_KEY_ABDECKPLATTE + plateType;
}

} // namespace brakvel_da
