/*
 * Tests a wardrobe against the room's roofs through the platform controller and derives a cut
 * height for a back low point. It joins roof-cut wardrobes into a range-in group per manufacturer
 * and rounds the cut to the carcass raster with a roof-code position. TestRoof leaves its findings
 * on the object and in the controller's current roof, which ReadCurrentRoof reads afterwards.
 * KEY_BRAKVEL_ROOF_SCHRAEG, set by CutForBackLowPoint, is what makes RoundCutAndCode raster the
 * cut and ask for the code.
 */
#include "BrakvelRoofCut.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelText.h"
#include "ZrCatalogTools/ClRoofTools.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrContainers/ZrContainers.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <cmath>

namespace brakvel_da {

namespace {

// Roof codes by width class (see WidthClass), for VQ50 and for the single-door programmes.
constexpr const char* ROOF_CODES_VQ50[] = {"D01", "D02", "D03", "D04"};
constexpr const char* ROOF_CODES_SINGLE_DOOR[] = {"D51", "D52", "D53", "D54"};

// Widths up to 450 mm and the standard widths 600 and 800 mm are class 0; then one class each
// for the widths between 450 and 600, between 600 and 800, and above 800 mm.
constexpr double NARROW_WIDTH = 450.0;
constexpr double MIDDLE_WIDTH = 600.0;
constexpr double WIDE_WIDTH = 800.0;

int WidthClass(double width) {
    // Worked: 700 mm is class 2 (VQ50 code D03), 500 mm class 1, 600 mm class 0 as a standard
    // width, and 900 mm class 3. The result always indexes the four-entry code tables.
    if (width <= NARROW_WIDTH || width == MIDDLE_WIDTH || width == WIDE_WIDTH)
        return 0;
    if (width < MIDDLE_WIDTH)
        return 1;
    if (width < WIDE_WIDTH)
        return 2;
    return 3;
}

// A usable cut height: finite and above the floor.
bool UsableHeight(double h) { return std::isfinite(h) && h > 0.0; }

} // namespace

RoofTest TestRoof(CPO_ZR& obj) {
    RoofTest roof;
    const CZrPoint p5 = obj.GetP5();
    const CZrPoint p6 = obj.GetP6();
    const CZrPoint p8 = obj.GetP8();
    const CZrPoint left = CZrMath3D::GetVectorInXm();
    const CZrPoint right = CZrMath3D::GetVectorInX();
    double q5[3], q6[3], q8[3];
    // The probe corners move 19 mm outward: P5 and P8 along GetVectorInXm, P6 along GetVectorInX,
    // so the probe spans a little more than the top.
    CZrMath3D::VecGoVector(p5, DACH_SONDE_UEBERSTAND, left, q5, false);
    CZrMath3D::VecGoVector(p6, DACH_SONDE_UEBERSTAND, right, q6, false);
    CZrMath3D::VecGoVector(p8, DACH_SONDE_UEBERSTAND, left, q8, false);

    obj.AddKey(KEY_ZR_ROOF_OBJEKT);
    // The roof distances are set on the object first, so the two globals read next hold what this
    // call wrote; the smaller one becomes the test's distance.
    ClRoofTools::SetRoofDistancePerpendicularToSideAndBack(&obj, -0.0, -0.0, "", -1);
    roof.distance = std::min(obj.GetDoubleGlobal(VAR_ZR_ROOF_ABSTAND_SEITE_D, 0.0, 0),
                             obj.GetDoubleGlobal(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 0.0, 0));

    double m[4][4];
    obj.GetMatrixWorld(m);
    CZrMc* mc = GetZrMc();
    // Without a controller there is no hit, and the stale results below are still cleared.
    roof.hit = mc && mc->RoofWithRoofIntersection(q5, q6, q8, m, roof.distance, 0, DACH_TEST_MODUS,
                                                  -1, false);

    // Whatever an earlier test found goes, so a wardrobe moved out from under the roof loses it.
    obj.DelLong(VAR_ZR_ROOF_TYP_L);
    obj.DelLong(VAR_ZR_ROOF_TIEFSTER_PUNKT_L);
    obj.DelKey(KEY_BRAKVEL_ROOF_SCHRAEG);
    if (!roof.hit)
        return roof;

    // The roof data is the controller's current roof, which the intersection test just set, so
    // this call must follow it.
    ReadCurrentRoof(roof);
    obj.AddLong(VAR_ZR_ROOF_TYP_L, roof.type, true);
    obj.AddLong(VAR_ZR_ROOF_TIEFSTER_PUNKT_L, roof.low, true);
    // A roof low on one side only: the doors open towards the high side.
    if (roof.low == ROOF_ZR_TIEFPUNKT_8)
        obj.AddString(VAR_ZR_ANSCHLAG_S, ANSCHLAG_RECHTS, true);
    else if (roof.low == ROOF_ZR_TIEFPUNKT_2)
        obj.AddString(VAR_ZR_ANSCHLAG_S, ANSCHLAG_LINKS, true);
    return roof;
}

bool CutForBackLowPoint(CPO_ZR& obj, const RoofTest& roof, double depth, double height, double& cut,
                        NoCutWidth noWidth) {
    // Type 1 lowers the height by l1 plus tan(a) times the 110 mm cut depth. A height that is not
    // above 0, or not finite, leaves cut and the key untouched.
    if (roof.type == ROOF_ZR_TYP_1) {
        const double a = CZrMath3D::GetAngle(depth, roof.l3 - roof.l2);
        const double w = std::tan(a) * DACH_SCHNITT_TIEFE;
        const double h = height - (roof.l1 + w);
        if (!UsableHeight(h))
            return false;
        cut = h;
    } else {
        const double a = CZrMath3D::GetAngle(roof.l1, roof.l2);
        const double r = CZrMath3D::Deg2Rad * 90.0;
        // e is the roof distance times 1/sin(a), since sin(r) is 1. w follows the law of sines
        // with the right angle r; a of 0 or 90 degrees makes a sine 0, and w is then not finite.
        const double e = std::fabs(roof.distance) * std::sin(r) / std::sin(a);
        const double w =
            (DACH_SCHNITT_TIEFE - (depth - roof.l1) + e) * std::sin(a) / std::sin(r - a);
        if (!std::isfinite(w) && noWidth == NoCutWidth::Refuse)
            return false;
        // A roof that stays clear of the back edge leaves the height as it is, but the top is
        // still made for the roof.
        if (std::isfinite(w) && w > 0.0) {
            if (!UsableHeight(height - w))
                return false;
            cut = height - w;
        }
    }
    obj.AddKey(KEY_BRAKVEL_ROOF_SCHRAEG);
    return true;
}

void ReadCurrentRoof(RoofTest& roof) {
    CZrMc* mc = GetZrMc();
    if (!mc)
        return;
    roof.type = mc->RoofGetRoofType(0);
    roof.low = mc->RoofGetRoofLowPointType(0);
    roof.l1 = mc->RoofGetRoof_l1();
    roof.l2 = mc->RoofGetRoof_l2();
    roof.l3 = mc->RoofGetRoof_l3();
    roof.l4 = mc->RoofGetRoof_l4();
}

std::string RoofRangeInId(CPO_ZR& obj) {
    // Every wardrobe of one manufacturer gets the same id, the prefix plus the manufacturer passed
    // through Upper, so one group spans its row.
    return RANGEIN_ID_PRAEFIX + Upper(obj.GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0));
}

