#include "C_BRAKVEL_GA_SCHRA_MASTERPO.h"

#include "BrakvelClassIds.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelTrace.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <limits>

using namespace brakvel_da;

namespace {

// Arguments of the basic/add-on decision: the kind of neighbour search and how far (mm) it
// looks.
constexpr long BASIC_ADD_ON_SEARCH = 10;
constexpr double BASIC_ADD_ON_DISTANCE = 100.0;
// Arguments of the row-article search: its mode, "no limit" for the three sizes and the type
// group, and the fields it searches.
constexpr long ARTICLE_SEARCH_MODE = 2;
constexpr double NO_LIMIT = std::numeric_limits<double>::lowest();
// The platform's "no type group": the lowest 32-bit long plus one.
constexpr long NO_TYPE_GROUP = -2147483647L;
constexpr long ARTICLE_SEARCH_FIELDS = 1023;

// What was found beside one face.
struct Neighbour {
    std::string constrType;
    double height = 0.0; // 0 when found by the ray only
};

// The three points of the probe rectangle on a face: the cabinet-form contour points when the
// contour has them, else the corner points; each moved by shift along axis (0 x, 1 y).
struct FaceProbe {
    CZrPoint p1, p2, p3;
};

FaceProbe Shifted(CZrPoint a, CZrPoint b, CZrPoint c, int axis, double shift) {
    a[axis] += shift;
    b[axis] += shift;
    c[axis] += shift;
    return {a, b, c};
}

// The neighbour beside one face, written to the side's two variables. A whole-face contact
// takes a touching object (of wanted class, or any when wanted is 0; the last one wins); without
// it a ray from start along dir within the outer side thickness takes a modular wardrobe, and
// when it meets none the side's variables go.
Neighbour FindNeighbour(CPO_ZR& self, CZrMc& mc, const FaceProbe& face, long sideCode, long wanted,
                        const double start[3], const double dir[3], double rayLength,
                        bool resetBeforeRay, long cftVar, long foundVar) {
    Neighbour found;
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    const long n =
        mc.TouchInfoGetRectangleInfo(&self, face.p1, face.p2, face.p3, sideCode, nullptr, "");
    if (CClPolygonHelper::ContactInfoWholeFace(n, face.p1, face.p2, face.p3, 0)) {
        for (long i = 0; i < n; ++i) {
            CPolyline poly;
            long l = 0;
            double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
            CPO_ZR* other = mc.TouchInfoGetRectangleContactdata(i, &poly, l, a, b, c, d);
            if (!other || (wanted != 0 && other->GetClassId() != wanted))
                continue;
            self.AddString(cftVar, other->F_GS(ZR_CFT, "", 0, false, false), true);
            found.constrType = other->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
            self.AddLong(foundVar, 1, true);
            found.height = other->GetDimZ();
        }
        return found;
    }
    if (resetBeforeRay)
        mc.TouchInfoFilterReset();
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    double hit[3] = {0.0, 0.0, 0.0};
    double length = rayLength;
    CPO_ZR* other = mc.TouchInfoGetIntersectionLineWithPoly(&self, start, dir, hit, length, 1, "");
    if (other && other->GetClassId() == CLASSID_BRAKVEL_MSCHRANK_PO) {
        self.AddString(cftVar, other->F_GS(ZR_CFT, "", 0, false, false), true);
        found.constrType = other->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        self.AddLong(foundVar, 1, true);
    } else {
        self.DelString(cftVar);
        self.DelLong(foundVar);
    }
    return found;
}

} // namespace

C_BRAKVEL_GA_SCHRA_MASTERPO::C_BRAKVEL_GA_SCHRA_MASTERPO() {
    brakvel_da::SetManufacturer(*this);
    AddLong(VAR_ZR_GA_MARKER_L, 7, true);
    // Every row wardrobe takes part in the sloped-ceiling test.
    AddKey(KEY_ZR_ROOF_OBJEKT);
}

