#include "C_BRAKVEL_MSCHRANK_PO.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelModularCodes.h"
#include "BrakvelModularHingedDoorCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"
#include "BrakvelRowSides.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelText.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZRBasicTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>
#include <string_view>

namespace {
using namespace brakvel_da;

// Narrowest top board (mm) under a slope running down to one side.
constexpr double TOP_BOARD_MIN_WIDTH = 100.0;
// Column of the article info row with the article's finish bits.
constexpr long ARTIKEL_INFO_AUSFBIT_SPALTE = 32;

// The single-door programmes of the range, whose wardrobes also meet the hinged-door
// wardrobes' one- and two-door forms with a side of their own.
constexpr std::string_view PROGRAMME_EINZELTUER_NEBEN_SCHRANK[] = {PROG_VQ10, PROG_TJ10, PROG_RX10,
                                                                   PROG_KZ10, PROG_EW10, PROG_VQ50};

// The side at which the dropped wardrobe meets the hit object, as the row placement left it.
long DropSide() { return GetVarGlobalTemp()->GetLongLocalTemp(GTMP_ZR_DROP_SEITE_L, 0); }

// The sideways move for a drop side: towardSide4 at side 4 (the wardrobe stands right of the
// hit), its opposite at side 8; any other side keeps the move found so far.
double MoveForSide(long side, double towardSide4, double current) {
    if (side == DROP_ZR_SEITE_RECHTS)
        return towardSide4;
    if (side == DROP_ZR_SEITE_LINKS)
        return -towardSide4;
    return current;
}
} // namespace

C_BRAKVEL_MSCHRANK_PO::C_BRAKVEL_MSCHRANK_PO() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_PO;
    SetTypeText("C_BRAKVEL_MSCHRANK_PO");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_PO);
    AddKey(KEY_BRAKVEL_BEL_SET);
}

// The recompute: twenty steps in a fixed order over one context. Only the options whose
// assembly call the scene controller cannot give end it early, before the children run.
void C_BRAKVEL_MSCHRANK_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        Recompute r;
        ReadValues(r);
        SetFinishesAndKeys(r);
        PostNoticeAndPlinth(r);
        WriteRoofHints(r);

        BuildSpecialType(r);
        FindNeighbours(r);
        CheckCornerAndNameSides(r);
        BuildSides(r);
        ChargeEndSides(r);
        HandOverToGroup(r);

        if (!BuildBedBridge(r))
            return;
        if (!BuildInteriorAndShelfLight(r))
            return;

        ProbeSidePosts(r);
        BuildCorniceAndFrame(r);
        BuildEndCorniceAndSidePosts(r);

        LayOutModules(r);

        BuildLightOptions(r);
        CheckHandleAdapterAndShelfHeight(r);

        FindArticleNumber(r);
        WriteErpNumberAndOutline(r);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

void C_BRAKVEL_MSCHRANK_PO::ReadValues(Recompute& r) {
    AddLong(VAR_ZR_MSCHRANK_MARKER_L, 1, true);
    C_BRAKVEL_MSCHRANK_MASTERPO::Run();

    r.ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    r.cft = F_GS(ZR_CFT, "", 0, false, false);
    r.typeGroup = GetLongGlobal(VAR_ZR_TYPGRUPPE_L, 0, 0);
    r.sidePosts = GetStringLocal(VAR_BRAKVEL_SEITENSTOLLEN_S, "");
    r.sidePostExtra = GetStringLocal(VAR_BRAKVEL_STOLLEN_ZUSATZ_S, "");
    GetClTools()->SetElementRelevantToPropTransfer(this, CLASSID_BRAKVEL_CL_PPRAHMEN,
                                                   VAR_BRAKVEL_PP_LED_STOLLEN_S);
    r.specialAssembly = F_GS(FN_BRAKVEL_SCHRA_PO_BG_S, "", 0, false, false);
    r.manufacturerUpper = Upper(GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0));
    r.programme = GetStringLocal(VAR_ZR_PROGRAMM_S, "");
    r.article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    r.hinge = GetStringGlobal(VAR_ZR_ANSCHLAG_S, "", 0);

    AddString(VAR_BRAKVEL_RANGEIN_ID_S, RANGEIN_ID_PRAEFIX + r.manufacturerUpper, true);
    AddString(VAR_ZR_CONSTR_TYPE_S, r.ct, true);
}

