/*
 * Carries out the recompute steps the bed classes share: reading a modular bed's finish keys and
 * choices into a ModularBed record, then asking for its frame, box, options, head upholstery and
 * head, side and foot children. BeginModularBed must run first, because it runs the base recompute
 * and only then reads the choices, so the record holds them as that recompute leaves them. The
 * Build functions then only read the record. Those returning bool give false when AskAssemblyCall
 * yields no call, and the caller decides whether to stop. BuildHeadUpholstery returns the head
 * name that BuildHeadSidesAndFoot is then given.
 */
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

namespace brakvel_da::beds {

bool SetKeysViaFinishBits(CPO_ZR& bed, const std::string& manufacturer,
                          const std::string& programme, const std::string& article) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    // A programme info value of 0 means keys do not come from finish bits, so false tells the
    // caller to add its own finish keys.
    if (ic->ProgInfoGetInfoValue(manufacturer, programme,
                                 PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, 0L, 1) == 0)
        return false;
    // The article is set first so that the finish-bit column read on the next line belongs to this
    // article.
    ic->SetArtikel(manufacturer, programme, article, "");
    // Without a finish-bit string no keys are set, yet true is still returned, so the caller adds
    // no carcass key either.
    if (!ic->ArtikelInfoBaseTabelGetString(ARTINFO_ZR_SPALTE_AUSF_BITS, "").empty())
        CZRBasicTools::SetPropertyKeysViaAusfBit(&bed, article, false);
    return true;
}

void SetPlinthOffset(CPO_ZR& bed, const std::string& ct, const std::string& box) {
    // The offset comes from the CTP table selected by construction type and box name, with 0.0
    // when it gives none.
    bed.F_SD(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D,
             GetZrInfoCenter()->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_BETT_SOCKEL_OFFSET_PY_D, 0.0,
                                                     ct, box, true));
}

std::string BoxArticle(CPO_ZR& bed, const std::string& name, double boxWidth) {
    // For example, a bed 2100 deep with a head part 100 deep gives a box depth of 2100 - 100 - 40
    // = 1960.
    const double boxDepth = bed.GetDimY() -
                            bed.GetDoubleGlobal(VAR_BRAKVEL_KOPFTEIL_TIEFE_D, 0.0, 0) -
                            BETTKASTEN_TIEFE_ABZUG;
    return GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(&bed, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                            name, boxWidth, boxDepth);
}

void RunBedBase(C_BRAKVEL_MASTERPO& bed) {
    // The qualified call skips virtual dispatch, so a bed class's own Run can call this without
    // recursing into itself.
    bed.C_BRAKVEL_MASTERPO::Run();
    // Set after the base recompute so that these values, not the base's, stand.
    bed.AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 0.0, true);
    bed.AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, 0.0, true);
}

void BeginModularBed(C_BRAKVEL_MASTERPO& bed, ModularBed& v) {
    v.manufacturer = GetClTools()->GetManufacturerFromLo(&bed, 0);
    v.programme = GetClTools()->GetProgrammFromLo(&bed);
    v.article = bed.GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    // The key bits are read before the base recompute runs.
    const long bits = bed.GetLongGlobal(VAR_ZR_SCHLUESSEL_BITS_L, 0, 0);
    const long carcassKey = FinishIndex(&bed, VI_KORPUS);
    v.carcassFinish = FinishValue(&bed, carcassKey);
    WriteFinish(&bed, FinishIndex(&bed, VI_AUSF_503), v.carcassFinish);
    v.finish534 = FinishValueOf(&bed, VI_AUSF_534);
    // The carcass key is added only when finish bits are not the programme's mode and bit 0 is
    // set: bits 5 (binary 101) add it, bits 4 do not.
    if (!SetKeysViaFinishBits(bed, v.manufacturer, v.programme, v.article) && (bits & 1) != 0)
        AddFinishKey(&bed, carcassKey);

    // Every choice below is read after this call.
    RunBedBase(bed);

    v.frame = bed.GetStringLocal(VAR_BRAKVEL_BETT_RAHMEN_S, "");
    v.option1 = bed.GetStringLocal(VAR_BRAKVEL_BETT_OPTION_1_S, "");
    v.upholstery = bed.GetStringLocal(VAR_BRAKVEL_BETT_POLSTER_S, "");
    v.box = bed.GetStringLocal(VAR_BRAKVEL_BETTKASTEN_S, "");
    v.option2 = bed.GetStringLocal(VAR_BRAKVEL_BETT_OPTION_2_S, "");
    v.sideEdge = bed.GetDoubleGlobal(VAR_BRAKVEL_BETTSEITE_OK_D, 0.0, 0);
    v.ct = bed.F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    v.head = bed.F_GS(FN_BRAKVEL_BETT_BG_KOPFTEIL_S, "", 0, false, false);
    v.sides = bed.F_GS(FN_BRAKVEL_BETT_BG_BETTSEITEN_S, "", 0, false, false);
    v.foot = bed.F_GS(FN_BRAKVEL_BETT_BG_FUSSTEIL_S, "", 0, false, false);
}