void JoinRoofRow(CPO_ZR& obj, const char* caller, long line) {
    // The id is registered before obj enters the group, and the members are listed only once obj
    // is in it.
    const std::string id = RegisterRoofRangeIn(obj);
    EnterRoofRangeIn(obj, id, caller, line);
    SetRoofParamsOverRow(obj, id, caller, line);
}

std::string RegisterRoofRangeIn(CPO_ZR& obj) {
    const std::string id = RoofRangeInId(obj);
    if (CZrMc* mc = GetZrMc())
        mc->RangeInSetId(obj.GetHeadDataGuid(), FN_BRAKVEL_RANGEIN_ID_S, id);
    return id;
}

void EnterRoofRangeIn(CPO_ZR& obj, const std::string& id, const char* caller, long line) {
    GetClTools()->GA_SetNewRangeInInstanz(&obj, false, caller, line, id, DACH_RANGEIN_TOLERANZ,
                                          DACH_RANGEIN_TOLERANZ);
}

void SetRoofParamsOverRow(CPO_ZR& obj, const std::string& id, const char* caller, long line) {
    const std::string rowKind = obj.GetStringLocal(VAR_ZR_GA_TYP_VORGABE_S, "");
    CZrVectorString members;
    members.clear();
    // The row tool lists the group's member GUIDs for id into members, and the top-board
    // parameters are then set over them.
    GetClTools()->GA_SetRangeIn_MemberGuids_InGuidListe(&obj, members, DACH_RANGEIN_LISTENMODUS, id,
                                                        true, caller, line, rowKind, 0);
    ClRoofTools::SetRoofParams_4_OBodenUeberMehrerePOs(&obj, members, rowKind, DACH_OBODEN_PARAM_1,
                                                       DACH_OBODEN_PARAM_2);
}

std::string RoofCode(const std::string& programme, double width) {
    if (programme == PROG_VQ50)
        return ROOF_CODES_VQ50[WidthClass(width)];
    if (IsOneOf(programme, PROGRAMME_EINZELTUER))
        return ROOF_CODES_SINGLE_DOOR[WidthClass(width)];
    return "";
}

double RoundCutAndCode(CPO_ZR& obj, const std::string& programme, double width, double depth,
                       double cut, const std::string& carcassFinish) {
    // The recorded cut height is removed first, so an object no longer cut under a roof keeps no
    // stale value.
    obj.DelDouble(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D);
    cut = CZrMath3D::Round1mm(cut);
    if (!obj.IfIsKey(KEY_BRAKVEL_ROOF_SCHRAEG))
        return cut;

    // Worked: a cut of 1000.4 is 1000 after the 1 mm rounding and then a multiple of 16; an object
    // without the key returns 1000.
    cut = CZrMath3D::RoundRaster(cut, DACH_KORPUS_RASTER);
    AskArticlePosition(obj, AUFRUF_POS_HOEHE, width, depth, cut,
                       carcassFinish + RoofCode(programme, width), POS_KIND_1);
    obj.AddDouble(VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D, cut, true);
    return cut;
}

bool RefuseUnderRoof(CPO_ZR& obj) {
    const bool reached = RoofReachesSideOrBack(obj, -0.0, -0.0);
    if (reached)
        obj.RedBoxAddEntry(RB_KEINE_DACHSCHRAEGE_MOEGLICH);
    return reached;
}

} // namespace brakvel_da
