#include "BrakvelBedRules.h"

#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelPickBox.h"
#include "BrakvelProgrammeCodes.h"
#include "C_BRAKVEL_MASTERPO.h"
#include "ZrCatalogTools/CZRBasicTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da::bett {

bool SetzeKeysViaAusfBit(CPO_ZR& bed, const std::string& m, const std::string& p,
                         const std::string& article) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    if (ic->ProgInfoGetInfoValue(m, p, PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, 0L, 1) == 0)
        return false;
    ic->SetArtikel(m, p, article, "");
    if (!ic->ArtikelInfoBaseTabelGetString(32, "").empty())
        CZRBasicTools::SetPropertyKeysViaAusfBit(&bed, article, false);
    return true;
}

void SetzeSockelOffset(CPO_ZR& bed, const std::string& ct, const std::string& box) {
    bed.F_SD(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D,
             GetZrInfoCenter()->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_BETT_SOCKEL_OFFSET_PY_D, 0.0,
                                                     ct, box, true));
}

std::string BettkastenArtikel(CPO_ZR& bed, const std::string& name, double boxWidth) {
    const double boxDepth = bed.GetDimY() -
                            bed.GetDoubleGlobal(VAR_BRAKVEL_KOPFTEIL_TIEFE_D, 0.0, 0) -
                            BETTKASTEN_TIEFE_ABZUG;
    return GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(&bed, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                            name, boxWidth, boxDepth);
}

void BasisBett(C_BRAKVEL_MASTERPO& bed) {
    bed.C_BRAKVEL_MASTERPO::Run();
    bed.AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 0.0, true);
    bed.AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, 0.0, true);
}

void BeginneModulBett(C_BRAKVEL_MASTERPO& bed, ModulBett& v) {
    v.m = GetClTools()->GetManufacturerFromLo(&bed, 0);
    v.p = GetClTools()->GetProgrammFromLo(&bed);
    v.a = bed.GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    const long bits = bed.GetLongGlobal(VAR_ZR_SCHLUESSEL_BITS_L, 0, 0);
    const long k500 = AusfIndex(&bed, VI_KORPUS);
    v.w500 = AusfWert(&bed, k500);
    AusfSchreiben(&bed, AusfIndex(&bed, VI_AUSF_503), v.w500);
    v.w534 = AusfWertVonVI(&bed, VI_AUSF_534);
    if (!SetzeKeysViaAusfBit(bed, v.m, v.p, v.a) && (bits & 1) != 0)
        AusfKeySetzen(&bed, k500);

    BasisBett(bed);

    v.rahmen = bed.GetStringLocal(VAR_BRAKVEL_BETT_RAHMEN_S, "");
    v.option1 = bed.GetStringLocal(VAR_BRAKVEL_BETT_OPTION_1_S, "");
    v.polster = bed.GetStringLocal(VAR_BRAKVEL_BETT_POLSTER_S, "");
    v.bettkasten = bed.GetStringLocal(VAR_BRAKVEL_BETTKASTEN_S, "");
    v.option2 = bed.GetStringLocal(VAR_BRAKVEL_BETT_OPTION_2_S, "");
    v.bettseiteOk = bed.GetDoubleGlobal(VAR_BRAKVEL_BETTSEITE_OK_D, 0.0, 0);
    v.ct = bed.F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    v.kopf = bed.F_GS(FN_BRAKVEL_BETT_BG_KOPFTEIL_S, "", 0, false, false);
    v.seiten = bed.F_GS(FN_BRAKVEL_BETT_BG_BETTSEITEN_S, "", 0, false, false);
    v.fuss = bed.F_GS(FN_BRAKVEL_BETT_BG_FUSSTEIL_S, "", 0, false, false);
}

bool BaueRahmenModulBett(CPO_ZR& bed, const ModulBett& v) {
    if (v.rahmen.empty())
        return true;
    const char* suffix =
        bed.GetDimX() > BREITE_DOPPELBETT ? RAHMEN_SUFFIX_DOPPEL : RAHMEN_SUFFIX_EINZEL;
    return AskAssemblyCall(bed, AUFRUF_BG_BETT_RAHMEN, v.rahmen + suffix) != nullptr;
}