bool BuildModularBedFrame(CPO_ZR& bed, const ModularBed& v) {
    if (v.frame.empty())
        return true;
    // The test is strictly above 1399: a bed 1400 wide gets frame + "_2", one 1399 wide gets "_1".
    const char* suffix =
        bed.GetDimX() > BREITE_DOPPELBETT ? RAHMEN_SUFFIX_DOPPEL : RAHMEN_SUFFIX_EINZEL;
    return AskAssemblyCall(bed, AUFRUF_BG_BETT_RAHMEN, v.frame + suffix) != nullptr;
}

std::string ModularBedBoxName(CPO_ZR& bed, const ModularBed& v) {
    const std::string footType = bed.GetStringGlobal(VAR_ZR_VAR5_S, "", 0);
    // GY34 chooses box and upholstery by foot type and finish.
    if (v.programme == PROG_GY34 && !footType.empty())
        return v.box + "_" + footType;
    // The test is strictly above 430: an edge of 450 gives box + "_53", an edge of exactly 430
    // gives "_43".
    return v.box +
           (v.sideEdge > BETTSEITE_OK_HOCH ? BETTKASTEN_SUFFIX_HOCH : BETTKASTEN_SUFFIX_NIEDRIG);
}

bool BuildBoxChildren(CPO_ZR& bed, const std::string& box, const std::string& article,
                      const std::string& carcassFinish, std::optional<long> kind) {
    // No article found: the message is posted and true returned, so the recompute goes on without
    // a box.
    if (article.empty()) {
        bed.RedBoxAddEntry(MSG_BETT_UNTERBAU_NICHT_MOEGLICH);
        return true;
    }
    if (!AskAssemblyCall(bed, AUFRUF_BG_BETTKASTEN, box))
        return false;
    // The position's article is the carcass finish with the article appended, with no separator.
    AskArticlePosition(bed, AUFRUF_POS_BETTKASTEN, carcassFinish + article, kind);
    return true;
}

bool BuildOption(CPO_ZR& bed, const std::string& option, ChildSlot call, ChildSlot position,
                 const std::string& carcassFinish) {
    if (option.empty())
        return true;
    if (!AskAssemblyCall(bed, call, option))
        return false;
    AskArticlePosition(bed, position, carcassFinish + option);
    return true;
}

bool BuildModularBedOptions(CPO_ZR& bed, const ModularBed& v) {
    // Option 1's pick box is offered only on a high bed; option 2's is offered on every bed.
    if (v.sideEdge > BETTSEITE_OK_HOCH)
        PickWholeBox(bed, VAR_BRAKVEL_BETT_OPTION_1_S);
    if (!BuildOption(bed, v.option1, AUFRUF_BG_BETT_OPTION_1, AUFRUF_POS_BETT_OPTION_1,
                     v.carcassFinish))
        return false;
    PickWholeBox(bed, VAR_BRAKVEL_BETT_OPTION_2_S);
    return BuildOption(bed, v.option2, AUFRUF_BG_BETT_OPTION_2, AUFRUF_POS_BETT_OPTION_2,
                       v.carcassFinish);
}

std::string BuildHeadUpholstery(CPO_ZR& bed, const ModularBed& v) {
    if (v.upholstery.empty())
        return v.head;
    const bool isDouble = bed.GetDimX() > BREITE_DOPPELBETT;
    std::string head = v.head + (isDouble ? POLSTER_KOPF_DOPPEL : POLSTER_KOPF_EINZEL);
    std::string table = POLSTER_TABELLE;
    // The second upholstery extends both names: the table becomes "kopfteil_polster2" and the head
    // gets "_1polster2" or "_2polster2".
    if (v.upholstery == POLSTER_2) {
        table += "2";
        head += "2";
    }
    // GY34 appends "_" and finish 534's value, after any "2" added above.
    if (v.programme == PROG_GY34)
        table += "_" + v.finish534;
    // The article is looked up by bed width, with the second range fixed at 1.0.
    const std::string article = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
        &bed, SUFFIX_ZWEI_BEREICHS_TABELLE, table, bed.GetDimX(), 1.0);
    AskArticlePosition(bed, AUFRUF_POS_BETT_POLSTER, v.carcassFinish + article);
    return head;
}

void BuildHeadSidesAndFoot(CPO_ZR& bed, const ModularBed& v, const std::string& head) {
    if (!head.empty())
        AskAssemblyCall(bed, AUFRUF_BG_BETT_KOPFTEIL, head);
    if (!v.sides.empty())
        AskAssemblyCall(bed, AUFRUF_BG_BETT_SEITEN, v.sides);
    if (!v.foot.empty())
        AskAssemblyCall(bed, AUFRUF_BG_BETT_FUSSTEIL, v.foot);
    // The rail test is strictly above 1400, so a double bed 1400 wide gets no rail and one 1401
    // wide does.
    if (bed.GetDimX() > BREITE_BETTHOLM)
        AskAssemblyCall(bed, AUFRUF_BG_BETTHOLM, BG_BETTHOLM);
    bed.AddString(VAR_ZR_ERP_ARTIKELNR_S, v.carcassFinish + v.article, true);
}

} // namespace brakvel_da::beds
