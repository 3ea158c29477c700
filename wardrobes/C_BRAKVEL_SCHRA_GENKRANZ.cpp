#include "C_BRAKVEL_SCHRA_GENKRANZ.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelHostIds.h"
#include "BrakvelKeys.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"

#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrGraphics.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>
#include <vector>

namespace {

// The merged line as the host hands it over.
struct CorniceLine {
    CZrPoint p1;
    CZrPoint p2;
    double depth = 0.0;  // profile depth
    double height = 0.0; // profile height
};

CorniceLine ReadLine(const CPO_ZR& cornice) {
    CorniceLine l;
    for (int i = 0; i < 3; ++i) {
        l.p1[i] = cornice.GetDoubleLocal(VAR_ZR_GENLINE_P1_D - i, 0.0);
        l.p2[i] = cornice.GetDoubleLocal(VAR_ZR_GENLINE_P2_D - i, 0.0);
    }
    l.depth = cornice.GetDoubleLocal(VAR_ZR_GENLINE_DY_D, 0.0);
    l.height = cornice.GetDoubleLocal(VAR_ZR_GENLINE_DZ_D, 0.0);
    return l;
}

// One row of the owner table: the wardrobe (null when its GUID names no object) and the length
// of its stretch.
struct Stretch {
    CPO_ZR* wardrobe = nullptr;
    double length = 0.0;
};

std::vector<Stretch> ReadStretches(CZrMc& mc, const CQsStringDataTable& owners) {
    std::vector<Stretch> stretches;
    for (long row = 0; row < owners.GetRowCount(); ++row) {
        Stretch s;
        s.wardrobe = mc.SearchLObyGuid(owners.GetString(GENLINEOWNER_SPALTE_GUID, row, ""), -1);
        s.length = owners.GetDouble(GENLINEOWNER_SPALTE_BIS, row, 0.0, -1, 0) -
                   owners.GetDouble(GENLINEOWNER_SPALTE_VON, row, 0.0, -1, 0);
        stretches.push_back(s);
    }
    return stretches;
}

// The carcass finish of the wardrobe at which an assembly closes: the wardrobe's own value, else
// the one it inherits.
std::string CarcassFinishOf(CPO_ZR* wardrobe) {
    const long carcassIndex = brakvel_da::FinishIndex(wardrobe, VI_KORPUS);
    std::string value = wardrobe->GetStringLocal(carcassIndex, "");
    if (value.empty())
        value = wardrobe->GetStringGlobal(carcassIndex, "", 0);
    return value;
}

} // namespace

C_BRAKVEL_SCHRA_GENKRANZ::C_BRAKVEL_SCHRA_GENKRANZ() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_GENKRANZ;
    // The cornice takes the manufacturer again around its type text.
    AddString(VAR_ZR_HERSTELLER_S, brakvel, true);
    SetTypeText("C_BRAKVEL_SCHRA_GENKRANZ");
    SetManufacturerName(brakvel);
}

// What one recompute of the cornice reads once and hands from step to step: the line, its owning
// wardrobe, the wardrobes' stretches, and where the walk along the line stands.
struct C_BRAKVEL_SCHRA_GENKRANZ::Recompute {
    CorniceLine line;
    CPO_ZR* owner = nullptr; // the owning wardrobe
    std::string ownerManufacturer;
    double ownerDepth = 0.0, ownerHeight = 0.0, ownerStandardDepth = 0.0;
    double angle = 0.0;       // of the line, in degrees
    double direction[3] = {}; // along the owning wardrobe's front edge
    std::vector<Stretch> stretches;
    long lastRow = -1; // the last row whose wardrobe exists
    bool lit = false;  // the cornice shows its lights as segments
    long carcassIndex = 0;
    CZrPoint lightCursor;     // where the next light segment starts
    CZrPoint pieceStart;      // where the open assembly starts
    double pieceLength = 0.0; // length of the open assembly
    double lightLength = 0.0; // length since the last light segment
    long lights = 0;          // lights of the segments placed since the last assembly
};

void C_BRAKVEL_SCHRA_GENKRANZ::Run() {
    C_BRAKVEL_CL::Run();
    InitGrafic();
    AddKey(KEY_BRAKVEL_GENKRANZ);
    Recompute r;
    r.line = ReadLine(*this);
    if (!ReadOwner(r))
        return;
    CQsStringDataTable* ownerTable = GetTableContainerString().GetTablePointer(ZR_GENLINEOWNER);
    if (!ownerTable) {
        ChildRun(0);
        return;
    }
    r.stretches = ReadStretches(*GetZrMc(), *ownerTable);
    ShowLightsOnWardrobe(r);
    WalkStretches(r);
    ChildRun(0);
}

