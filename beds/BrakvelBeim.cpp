/*
 * Holds helpers the companion pieces share: reading a finish as its variable index, value and
 * optional family, setting property keys through finish bits, and ray probes against neighbouring
 * objects. BeimFilterPlanungsobjekte sets the controller filter that a later BeimStrahl probe
 * uses, so it is called before the probes.
 */
#include "BrakvelBeim.h"

#include "BrakvelBedKeys.h"
#include "BrakvelChild.h"
#include "BrakvelFinish.h"
#include "BrakvelKeys.h"

#include "ZrCatalogTools/CZRBasicTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

BeimAusf BeimAusfLesen(CPO_ZR* obj, long n, bool mitFamilie) {
    BeimAusf a;
    a.key = AusfIndex(obj, n);
    a.wert = AusfWert(obj, a.key);
    // When no family is asked for, familie stays empty.
    if (mitFamilie)
        a.familie = GetClTools()->GetAusfFamilie_VonProgproperties(obj, a.key, 0, false);
    return a;
}

bool BeimEigenschaftsKeysUeberAusfBits(CPO_ZR* obj, const std::string& manu,
                                       const std::string& prog) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    if (ic->ProgInfoGetInfoValue(manu, prog, PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, 0L, 1) ==
        0)
        return false;
    // The article number is read from the object itself, not passed in.
    const std::string a = obj->GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    ic->SetArtikel(manu, prog, a, "");
    if (!ic->ArtikelInfoBaseTabelGetString(ARTINFO_ZR_SPALTE_AUSF_BITS, "").empty())
        CZRBasicTools::SetPropertyKeysViaAusfBit(obj, a, false);
    return true;
}

void BeimFilterPlanungsobjekte() {
    // Without a controller no filter is set.
    if (CZrMc* mc = GetZrMc())
        mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
}

CPO_ZR* BeimStrahl(CPO_ZR* obj, double sx, double sy, double sz, double rx, double ry, double rz,
                   double len) {
    CZrMc* mc = GetZrMc();
    if (!mc)
        return nullptr;
    const double start[3] = {sx, sy, sz};
    const double dir[3] = {rx, ry, rz};
    // The controller fills the hit point, but only the object it hits is returned.
    double hit[3] = {0.0, 0.0, 0.0};
    return mc->TouchInfoGetIntersectionLineWithPoly(obj, start, dir, hit, len, 1, "");
}

std::string AbdeckplattenKey(const std::string& prog, const std::string& typ) {
    return prog + GENLINE_KEY_ABDECKPLATTE + typ;
}

} // namespace brakvel_da