void C_BRAKVEL_GA_SCHRA_MASTERPO::Run() {
    // Row wardrobes stand on the floor.
    SetPosZ(0.0);
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_GA_SCHRA_MASTERPO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        C_BRAKVEL_MASTERPO::Run();

        CZrInfoCenter* info = GetZrInfoCenter();
        ClTools* tools = GetClTools();
        const double middle =
            info->CtpTableGetInfoValue(this, CTP_ZR_MITTELSEITE_DICKE_D, 0.0, "", "", false);
        const double outer =
            info->CtpTableGetInfoValue(this, CTP_ZR_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
        const std::string cft = F_GS(ZR_CFT, "", 0, false, false);
        const std::string programme = tools->GetProgrammFromLo(this);

        const std::string presetKind = GetStringLocal(VAR_ZR_GA_TYP_VORGABE_S, "");
        AddString(VAR_ZR_GA_TYP_S, presetKind, true);
        tools->GA_SetDist4VerschiebungUmSeitendicke(this);
        AddDouble(VAR_ZR_GA_SEITENDICKE_1_D, outer, true);
        AddDouble(VAR_ZR_GA_SEITENDICKE_2_D, outer, true);

        const double width = GetDimX();
        const double depth = GetDimY();
        const double height = GetDimZ();
        Neighbour left, right;
        if (CZrMc* mc = GetZrMc()) {
            // Left: only a row wardrobe covering the whole face shares it.
            const FaceProbe leftFace = cft == CFT_1 && GetCftPointCount() >= 6
                                           ? Shifted(GetCftPointBottom(6), GetCftPointTop(6),
                                                     GetCftPointBottom(1), 0, -outer)
                                           : Shifted(GetP4(), GetP8(), GetP1(), 0, -outer);
            const double leftStart[3] = {0.0, depth * 0.5, height / 3.0};
            const double leftDir[3] = {-1.0, 0.0, 0.0};
            left = FindNeighbour(*this, *mc, leftFace, TOUCH_ZR_SEITE_LINKS,
                                 CLASSID_BRAKVEL_GA_SCHRA_PO, leftStart, leftDir, outer, false,
                                 VAR_BRAKVEL_NACHBAR_LI_CFT_S, VAR_BRAKVEL_NACHBAR_LI_L);

            // Right: any planning object covering the whole face.
            FaceProbe rightFace = Shifted(GetP3(), GetP7(), GetP2(), 0, outer);
            if (cft == CFT_1 && GetCftPointCount() >= 4)
                rightFace = Shifted(GetCftPointBottom(4), GetCftPointTop(4), GetCftPointBottom(3),
                                    1, -outer);
            else if (cft == CFT_2_BS && GetCftPointCount() >= 3)
                rightFace = Shifted(GetCftPointBottom(3), GetCftPointTop(3), GetCftPointBottom(2),
                                    1, -outer);
            const double rightStart[3] = {width, depth * 0.5, height * 0.5};
            const double rightDir[3] = {1.0, 0.0, 0.0};
            right =
                FindNeighbour(*this, *mc, rightFace, TOUCH_ZR_SEITE_RECHTS, 0, rightStart, rightDir,
                              outer, true, VAR_BRAKVEL_NACHBAR_RE_CFT_S, VAR_BRAKVEL_NACHBAR_RE_L);
        }

        // Heights are compared exactly: the row is built from one carcass height.
        if (left.height > 0.0 && left.height != height)
            RedBoxAddEntry(RB_HOEHENUNTERSCHIED_LINKS);
        if (right.height > 0.0 && right.height != height)
            RedBoxAddEntry(RB_HOEHENUNTERSCHIED_RECHTS);

        tools->GA_SetGrundAnbauMitNachbarFindung(this, presetKind, middle,
                                                 GetDoubleLocal(VAR_ZR_DZ_MIN_D, height),
                                                 BASIC_ADD_ON_SEARCH, BASIC_ADD_ON_DISTANCE, false);

        // A modular hinged-door wardrobe beside the row makes this wardrobe an add-on unit.
        std::string marker = GetStringGlobal(VAR_ZR_GRUNDANBAU_S, "", 0);
        if (IsOneOf(programme, PROGRAMME_MIT_MSCHRANK)) {
            if (left.constrType == CT_SCHRA_DT)
                marker = GRUNDANBAU_ANBAU;
            if (right.constrType == CT_SCHRA_DT)
                marker = GRUNDANBAU_ANBAU;
        }
        AddString(VAR_BRAKVEL_GRUNDANBAU_S, marker, true);

        tools->GA_Artikelfindung(
            this, ARTICLE_SEARCH_MODE, marker, GetStringGlobal(VAR_ZR_ANSCHLAG_S, "", 0),
            GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0), GetStringGlobal(VAR_ZR_VAR1_S, "", 0),
            GetStringGlobal(VAR_ZR_VAR2_S, "", 0), GetStringGlobal(VAR_ZR_VAR3_S, "", 0),
            GetStringGlobal(VAR_ZR_VAR4_S, "", 0), GetStringGlobal(VAR_ZR_VAR5_S, "", 0),
            GetStringLocal(VAR_ZR_GA_PARAM_S, ""), "", NO_LIMIT, NO_LIMIT, NO_LIMIT, NO_TYPE_GROUP,
            -1, false, ARTICLE_SEARCH_FIELDS, -1, -1, -1);

        AddString(VAR_BRAKVEL_SEITE_LI_S,
                  GetLongLocal(VAR_BRAKVEL_NACHBAR_LI_L, 0) > 0 ? SEITE_MI : SEITE_LI, true);
        AddString(VAR_BRAKVEL_SEITE_RE_S,
                  GetLongLocal(VAR_BRAKVEL_NACHBAR_RE_L, 0) > 0 ? SEITE_MI : SEITE_RE, true);
    }
    BRAKVEL_TRACE_CATCH()
}