// The owning wardrobe gives the children's manufacturer, the programme and the sizes the
// assemblies compare against. False when its GUID names no object.
bool C_BRAKVEL_SCHRA_GENKRANZ::ReadOwner(Recompute& r) {
    CZrMc* mc = GetZrMc();
    r.owner =
        mc ? mc->SearchLObyGuid(GetStringLocal(VAR_ZR_GENLINE_EIGNER_GUID_S, ""), -1) : nullptr;
    if (!r.owner)
        return false;
    CPO_ZR* owner = r.owner;
    r.ownerManufacturer = owner->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
    AddString(VAR_ZR_PROGRAMM_S, owner->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0), true);
    r.ownerDepth = owner->GetDimY();
    r.ownerHeight = owner->GetDimZ();
    r.ownerStandardDepth = owner->GetDoubleGlobal(VAR_ZR_DY_STANDARD_D, 0.0, 0);
    r.angle = CZrMath3D::Angle(r.line.p1, r.line.p2) * CZrMath3D::Rad2Deg;
    r.lightCursor = r.line.p1;
    r.pieceStart = r.line.p1;
    return true;
}

// A lit cornice strip on a narrow owning wardrobe shows its lights as segments.
void C_BRAKVEL_SCHRA_GENKRANZ::ShowLightsOnWardrobe(Recompute& r) {
    const std::string corniceType = brakvel_da::FinishValueOf(this, VI_KRANZ_TYP);
    FeatureDelFeature(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S);
    if (corniceType == KRANZ_TYP_LED && r.owner->GetDimX() < GENKRANZ_BEL_AM_PO_BREITE_UNTER)
        F_SS(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S, SCHALTER_JA);
    r.lit = F_GS(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S, "", 0, false, false) == SCHALTER_JA;
}

// A light segment or assembly of the line's profile, long length from start along the line;
// null when the controller gives none.
CPO_ZR* C_BRAKVEL_SCHRA_GENKRANZ::PlaceProfilePart(const Recompute& r, const ChildSlot& slot,
                                                   long classId, double length,
                                                   const CZrPoint& start) {
    CPO_ZR* part = brakvel_da::ChildLO(this, slot, classId, r.ownerManufacturer.c_str());
    if (part) {
        part->SetDim(length, r.line.depth, r.line.height);
        part->SetPos(start);
        part->SetRot(0.0, 0.0, r.angle);
    }
    return part;
}

// The walk along the stretches. A row whose wardrobe is gone counts nowhere: the stretch after a
// piece is the next existing one, and the last existing row closes the last piece, so no stretch
// is left without one.
void C_BRAKVEL_SCHRA_GENKRANZ::WalkStretches(Recompute& r) {
    const long n = static_cast<long>(r.stretches.size());
    auto nextRow = [&](long i) {
        for (long j = i + 1; j < n; ++j)
            if (r.stretches[j].wardrobe)
                return j;
        return n;
    };
    for (long i = 0; i < n; ++i)
        if (r.stretches[i].wardrobe)
            r.lastRow = i;
    // The line runs along the owning wardrobe's front edge.
    CZrMath3D::VecGetVector(r.owner->GetP1w(), r.owner->GetP2w(), r.direction);
    r.carcassIndex = brakvel_da::FinishIndex(this, VI_KORPUS);
    for (long i = 0; i < n; ++i) {
        CPO_ZR* wardrobe = r.stretches[i].wardrobe;
        if (!wardrobe)
            continue;
        const double length = r.stretches[i].length;
        r.pieceLength += length;
        r.lightLength += length;
        const long j = nextRow(i);
        const double withNext = j < n ? r.pieceLength + r.stretches[j].length : 0.0;
        if (r.lit)
            PlaceLightSegment(r, i, length);
        if (r.pieceLength >= GENKRANZ_MAX_LAENGE || i == r.lastRow ||
            withNext > GENKRANZ_MAX_LAENGE)
            ClosePiece(r, i, *wardrobe);
    }
}

// A light segment over the stretch of row i, with one or two lights by its length.
void C_BRAKVEL_SCHRA_GENKRANZ::PlaceLightSegment(Recompute& r, long i, double length) {
    const long count = length > GENKRANZ_BEL_ZWEI_UEBER ? GENKRANZ_BEL_ZWEI : GENKRANZ_BEL_EINE;
    if (CPO_ZR* segment =
            PlaceProfilePart(r, AUFRUF_KRANZ_BEL.WithIndex(i), CLASSID_BRAKVEL_SCHRA_CL_KRANZ_BEL,
                             length, r.lightCursor))
        segment->F_SL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_AM_PO_L, count);
    CZrMath3D::VecGoVector(r.lightCursor, r.lightLength, r.direction, r.lightCursor, false);
    r.lights += count;
    r.lightLength = 0.0;
}

