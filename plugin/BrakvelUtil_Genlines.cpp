// The cornice generated line of a wardrobe: one line along its top front edge, which the host
// merges with the lines of the wardrobes beside it into one cornice object over the row, and the
// end-piece assembly calls at the free ends of the wardrobe.
//
// Whether a wardrobe beside this one counts as a neighbour, and how far the line reaches past the
// carcass, depend on the side. The left and right rules differ on purpose: on the left the
// neighbour's construction decides (a shelf element counts only beside a hinged-door wardrobe), on
// the right the wardrobe's own (a shelf element sees only a hinged-door wardrobe as its right
// neighbour); only a modular wardrobe to the right sets the middle-side gap, and only a neighbour
// exactly one outer side away to the right lets a full-height cornice reach over. So the two sides
// are written out one after the other rather than mirrored.
#include "BrakvelSchraCodes.h"
#include "BrakvelText.h"
#include "BrakvelUtil.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelConstructionType.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelKeys.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrGraphics.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Cornice constructions: end pieces on top of the carcass, or full-height beside it.
constexpr long KRANZ_TYP_AUFGESETZT = 2;
constexpr long KRANZ_TYP_SEITLICH = 3;
constexpr long KRANZ_TYP_UNBEKANNT = -1;

// Programmes whose neighbours must be plain wardrobes to count (no cabinet form, and no shelf
// element unless the rules of the side allow it).
constexpr const auto& PROGRAMME_MIT_NACHBARREGELN = brakvel_da::PROGRAMME_MIT_MSCHRANK;
// Construction types without outer or middle sides of their own under the cornice.
constexpr std::string_view KONSTRUKTIONEN_OHNE_SEITEN[] = {
    brakvel_da::CT_STS,      brakvel_da::CT_STS_ECKE_LI, brakvel_da::CT_STS_ECKE_RE,
    brakvel_da::CT_SCHRA_DT, brakvel_da::CT_SCHRA_GP,    brakvel_da::CT_SCHRA_REGAL};
// The construction type of a shelf element.
constexpr const auto& KONSTRUKTION_REGAL = brakvel_da::CT_SCHRA_REGAL;

// The probes look this far to each side for a neighbour (mm), from a third of the depth and half
// the height.
constexpr double NACHBAR_SUCHWEITE = 16.0;
constexpr double NACHBAR_SUCHE_TIEFE_ANTEIL = 1.0 / 3.0;
constexpr double NACHBAR_SUCHE_HOEHE_ANTEIL = 0.5;
// A neighbour standing exactly this far to the right of a full-height cornice leaves room for an
// outer side: the line reaches over it. Compared exactly, as the distance comes from the probe.
constexpr double ABSTAND_AUSSENSEITE_RECHTS = 15.0;

// The generated line's flags and the suffixes of the end-piece assemblies.
constexpr long GENLINE_FLAG_AN = 1;
constexpr char GENLINE_GUID_NAME[] = "V";
constexpr char ENDSTUECK_LINKS[] = "_L";
constexpr char ENDSTUECK_RECHTS[] = "_R";

struct CorniceParameters {
    long type = KRANZ_TYP_UNBEKANNT; // T
    double dx = 0.0;                 // KX: width of a full-height end piece
    double dy = 0.0;                 // KY: cornice depth
    double dz = 0.0;                 // KZ: cornice height
    double overhangLeft = 0.0;       // UL
    double overhangRight = 0.0;      // UR
    double overhangFront = 0.0;      // UV
};

CorniceParameters ReadCorniceParameters(CPO_ZR* wardrobe, const std::string& kranzType) {
    CZrInfoCenter* info = GetZrInfoCenter();
    auto d = [&](const std::string& key) {
        return info->CtpTableGetInfoValue(wardrobe, key, 0.0, SEL_DT, kranzType, true);
    };
    CorniceParameters k;
    k.type = info->CtpTableGetInfoValue(wardrobe, CTP_BRAKVEL_KRANZ_TYP_L, KRANZ_TYP_UNBEKANNT,
                                        SEL_DT, kranzType, true);
    k.dx = d(CTP_BRAKVEL_KRANZ_DX_D);
    k.dy = d(CTP_BRAKVEL_KRANZ_DY_D);
    k.dz = d(CTP_BRAKVEL_KRANZ_DZ_D);
    k.overhangLeft = d(CTP_BRAKVEL_KRANZ_UEBERSTAND_L_D);
    k.overhangRight = d(CTP_BRAKVEL_KRANZ_UEBERSTAND_R_D);
    k.overhangFront = d(CTP_BRAKVEL_KRANZ_UEBERSTAND_V_D);
    if (kranzType == KRANZ_TYP_PPT)
        k.type = KRANZ_TYP_SEITLICH;
    return k;
}

