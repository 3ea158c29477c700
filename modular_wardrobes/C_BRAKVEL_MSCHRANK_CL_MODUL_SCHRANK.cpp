#include "C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelModularCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"
#include "BrakvelOwner.h"
#include "BrakvelRoofCut.h"
#include "BrakvelRoofHeight.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClRoofTools.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <cmath>

using namespace brakvel_da;

namespace {

// Handles whose fronts reach higher than this (mm) under the ceiling keep their place.
constexpr double HANDLE_OFFSET_BELOW = 1104.0;
// The handle stays this far (mm) below the ceiling, besides half its own height.
constexpr double HANDLE_GAP = 50.0;
// A minimum height up to this value (mm) is no minimum: the handles are shifted instead.
constexpr double NO_MINIMUM_UP_TO = 1.0;
// The recompute's name, as the row tools are told it.
constexpr char TRACE_NAME[] = "C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::Run";

// Height and position of the handles below the module; the last one found wins, none leaves 0.
struct HandleSize {
    double height = 0.0;
    double pos = 0.0;
};

HandleSize FindHandles(CPO_ZR* module) {
    HandleSize handleSize;
    CSearchLOList handles;
    handles.SearchKeyRecursivDown(CLASSID_BRAKVEL_CL_GRIFF, module, false, false);
    for (long i = 0; i < handles.GetLOCount(); ++i)
        if (CPO_ZR* handle = handles.GetLO(i)) {
            handleSize.height = handle->F_GD(FN_BRAKVEL_GRIFF_DZ_D, 0.0, 0, false, false);
            handleSize.pos = handle->F_GD(FN_BRAKVEL_GRIFF_POSZ_D, 0.0, 0, false, false);
        }
    return handleSize;
}

// The vertical offset of the handles of a front that ends at height h under the ceiling.
double HandleOffset(double h, const HandleSize& handleSize) {
    if (h > handleSize.height && h < HANDLE_OFFSET_BELOW)
        return -(h - handleSize.pos) - (handleSize.height * 0.5 + HANDLE_GAP);
    return 0.0;
}

// A usable cut height: finite and above the floor.
bool Usable(double h) { return std::isfinite(h) && h > 0.0; }

std::string FrontName(const std::string& hinge) {
    for (const FrontByHinge& f : FRONT_NACH_ANSCHLAG)
        if (f.hinge == hinge)
            return std::string(f.front);
    return FRONT_DT_LR;
}

} // namespace

struct C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::Recompute {
    CPO_ZR* wardrobe = nullptr;
    std::string programme;
    std::string ct;
    std::string drawerFronts; // the number of drawer fronts
    std::string hinge;        // as the roof test leaves it
    double width = 0.0, depth = 0.0, height = 0.0;
    std::string carcass; // the carcass finish
    double cut = 0.0;    // the height the module is built with
};

C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK,
                   "C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK") {}

void C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::Run() {
    BRAKVEL_TRACE_ENTER(TRACE_NAME);
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        Recompute r;
        r.wardrobe = RunInPlanningObject();
        if (!r.wardrobe)
            return;

        r.programme = GetClTools()->GetProgrammFromLo(this);
        r.ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        r.drawerFronts = GetStringGlobal(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, "", 0);
        r.width = GetDimX();
        r.depth = GetDimY();
        r.height = GetDimZ();
        r.carcass = FinishValueOf(this, VI_KORPUS);
        DelDouble(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D);
        FeatureDelFeature(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D);
        r.cut = r.height;

        CheckUnderRoof(r);
        CutUnderRoof(r);
        AskCarcass(r);
        AskDepthShortening(r);
        AskFront(r);
        PlaceLight(r);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// May the module stand under a sloped ceiling, and must it? A module that may keeps the height
// under the roof and shifts its handles below it.
void C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::CheckUnderRoof(const Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const long typeGroup = GetLongGlobal(VAR_ZR_TYPGRUPPE_L, 0, 0);
    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_DACHSCHRAEGE_ERLAUBT_L, 0L, r.ct,
                                 Zr2String(typeGroup), true) == 0)
        return;
    const std::optional<RoofClearance> under = HeightLeftUnderRoof(*this);
    if (!under) {
        RedBoxAddEntry(RB_MODUL_MUSS_IN_DACHSCHRAEGE);
        return;
    }
    const double below = under->height;
    double handleReference = 0.0;
    if (under->roofType == ROOF_ZR_TYP_1)
        handleReference = r.height - below;
    F_SD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, below);
    const double minimum =
        ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_DACHSCHRAEGE_MINDESTHOEHE_D, 0.0, "", "", false);
    HandleSize handleSize;
    if (minimum > NO_MINIMUM_UP_TO) {
        if (minimum > r.height - below)
            RedBoxAddEntry(RB_DACHSCHRAEGEN_MINDESTHOEHE);
    } else {
        handleSize = FindHandles(this);
    }
    AddDouble(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D, HandleOffset(handleReference, handleSize), true);
}