// The open assembly closes at the wardrobe of row i. The finish goes onto the cornice and onto
// the piece just made: each piece is ordered and priced in the finish of the wardrobe where it
// closes, not in the one the cornice holds after the last piece.
void C_BRAKVEL_SCHRA_GENKRANZ::ClosePiece(Recompute& r, long i, CPO_ZR& wardrobe) {
    const std::string carcass = CarcassFinishOf(&wardrobe);
    brakvel_da::WriteFinish(this, r.carcassIndex, carcass);
    if (CPO_ZR* piece =
            PlaceProfilePart(r, AUFRUF_BG_GENKRANZ.WithIndex(i), CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ,
                             r.pieceLength, r.pieceStart)) {
        brakvel_da::WriteFinish(piece, r.carcassIndex, carcass);
        piece->AddString(VAR_ZR_EIGNER_GUID_S, r.owner->GetGUID(), true);
        piece->AddDouble(VAR_BRAKVEL_EIGNER_DY_D, r.ownerDepth, true);
        piece->AddDouble(VAR_BRAKVEL_EIGNER_DZ_D, r.ownerHeight, true);
        piece->AddDouble(VAR_BRAKVEL_EIGNER_DY_STANDARD_D, r.ownerStandardDepth, true);
        piece->F_SL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, r.lights);
    }
    CZrMath3D::VecGoVector(r.pieceStart, r.pieceLength, r.direction, r.pieceStart, false);
    r.pieceLength = 0.0;
    r.lights = 0;
}

long C_BRAKVEL_SCHRA_GENKRANZ::EvaluateData4Print(CZrExportViewData& view, double m[4][4]) {
    const CorniceLine line = ReadLine(*this);
    if (view.m_lViewType == PRINT_ZR_ANSICHT_50) {
        CopyGeometry2GraphicObject(view, -1);
        CZrPoint top = line.p1;
        top[2] += line.height;
        CPolyline point;
        point.AddVertex(top, 0.0, false, 0.0, nullptr);
        // Only a level cornice has its height mark.
        if (line.p1.z() == line.p2.z())
            view.m_Graphic.AddInfoPoint(m, INFOPUNKT_ZR_TYP_4, "", point);
        return 1;
    }
    if (view.m_lViewType == PRINT_ZR_ANSICHT_10) {
        CopyGeometry2GraphicObject(view, -1);
        CZrMc* mc = GetZrMc();
        const long style =
            mc ? mc->LineStyleGetLineStyleByName(LINIENSTIL_CONTINUOUS01, NAME_ZR_GLOBAL) : 0;
        CZrPoint a = line.p1;
        CZrPoint b = line.p2;
        CZrPoint v;
        CZrMath3D::VecGetVector(a, b, v);
        // The perpendicular to the line and, turned on twice more, the one pointing the other way.
        CZrPoint perpendicular = v;
        CZrMath3D::PerpendicularVector2D(perpendicular);
        CZrPoint opposite = v;
        for (int i = 0; i < 3; ++i)
            CZrMath3D::PerpendicularVector2D(opposite);
        CZrMath3D::VecGoVector(a, GENKRANZ_MASS_ABSTAND, opposite, a, false);
        CZrMath3D::VecGoVector(b, GENKRANZ_MASS_ABSTAND, opposite, b, false);
        CZrPoint c;
        CZrMath3D::VecGoVector(a, GENKRANZ_MASS_ABSTAND, perpendicular, c, false);
        CZrPoint d;
        CZrMath3D::VecGoVector(a, GENKRANZ_MASS_TEXT_ABSTAND, opposite, d, false);
        const double length = CZrMath3D::Distance(a, b);
        if (!CZrMath3D::Equal(length, 0.0, GENKRANZ_MASS_NULL_TOLERANZ)) {
            if (CGraphicDimension* dimension = view.m_Graphic.AddDimLinear(
                    m, a, b, c, a, b, d, v, Zr2String(length, 0L), 0, style)) {
                dimension->m_d1 = GENKRANZ_MASS_STIL[0];
                dimension->m_d2 = GENKRANZ_MASS_STIL[1];
                dimension->m_d3 = GENKRANZ_MASS_STIL[2];
                dimension->m_d4 = GENKRANZ_MASS_STIL[3];
                dimension->m_d5 = GENKRANZ_MASS_STIL[4];
                dimension->Set_DGUID(GetGuidNumber());
            }
        }
        return 1;
    }
    return CPO_CL::EvaluateData4Print(view, m);
}

long C_BRAKVEL_SCHRA_GENKRANZ::GetStatus(long status) {
    if (status == STATUS_ZR_GENLINE_ABFRAGE)
        return 1;
    return CPO_CL::GetStatus(status);
}
