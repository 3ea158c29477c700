/*
 * Steps of a single-bed recompute. Reading the finishes also writes finish 503. The next read
 * takes the frame, options, mattress setting and part sizes from the bed and the parameter table.
 * The part sizes are published as variables, and then the frame, drawer and option assemblies are
 * built with their article positions. SingleBed carries values between the steps, and the build
 * steps only read it. The Build functions return false only when the controller gives no assembly
 * call, and they return true when nothing was chosen.
 */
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

namespace brakvel_da::beds {

namespace {
// The mattress setting that orders the single frame whatever the width.
constexpr char MATRATZE_EINZEL[] = "1";
} // namespace

void ReadSingleBedFinishes(CPO_ZR& bed, SingleBed& v) {
    v.manufacturer = GetClTools()->GetManufacturerFromLo(&bed, 0);
    v.programme = GetClTools()->GetProgrammFromLo(&bed);
    v.article = bed.GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    v.carcassKey = FinishIndex(&bed, VI_KORPUS);
    v.finish533Key = FinishIndex(&bed, VI_AUSF_533);
    v.finish534Key = FinishIndex(&bed, VI_AUSF_534);
    v.carcassFinish = FinishValue(&bed, v.carcassKey);
    v.finish533 = FinishValue(&bed, v.finish533Key);
    v.finish534 = FinishValue(&bed, v.finish534Key);
    // Finish 503 is written from the carcass value read just above, so it follows the carcass on
    // each recompute.
    WriteFinish(&bed, FinishIndex(&bed, VI_AUSF_503), v.carcassFinish);
}

void ReadSingleBed(CPO_ZR& bed, SingleBed& v) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    v.article = bed.GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    v.frame = bed.GetStringLocal(VAR_BRAKVEL_BETT_RAHMEN_S, "");
    v.option1 = bed.GetStringLocal(VAR_BRAKVEL_BETT_OPTION_1_S, "");
    v.option2 = bed.GetStringLocal(VAR_BRAKVEL_BETT_OPTION_2_S, "");
    // The mattress setting comes from the parameter table, keyed by article; it is not read from
    // the bed.
    v.mattress = ic->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_MATRATZE_EINZEL_ODER_DOPPEL_S, "",
                                          v.article, "", true);
    v.ct = bed.F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    v.var1 = bed.GetStringLocal(VAR_ZR_VAR1_S, "");
    // All four part sizes are keyed by Var1 and default to 0.0, which the later steps take as not
    // given.
    v.headDepth =
        ic->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_BETT_KOPFTEIL_DY_D, 0.0, v.var1, "", true);
    v.footDepth =
        ic->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_BETT_FUSSTEIL_DY_D, 0.0, v.var1, "", true);
    v.sideHeight =
        ic->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_BETT_BETTSEITE_DZ_D, 0.0, v.var1, "", true);
    v.sideEdge =
        ic->CtpTableGetInfoValue(&bed, CTP_BRAKVEL_BETT_BETTSEITE_OK_DZ_D, 0.0, v.var1, "", true);
    // A side edge of 0 or less leaves the text empty.
    v.sideEdgeText = v.sideEdge > 0.0 ? Zr2String(v.sideEdge) : std::string();
}

void PublishPartSizes(CPO_ZR& bed, const SingleBed& v) {
    // Side edge and side height are published only together with a positive head depth. A bed with
    // side sizes but no head depth publishes none of them.
    if (v.headDepth > 0.0) {
        bed.AddDouble(VAR_BRAKVEL_KOPFTEIL_TIEFE_D, v.headDepth, true);
        bed.AddDouble(VAR_BRAKVEL_BETTSEITE_OK_D, v.sideEdge, true);
        bed.AddDouble(VAR_BRAKVEL_BETTSEITE_HOEHE_D, v.sideHeight, true);
    }
    if (v.footDepth > 0.0)
        bed.AddDouble(VAR_BRAKVEL_FUSSTEIL_TIEFE_D, v.footDepth, true);
}

