#include "BrakvelSingleBedSteps.h"

#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelPickBox.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da::bett {

namespace {
// The mattress setting that orders the single frame whatever the width.
constexpr char MATRATZE_EINZEL[] = "1";
} // namespace

void LiesEinzelBettAusfuehrungen(CPO_ZR& bed, EinzelBett& v) {
    v.m = GetClTools()->GetManufacturerFromLo(&bed, 0);
    v.p = GetClTools()->GetProgrammFromLo(&bed);
    v.a = bed.GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    v.k500 = AusfIndex(&bed, VI_KORPUS);
    v.k533 = AusfIndex(&bed, VI_AUSF_533);
    v.k534 = AusfIndex(&bed, VI_AUSF_534);
    v.w500 = AusfWert(&bed, v.k500);
    v.w533 = AusfWert(&bed, v.k533);
    v.w534 = AusfWert(&bed, v.k534);
    AusfSchreiben(&bed, AusfIndex(&bed, VI_AUSF_503), v.w500);
}

void LiesEinzelBett(CPO_ZR& bed, EinzelBett& v) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    v.a = bed.GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    v.rahmen = bed.GetStringLocal(VAR_BRAKVEL_BETT_RAHMEN_S, "");
    v.option1 = bed.GetStringLocal(VAR_BRAKVEL_BETT_OPTION_1_S, "");
    v.option2 = bed.GetStringLocal(VAR_BRAKVEL_BETT_OPTION_2_S, "");
    v.mat = ic->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_MATRATZE_EINZEL_ODER_DOPPEL_S, "", v.a, "",
                                     true);
    v.ct = bed.F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    v.var1 = bed.GetStringLocal(VAR_ZR_VAR1_S, "");
    v.kopfDY =
        ic->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_BETT_KOPFTEIL_DY_D, 0.0, v.var1, "", true);
    v.fussDY =
        ic->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_BETT_FUSSTEIL_DY_D, 0.0, v.var1, "", true);
    v.seiteDZ =
        ic->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_BETT_BETTSEITE_DZ_D, 0.0, v.var1, "", true);
    v.seiteOK =
        ic->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_BETT_BETTSEITE_OK_DZ_D, 0.0, v.var1, "", true);
    v.seiteOkText = v.seiteOK > 0.0 ? Zr2String(v.seiteOK) : std::string();
}

void SetzeBettteilMasse(CPO_ZR& bed, const EinzelBett& v) {
    if (v.kopfDY > 0.0) {
        bed.AddDouble(VAR_BRAKVEL_KOPFTEIL_TIEFE_D, v.kopfDY, true);
        bed.AddDouble(VAR_BRAKVEL_BETTSEITE_OK_D, v.seiteOK, true);
        bed.AddDouble(VAR_BRAKVEL_BETTSEITE_HOEHE_D, v.seiteDZ, true);
    }
    if (v.fussDY > 0.0)
        bed.AddDouble(VAR_BRAKVEL_FUSSTEIL_TIEFE_D, v.fussDY, true);
}

bool BaueRahmenEinzelBett(CPO_ZR& bed, const EinzelBett& v) {
    if (v.rahmen.empty())
        return true;
    const char* suffix = RAHMEN_SUFFIX_EINZEL;
    if (bed.GetDimX() > BREITE_DOPPELBETT)
        suffix = RAHMEN_SUFFIX_DOPPEL;
    if (v.mat == MATRATZE_EINZEL)
        suffix = RAHMEN_SUFFIX_EINZEL;
    return AskAssemblyCall(bed, AUFRUF_BG_BETT_RAHMEN, v.rahmen + suffix) != nullptr;
}

std::string OptionalesPolsterAngebot(CPO_ZR& bed) {
    const std::string article = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
        &bed, SUFFIX_ZWEI_BEREICHS_TABELLE, OPTIONALES_POLSTER_TABELLE, bed.GetDimX(), 0.0);
    if (article.empty()) {
        bed.DelKey(VAR_BRAKVEL_BETT_POLSTER_S);
        return article;
    }
    bed.AddKey(VAR_BRAKVEL_BETT_POLSTER_S);
    CClPolygonHelper::PPQuader11(&bed, VAR_BRAKVEL_BETT_POLSTER_S, QUADER_ZR_SEITEN_MASKE, false,
                                 PP_ZR_PICK_TYP, 0);
    return article;
}

std::string BettkastenArtikelEinzelBett(CPO_ZR& bed, const std::string& name) {
    const double innen = bed.GetDimX() -
                         bed.F_GD(FN_BRAKVEL_BG_OFFSET_BETT_LI_DX_D, 0.0, 0, false, false) -
                         bed.F_GD(FN_BRAKVEL_BG_OFFSET_BETT_RE_DX_D, 0.0, 0, false, false);
    return BettkastenArtikel(bed, name, innen);
}

bool BaueSchubkastenEinzelBett(CPO_ZR& bed, const EinzelBett& v, const std::string& drawer,
                               const std::string& box) {
    PickWholeBox(bed, VAR_BRAKVEL_BETT_SCHUBKASTEN_S);
    if (drawer.empty())
        return true;
    if (!box.empty() && box != BETTUNTERBAUKASTEN)
        bed.RedBoxAddEntry(MSG_FUSSTEIL_NICHT_MIT_BETT_SK);
    if (!AskAssemblyCall(bed, AUFRUF_BG_BETT_SCHUBKASTEN, drawer))
        return false;
    AskArticlePosition(bed, AUFRUF_POS_BETT_SCHUBKASTEN, v.w500 + drawer);
    return true;
}

bool BaueOption2EinzelBett(CPO_ZR& bed, const EinzelBett& v) {
    PickWholeBox(bed, VAR_BRAKVEL_BETT_OPTION_2_S);
    if (v.option2.empty())
        return true;
    if (!AskAssemblyCall(bed, AUFRUF_BG_BETT_OPTION_2, v.option2))
        return false;
    const std::string alt = GetZrInfoCenter()->CtpTableGetInfoValue(
        &bed, CTP_BRAKVEL_ARTNT_ALTERNATIV_WENN_AUSF_S, "", v.option2, v.w533, true);
    AskArticlePosition(bed, AUFRUF_POS_BETT_OPTION_2, v.w500 + (alt.empty() ? v.option2 : alt),
                       POS_KIND_0);
    return true;
}

bool BaueOption1EinzelBett(CPO_ZR& bed, const EinzelBett& v, double bettseiteOk) {
    if (bettseiteOk > BETTSEITE_OK_HOCH)
        PickWholeBox(bed, VAR_BRAKVEL_BETT_OPTION_1_S);
    return BaueOption(bed, v.option1, AUFRUF_BG_BETT_OPTION_1, AUFRUF_POS_BETT_OPTION_1, v.w500);
}

} // namespace brakvel_da::bett
