#include "BrakvelChestRules.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelText.h"
#include "ZrCatalogTools/CZRArtikelTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da::beim {

Katalog KatalogGross(const CPO_ZR& obj) {
    return {Upper(obj.GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0)),
            Upper(obj.GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0))};
}

void Ausf503WieKorpus(CPO_ZR& obj) {
    AusfSchreiben(&obj, AusfIndex(&obj, VI_AUSF_503), AusfWertVonVI(&obj, VI_KORPUS));
}

void KorpusKeyWennBit0(CPO_ZR& obj) {
    if ((obj.GetLongGlobal(VAR_ZR_SCHLUESSEL_BITS_L, 0, 0) & 1) != 0)
        AusfKeySetzen(&obj, AusfIndex(&obj, VI_KORPUS));
}

void AusfKeyWennDefiniert(CPO_ZR& obj, long n) {
    const long k = AusfIndex(&obj, n);
    if (k > 0)
        AusfKeySetzen(&obj, k);
}

std::string BgAusApTabelle(CPO_ZR& obj, const Katalog& k) {
    std::string name = obj.GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    const std::string ap = GetZrInfoCenter()->ApTableGetInfoValue(
        k.m, k.p, name, "", FN_BRAKVEL_BEIM_PO_BG_S, "", AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
    if (!ap.empty())
        name = ap;
    const std::string suffix = obj.GetStringLocal(VAR_ZR_BG_SUFFIX_S, "");
    if (!suffix.empty())
        name += suffix;
    return name;
}

std::string BgAusFeature(CPO_ZR& obj) {
    const std::string bg = obj.F_GS(FN_BRAKVEL_BEIM_PO_BG_S, "", 0, false, false);
    return bg.empty() ? obj.GetStringLocal(VAR_ZR_ARTIKELNR_S, "") : bg;
}

std::string ArtikelAusProgTabelle(CPO_ZR& obj, const Katalog& k, const std::string& var1,
                                  const std::string& var2, long typGruppe) {
    return GetArtikelTools()->GetArtikelNrFromProgTable(
        k.m, k.p, obj.GetDimX(), obj.GetDimY(), obj.GetDimZ(), obj.GetClassId(), var1, var2, "", "",
        "", typGruppe, "", nullptr, "", "", "", "", "");
}

void SetzeErpArtikel(CPO_ZR& obj, const std::string& w500, const std::string& art) {
    obj.AddString(VAR_ZR_ERP_ARTIKELNR_S, w500 + art, true);
}

CPO_ZR* Hinweis(CPO_ZR& obj, const char* key) {
    CPO_ZR* notice = AskChild(obj, AUFRUF_HINWEIS, CLASSID_ZR_HINWEISOBJEKT);
    if (notice)
        notice->AddString(VAR_ZR_HINWEIS_S, key, true);
    return notice;
}

CPO_ZR* NachbarAnSeite(CPO_ZR& obj, CZrMc& mc, Seite seite, double maxLen) {
    const bool rechts = seite == Seite::Rechts;
    const double start[3] = {rechts ? obj.GetDimX() : 0.0, obj.GetDimY() * 0.5,
                             obj.GetDimZ() * 0.5};
    const double dir[3] = {rechts ? 1.0 : -1.0, 0.0, 0.0};
    double hit[3] = {0.0, 0.0, 0.0};
    double len = maxLen;
    return mc.TouchInfoGetIntersectionLineWithPoly(&obj, start, dir, hit, len, 1, "");
}

} // namespace brakvel_da::beim