void C_BRAKVEL_MSCHRANK_PO::SetFinishesAndKeys(Recompute& r) {
    ClTools* tools = GetClTools();
    auto read = [&](Finish& a, long n, bool family) {
        a.key = tools->GetAusfKey_Von_VI_Mit_DaModellNr(this, n, false, false);
        a.value = GetStringGlobal(a.key, "", 0);
        if (family)
            a.family = tools->GetAusfFamilie_VonProgproperties(this, a.key, 0, false);
    };

    read(r.carcass, VI_KORPUS, false);
    if (r.programme == PROG_EW10)
        AddFinishKey(this, r.carcass.key);

    r.finish503.key = tools->GetAusfKey_Von_VI_Mit_DaModellNr(this, VI_AUSF_503, false, false);
    read(r.front, VI_FRONT, true);
    r.slidingFront.key = tools->GetAusfKey_Von_VI_Mit_DaModellNr(this, VI_FRONT_STS, false, false);
    if (r.slidingFront.key > 0 && r.programme == PROG_EBUF)
        CClPolygonHelper::PPQuader11(this, 1, QUADER_ZR_SEITEN_MASKE, false, PP_ZR_PICK_TYP, 0);
    read(r.slidingFront, VI_FRONT_STS, false);
    read(r.finish537, VI_AUSF_537, false);

    r.var1 = GetStringLocal(VAR_ZR_VAR1_S, "");
    r.var3 = GetStringLocal(VAR_ZR_VAR3_S, "");
    r.var2 = GetStringGlobal(VAR_ZR_VAR2_S, "", 0);

    // The sliding-door front finish of the sliding-door programmes.
    if (IsOneOf(r.programme, PROGRAMME_STS_FRONT)) {
        if (r.var3 == VAR3_DT_STS_537)
            r.slidingFront.value = r.finish537.value;
        const std::string asCarcass = GetZrInfoCenter()->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S, "", SEL_PROGINFO, r.programme, true);
        if (asCarcass == SCHALTER_JA) {
            if (r.slidingFront.value == AUSF_WIE_KORPUS)
                F_SS(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S, "_" + r.slidingFront.value);
            else
                FeatureDelFeature(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S);
        }
        F_SS(FN_BRAKVEL_BG_FRONT_STS_AUSF_S, r.slidingFront.value);
    }

    read(r.front2, VI_FRONT_2, false);
    F_SS(FN_BRAKVEL_BG_FRONT2_AUSF_S, r.front2.value);
    read(r.finish533, VI_AUSF_533, true);
    read(r.finish527, VI_AUSF_527, true);
    read(r.front3, VI_FRONT_3, false);
    F_SS(FN_BRAKVEL_BG_FRONT3_AUSF_S, r.front3.value);
    read(r.finish521, VI_AUSF_521, false);
    r.frameKind.key = tools->GetAusfKey_Von_VI_Mit_DaModellNr(this, VI_PP_KRANZ_TYP, false, false);
    r.frameFinish.key =
        tools->GetAusfKey_Von_VI_Mit_DaModellNr(this, VI_PP_KRANZ_AUSF, false, false);
    read(r.corniceKind, VI_KRANZ_TYP, false);
    r.frameType = GetStringLocal(VAR_BRAKVEL_PP_KRANZ_TYP_S, "");
    r.frameHeight = GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_PP_KRANZ_DZ_D, 0.0,
                                                            "_" + r.frameType, "", true);

    // Property keys: from the article's finish bits where the programme says so, else the
    // chosen finishes themselves.
    CZrInfoCenter* info = GetZrInfoCenter();
    if (info->ProgInfoGetInfoValue(r.manufacturerUpper, r.programme,
                                   PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, 0L, 1) != 0) {
        info->SetArtikel(r.manufacturerUpper, r.programme, r.article, "");
        if (!info->ArtikelInfoBaseTabelGetString(ARTIKEL_INFO_AUSFBIT_SPALTE, "").empty())
            CZRBasicTools::SetPropertyKeysViaAusfBit(this, r.article, false);
    } else {
        for (const Finish* a : {&r.front, &r.slidingFront, &r.finish537, &r.front2, &r.finish533,
                                &r.finish527, &r.finish521, &r.frameKind, &r.frameFinish})
            AddFinishKey(this, a->key);
        if (IsOneOf(r.programme, PROGRAMME_KEY_546))
            AddFinishKey(this, r.corniceKind.key);
    }
    // Finish 503 follows the carcass.
    WriteFinish(this, r.finish503.key, r.carcass.value);
}

