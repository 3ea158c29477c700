#include "BrakvelMschrankRoof.h"

#include "BrakvelModulCodes.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClRoofTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelRoofHeight.h"
#include "plugin/BrakvelTrace.h"
#include "wardrobes/BrakvelRoofCut.h"

#include <cmath>

namespace brakvel_da {

namespace {

// The slope leaves the top this much above the higher roof length: the diagonal of a square
// of this side (mm), for a wardrobe cut completely along the slope and for one cut at the back.
constexpr double kSchraegeKomplett = 75.0;
constexpr double kSchraegeHinten = 50.0;
// Limits of the top-board pieces (mm): the flat piece's width or depth, a sloped piece's width.
constexpr double kOberbodenMin = 100.0;
constexpr double kSchraegeMin = 180.0;
constexpr double kSchraegeMax = 2500.0;
// The neighbour rays: to the left they reach this far (mm); to the right they find only a
// neighbour standing flush.
constexpr double kNachbarLinksWeite = 1.0;
constexpr double kNachbarRechtsWeite = 0.0;
// The planning is open once the wardrobe has been recomputed more often than this.
constexpr long kLaufGeoeffnet = 2;

double Diagonale(double side) { return std::sqrt(2.0 * side * side); }

// The pieces of the top board (key KEY_ZR_ROOF_TEIL below the first object with the top
// board's key), null entries skipped.
std::vector<CPO_ZR*> OberbodenTeile(CPO_ZR* wardrobe) {
    std::vector<CPO_ZR*> teile;
    CSearchLOList boards;
    boards.SearchKeyRecursivDown(CLASSID_BRAKVEL_SCHRA_CL_KOR_OBERBODEN, wardrobe, false, false);
    CPO_ZR* board = nullptr;
    for (long i = 0; i < boards.GetLOCount() && !board; ++i)
        board = boards.GetLO(i);
    if (!board)
        return teile;
    CSearchLOList pieces;
    pieces.SearchKeyRecursivDown(KEY_ZR_ROOF_TEIL, board, false, false);
    for (long i = 0; i < pieces.GetLOCount(); ++i)
        if (CPO_ZR* piece = pieces.GetLO(i))
            teile.push_back(piece);
    return teile;
}

// A roof low on one side: the sloped pieces must be neither too narrow nor too wide, the flat
// piece not too narrow.
void OberbodenPruefenSeitlich(CPO_ZR* wardrobe) {
    bool tooSmallTop = false;
    bool tooSmall = false;
    bool tooBig = false;
    for (CPO_ZR* piece : OberbodenTeile(wardrobe)) {
        if (piece->IfIsKey(KEY_ZR_OBERBODEN_TEIL)) {
            if (piece->GetDimX() < kOberbodenMin)
                tooSmallTop = true;
        } else if (piece->GetDimX() < kSchraegeMin) {
            tooSmall = true;
        } else if (piece->GetDimX() > kSchraegeMax) {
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
void OberbodenPruefenHinten(CPO_ZR* wardrobe) {
    for (CPO_ZR* piece : OberbodenTeile(wardrobe))
        if (piece->IfIsKey(KEY_ZR_OBERBODEN_TEIL) && piece->GetDimY() < kOberbodenMin) {
            wardrobe->RedBoxAddEntry(RB_OBERBODEN_ZU_KLEIN);
            return;
        }
}

// Low on the left (8) or on the right (2): the doors open towards the high side.
void Richtung(CPO_ZR* wardrobe, long low) {
    const bool links = low == ROOF_ZR_TIEFPUNKT_8;
    wardrobe->AddString(VAR_ZR_ANSCHLAG_FIX_S, links ? ANSCHLAG_RECHTS : ANSCHLAG_LINKS, true);
    wardrobe->F_SS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, links ? ANSCHLAG_LINKS : ANSCHLAG_RECHTS);
}

bool Seitlich(long low) { return low == ROOF_ZR_TIEFPUNKT_8 || low == ROOF_ZR_TIEFPUNKT_2; }

// Warns when the neighbour the ray meets is a roof-cut wardrobe with the same low side.
void NachbarPruefen(CZrMc& mc, CPO_ZR* wardrobe, const double start[3], const double dir[3],
                    double weite) {
    mc.TouchInfoFilterReset();
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    double hit[3] = {0.0, 0.0, 0.0};
    CPO_ZR* other =
        mc.TouchInfoGetIntersectionLineWithPoly(wardrobe, start, dir, hit, weite, 1, "");
    if (!other)
        return;
    if (other->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) == CT_SCHRA_DT_ROOF &&
        other->F_GS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, "", 0, false, false) ==
            wardrobe->F_GS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, "", 0, false, false))
        wardrobe->RedBoxAddEntry(RB_ROOF_AN_ROOF);
}

} // namespace

