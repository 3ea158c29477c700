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
struct KranzLinie {
    CZrPoint p1;
    CZrPoint p2;
    double tiefe = 0.0; // profile depth
    double hoehe = 0.0; // profile height
};

KranzLinie LeseLinie(const CPO_ZR& kranz) {
    KranzLinie l;
    for (int i = 0; i < 3; ++i) {
        l.p1[i] = kranz.GetDoubleLocal(VAR_ZR_GENLINE_P1_D - i, 0.0);
        l.p2[i] = kranz.GetDoubleLocal(VAR_ZR_GENLINE_P2_D - i, 0.0);
    }
    l.tiefe = kranz.GetDoubleLocal(VAR_ZR_GENLINE_DY_D, 0.0);
    l.hoehe = kranz.GetDoubleLocal(VAR_ZR_GENLINE_DZ_D, 0.0);
    return l;
}

// One row of the owner table: the wardrobe (null when its GUID names no object) and the length
// of its stretch.
struct Strecke {
    CPO_ZR* schrank = nullptr;
    double laenge = 0.0;
};

std::vector<Strecke> LeseStrecken(CZrMc& mc, const CQsStringDataTable& eigner) {
    std::vector<Strecke> strecken;
    for (long row = 0; row < eigner.GetRowCount(); ++row) {
        Strecke s;
        s.schrank = mc.SearchLObyGuid(eigner.GetString(GENLINEOWNER_SPALTE_GUID, row, ""), -1);
        s.laenge = eigner.GetDouble(GENLINEOWNER_SPALTE_BIS, row, 0.0, -1, 0) -
                   eigner.GetDouble(GENLINEOWNER_SPALTE_VON, row, 0.0, -1, 0);
        strecken.push_back(s);
    }
    return strecken;
}

// The carcass finish of the wardrobe at which an assembly closes: the wardrobe's own value, else
// the one it inherits.
std::string KorpusVomSchrank(CPO_ZR* schrank) {
    const long vonSchrank = brakvel_da::AusfIndex(schrank, VI_KORPUS);
    std::string wert = schrank->GetStringLocal(vonSchrank, "");
    if (wert.empty())
        wert = schrank->GetStringGlobal(vonSchrank, "", 0);
    return wert;
}

} // namespace

C_BRAKVEL_SCHRA_GENKRANZ::C_BRAKVEL_SCHRA_GENKRANZ() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_GENKRANZ;
    // The cornice takes the manufacturer again around its type text.
    AddString(VAR_ZR_HERSTELLER_S, brakvel, true);
    SetTypeText("C_BRAKVEL_SCHRA_GENKRANZ");
    SetManufacturerName(brakvel);
}