std::string CabinetForm(const CPO_ZR* object) { return object->F_GS(ZR_CFT, "", 0, false, false); }

// The planning object a ray from start along dir (object coordinates) meets within the search
// width, or null; distance becomes the distance of the hit.
CPO_ZR* ProbeNeighbour(CPO_ZR* wardrobe, const double start[3], const double dir[3],
                       double& distance) {
    distance = NACHBAR_SUCHWEITE;
    CZrMc* mc = GetZrMc();
    if (!mc)
        return nullptr;
    mc->TouchInfoFilterReset();
    mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    double hit[3] = {0.0, 0.0, 0.0};
    return mc->TouchInfoGetIntersectionLineWithPoly(wardrobe, start, dir, hit, distance, 1, "");
}

// An end-piece assembly call at a free end of the wardrobe.
void MakeEndPiece(CPO_ZR* wardrobe, const ChildSlot& slot, const std::string& assembly,
                  const double dim[3], const double pos[3]) {
    CPO_ZR* call = brakvel_da::ChildLO(wardrobe, slot, CLASSID_ZR_BG_AUFRUF);
    if (!call)
        return;
    call->SetDim(dim[0], dim[1], dim[2]);
    call->SetPos(pos[0], pos[1], pos[2]);
    call->SetRot(0.0, 0.0, 0.0);
    call->AddString(VAR_ZR_BG_S, assembly, true);
}

// End pieces on top of the carcass (cornice type 2) at the left or right end.
void MakeTopEndPiece(CPO_ZR* wardrobe, bool left, const CorniceParameters& k, double outerSide,
                     const std::string& kranzType) {
    const double dim[3] = {k.dy, wardrobe->GetDimY() - k.dy + k.overhangFront, k.dz};
    const double x = left ? -outerSide : wardrobe->GetDimX() + outerSide - k.dy;
    const double pos[3] = {x, k.dy - k.overhangFront, wardrobe->GetDimZ()};
    MakeEndPiece(wardrobe, left ? AUFRUF_BG_KRANZ_ENDE_LI : AUFRUF_BG_KRANZ_ENDE_RE,
                 kranzType + (left ? ENDSTUECK_LINKS : ENDSTUECK_RECHTS), dim, pos);
}

// Full-height end pieces (cornice type 3) beside the line's final ends.
void MakeSideEndPiece(CPO_ZR* wardrobe, bool left, const CorniceParameters& k, double lineEndX,
                      const std::string& kranzType) {
    const double dim[3] = {k.dx, k.dy, wardrobe->GetDimZ() + k.dz};
    const double pos[3] = {left ? lineEndX - k.dx : lineEndX, -k.overhangFront, 0.0};
    MakeEndPiece(wardrobe, left ? AUFRUF_BG_KRANZ_SEITE_LI : AUFRUF_BG_KRANZ_SEITE_RE,
                 kranzType + (left ? ENDSTUECK_LINKS : ENDSTUECK_RECHTS), dim, pos);
}

// What the steps of one cornice line share: the wardrobe and its cornice, its side thicknesses,
// and what the probes found beside it.
struct CorniceLine {
    CPO_ZR* wardrobe = nullptr;
    double z = 0.0; // height of the line
    std::string kranzType;
    std::string programme, ct;
    double middleSide = 0.0, outerSide = 0.0; // zero for the construction types without sides
    // The outer side as the catalogue gives it, kept before the construction type zeroes it:
    // the full-height cornice and the right-hand outer-side gap take it.
    double outerSideFull = 0.0;
    CorniceParameters k;
    bool programmeWithRules = false; // neighbours count only by the programme's rules
    bool isHingedDoorWardrobe = false;
    bool leftCounts = false, rightCounts = false; // a neighbour the line runs on to
    bool leftIsShelf = false;
    double rightDistance = 0.0;
};

