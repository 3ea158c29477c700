#include "C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelModularComponentCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"
#include "BrakvelRoofHeight.h"
#include "BrakvelTrace.h"
#include "C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrGraphics.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {

// The info point of a leaf, shown in the plan and front views.
constexpr long INFOPUNKT_TUER = 8;

// The front type of the leaf: its part of the module's front type, replaced by the type a part
// below the leaf names (the last one found). Leaves other than the two of a door have none.
std::string LeafFrontType(CPO_ZR* leaf, long number) {
    std::string type;
    if (number != TUER_LINKS && number != TUER_RECHTS)
        return type;
    const std::string own = leaf->GetStringGlobal(
        number == TUER_LINKS ? VAR_BRAKVEL_FRONT_TYP_LI_S : VAR_BRAKVEL_FRONT_TYP_RE_S, "", 0);
    if (!own.empty())
        type = own;
    CSearchLOList sources;
    sources.SearchKeyRecursivDown(KEY_BRAKVEL_FRONT_TYP_QUELLE, leaf, false, false);
    for (long i = 0; i < sources.GetLOCount(); ++i)
        if (CPO_ZR* source = sources.GetLO(i)) {
            const std::string named = source->GetStringGlobal(VAR_BRAKVEL_FRONT_TYP_S, "", 0);
            if (!named.empty())
                type = named;
        }
    return type;
}

// "JA" when the module lets this leaf be shortened in width: a double door unless its lock
// holds this leaf, a single door unless every leaf is locked.
const char* Shortenable(CPO_ZR* module, long number) {
    const std::string hinge = module->GetStringGlobal(VAR_ZR_ANSCHLAG_S, "", 0);
    const long lock = module->GetLongGlobal(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, -1, 0);
    if (lock == TUER_SPERRE_ALLE)
        return SCHALTER_NEIN;
    if (hinge == ANSCHLAG_DOPPELTUER) {
        if ((lock == TUER_SPERRE_LINKS && number == TUER_LINKS) ||
            (lock == TUER_SPERRE_RECHTS && number == TUER_RECHTS))
            return SCHALTER_NEIN;
        return SCHALTER_JA;
    }
    if (hinge == ANSCHLAG_LINKS || hinge == ANSCHLAG_RECHTS)
        return SCHALTER_JA;
    return SCHALTER_NEIN;
}

} // namespace

C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL,
                   "C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL") {}

// What one recompute of the leaf reads once and hands from step to step.
struct C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::Recompute {
    long number = 0;            // the leaf's number: TUER_LINKS, TUER_RECHTS or another
    CPO_ZR* wardrobe = nullptr; // the planning object the leaf belongs to
    double width = 0.0, depth = 0.0, height = 0.0;
    std::string programme, ct;
    std::string carcass, front;  // finish values
    bool widthShortening = true; // not on a wardrobe made for the roof
    std::string frontType;       // the leaf's front type
    long roofMade = 0;           // 1: made for a sloped ceiling
};

// The leaf's width, its accessory, its assembly, its width and height shortening, whether the
// special-width table may change it, and the height left under the roof. A missing assembly call
// ends the recompute.
void C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        Recompute r;
        TakeWidthFromFront(r);
        BRAKVEL_TRACE_MARK();
        r.wardrobe = RunInPlanningObject();
        if (!r.wardrobe)
            return;
        ReadLeaf(r);
        BuildAccessory(r);
        const std::string assembly = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
        if (!assembly.empty() &&
            !AskAssemblyCall(*this, AUFRUF_BG_STANDARD, r.width, r.depth, r.height, assembly))
            return;
        AskWidthShortening(r);
        MarkShortenable(r);
        AskHeightShortening(r);
        WriteHeightUnderRoof(r);
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// The leaf takes its width from the front before anything reads it.
void C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::TakeWidthFromFront(Recompute& r) {
    r.number = GetLongGlobal(VAR_ZR_TUER_SEITE_L, 0, 0);
    if (r.number != TUER_LINKS && r.number != TUER_RECHTS)
        return;
    const double w = F_GD(r.number == TUER_LINKS ? FN_BG_BRAKVEL_BREITE_TUER_LI_D
                                                 : FN_BG_BRAKVEL_BREITE_TUER_RE_D,
                          0.0, 0, false, false);
    if (w > 0.0)
        SetDimX(w);
}

void C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::ReadLeaf(Recompute& r) {
    r.width = GetDimX();
    r.depth = GetDimY();
    r.height = GetDimZ();
    r.programme = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
    r.ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    r.carcass = FinishValueOf(this, VI_KORPUS);
    r.front = FinishValueOf(this, VI_FRONT);
}

// The door accessory: offered on the leaf except on a wardrobe made for the roof and on the
// leaves that take none; a narrow leaf takes no accessory but the narrow one, the choice staying
// stored.
void C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::BuildAccessory(Recompute& r) {
    bool pick = true;
    if (r.wardrobe->GetStringGlobal(VAR_ZR_VAR4_S, "", 0) == VAR4_ROOF) {
        pick = false;
        r.widthShortening = false;
    }
    if (r.number == TUER_OHNE_ZUBEHOER_1 || r.number == TUER_OHNE_ZUBEHOER_2)
        pick = false;
    std::string code = GetStringLocal(VAR_BRAKVEL_TUER_ZUBEHOER_S, "");
    if (r.width < TUER_ZUBEHOER_AB_BREITE && code != TUER_ZUBEHOER_SCHMAL)
        code.clear();
    if (pick)
        CClPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, r.width, r.depth, r.height,
                                     VAR_BRAKVEL_TUER_ZUBEHOER_S, QUADER_ZR_SEITEN_MASKE, false,
                                     PP_ZR_PICK_TYP, 0);
    if (!code.empty())
        if (auto* accessory = CreateAndGetLo<C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1>(
                0, AUFRUF_TUER_ZUBEHOER.main, AUFRUF_TUER_ZUBEHOER.index, 0)) {
            accessory->SetDim(r.width, r.depth, r.height);
            accessory->SetPos(0.0, 0.0, 0.0);
            accessory->SetRot(0.0, 0.0, 0.0);
        }
}

