#include "C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO.h"

#include "BrakvelAlignTable.h"
#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelElementRules.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelText.h"
#include "BrakvelTrace.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZRArtikelTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {

// The placement log of this file is on.
constexpr AlignTableSetup PLACEMENT{"C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::SetAlignByDrop",
                                    ALIGN_ZR_MODUS_STANDARD, true};

} // namespace

C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO() {
    m_ClassId = CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO;
    SetTypeText("C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO");
    AddKey(CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO);
}

// What one recompute of the element reads once and hands from step to step.
struct C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::Recompute {
    std::string carcass;                 // the carcass finish
    std::string colour523;               // the first colour finish (523)
    std::string colour524;               // the second colour finish (524)
    std::string frameFinish;             // the frame finish (525)
    std::string manufacturer, programme; // upper-cased
    std::string ct;                      // construction type
    std::string article;
    long typeGroup = 0;
    double x = 0.0, y = 0.0, z = 0.0;
    std::string assembly;                   // the carcass assembly
    bool leftHit = false, rightHit = false; // planning objects beside the element
};

// The base recompute, then the finishes, the element's carcass assembly, the probes beside it,
// the frame, the colours for the catalogue and the article number.
void C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        C_BRAKVEL_MASTERPO::Run();
        Recompute r;
        ReadFinishes(r);
        ReadElement(r);
        ProbeSides(r);
        BuildFrame(r);
        AskAssemblyCall(*this, AUFRUF_BG_STANDARD, r.x, r.y, r.z, r.assembly);
        HandColoursToCatalogue(r);
        FindArticle(r);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// Finish keys and values; the front and frame finishes are handed on at once.
void C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::ReadFinishes(Recompute& r) {
    r.carcass = FinishValueWithKey(*this, VI_KORPUS);
    r.colour523 = FinishValueWithKey(*this, VI_AUSF_523);
    r.colour524 = FinishValueWithKey(*this, VI_AUSF_524);
    const std::string front = FinishValueWithKey(*this, VI_FRONT);
    AddString(VAR_BRAKVEL_FRONT_AUSF_S, front, true);
    r.frameFinish = FinishValueWithKey(*this, VI_PP_KRANZ_AUSF);
    AddString(VAR_BRAKVEL_PP_KRANZ_AUSF_S, ResolveAsCarcass(r.frameFinish, r.carcass), true);
}

// The element's values, and its carcass: the AP table's depth-offset assembly of the article,
// else the article.
void C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::ReadElement(Recompute& r) {
    r.manufacturer = Upper(GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0));
    r.programme = Upper(GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0));
    r.ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    r.article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    r.typeGroup = GetLongGlobal(VAR_ZR_TYPGRUPPE_L, 0, 0);
    r.x = GetDimX();
    r.y = GetDimY();
    r.z = GetDimZ();
    r.assembly = ElementAssembly(r.manufacturer, r.programme, r.article,
                                 FN_BRAKVEL_SCHRA_TIEFEN_VERSATZ_PO_BG_S);
}

// Planning objects beside the element: a door frame needs free sides.
void C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::ProbeSides(Recompute& r) {
    CZrMc* mc = GetZrMc();
    if (!mc)
        return;
    mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    double hit[3] = {0.0, 0.0, 0.0};
    const double leftStart[3] = {0.0, r.y * 0.5, r.z * 0.5};
    const double leftDir[3] = {-1.0, 0.0, 0.0};
    double length = NACHBAR_STRAHL;
    r.leftHit = mc->TouchInfoGetIntersectionLineWithPoly(this, leftStart, leftDir, hit, length, 1,
                                                         "") != nullptr;
    const double rightStart[3] = {r.x, r.y * 0.5, r.z * 0.5};
    const double rightDir[3] = {1.0, 0.0, 0.0};
    length = NACHBAR_STRAHL;
    r.rightHit = mc->TouchInfoGetIntersectionLineWithPoly(this, rightStart, rightDir, hit, length,
                                                          1, "") != nullptr;
}

// Passe-partout frame: its assembly and its article, also when the range table has none for the
// sizes.
void C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::BuildFrame(const Recompute& r) {
    const std::string frame = GetStringLocal(VAR_BRAKVEL_PP_KRANZ_TYP_S, "");
    CClPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, r.x, r.y, r.z, VAR_BRAKVEL_PP_KRANZ_TYP_S,
                                 QUADER_ZR_SEITEN_MASKE, false, PP_ZR_PICK_TYP, 0);
    if (frame.empty())
        return;
    if (frame == PP_RAHMEN_DT_TV) {
        if (r.leftHit)
            RedBoxAddEntry(RB_PASSEPARTOUT_NICHT_MOEGLICH);
        if (r.rightHit)
            RedBoxAddEntry(RB_PASSEPARTOUT_NICHT_MOEGLICH);
    }
    const std::string frameArticle = GetZrInfoCenter()->DreiBereicheTableGetInfoValue(
        this, SUFFIX_DREI_BEREICHS_TABELLE, frame + "_" + r.frameFinish, r.x, r.y, r.z);
    AskAssemblyCall(*this, AUFRUF_BG_PP_KRANZ, r.x, r.y, r.z, frame);
    AskArticlePosition(*this, AUFRUF_POS_PP_KRANZ_TV, r.x, r.y, r.z, r.carcass + frameArticle);
}

// The colours for the catalogue; programme QUSM swaps the roles of the two finishes.
void C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::HandColoursToCatalogue(const Recompute& r) {
    const bool firstLikeCarcass = r.colour523 == AUSF_WIE_KORPUS;
    const bool secondLikeCarcass = r.colour524 == AUSF_WIE_KORPUS;
    const std::string colour1 = ResolveAsCarcass(r.colour523, r.carcass);
    std::string colour2;
    std::string colour3;
    if (r.programme != PROG_QUSM) {
        colour2 = ResolveAsCarcass(r.colour524, r.carcass);
        colour3 = colour1;
    } else {
        colour2 = firstLikeCarcass || secondLikeCarcass ? r.carcass : r.colour523;
        colour3 = firstLikeCarcass && secondLikeCarcass ? r.carcass : r.colour524;
    }
    AddString(VAR_BRAKVEL_TV_AUSF_1_S, colour1, true);
    AddString(VAR_BRAKVEL_TV_AUSF_2_S, colour2, true);
    AddString(VAR_BRAKVEL_TV_AUSF_3_S, colour3, true);
}

// Article number from the programme table, when the catalogue switches the scheme on.
void C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::FindArticle(Recompute& r) {
    const std::string var2 = GetStringGlobal(VAR_ZR_VAR2_S, "", 0);
    const std::string scheme = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "", r.ct.empty() ? CT_SCHRA_TIEFENVERSATZ : r.ct,
        SEL_PROGINFO, true);
    if (scheme == ARTNR_SCHEMA_523VAR1_524VAR2) {
        const std::string second = var2.empty() ? std::string() : r.colour524;
        const std::string found = GetArtikelTools()->GetArtikelNrFromProgTable(
            r.manufacturer, r.programme, r.x, r.y, r.z, CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO,
            r.colour523, second, "", "", "", r.typeGroup, "", nullptr, "", "", "", "", "");
        if (!found.empty())
            r.article = found;
    }
    AddString(VAR_ZR_ERP_ARTIKELNR_S, r.carcass + r.article, true);
}

bool C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::SetAlignByDrop(long mode, double m[4][4]) {
    return brakvel_da::AlignTableDrop(this, mode, m, PLACEMENT, __LINE__);
}
