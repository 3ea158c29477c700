/*
 * Helpers the chest pieces call during their recompute: catalogue names upper-cased for lookups,
 * finish 503 copied from the carcass, finish keys added, the assembly resolved from the AP table
 * or from a catalogue feature, the programme-table article, the ERP number, a notice child and a
 * side ray for neighbours. Each function works only on the object passed in and keeps no state
 * between calls. The names from UpperCaseNames are what ApTableAssembly and ArticleFromProgTable
 * search with.
 */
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

namespace brakvel_da::chests {

CatalogueNames UpperCaseNames(const CPO_ZR& obj) {
    return {Upper(obj.GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0)),
            Upper(obj.GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0))};
}

void Finish503AsCarcass(CPO_ZR& obj) {
    // FinishIndex finds the variable that holds finish 503 on this programme, and the carcass
    // value is written into it.
    WriteFinish(&obj, FinishIndex(&obj, VI_AUSF_503), FinishValueOf(&obj, VI_KORPUS));
}

void CarcassKeyOnBit0(CPO_ZR& obj) {
    // Only bit 0 of the global key bits is tested: key bits 5 add the carcass key, key bits 6 do
    // not.
    if ((obj.GetLongGlobal(VAR_ZR_SCHLUESSEL_BITS_L, 0, 0) & 1) != 0)
        AddFinishKey(&obj, FinishIndex(&obj, VI_KORPUS));
}

void FinishKeyIfDefined(CPO_ZR& obj, long n) {
    // The index is 0 when the programme lacks the finish, and then no key is added.
    const long k = FinishIndex(&obj, n);
    if (k > 0)
        AddFinishKey(&obj, k);
}

std::string ApTableAssembly(CPO_ZR& obj, const CatalogueNames& names) {
    // The local article is the fallback. A non-empty AP value replaces it, and the suffix is
    // appended in both cases: article "K12" with no AP entry and suffix "L" gives "K12L".
    std::string name = obj.GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    const std::string ap = GetZrInfoCenter()->ApTableGetInfoValue(
        names.manufacturer, names.programme, name, "", FN_BRAKVEL_BEIM_PO_BG_S, "",
        AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
    if (!ap.empty())
        name = ap;
    const std::string suffix = obj.GetStringLocal(VAR_ZR_BG_SUFFIX_S, "");
    if (!suffix.empty())
        name += suffix;
    return name;
}

std::string FeatureAssembly(CPO_ZR& obj) {
    // Only an empty feature value falls back to the local article.
    const std::string bg = obj.F_GS(FN_BRAKVEL_BEIM_PO_BG_S, "", 0, false, false);
    return bg.empty() ? obj.GetStringLocal(VAR_ZR_ARTIKELNR_S, "") : bg;
}

std::string ArticleFromProgTable(CPO_ZR& obj, const CatalogueNames& names, const std::string& var1,
                                 const std::string& var2, long typeGroup) {
    // Var3 to Var5 and the remaining criteria are passed empty, so only sizes, class, Var1, Var2
    // and the type group narrow the match.
    return GetArtikelTools()->GetArtikelNrFromProgTable(
        names.manufacturer, names.programme, obj.GetDimX(), obj.GetDimY(), obj.GetDimZ(),
        obj.GetClassId(), var1, var2, "", "", "", typeGroup, "", nullptr, "", "", "", "", "");
}

void WriteErpArticle(CPO_ZR& obj, const std::string& carcassFinish, const std::string& article) {
    // The two parts are joined with no separator: carcass "724" and article "A10" give "724A10".
    obj.AddString(VAR_ZR_ERP_ARTIKELNR_S, carcassFinish + article, true);
}

CPO_ZR* PostNotice(CPO_ZR& obj, const char* key) {
    // When the controller yields no child, nothing is written and the caller gets null.
    CPO_ZR* notice = AskChild(obj, AUFRUF_HINWEIS, CLASSID_ZR_HINWEISOBJEKT);
    if (notice)
        notice->AddString(VAR_ZR_HINWEIS_S, key, true);
    return notice;
}

CPO_ZR* NeighbourAtSide(CPO_ZR& obj, CZrMc& mc, Side side, double maxLen) {
    const bool right = side == Side::Right;
    // The ray starts at x = width for the right face or x = 0 for the left, at half depth and half
    // height, and runs along +x or -x.
    const double start[3] = {right ? obj.GetDimX() : 0.0, obj.GetDimY() * 0.5, obj.GetDimZ() * 0.5};
    const double dir[3] = {right ? 1.0 : -1.0, 0.0, 0.0};
    double hit[3] = {0.0, 0.0, 0.0};
    double len = maxLen;
    return mc.TouchInfoGetIntersectionLineWithPoly(&obj, start, dir, hit, len, 1, "");
}

} // namespace brakvel_da::chests