CorniceLine ReadCorniceLine(CPO_ZR* wardrobe, double z, const std::string& kranzType) {
    CorniceLine c;
    c.wardrobe = wardrobe;
    c.z = z;
    c.kranzType = kranzType;
    c.programme = GetClTools()->GetProgrammFromLo(wardrobe);
    c.ct = brakvel_da::ConstructionTypeOf(*wardrobe);
    CZrInfoCenter* info = GetZrInfoCenter();
    c.middleSide =
        info->CtpTableGetInfoValue(wardrobe, CTP_ZR_MITTELSEITE_DICKE_D, 0.0, "", "", false);
    c.outerSide =
        info->CtpTableGetInfoValue(wardrobe, CTP_ZR_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
    c.outerSideFull = c.outerSide;
    if (brakvel_da::IsOneOf(c.ct, KONSTRUKTIONEN_OHNE_SEITEN)) {
        c.outerSide = 0.0;
        c.middleSide = 0.0;
    }
    c.k = ReadCorniceParameters(wardrobe, kranzType);
    c.programmeWithRules = brakvel_da::IsOneOf(c.programme, PROGRAMME_MIT_NACHBARREGELN);
    c.isHingedDoorWardrobe = wardrobe->GetClassId() == CLASSID_BRAKVEL_GA_SCHRA_PO;
    return c;
}

// Left: the neighbour's construction decides; a free left end takes a top end piece.
void ProbeLeft(CorniceLine& c) {
    CPO_ZR* wardrobe = c.wardrobe;
    const double start[3] = {0.0, wardrobe->GetDimY() * NACHBAR_SUCHE_TIEFE_ANTEIL,
                             wardrobe->GetDimZ() * NACHBAR_SUCHE_HOEHE_ANTEIL};
    const double dir[3] = {-1.0, 0.0, 0.0};
    double distance = 0.0;
    CPO_ZR* left = ProbeNeighbour(wardrobe, start, dir, distance);
    // Read once: both the neighbour rule and the shelf-element gap ask for it.
    c.leftIsShelf = left && brakvel_da::ConstructionTypeOf(*left) == KONSTRUKTION_REGAL;
    c.leftCounts = left && (!c.programmeWithRules || (CabinetForm(left).empty() &&
                                                      (!c.leftIsShelf || c.isHingedDoorWardrobe)));
    if (!c.leftCounts && c.k.type == KRANZ_TYP_AUFGESETZT)
        MakeTopEndPiece(wardrobe, true, c.k, c.outerSide, c.kranzType);
}

// Right: the wardrobe's own construction decides; a modular wardrobe right of a hinged-door
// wardrobe sets the gap the line spans. A free right end takes a top end piece.
void ProbeRight(CorniceLine& c) {
    CPO_ZR* wardrobe = c.wardrobe;
    const double start[3] = {wardrobe->GetDimX(), wardrobe->GetDimY() * NACHBAR_SUCHE_TIEFE_ANTEIL,
                             wardrobe->GetDimZ() * NACHBAR_SUCHE_HOEHE_ANTEIL};
    const double dir[3] = {1.0, 0.0, 0.0};
    CPO_ZR* right = ProbeNeighbour(wardrobe, start, dir, c.rightDistance);
    c.rightCounts =
        right && (!c.programmeWithRules || (CabinetForm(right).empty() &&
                                            (c.ct != KONSTRUKTION_REGAL ||
                                             right->GetClassId() == CLASSID_BRAKVEL_GA_SCHRA_PO)));
    if (right && c.programmeWithRules && c.isHingedDoorWardrobe &&
        right->GetClassId() == CLASSID_BRAKVEL_MSCHRANK_PO && CabinetForm(right).empty() &&
        brakvel_da::ConstructionTypeOf(*right) != KONSTRUKTION_REGAL)
        c.middleSide = c.rightDistance > 0.0 ? c.rightDistance : 0.0;
    if (!c.rightCounts && c.k.type == KRANZ_TYP_AUFGESETZT)
        MakeTopEndPiece(wardrobe, false, c.k, c.outerSide, c.kranzType);
}

// How far the line's front points A and B and its back point C move along x at the ends, by
// which ends are free and the cornice type; none for an unknown type at a free end.
struct LineShift {
    bool shift = true;
    double a = 0.0, b = 0.0, c = 0.0;
};

LineShift ShiftAtTheEnds(const CorniceLine& line) {
    const CorniceParameters& k = line.k;
    const double fullSide =
        line.wardrobe->GetClassId() == CLASSID_BRAKVEL_MSCHRANK_PO ? 0.0 : line.outerSideFull;
    const double leftShelfSide = line.leftIsShelf ? line.outerSide : 0.0;
    const double rightOuterGap =
        line.rightDistance == ABSTAND_AUSSENSEITE_RECHTS ? line.outerSideFull : 0.0;
    LineShift s;
    if (!line.leftCounts && !line.rightCounts) {
        if (k.type == KRANZ_TYP_AUFGESETZT) {
            s.a = s.c = -(line.outerSide + k.overhangLeft);
            s.b = line.outerSide + k.overhangRight;
        } else if (k.type == KRANZ_TYP_SEITLICH) {
            s.a = s.c = -(fullSide + k.overhangLeft);
            s.b = fullSide + k.overhangRight;
        } else {
            s.shift = false;
        }
    } else if (!line.leftCounts) {
        if (k.type == KRANZ_TYP_AUFGESETZT) {
            s.a = s.c = -(line.outerSide + k.overhangLeft);
            s.b = line.middleSide;
        } else if (k.type == KRANZ_TYP_SEITLICH) {
            s.a = s.c = -(fullSide + k.overhangLeft);
            s.b = rightOuterGap;
        } else {
            s.shift = false;
        }
    } else if (!line.rightCounts) {
        s.a = -leftShelfSide;
        if (k.type == KRANZ_TYP_AUFGESETZT) {
            s.b = line.outerSide + k.overhangRight;
        } else if (k.type == KRANZ_TYP_SEITLICH) {
            // The one case in which the back point follows the right-hand end.
            s.b = s.c = fullSide + k.overhangRight;
        } else {
            s.shift = false;
        }
    } else {
        s.a = -leftShelfSide;
        s.b = line.middleSide;
    }
    return s;
}

// The line along the top front edge at height z, moved out at its ends and to the front; a
// cabinet form takes the corner points as well, so the line is never left without points.
CGenLine MakeLine(const CorniceLine& c) {
    CGenLine line;
    line.Reset();
    const CZrPoint p5 = c.wardrobe->GetP5();
    const CZrPoint p6 = c.wardrobe->GetP6();
    const CZrPoint p8 = c.wardrobe->GetP8();
    CZrMath3D::PSet(line.A, p5.x(), p5.y(), c.z);
    CZrMath3D::PSet(line.B, p6.x(), p6.y(), c.z);
    CZrMath3D::PSet(line.C, p8.x(), p8.y(), c.z);
    const LineShift s = ShiftAtTheEnds(c);
    if (s.shift) {
        line.A[0] += s.a;
        line.B[0] += s.b;
        line.C[0] += s.c;
        line.A[1] -= c.k.overhangFront;
        line.B[1] -= c.k.overhangFront;
    }
    line.m_lFlag1 = GENLINE_FLAG_AN;
    line.m_lFlag2 = GENLINE_FLAG_AN;
    line.m_lFlag3 = GENLINE_FLAG_AN;
    line.m_pOwner = c.wardrobe;
    line.m_lKind = GENLINE_BRAKVEL_KRANZ_ART;
    line.m_lClassId = GENLINE_BRAKVEL_KRANZ_KLASSE;
    std::fill(std::begin(line.m_d), std::end(line.m_d), 0.0);
    line.m_dProfileDepth = c.k.dy;
    line.m_dProfileHeight = c.k.dz;
    line.m_lFlag4 = GENLINE_FLAG_AN;
    line.SetPolyIdGuid(c.kranzType);
    line.SetGuidName(GENLINE_GUID_NAME);
    line.SetManufacturer(brakvel);
    return line;
}

} // namespace

// The wardrobe's cornice generated line, and the end pieces at its free ends: on top of the
// carcass before the line, full height beside the line's ends after it.
void BrakvelUtil::ErzeugeGenlinesKranz(CPO_ZR* wardrobe, double z, const std::string& kranzType) {
    BRAKVEL_TRACE_ENTER("BrakvelUtil::ErzeugeGenlinesKranz");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (!wardrobe)
            return;
        // Each call replaces the wardrobe's line, so recomputes never pile lines up.
        wardrobe->GetGenLines().Reset();
        if (kranzType == PP_KRANZ_OHNE)
            return;
        CorniceLine c = ReadCorniceLine(wardrobe, z, kranzType);
        ProbeLeft(c);
        ProbeRight(c);
        const CGenLine line = MakeLine(c);
        wardrobe->GetGenLines().Add(line);
        if (!c.leftCounts && c.k.type == KRANZ_TYP_SEITLICH)
            MakeSideEndPiece(wardrobe, true, c.k, line.A[0], kranzType);
        if (!c.rightCounts && c.k.type == KRANZ_TYP_SEITLICH)
            MakeSideEndPiece(wardrobe, false, c.k, line.B[0], kranzType);
    }
    BRAKVEL_TRACE_CATCH()
}
