// Modular hinged-door wardrobe: the test against the sloped ceiling, the sloped-ceiling special
// production, the special-width reduction and the layout of the carcass modules.
#include "C_BRAKVEL_MSCHRANK_PO.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelModularCodes.h"
#include "BrakvelModularHingedDoorCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelModuleRecord.h"
#include "BrakvelNumbers.h"
#include "BrakvelRoofCut.h"
#include "BrakvelRoofHeight.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelSpecialWidthRows.h"
#include "BrakvelSpecialWidthTable.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClRoofTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
using namespace brakvel_da;

// ---- The sloped-ceiling special production.

// The slope leaves the top this much above the higher roof length: the diagonal of a square
// of this side (mm), for a wardrobe cut completely along the slope and for one cut at the back.
constexpr double SLOPE_WHOLE = 75.0;
constexpr double SLOPE_BEHIND = 50.0;
// Limits of the top-board pieces (mm): the flat piece's width or depth, a sloped piece's width.
constexpr double TOP_BOARD_MIN = 100.0;
constexpr double SLOPE_MIN = 180.0;
constexpr double SLOPE_MAX = 2500.0;
// The neighbour rays: to the left they reach this far (mm); to the right they find only a
// neighbour standing flush.
constexpr double LEFT_NEIGHBOUR_REACH = 1.0;
constexpr double RIGHT_NEIGHBOUR_REACH = 0.0;

double Diagonal(double side) { return std::sqrt(2.0 * side * side); }

// The pieces of the top board (key KEY_ZR_ROOF_TEIL below the first object with the top
// board's key), null entries skipped.
std::vector<CPO_ZR*> TopBoardPieces(CPO_ZR* wardrobe) {
    std::vector<CPO_ZR*> pieces;
    CSearchLOList boards;
    boards.SearchKeyRecursivDown(CLASSID_BRAKVEL_SCHRA_CL_KOR_OBERBODEN, wardrobe, false, false);
    CPO_ZR* board = nullptr;
    for (long i = 0; i < boards.GetLOCount() && !board; ++i)
        board = boards.GetLO(i);
    if (!board)
        return pieces;
    CSearchLOList found;
    found.SearchKeyRecursivDown(KEY_ZR_ROOF_TEIL, board, false, false);
    for (long i = 0; i < found.GetLOCount(); ++i)
        if (CPO_ZR* piece = found.GetLO(i))
            pieces.push_back(piece);
    return pieces;
}

// A roof low on one side: the sloped pieces must be neither too narrow nor too wide, the flat
// piece not too narrow.
void CheckTopBoardsSideways(CPO_ZR* wardrobe) {
    bool tooSmallTop = false;
    bool tooSmall = false;
    bool tooBig = false;
    for (CPO_ZR* piece : TopBoardPieces(wardrobe)) {
        if (piece->IfIsKey(KEY_ZR_OBERBODEN_TEIL)) {
            if (piece->GetDimX() < TOP_BOARD_MIN)
                tooSmallTop = true;
        } else if (piece->GetDimX() < SLOPE_MIN) {
            tooSmall = true;
        } else if (piece->GetDimX() > SLOPE_MAX) {
            tooBig = true;
        }
    }
    if (tooSmallTop)
        wardrobe->RedBoxAddEntry(RB_OBERBODEN_ZU_KLEIN);
    if (tooSmall)
        wardrobe->RedBoxAddEntry(RB_SCHRAEGE_ZU_KLEIN);
    else if (tooBig)
        wardrobe->RedBoxAddEntry(RB_SCHRAEGE_ZU_GROSS);
}

// A roof low at the back: the flat piece must not be too shallow.
void CheckTopBoardsBehind(CPO_ZR* wardrobe) {
    for (CPO_ZR* piece : TopBoardPieces(wardrobe))
        if (piece->IfIsKey(KEY_ZR_OBERBODEN_TEIL) && piece->GetDimY() < TOP_BOARD_MIN) {
            wardrobe->RedBoxAddEntry(RB_OBERBODEN_ZU_KLEIN);
            return;
        }
}

// Low on the left (8) or on the right (2): the doors open towards the high side.
void SetSlopeDirection(CPO_ZR* wardrobe, long low) {
    const bool lowLeft = low == ROOF_ZR_TIEFPUNKT_8;
    wardrobe->AddString(VAR_ZR_ANSCHLAG_FIX_S, lowLeft ? ANSCHLAG_RECHTS : ANSCHLAG_LINKS, true);
    wardrobe->F_SS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, lowLeft ? ANSCHLAG_LINKS : ANSCHLAG_RECHTS);
}

bool IsSideways(long low) { return low == ROOF_ZR_TIEFPUNKT_8 || low == ROOF_ZR_TIEFPUNKT_2; }