bool BuildSingleBedFrame(CPO_ZR& bed, const SingleBed& v) {
    // No chosen frame counts as success.
    if (v.frame.empty())
        return true;
    const char* suffix = RAHMEN_SUFFIX_EINZEL;
    if (bed.GetDimX() > BREITE_DOPPELBETT)
        suffix = RAHMEN_SUFFIX_DOPPEL;
    // The mattress test comes last, so it overrides the width: a bed wider than BREITE_DOPPELBETT
    // with mattress "1" still gets RAHMEN_SUFFIX_EINZEL.
    if (v.mattress == MATRATZE_EINZEL)
        suffix = RAHMEN_SUFFIX_EINZEL;
    return AskAssemblyCall(bed, AUFRUF_BG_BETT_RAHMEN, v.frame + suffix) != nullptr;
}

std::string OfferOptionalUpholstery(CPO_ZR& bed) {
    // The two-range table is looked up by width alone, with 0.0 as the second size. An empty
    // article removes the key, so no upholstery pick box is set.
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

std::string SingleBedBoxArticle(CPO_ZR& bed, const std::string& name) {
    // The inner width is the width less both assembly offsets: for example 1800 - 40 - 40 = 1720.
    const double innerWidth = bed.GetDimX() -
                              bed.F_GD(FN_BRAKVEL_BG_OFFSET_BETT_LI_DX_D, 0.0, 0, false, false) -
                              bed.F_GD(FN_BRAKVEL_BG_OFFSET_BETT_RE_DX_D, 0.0, 0, false, false);
    return BoxArticle(bed, name, innerWidth);
}

bool BuildSingleBedDrawer(CPO_ZR& bed, const SingleBed& v, const std::string& drawer,
                          const std::string& box) {
    // The pick box is set before the empty check, so the drawer stays selectable when none is
    // chosen.
    PickWholeBox(bed, VAR_BRAKVEL_BETT_SCHUBKASTEN_S);
    if (drawer.empty())
        return true;
    // A box other than the under-bed box only posts a message; the drawer is still built.
    if (!box.empty() && box != BETTUNTERBAUKASTEN)
        bed.RedBoxAddEntry(MSG_FUSSTEIL_NICHT_MIT_BETT_SK);
    if (!AskAssemblyCall(bed, AUFRUF_BG_BETT_SCHUBKASTEN, drawer))
        return false;
    // The position article is the carcass finish followed by the drawer, with no separator.
    AskArticlePosition(bed, AUFRUF_POS_BETT_SCHUBKASTEN, v.carcassFinish + drawer);
    return true;
}

bool BuildSingleBedOption2(CPO_ZR& bed, const SingleBed& v) {
    PickWholeBox(bed, VAR_BRAKVEL_BETT_OPTION_2_S);
    if (v.option2.empty())
        return true;
    if (!AskAssemblyCall(bed, AUFRUF_BG_BETT_OPTION_2, v.option2))
        return false;
    // The alternative is looked up by option 2 and finish 533. The position uses it in place of
    // option 2 when it is non-empty, while the assembly call keeps option 2.
    const std::string alt = GetZrInfoCenter()->CtpTableGetInfoValue(
        &bed, CTP_BRAKVEL_ARTNT_ALTERNATIV_WENN_AUSF_S, "", v.option2, v.finish533, true);
    AskArticlePosition(bed, AUFRUF_POS_BETT_OPTION_2,
                       v.carcassFinish + (alt.empty() ? v.option2 : alt), POS_KIND_0);
    return true;
}

bool BuildSingleBedOption1(CPO_ZR& bed, const SingleBed& v, double sideEdge) {
    // The pick box is set only above BETTSEITE_OK_HOCH, but BuildOption is called whatever the
    // side edge.
    if (sideEdge > BETTSEITE_OK_HOCH)
        PickWholeBox(bed, VAR_BRAKVEL_BETT_OPTION_1_S);
    return BuildOption(bed, v.option1, AUFRUF_BG_BETT_OPTION_1, AUFRUF_POS_BETT_OPTION_1,
                       v.carcassFinish);
}

} // namespace brakvel_da::beds