void C_BRAKVEL_SCHRA_GENKRANZ::Run() {
    C_BRAKVEL_CL::Run();
    InitGrafic();
    AddKey(KEY_BRAKVEL_GENKRANZ);

    const KranzLinie linie = LeseLinie(*this);
    CZrMc* mc = GetZrMc();
    CPO_ZR* eigner =
        mc ? mc->SearchLObyGuid(GetStringLocal(VAR_ZR_GENLINE_EIGNER_GUID_S, ""), -1) : nullptr;
    if (!eigner)
        return;

    // The owning wardrobe gives the children's manufacturer, the programme and the sizes the
    // assemblies compare against.
    const std::string hersteller = eigner->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
    AddString(VAR_ZR_PROGRAMM_S, eigner->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0), true);
    const double eignerBreite = eigner->GetDimX();
    const double eignerTiefe = eigner->GetDimY();
    const double eignerHoehe = eigner->GetDimZ();
    const double eignerTiefeStandard = eigner->GetDoubleGlobal(VAR_ZR_DY_STANDARD_D, 0.0, 0);

    const double winkel = CZrMath3D::Angle(linie.p1, linie.p2) * CZrMath3D::Rad2Deg;
    CZrPoint belCursor = linie.p1; // where the next light segment starts
    CZrPoint bgStart = linie.p1;   // where the open assembly starts

    CQsStringDataTable* eignerTabelle = GetTableContainerString().GetTablePointer(ZR_GENLINEOWNER);
    if (!eignerTabelle) {
        ChildRun(0);
        return;
    }
    const std::vector<Strecke> strecken = LeseStrecken(*mc, *eignerTabelle);
    const long n = static_cast<long>(strecken.size());

    const std::string kranzTyp = brakvel_da::AusfWertVonVI(this, VI_KRANZ_TYP);
    FeatureDelFeature(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S);
    if (kranzTyp == KRANZ_TYP_LED && eignerBreite < GENKRANZ_BEL_AM_PO_BREITE_UNTER)
        F_SS(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S, SCHALTER_JA);
    const bool beleuchtet =
        F_GS(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S, "", 0, false, false) == SCHALTER_JA;

    // A row whose wardrobe is gone counts nowhere: the stretch after a piece is the next existing
    // one, and the last existing row closes the last piece, so no stretch is left without one.
    auto naechsteZeile = [&](long i) {
        for (long j = i + 1; j < n; ++j)
            if (strecken[j].schrank)
                return j;
        return n;
    };
    long letzteZeile = -1;
    for (long i = 0; i < n; ++i)
        if (strecken[i].schrank)
            letzteZeile = i;

    // The line runs along the owning wardrobe's front edge.
    const CZrPoint eignerP1 = eigner->GetP1w();
    const CZrPoint eignerP2 = eigner->GetP2w();
    double richtung[3];
    CZrMath3D::VecGetVector(eignerP1, eignerP2, richtung);

    // A light segment or assembly of the line's profile, long laenge from start along the line;
    // null when the controller gives none.
    auto stueck = [&](const AufrufSlot& slot, long classId, double laenge,
                      const CZrPoint& start) -> CPO_ZR* {
        CPO_ZR* kind = brakvel_da::ChildLO(this, slot, classId, hersteller.c_str());
        if (kind) {
            kind->SetDim(laenge, linie.tiefe, linie.hoehe);
            kind->SetPos(start);
            kind->SetRot(0.0, 0.0, winkel);
        }
        return kind;
    };

    const long korpusIndex = brakvel_da::AusfIndex(this, VI_KORPUS);
    double bgLaenge = 0.0;  // length of the open assembly
    double belLaenge = 0.0; // length since the last light segment
    long leuchten = 0;      // lights of the segments placed since the last assembly
    for (long i = 0; i < n; ++i) {
        CPO_ZR* schrank = strecken[i].schrank;
        if (!schrank)
            continue;
        const double laenge = strecken[i].laenge;
        bgLaenge += laenge;
        belLaenge += laenge;
        const long j = naechsteZeile(i);
        const double mitNaechster = j < n ? bgLaenge + strecken[j].laenge : 0.0;

        if (beleuchtet) {
            const long anzahl =
                laenge > GENKRANZ_BEL_ZWEI_UEBER ? GENKRANZ_BEL_ZWEI : GENKRANZ_BEL_EINE;
            if (CPO_ZR* segment = stueck(AUFRUF_KRANZ_BEL.WithIndex(i),
                                         CLASSID_BRAKVEL_SCHRA_CL_KRANZ_BEL, laenge, belCursor)) {
                segment->F_SL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_AM_PO_L, anzahl);
            }
            CZrMath3D::VecGoVector(belCursor, belLaenge, richtung, belCursor, false);
            leuchten += anzahl;
            belLaenge = 0.0;
        }

        if (bgLaenge >= GENKRANZ_MAX_LAENGE || i == letzteZeile ||
            mitNaechster > GENKRANZ_MAX_LAENGE) {
            // The finish goes onto the cornice and onto the piece just made: each piece is
            // ordered and priced in the finish of the wardrobe where it closes, not in the one
            // the cornice holds after the last piece.
            const std::string korpus = KorpusVomSchrank(schrank);
            brakvel_da::AusfSchreiben(this, korpusIndex, korpus);
            if (CPO_ZR* bg = stueck(AUFRUF_BG_GENKRANZ.WithIndex(i),
                                    CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ, bgLaenge, bgStart)) {
                brakvel_da::AusfSchreiben(bg, korpusIndex, korpus);
                bg->AddString(VAR_ZR_EIGNER_GUID_S, eigner->GetGUID(), true);
                bg->AddDouble(VAR_BRAKVEL_EIGNER_DY_D, eignerTiefe, true);
                bg->AddDouble(VAR_BRAKVEL_EIGNER_DZ_D, eignerHoehe, true);
                bg->AddDouble(VAR_BRAKVEL_EIGNER_DY_STANDARD_D, eignerTiefeStandard, true);
                bg->F_SL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, leuchten);
            }
            CZrMath3D::VecGoVector(bgStart, bgLaenge, richtung, bgStart, false);
            bgLaenge = 0.0;
            leuchten = 0;
        }
    }
    ChildRun(0);
}