void C_BRAKVEL_MSCHRANK_PO::PostNoticeAndPlinth(const Recompute& r) {
    if (r.var1 == VAR1_NES && IsOneOf(r.carcass.value, KORPUS_HINWEIS_10010)) {
        CPO_ZR* notice = ChildLO(this, AUFRUF_HINWEIS, CLASSID_ZR_HINWEISOBJEKT);
        if (notice) {
            notice->SetDim(GetDimX(), GetDimY(), GetDimZ());
            notice->SetPos(0.0, 0.0, 0.0);
            notice->SetRot(0.0, 0.0, 0.0);
            notice->AddString(VAR_ZR_HINWEIS_S, HINWEIS_KORPUS_NES, true);
        }
    }
    AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 0.0, true);
    AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, 0.0, true);
}

void C_BRAKVEL_MSCHRANK_PO::WriteRoofHints(Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    r.outerSide = info->CtpTableGetInfoValue(this, CTP_ZR_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
    r.middleSide = info->CtpTableGetInfoValue(this, CTP_ZR_MITTELSEITE_DICKE_D, 0.0, "", "", false);
    const double dz = GetDimZ();
    r.roofHeight = dz;
    const std::string facingText = info->GetTextFromManufacturerDirectory(
        "", TXT_FLYOUT_VERBLEND_MATERIAL, SECTION_REDBOX, r.manufacturerUpper);
    auto raised = [](CZrPoint p, double h) {
        p[2] += h;
        return p;
    };

    // The modules of the previous recompute: the layout later in this one updates them.
    CSearchLOList modules;
    modules.SearchKeyRecursivDown(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, this, false, false);
    for (long i = 0; i < modules.GetLOCount(); ++i) {
        CPO_ZR* m = modules.GetLO(i);
        if (!m)
            continue;
        r.roofHeight = m->GetDoubleGlobal(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D, dz, 0);
        const long low = m->GetLongLocal(VAR_ZR_ROOF_TIEFSTER_PUNKT_L, 0);
        if (low == ROOF_ZR_TIEFPUNKT_4) {
            GetGraphicObject().AddText(raised(GetP1(), r.roofHeight), raised(GetP2(), r.roofHeight),
                                       raised(GetP4(), r.roofHeight), facingText,
                                       PLAN_HINWEIS_TEXT_ART, PLAN_HINWEIS_TEXT_ART);
            GetClTools()->ErpVortikPutAdditonalArticleText(this, facingText, nullptr);
        } else if (low == ROOF_ZR_TIEFPUNKT_2 || low == ROOF_ZR_TIEFPUNKT_8) {
            // A top board too narrow for the slope: how much is missing, drawn over the top.
            bool noTopBoard = true;
            CSearchLOList parts;
            parts.SearchKeyRecursivDown(KEY_ZR_OBERBODEN_TEIL, this, false, false);
            for (long j = 0; j < parts.GetLOCount(); ++j) {
                CPO_ZR* o = parts.GetLO(j);
                if (!o)
                    continue;
                noTopBoard = false;
                const double w = CZrMath3D::Round1mm(o->GetDimX());
                if (w < TOP_BOARD_MIN_WIDTH) {
                    const std::string sideText = info->GetTextFromManufacturerDirectory(
                        "", low == ROOF_ZR_TIEFPUNKT_2 ? TXT_LI_UM : TXT_RE_UM, SECTION_REDBOX,
                        r.manufacturerUpper);
                    const double cm = (TOP_BOARD_MIN_WIDTH - w) / 10.0;
                    const std::string text =
                        info->GetTextFromManufacturerDirectory(
                            "", TXT_OBERBODEN_ZU_KURZ, SECTION_REDBOX, r.manufacturerUpper) +
                        sideText + Zr2String(cm) + TXT_CM;
                    GetGraphicObject().AddText(raised(GetP2(), r.roofHeight),
                                               raised(GetP3(), r.roofHeight),
                                               raised(GetP1(), r.roofHeight), text,
                                               PLAN_HINWEIS_TEXT_ART, PLAN_HINWEIS_TEXT_ART);
                }
            }
            if (noTopBoard)
                RedBoxAddEntry(low == ROOF_ZR_TIEFPUNKT_8 ? RB_DACHSCHRAEGE_VOLL_LI
                                                          : RB_DACHSCHRAEGE_VOLL_RE);
        }
    }
}

bool C_BRAKVEL_MSCHRANK_PO::SetAlignByDrop(long mode, double m[4][4]) {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_PO::SetAlignByDrop");
    try {
        BRAKVEL_TRACE_BEGIN();
        const brakvel_da::RowSides sides = brakvel_da::ReadRowSides(this);
        const double outer = sides.outer;
        const double middle = sides.middle;
        const std::string& rowKind = sides.rowKind;
        const std::string cft = F_GS(ZR_CFT, "", 0, false, false);
        const std::string programme = GetClTools()->GetProgrammFromLo(this);
        const std::string ownType = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);

        CClAlignAndDrop* placer = GetClAlignAndDrop();
        if (!placer->GA_SetAlignByDrop(this, mode, m, outer, middle, rowKind))
            return false;

        // A free-standing drop hit nothing: the row placement has placed the wardrobe.
        CPO_ZR* hit = placer->SetAlignByDrop_GetCurrentHitPo(this);
        if (!hit)
            return true;
        const std::string hitType = hit->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const long hitClass = hit->GetClassId();
        const bool cabinetForm6 = cft == CFT_6;
        double dx = 0.0;

        if (IsOneOf(programme, PROGRAMME_MIT_MSCHRANK)) {
            // Beside another modular wardrobe; a shelf wardrobe there has no side at the
            // meeting face unless this one is of cabinet form "6".
            if (hitClass == CLASSID_BRAKVEL_MSCHRANK_PO) {
                const double toward = hitType == CT_SCHRA_REGAL && !cabinetForm6
                                          ? MSCHRANK_DROP_MOVE_NEBEN_REGAL
                                          : outer;
                dx = MoveForSide(DropSide(), toward, dx);
                MovePOLeftRight(dx);
                MovePOFrontBack(0.0);
                Run();
            }
            // Beside a hinged-door wardrobe; a wardrobe made for a sloped ceiling stays put.
            if (hitClass == CLASSID_BRAKVEL_GA_SCHRA_PO && ownType != CT_SCHRA_DT_ROOF) {
                const double toward =
                    ownType == CT_SCHRA_REGAL ? -MSCHRANK_DROP_MOVE_REGAL_NEBEN_SCHRANK : outer;
                dx = MoveForSide(DropSide(), toward, dx);
                MovePOLeftRight(dx);
                MovePOFrontBack(0.0);
                Run();
            }
        }

        // The single-door programmes move once more beside any hinged-door wardrobe: by the
        // outer side beside a one- or two-door one, else by the move already made.
        if (IsOneOf(programme, PROGRAMME_EINZELTUER_NEBEN_SCHRANK) &&
            hitClass == CLASSID_BRAKVEL_GA_SCHRA_PO) {
            const long side = DropSide();
            if (hitType == CT_SCHRA_GA_1DT || hitType == CT_SCHRA_GA_2DT)
                dx = MoveForSide(side, outer, dx);
            MovePOLeftRight(dx);
            Run();
        }

        // Beside a shelf the fronts line up unless the wardrobe is of cabinet form "6".
        if (hitClass == CLASSID_BRAKVEL_REGALELEMENT_PO || hitType == CT_SCHRA_REGAL) {
            const double dy = GetDimY() - hit->GetDimY();
            if (!cabinetForm6)
                MovePOFrontBack(dy);
        }

        // Beside a corner wardrobe the row placement's position holds; it is rebuilt at once.
        if (hitClass == CLASSID_BRAKVEL_ECKSCHRANK_PO) {
            const long side = DropSide();
            if (side == DROP_ZR_SEITE_RECHTS || side == DROP_ZR_SEITE_LINKS)
                dx = 0.0;
            MovePOLeftRight(dx);
            MovePOFrontBack(0.0);
            Run();
        }
        return true;
    }
    BRAKVEL_TRACE_CATCH(false)
}
