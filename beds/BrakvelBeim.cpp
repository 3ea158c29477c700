#include "BrakvelBeim.h"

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
    const std::string a = obj->GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    ic->SetArtikel(manu, prog, a, "");
    if (!ic->ArtikelInfoBaseTabelGetString(ARTINFO_ZR_SPALTE_AUSF_BITS, "").empty())
        CZRBasicTools::SetPropertyKeysViaAusfBit(obj, a, false);
    return true;
}

CPO_ZR* BeimKind(CPO_ZR* parent, AufrufSlot slot, long classId, double dx, double dy, double dz,
                 double px, double py, double pz) {
    CPO_ZR* child = ChildLO(parent, slot, classId);
    if (child) {
        child->SetDim(dx, dy, dz);
        child->SetPos(px, py, pz);
        child->SetRot(0.0, 0.0, 0.0);
    }
    return child;
}

CPO_ZR* BeimAufruf(CPO_ZR* parent, AufrufSlot slot, const std::string& bg) {
    CPO_ZR* call = BeimKind(parent, slot, CLASSID_ZR_BG_AUFRUF, parent->GetDimX(),
                            parent->GetDimY(), parent->GetDimZ());
    if (call)
        call->AddString(VAR_ZR_BG_S, bg, true);
    return call;
}

CPO_ZR* BeimPosition(CPO_ZR* parent, AufrufSlot slot, const std::string& text,
                     std::optional<long> art) {
    CPO_ZR* pos = BeimKind(parent, slot, CLASSID_ZR_ARTIKELPOSITION, parent->GetDimX(),
                           parent->GetDimY(), parent->GetDimZ());
    if (pos) {
        pos->AddStringTemp(TMP_ZR_POS_TEXT_S, text);
        pos->AddLongTemp(TMP_ZR_POS_MENGE_L, 1);
        if (art)
            pos->AddLongTemp(TMP_ZR_POS_ART_L, *art);
    }
    return pos;
}

void BeimFilterPlanungsobjekte() {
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
    double hit[3] = {0.0, 0.0, 0.0};
    return mc->TouchInfoGetIntersectionLineWithPoly(obj, start, dir, hit, len, 1, "");
}

std::string AbdeckplattenKey(const std::string& prog, const std::string& typ) {
    return prog + GENLINE_KEY_ABDECKPLATTE + typ;
}

} // namespace brakvel_da