long C_BRAKVEL_SCHRA_GENKRANZ::EvaluateData4Print(CZrExportViewData& view, double m[4][4]) {
    const KranzLinie linie = LeseLinie(*this);
    if (view.m_lViewType == PRINT_ZR_ANSICHT_50) {
        CopyGeometry2GraphicObject(view, -1);
        CZrPoint oben = linie.p1;
        oben[2] += linie.hoehe;
        CPolyline punkt;
        punkt.AddVertex(oben, 0.0, false, 0.0, nullptr);
        // Only a level cornice has its height mark.
        if (linie.p1.z() == linie.p2.z())
            view.m_Graphic.AddInfoPoint(m, INFOPUNKT_ZR_TYP_4, "", punkt);
        return 1;
    }
    if (view.m_lViewType == PRINT_ZR_ANSICHT_10) {
        CopyGeometry2GraphicObject(view, -1);
        CZrMc* mc = GetZrMc();
        const long stil =
            mc ? mc->LineStyleGetLineStyleByName(LINIENSTIL_CONTINUOUS01, NAME_ZR_GLOBAL) : 0;
        CZrPoint a = linie.p1;
        CZrPoint b = linie.p2;
        CZrPoint v;
        CZrMath3D::VecGetVector(a, b, v);
        // The perpendicular to the line and, turned on twice more, the one pointing the other way.
        CZrPoint senkrecht = v;
        CZrMath3D::PerpendicularVector2D(senkrecht);
        CZrPoint gegen = v;
        for (int i = 0; i < 3; ++i)
            CZrMath3D::PerpendicularVector2D(gegen);
        CZrMath3D::VecGoVector(a, GENKRANZ_MASS_ABSTAND, gegen, a, false);
        CZrMath3D::VecGoVector(b, GENKRANZ_MASS_ABSTAND, gegen, b, false);
        CZrPoint c;
        CZrMath3D::VecGoVector(a, GENKRANZ_MASS_ABSTAND, senkrecht, c, false);
        CZrPoint d;
        CZrMath3D::VecGoVector(a, GENKRANZ_MASS_TEXT_ABSTAND, gegen, d, false);
        const double laenge = CZrMath3D::Distance(a, b);
        if (!CZrMath3D::Equal(laenge, 0.0, GENKRANZ_MASS_NULL_TOLERANZ)) {
            if (CGraphicDimension* mass = view.m_Graphic.AddDimLinear(
                    m, a, b, c, a, b, d, v, Zr2String(laenge, 0L), 0, stil)) {
                mass->m_d1 = GENKRANZ_MASS_STIL[0];
                mass->m_d2 = GENKRANZ_MASS_STIL[1];
                mass->m_d3 = GENKRANZ_MASS_STIL[2];
                mass->m_d4 = GENKRANZ_MASS_STIL[3];
                mass->m_d5 = GENKRANZ_MASS_STIL[4];
                mass->Set_DGUID(GetGuidNumber());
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