void SonderanfertigungDachschraege(CPO_ZR* wardrobe) {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_PO::SonderanfertigungDachschraege");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (!wardrobe)
            return;
        const std::string ct = wardrobe->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const long typeGroup = wardrobe->GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
        const bool allowed =
            GetZrInfoCenter()->CtpTableGetInfoValue(wardrobe, CTP_BRAKVEL_DACHSCHRAEGE_ERLAUBT_L,
                                                    0L, ct, Zr2String(typeGroup), true) == 1;
        const double la = wardrobe->GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_SEITE_D, 0.0);
        const double lb = wardrobe->GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 0.0);
        wardrobe->FeatureDelFeature(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L);
        wardrobe->FeatureDelFeature(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S);

        const bool hit = RoofReachesSideOrBack(*wardrobe, la, lb);
        CZrMc* mc = GetZrMc();
        if (!hit) {
            wardrobe->FeatureDelFeature(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S);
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
            } else if (allowed && type == ROOF_ZR_TYP_1 && Seitlich(low)) {
                wardrobe->F_SL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 1);
                suffix = ROOF_ZUSATZ;
                Richtung(wardrobe, low);
                if (ct == CT_SCHRA_DT_ROOF)
                    wardrobe->RedBoxAddEntry(RB_KOMPLETTE_ABSCHRAEGUNG);
                h = CZrMath3D::MaxDouble(2, l1, l2) + Diagonale(kSchraegeKomplett);
            } else if (ct == CT_SCHRA_DT && type == ROOF_ZR_TYP_1 && low == ROOF_ZR_TIEFPUNKT_4) {
                wardrobe->F_SL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 1);
                suffix = ROOF_ZUSATZ;
                h = CZrMath3D::MaxDouble(2, l1, l2) + Diagonale(kSchraegeHinten);
            } else if (allowed && type == ROOF_ZR_TYP_2 && Seitlich(low)) {
                wardrobe->F_SL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 1);
                suffix = std::string(ROOF_ZUSATZ) +
                         (low == ROOF_ZR_TIEFPUNKT_8 ? ROOF_ZUSATZ_LI : ROOF_ZUSATZ_RE);
                Richtung(wardrobe, low);
                OberbodenPruefenSeitlich(wardrobe);
                double a = 0.0, c = 0.0, d = 0.0;
                ClRoofTools::GetRoofValuesBasedOnRoofType(wardrobe, a, h, c, d, 1, 0.0, 0.0, 0.0,
                                                          0.0, 0, 0, 0.0, 0.0, 0.0, 0.0);
            } else if (ct == CT_SCHRA_DT && type == ROOF_ZR_TYP_2 && low == ROOF_ZR_TIEFPUNKT_4) {
                wardrobe->F_SL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 1);
                suffix = ROOF_ZUSATZ;
                h = CZrMath3D::MaxDouble(2, l1, l2) + Diagonale(kSchraegeHinten);
                OberbodenPruefenHinten(wardrobe);
            } else {
                wardrobe->RedBoxAddEntry(allowed ? RB_DACHSCHRAEGE_UNGUELTIG
                                                 : RB_DACHSCHRAEGE_NICHT_MOEGLICH);
            }
            if (wardrobe->RunCounterGetRunCounterThisSession() > kLaufGeoeffnet) {
                wardrobe->F_SD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, h);
                wardrobe->F_SS(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S, suffix);
            }
        }

        if (!mc)
            return;
        const double dx = wardrobe->GetDimX();
        const double dy = wardrobe->GetDimY();
        const double dz = wardrobe->GetDimZ();
        const double links[3] = {0.0, dy * 0.5, dz * 0.5};
        const double nachLinks[3] = {-1.0, 0.0, 0.0};
        NachbarPruefen(*mc, wardrobe, links, nachLinks, kNachbarLinksWeite);
        const double rechts[3] = {dx, dy * 0.5, dz * 0.5};
        const double nachRechts[3] = {1.0, 0.0, 0.0};
        NachbarPruefen(*mc, wardrobe, rechts, nachRechts, kNachbarRechtsWeite);
    }
    BRAKVEL_TRACE_CATCH()
}

} // namespace brakvel_da