std::string BettkastenNameModulBett(CPO_ZR& bed, const ModulBett& v) {
    const std::string fussTyp = bed.GetStringGlobal(VAR_ZR_VAR5_S, "", 0);
    // GY34 chooses box and upholstery by foot type and finish.
    if (v.p == PROG_GY34 && !fussTyp.empty())
        return v.bettkasten + "_" + fussTyp;
    return v.bettkasten +
           (v.bettseiteOk > BETTSEITE_OK_HOCH ? BETTKASTEN_SUFFIX_HOCH : BETTKASTEN_SUFFIX_NIEDRIG);
}

bool BaueBettkasten(CPO_ZR& bed, const std::string& box, const std::string& article,
                    const std::string& w500, std::optional<long> kind) {
    if (article.empty()) {
        bed.RedBoxAddEntry(MSG_BETT_UNTERBAU_NICHT_MOEGLICH);
        return true;
    }
    if (!AskAssemblyCall(bed, AUFRUF_BG_BETTKASTEN, box))
        return false;
    AskArticlePosition(bed, AUFRUF_POS_BETTKASTEN, w500 + article, kind);
    return true;
}

bool BaueOption(CPO_ZR& bed, const std::string& option, AufrufSlot bg, AufrufSlot pos,
                const std::string& w500) {
    if (option.empty())
        return true;
    if (!AskAssemblyCall(bed, bg, option))
        return false;
    AskArticlePosition(bed, pos, w500 + option);
    return true;
}

bool BaueOptionenModulBett(CPO_ZR& bed, const ModulBett& v) {
    if (v.bettseiteOk > BETTSEITE_OK_HOCH)
        PickWholeBox(bed, VAR_BRAKVEL_BETT_OPTION_1_S);
    if (!BaueOption(bed, v.option1, AUFRUF_BG_BETT_OPTION_1, AUFRUF_POS_BETT_OPTION_1, v.w500))
        return false;
    PickWholeBox(bed, VAR_BRAKVEL_BETT_OPTION_2_S);
    return BaueOption(bed, v.option2, AUFRUF_BG_BETT_OPTION_2, AUFRUF_POS_BETT_OPTION_2, v.w500);
}

std::string BaueKopfteilPolster(CPO_ZR& bed, const ModulBett& v) {
    if (v.polster.empty())
        return v.kopf;
    const bool doppel = bed.GetDimX() > BREITE_DOPPELBETT;
    std::string kopf = v.kopf + (doppel ? POLSTER_KOPF_DOPPEL : POLSTER_KOPF_EINZEL);
    std::string table = POLSTER_TABELLE;
    if (v.polster == POLSTER_2) {
        table += "2";
        kopf += "2";
    }
    if (v.p == PROG_GY34)
        table += "_" + v.w534;
    const std::string article = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
        &bed, SUFFIX_ZWEI_BEREICHS_TABELLE, table, bed.GetDimX(), 1.0);
    AskArticlePosition(bed, AUFRUF_POS_BETT_POLSTER, v.w500 + article);
    return kopf;
}

void BaueKopfSeitenFuss(CPO_ZR& bed, const ModulBett& v, const std::string& kopf) {
    if (!kopf.empty())
        AskAssemblyCall(bed, AUFRUF_BG_BETT_KOPFTEIL, kopf);
    if (!v.seiten.empty())
        AskAssemblyCall(bed, AUFRUF_BG_BETT_SEITEN, v.seiten);
    if (!v.fuss.empty())
        AskAssemblyCall(bed, AUFRUF_BG_BETT_FUSSTEIL, v.fuss);
    if (bed.GetDimX() > BREITE_BETTHOLM)
        AskAssemblyCall(bed, AUFRUF_BG_BETTHOLM, BG_BETTHOLM);
    bed.AddString(VAR_ZR_ERP_ARTIKELNR_S, v.w500 + v.a, true);
}

} // namespace brakvel_da::bett