// Warns when the neighbour the ray meets is a roof-cut wardrobe with the same low side. A
// wardrobe that is not cut along the slope has no low side and so no such neighbour: two uncut
// wardrobes side by side are fine.
void CheckNeighbour(CZrMc& mc, CPO_ZR* wardrobe, const double start[3], const double dir[3],
                    double reach) {
    const std::string own = wardrobe->F_GS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, "", 0, false, false);
    if (own.empty())
        return;
    mc.TouchInfoFilterReset();
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    double hit[3] = {0.0, 0.0, 0.0};
    CPO_ZR* other =
        mc.TouchInfoGetIntersectionLineWithPoly(wardrobe, start, dir, hit, reach, 1, "");
    if (!other)
        return;
    if (other->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) == CT_SCHRA_DT_ROOF &&
        other->F_GS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, "", 0, false, false) == own)
        wardrobe->RedBoxAddEntry(RB_ROOF_AN_ROOF);
}

} // namespace

void C_BRAKVEL_MSCHRANK_PO::LayOutModules(Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();

    // The ceiling test: forms that cannot be cut, and cuts other than at the back of a wardrobe
    // not made for the slope, are refused (both can be said at once).
    const bool hit = RoofReachesSideOrBack(*this, -0.0, -0.0);
    CZrMc* mc = GetZrMc();
    const long low = mc ? mc->RoofGetRoofLowPointType(0) : 0;
    if (hit && (IsOneOf(r.cft, CFT_OHNE_DACHSCHRAEGE) || r.ct == CT_SCHRA_REGAL))
        RedBoxAddEntry(RB_KEINE_DACHSCHRAEGE_MOEGLICH);
    if (hit && r.ct != CT_SCHRA_DT_ROOF && low != ROOF_TIEFPUNKT_HINTEN)
        RedBoxAddEntry(RB_KEINE_DACHSCHRAEGE_MOEGLICH);

    // Only the hinged-door types are cut, narrowed and laid out; the modules of any other type
    // stay as an earlier recompute left them.
    if (!IsOneOf(r.ct, CT_MIT_MODULEN))
        return;

    if (IsOneOf(r.programme, PROGRAMME_OBERBODEN_ROOF) && r.ct == CT_SCHRA_DT_ROOF) {
        AddDouble(VAR_ZR_ROOF_OBERBODEN_D, ROOF_OBERBODEN_AKTIV, true);
        // The roof variant of the top board spans the whole width; the plain one sits between
        // the outer sides.
        const std::string suffix = F_GS(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S, "", 0, false, false);
        double width = GetDimX() - 2.0 * r.outerSide;
        double x = r.outerSide;
        if (!suffix.empty()) {
            width = GetDimX();
            x = 0.0;
        }
        if (CPO_ZR* board = ChildLO(this, AUFRUF_BG_OBERBODEN_ROOF, CLASSID_ZR_BG_AUFRUF)) {
            board->SetDim(width, GetDimY(), GetDimZ());
            board->SetPos(x, 0.0, 0.0);
            board->SetRot(0.0, 0.0, 0.0);
            board->AddString(VAR_ZR_BG_S, std::string(BG_OBERBODEN) + suffix, true);
        }
        SonderanfertigungDachschraege();
    }
    if (IsOneOf(r.programme, PROGRAMME_DT_DACHSCHRAEGE) && r.ct == CT_SCHRA_DT) {
        SonderanfertigungDachschraege();
        AddDouble(VAR_ZR_ROOF_OBERBODEN_D, ROOF_OBERBODEN_AUS, true);
    }

    SonderanfertigungBreitenkuerzung();

    // The modules from the left outer side on, each as wide as its special width when the
    // table has one for it, else as its list says.
    std::string listKey = r.article;
    if (info->CtpTableGetInfoValue(this, CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, "", r.programme,
                                   SEL_PROGINFO, true) == SCHALTER_JA &&
        r.typeGroup > 0)
        listKey = Zr2String(r.typeGroup);
    const ModuleLists lists = ReadModuleLists(r.manufacturerUpper, r.programme, listKey);
    const long count = lists.Count();
    AddLong(VAR_BRAKVEL_MODUL_ANZAHL_L, count, true);
    // Read only: a wardrobe without the table lays out its list widths and gets no empty one.
    const CQsStringDataTable* table = GetTableContainerString().FindTable(SONDERBREITE_INFO);

    double x = r.outerSide;
    for (long i = 1; i <= count; ++i) {
        double width = lists.widths.at(static_cast<std::size_t>(i - 1));
        CPO_ZR* module = ChildLO(this, AUFRUF_MODUL.WithIndex(i),
                                 CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, brakvel);
        if (!module) {
            // No record, but the module keeps its room so the modules right of it stay put.
            x += width + r.middleSide;
            continue;
        }
        if (table)
            if (const std::optional<double> inForce =
                    SpecialWidthInForce(*table, module->GetGUID()))
                width = *inForce;
        module->SetDim(width, GetDimY(), GetDimZ());
        module->SetPos(x, 0.0, 0.0);
        module->SetRot(0.0, 0.0, 0.0);
        const std::string hinge = WriteModuleRecord(this, module, r.programme, lists, i, width);
        if (!hinge.empty())
            r.hinge = hinge;
        module->SetDimX(width);
        x += width + r.middleSide;
    }
}