// The cut under the sloped ceiling. A roof low on one side turns the doors towards the high
// side: the hinge the roof test writes holds for the rest of this recompute.
void C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::CutUnderRoof(Recompute& r) {
    const RoofTest roof = TestRoof(*this);
    r.hinge = GetStringGlobal(VAR_ZR_ANSCHLAG_S, "", 0);
    if (roof.hit) {
        // Each bit of the low point that is set lowers the height in turn; a roof that leaves
        // no usable height does not cut.
        double& cut = r.cut;
        const double height = r.height;
        auto lower = [&cut](double h) {
            if (Usable(h))
                cut = h;
        };
        if (roof.type == ROOF_ZR_TYP_1) {
            if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_8))
                lower(height - roof.l2);
            if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_2))
                lower(height - roof.l1);
            if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_4))
                CutForBackLowPoint(*this, roof, r.depth, height, cut);
            if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_1))
                lower(height - roof.l4);
        } else {
            // A module is not refused: a roof whose angle gives no cut width stays clear
            // of it, and the module is still made and coded for the roof.
            if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_4))
                CutForBackLowPoint(*this, roof, r.depth, height, cut, NoCutWidth::StaysClear);
            if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_1))
                lower(height - roof.l4 + roof.distance);
        }
        // Each row-tool call names the source line it stands on.
        const std::string rangeIn = RegisterRoofRangeIn(*this);
        EnterRoofRangeIn(*this, rangeIn, TRACE_NAME, __LINE__);
        SetRoofParamsOverRow(*this, rangeIn, TRACE_NAME, __LINE__);
        if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_4))
            AddDouble(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D, HandleOffset(cut, FindHandles(this)), true);
    }
    r.cut = RoundCutAndCode(*this, r.programme, r.width, r.depth, r.cut, r.carcass);
}

// The carcass of the module's place in the row.
void C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::AskCarcass(const Recompute& r) {
    std::string base = BG_KORPUS;
    std::string side = BG_KORPUS_MS_RE;
    if (r.ct == CT_SCHRA_DT_ROOF) {
        base = BG_KORPUS_ROOF;
        side = BG_KORPUS_ROOF_MS_RE;
    } else if (r.ct == CT_SCHRA_STS) {
        base = BG_PRAEFIX_STS + base;
        side = BG_PRAEFIX_STS + side;
    }
    if (IsOneOf(r.hinge, ANSCHLAG_KORPUS_JE_BREITE)) {
        base = r.hinge + "_" + base + "_" + Zr2String(r.width);
        side = r.hinge + "_" + side + "_" + Zr2String(r.width);
    }
    const long index = GetLongLocal(VAR_BRAKVEL_MODUL_INDEX_L, 0);
    const long count = GetLongGlobal(VAR_BRAKVEL_MODUL_ANZAHL_L, 0, 0);
    if (index == count)
        AskAssemblyCall(*this, AUFRUF_BG_KORPUS_LETZTES_MODUL, r.width, r.depth, r.cut, base);
    else if (index == 1 && count > 1)
        AskAssemblyCall(*this, AUFRUF_BG_KORPUS_ERSTES_MODUL, r.width, r.depth, r.cut, side);
    else if (index > 1 && index < count)
        AskAssemblyCall(*this, AUFRUF_BG_KORPUS_MITTLERES_MODUL, r.width, r.depth, r.cut, side);
}

// A module shallower than the wardrobe's standard depth orders the depth shortening.
void C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::AskDepthShortening(const Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const std::string shortening = ic->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_MODUL_DY_S, "", SEL_PROGINFO, "", true);
    const std::string depthSwitch = ic->CtpTableGetInfoValue(
        r.wardrobe, CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, "", SEL_PROGINFO, r.programme, true);
    if (depthSwitch == SCHALTER_ON &&
        !CZrMath3D::Equal(r.depth, r.wardrobe->GetDoubleGlobal(VAR_ZR_DY_STANDARD_D, 0.0, 0),
                          KUERZUNG_TIEFE_TOLERANZ) &&
        !shortening.empty())
        AskArticlePosition(*this, AUFRUF_POS_TIEFE, r.width, r.depth, r.cut, r.carcass + shortening,
                           POS_KIND_1);
}

// The front; while the planning is being opened the front stored with it is kept, so the module
// does not change its front before the whole planning has been recomputed.
void C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::AskFront(Recompute& r) {
    if (r.ct == CT_SCHRA_STS)
        return;
    std::string front = FrontName(r.hinge);
    if (r.drawerFronts != FRONT_SK_KEINE) {
        std::string part = r.drawerFronts;
        const std::string named = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, TABELLE_ANZAHL_FRONT_SK, 1.0, r.cut);
        if (!named.empty())
            part = named;
        front += "_" + part;
    }
    if (RunCounterGetRunCounterThisSession() < 2) {
        const std::string stored =
            F_GS(FN_BRAKVEL_CL_MODUL_SCHRANK_BACKUP_BG_AUFRUF_S, "", 0, false, false);
        if (!stored.empty())
            front = stored;
        const double storedHeight =
            F_GD(FN_BRAKVEL_CL_MODUL_SCHRANK_BACKUP_DZ_D, 0.0, 0, false, false);
        if (!CZrMath3D::Equal(storedHeight, 0.0, CZrMath3D::EpsilonMed))
            r.cut = storedHeight;
    } else {
        F_SS(FN_BRAKVEL_CL_MODUL_SCHRANK_BACKUP_BG_AUFRUF_S, front);
        F_SD(FN_BRAKVEL_CL_MODUL_SCHRANK_BACKUP_DZ_D, r.cut);
    }
    AskAssemblyCall(*this, AUFRUF_BG_MODUL_FRONT, r.width, r.depth, r.cut, front);
}

// The wardrobe light over the whole module, as high as the module is built.
void C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK::PlaceLight(const Recompute& r) {
    if (CPO_ZR* light =
            ChildLO(this, AUFRUF_BELEUCHTUNG, CLASSID_BRAKVEL_CL_BELEUCHTUNG, brakvel)) {
        light->SetDim(r.width, r.depth, r.cut);
        light->SetPos(0.0, 0.0, 0.0);
        light->SetRot(0.0, 0.0, 0.0);
    }
}