// Width shortening against the nominal width; a hinged-door element's leaf is compared with its
// share of the element's standard width.
void C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::AskWidthShortening(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    double reference = GetDoubleLocal(VAR_BRAKVEL_TUER_SOLLBREITE_D, r.width);
    const double standard = r.wardrobe->GetDoubleGlobal(VAR_ZR_DX_STANDARD_D, 0.0, 0);
    if (r.ct == CT_SCHRA_GA_1DT)
        reference = standard + TUER_UEBERSTAND;
    else if (r.ct == CT_SCHRA_GA_2DT)
        reference = (standard + TUER_UEBERSTAND - TUER_FUGE) * 0.5;
    r.frontType = LeafFrontType(this, r.number);
    std::string articleLeft;
    std::string articleRight;
    if (r.number == TUER_LINKS)
        articleLeft = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_TUER_LI_DX_S,
                                               "", r.frontType, r.front, true);
    else if (r.number == TUER_RECHTS)
        articleRight = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_TUER_RE_DX_S,
                                                "", r.frontType, r.front, true);
    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, "", SEL_PROGINFO,
                                 r.programme, true) != SCHALTER_ON ||
        !r.widthShortening || CZrMath3D::Equal(r.width, reference, KUERZUNG_BREITE_TOLERANZ))
        return;
    if (!articleLeft.empty())
        AskArticlePosition(*this, AUFRUF_POS_KUERZUNG_TUER_LI, r.width, r.depth, r.height,
                           r.carcass + articleLeft, POS_KIND_1);
    if (!articleRight.empty())
        AskArticlePosition(*this, AUFRUF_POS_KUERZUNG_TUER_RE, r.width, r.depth, r.height,
                           r.carcass + articleRight, POS_KIND_1);
}

// Whether the special-width table may change this leaf's width.
void C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::MarkShortenable(const Recompute& r) {
    CSearchLOList modules;
    modules.SearchKey(this, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, SUCHMODUS_ZR_VORFAHREN);
    for (long i = 0; i < modules.GetLOCount(); ++i)
        if (CPO_ZR* module = modules.GetLO(i))
            F_SS(FN_BRAKVEL_FRONT_BAUTEIL_KUERZBAR_DX_S, Shortenable(module, r.number));
}

// Height shortening of a wardrobe lower than its standard height, unless it is made for a sloped
// ceiling; the key tells the front that this leaf orders it.
void C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::AskHeightShortening(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    CPO_ZR* po = r.wardrobe;
    r.roofMade = F_GL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 0, 0, false, false);
    if (!po->F_GS(ZR_CFT, "", 0, false, false).empty() && r.frontType.empty())
        r.frontType = po->F_GS(FN_BRAKVEL_CFT_FRONTTYP_AUS_AP_S, FRONT_TYP_OHNE, 0, false, false);
    const std::string article = ic->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_TUER_DZ_S, "", r.frontType, r.front, true);
    const bool lower =
        !CZrMath3D::Equal(po->GetDimZ(), po->GetDoubleGlobal(VAR_ZR_DZ_STANDARD_D, 0.0, 0),
                          KUERZUNG_HOEHE_TOLERANZ) &&
        r.roofMade != 1;
    DelKey(KEY_BRAKVEL_TUER_HOEHENKUERZUNG);
    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S, "", SEL_PROGINFO,
                                 r.programme, true) == SCHALTER_ON &&
        lower && !article.empty()) {
        AskArticlePosition(*this, AUFRUF_POS_HOEHE, r.width, r.depth, r.height, r.carcass + article,
                           POS_KIND_1);
        AddKey(KEY_BRAKVEL_TUER_HOEHENKUERZUNG);
    }
}

// Under the sloped ceiling it is made for, the leaf records the height left there.
void C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::WriteHeightUnderRoof(const Recompute& r) {
    FeatureDelFeature(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D);
    if (r.roofMade == 1)
        if (const auto roof = HeightLeftUnderRoof(*this))
            F_SD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, roof->height);
}

long C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL::EvaluateData4Print(CZrExportViewData& view,
                                                             double m[4][4]) {
    if (view.m_lViewType == VIEW_ANSICHT || view.m_lViewType == VIEW_GRUNDRISS) {
        CZrPoint p1 = GetP1();
        CZrPoint p7 = GetP7();
        CZrPoint minusX = CZrMath3D::GetVectorInXm();
        CZrPoint plusX = CZrMath3D::GetVectorInX();
        CZrPoint a;
        CZrPoint b;
        CZrMath3D::VecGoVector(p1, 0.0, minusX, a, false);
        CZrMath3D::VecGoVector(p7, 0.0, plusX, b, false);
        CPolyline line;
        line.AddVertex(a, 0.0, false, 0.0, nullptr);
        line.AddVertex(b, 0.0, false, 0.0, nullptr);
        view.m_Graphic.AddInfoPoint(m, INFOPUNKT_TUER, "", line);
    }
    return CPO_CL::EvaluateData4Print(view, m);
}