void C_BRAKVEL_MSCHRANK_PO::SonderanfertigungDachschraege() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_PO::SonderanfertigungDachschraege");
    try {
        BRAKVEL_TRACE_BEGIN();
        const std::string ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const long typeGroup = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
        const bool allowed =
            GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_DACHSCHRAEGE_ERLAUBT_L, 0L,
                                                    ct, Zr2String(typeGroup), true) == 1;
        const double la = GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_SEITE_D, 0.0);
        const double lb = GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 0.0);
        FeatureDelFeature(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L);
        FeatureDelFeature(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S);

        const bool hit = RoofReachesSideOrBack(*this, la, lb);
        CZrMc* mc = GetZrMc();
        if (!hit) {
            FeatureDelFeature(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S);
        } else {
            const long type = mc ? mc->RoofGetRoofType(0) : 0;
            const long low = mc ? mc->RoofGetRoofLowPointType(0) : 0;
            const double l1 = mc ? mc->RoofGetRoof_l1() : 0.0;
            const double l2 = mc ? mc->RoofGetRoof_l2() : 0.0;
            double h = 0.0;
            std::string suffix;
            if (type <= 0) {
                if (allowed)
                    suffix = ROOF_ZUSATZ;
            } else if (allowed && type == ROOF_ZR_TYP_1 && IsSideways(low)) {
                F_SL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 1);
                suffix = ROOF_ZUSATZ;
                SetSlopeDirection(this, low);
                if (ct == CT_SCHRA_DT_ROOF)
                    RedBoxAddEntry(RB_KOMPLETTE_ABSCHRAEGUNG);
                h = CZrMath3D::MaxDouble(2, l1, l2) + Diagonal(SLOPE_WHOLE);
            } else if (ct == CT_SCHRA_DT && type == ROOF_ZR_TYP_1 && low == ROOF_ZR_TIEFPUNKT_4) {
                F_SL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 1);
                suffix = ROOF_ZUSATZ;
                h = CZrMath3D::MaxDouble(2, l1, l2) + Diagonal(SLOPE_BEHIND);
            } else if (allowed && type == ROOF_ZR_TYP_2 && IsSideways(low)) {
                F_SL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 1);
                suffix = std::string(ROOF_ZUSATZ) +
                         (low == ROOF_ZR_TIEFPUNKT_8 ? ROOF_ZUSATZ_LI : ROOF_ZUSATZ_RE);
                SetSlopeDirection(this, low);
                CheckTopBoardsSideways(this);
                double a = 0.0, c = 0.0, d = 0.0;
                ClRoofTools::GetRoofValuesBasedOnRoofType(this, a, h, c, d, 1, 0.0, 0.0, 0.0, 0.0,
                                                          0, 0, 0.0, 0.0, 0.0, 0.0);
            } else if (ct == CT_SCHRA_DT && type == ROOF_ZR_TYP_2 && low == ROOF_ZR_TIEFPUNKT_4) {
                F_SL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 1);
                suffix = ROOF_ZUSATZ;
                h = CZrMath3D::MaxDouble(2, l1, l2) + Diagonal(SLOPE_BEHIND);
                CheckTopBoardsBehind(this);
            } else {
                RedBoxAddEntry(allowed ? RB_DACHSCHRAEGE_UNGUELTIG
                                       : RB_DACHSCHRAEGE_NICHT_MOEGLICH);
            }
            if (RunCounterGetRunCounterThisSession() > LAUF_GEOEFFNET) {
                F_SD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, h);
                F_SS(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S, suffix);
            }
        }

        if (!mc)
            return;
        const double dx = GetDimX();
        const double dy = GetDimY();
        const double dz = GetDimZ();
        const double leftStart[3] = {0.0, dy * 0.5, dz * 0.5};
        const double toLeft[3] = {-1.0, 0.0, 0.0};
        CheckNeighbour(*mc, this, leftStart, toLeft, LEFT_NEIGHBOUR_REACH);
        const double rightStart[3] = {dx, dy * 0.5, dz * 0.5};
        const double toRight[3] = {1.0, 0.0, 0.0};
        CheckNeighbour(*mc, this, rightStart, toRight, RIGHT_NEIGHBOUR_REACH);
    }
    BRAKVEL_TRACE_CATCH()
}
