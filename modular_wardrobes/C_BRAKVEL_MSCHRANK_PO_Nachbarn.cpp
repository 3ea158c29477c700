// Modular hinged-door wardrobe: the main assembly of the special construction types, the
// neighbours left and right, the side assemblies, the end sides of the corner cabinet and the
// hand-over to the planning group.
#include "BrakvelText.h"
#include "C_BRAKVEL_MSCHRANK_PO.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelConstructionType.h"
#include "BrakvelKeys.h"
#include "BrakvelModularHingedDoorCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"

#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrGraphics.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <string>

using namespace brakvel_da;

namespace {
// Probe modes of the side faces.
constexpr long LEFT_FACE_MODE = 7;
// Passed as the probe mode when the right face is read, whichever three points FindNeighbours
// picks for that face.
constexpr long RIGHT_FACE_MODE = 3;
// The left ray runs this far (mm) in front of the back wall, a quarter up.
constexpr double LEFT_RAY_FROM_BACK = 250.0;
// The right ray of a corner cabinet starts this far (mm) inside its right end.
constexpr double CORNER_RAY_FROM_RIGHT = 100.0;
// A sloped-ceiling wardrobe needs this much room (mm) to a wall.
constexpr double MIN_WALL_DISTANCE = 41.0;

// The first planning object or wall met by the ray; d holds the distance to it.
CPO_ZR* Ray(CPO_ZR* self, CZrMc& mc, const double start[3], const double dir[3], double& d) {
    double hit[3] = {0.0, 0.0, 0.0};
    // The ray reaches as far as the wardrobe is wide, so a 1200 mm wardrobe looks 1200 mm out; d
    // starts at that reach.
    d = self->GetDimX();
    // Callers take a null result to mean that nothing was met and leave their neighbour data as
    // the face contacts set it.
    return mc.TouchInfoGetIntersectionLineWithPoly(self, start, dir, hit, d, 1, "");
}
} // namespace

// The objects touching the face p1, p2, p3; the last one decides.
void C_BRAKVEL_MSCHRANK_PO::ReadFaceContacts(CZrMc& mc, const CZrPoint& p1, const CZrPoint& p2,
                                             const CZrPoint& p3, long mode, Neighbour& s) {
    // The probe is filtered to planning objects before the face is read, so walls are not meant to
    // count as face contacts.
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    const long n = mc.TouchInfoGetRectangleInfo(this, p1, p2, p3, mode, nullptr, "");
    CClPolygonHelper::ContactInfoWholeFace(n, p1, p2, p3, 0);
    const double halfHeight = GetDimZ() * 0.5;
    // Each contact overwrites cft, hinge, ct, typeGroup, width and exposed, so with several
    // objects on the face the later ones replace the earlier ones.
    for (long i = 0; i < n; ++i) {
        CPolyline poly;
        long l = 0;
        double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
        CPO_ZR* o = mc.TouchInfoGetRectangleContactdata(i, &poly, l, a, b, c, d);
        // A null contact leaves s untouched.
        if (!o)
            continue;
        s.cft = o->F_GS(ZR_CFT, "", 0, false, false);
        s.hinge = o->GetStringGlobal(VAR_ZR_ANSCHLAG_S, "", 0);
        s.ct = ConstructionTypeOf(*o);
        s.typeGroup = o->GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
        s.width = o->GetDimX();
        // A neighbour lower than half of this wardrobe leaves the side exposed: a 2200 mm wardrobe
        // beside a 1000 mm one gives 1100 > 1000, so exposed.
        s.exposed = halfHeight > o->GetDimZ();
        // hingedDoor is only ever set true here, never reset. A hinged-door wardrobe anywhere
        // among the contacts therefore keeps it true, even when a later contact supplies the other
        // fields.
        if (o->GetClassId() == CLASSID_BRAKVEL_GA_SCHRA_PO)
            s.hingedDoor = true;
    }
}

void C_BRAKVEL_MSCHRANK_PO::BuildSpecialType(const Recompute& r) {
    // Construction types outside CT_MIT_SONDER_BG get no special assembly and no front finish.
    if (!IsOneOf(r.ct, CT_MIT_SONDER_BG))
        return;
    // The assembly call is made only when the recompute names a special assembly.
    if (!r.specialAssembly.empty())
        AskAssemblyCall(*this, AUFRUF_BG_SONDERTYP, r.specialAssembly);

    // End and corner cabinets may carry a front finish of their own.
    auto frontFinish = [&](const std::string& key, const char* sel2) {
        // The finish is looked up by article and the given selector. An empty result writes
        // nothing, so a finish stored earlier stays.
        const std::string e =
            GetZrInfoCenter()->CtpTableGetInfoValue(this, key, "", r.article, sel2, true);
        if (!e.empty())
            AddString(VAR_BRAKVEL_ECK_FRONT_AUSF_S, e, true);
    };
    if (IsOneOf(r.ct, CT_ABSCHLUSS))
        frontFinish(CTP_BRAKVEL_BG_AUSF_SCHRA_FRONT_S, SEL_ABSCHLUSS_FRONT);
    // If a type passes both tests, the corner lookup runs second, and a non-empty result replaces
    // the end-cabinet finish.
    if (r.ct == CT_SCHRA_ECKE)
        frontFinish(CTP_BRAKVEL_BG_AUSF_ECKSCHRA_FRONT_S, SEL_ECKSCHRANK_FRONT_AUSF);
}

void C_BRAKVEL_MSCHRANK_PO::FindNeighbours(Recompute& r) {
    CZrMc* mc = GetZrMc();
    // Without a scene manager, r.left and r.right keep whatever an earlier step put in them.
    if (!mc)
        return;
    const double dx = GetDimX(), dy = GetDimY(), dz = GetDimZ();
    // A wall only counts as a wall for a wardrobe without a form, meaning an empty cft. For a
    // formed wardrobe, a wall hit is read like any other neighbour.
    const bool noForm = r.cft.empty();
    auto wallTooClose = [&](double d) {
        // Only the roof-cut type is checked: a wall 30 mm away is below 41 mm and adds the
        // distance entry.
        if (d < MIN_WALL_DISTANCE && r.ct == CT_SCHRA_DT_ROOF)
            RedBoxAddEntry(RB_ABSTAND_ZUR_WAND);
    };

    // Left: what touches the face decides; the ray finds a wardrobe or wall a little away.
    Neighbour left;
    ReadFaceContacts(*mc, GetP4(), GetP8(), GetP1(), LEFT_FACE_MODE, left);
    // Walls are added to the filter so that the ray, unlike the face probe, can stop at a wall.
    mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, FILTER_ZR_WAENDE, 0L);
    {
        // The ray starts at the left face, x = 0, at a quarter of the height; with a 600 mm deep
        // carcass it starts at y = 350.
        const double start[3] = {0.0, dy - LEFT_RAY_FROM_BACK, dz * 0.25};
        const double dir[3] = {-1.0, 0.0, 0.0};
        double d = 0.0;
        if (CPO_ZR* o = Ray(this, *mc, start, dir, d)) {
            const bool isWall = o->GetClassId() == CLASSID_ZR_WAND && noForm;
            // A hinged-door neighbour met by the ray replaces the face's exposed value. It counts
            // as hinged-door only when it is nearer than one middle side: with middleSide 19 and d
            // 10, it counts.
            if (o->GetClassId() == CLASSID_BRAKVEL_GA_SCHRA_PO) {
                left.exposed = dz * 0.5 > o->GetDimZ();
                if (r.middleSide > d)
                    left.hingedDoor = true;
            }
            if (isWall) {
                wallTooClose(d);
            } else {
                // Any hit that is not a wall replaces ct, typeGroup and width from the face probe;
                // cft and hinge still come from the face.
                left.ct = ConstructionTypeOf(*o);
                left.typeGroup = o->GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
                left.width = o->GetDimX();
            }
        }
    }

    // Right: the face, with the other end's points for the corner forms.
    Neighbour right;
    // The corner forms read the right face through P2, P10 and P1 instead of P3, P7 and P2.
    if (r.cft == CFT_2_BS || r.cft == CFT_2)
        ReadFaceContacts(*mc, GetP2(), GetP10(), GetP1(), RIGHT_FACE_MODE, right);
    else
        ReadFaceContacts(*mc, GetP3(), GetP7(), GetP2(), RIGHT_FACE_MODE, right);
    // The filter is reset and set again, so the ray sees planning objects and walls whatever
    // ReadFaceContacts left.
    mc->TouchInfoFilterReset();
    mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, FILTER_ZR_WAENDE, 0L);
    {
        double start[3] = {dx, dy * 0.5, dz * 0.5};
        double dir[3] = {1.0, 0.0, 0.0};
        // A corner cabinet's ray starts 100 mm inside its right end at y = 0 and runs along -y
        // instead of +x: with dx 1000 it starts at x = 900.
        if (r.ct == CT_SCHRA_ECKE) {
            start[0] = dx - CORNER_RAY_FROM_RIGHT;
            start[1] = 0.0;
            dir[0] = 0.0;
            dir[1] = -1.0;
        }
        double d = 0.0;
        if (CPO_ZR* o = Ray(this, *mc, start, dir, d)) {
            // Unlike on the left, any hinged-door wardrobe the ray meets makes the right a
            // hinged-door side, whatever the distance, and the ray never changes right.ct,
            // typeGroup or width.
            if (o->GetClassId() == CLASSID_BRAKVEL_GA_SCHRA_PO) {
                right.exposed = dz * 0.5 > o->GetDimZ();
                right.hingedDoor = true;
            }
            if (o->GetClassId() == CLASSID_ZR_WAND && noForm)
                wallTooClose(d);
        }
    }

    // The results are stored only here, at the end, after both sides are finished.
    r.left = left;
    r.right = right;
}

void C_BRAKVEL_MSCHRANK_PO::CheckCornerAndNameSides(Recompute& r) {
    const std::string check = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_ECKSCHRANK_PRUEFUNG_WEITERBAU_JN_S, "", r.ct, SEL_ECKSCHRANK, true);
    // The further-build check runs only when the table gives a non-empty answer for this
    // construction type.
    if (!check.empty()) {
        if (IsOneOf(r.left.typeGroup, TG_KEIN_WEITERBAU_LI))
            RedBoxAddEntry(RB_KEIN_WEITERBAU_MIT_DT);
        if (IsOneOf(r.right.typeGroup, TG_KEIN_WEITERBAU_RE))
            RedBoxAddEntry(RB_KEIN_WEITERBAU_MIT_DT);
    }
    // Reads the neighbours from FindNeighbours: a side next to a hinged-door wardrobe is named as
    // a middle side instead of an outer one.
    r.leftSide = r.left.hingedDoor ? SEITE_MI : SEITE_LI;
    r.rightSide = r.right.hingedDoor ? SEITE_MI : SEITE_RE;
}

void C_BRAKVEL_MSCHRANK_PO::BuildSides(const Recompute& r) {
    // Types outside CT_MIT_SEITEN get neither side nor the offset below.
    if (!IsOneOf(r.ct, CT_MIT_SEITEN))
        return;
    const double dy = GetDimY();
    AskAssemblyCall(*this, AUFRUF_BG_SEITE_LI, r.outerSide, dy, r.roofHeight, r.leftSide);
    // The right side is moved to dx minus one outer side: 2000 - 19 = 1981 for a 2000 mm wardrobe.
    if (CPO_ZR* side =
            AskAssemblyCall(*this, AUFRUF_BG_SEITE_RE, r.outerSide, dy, r.roofHeight, r.rightSide))
        side->SetPos(GetDimX() - r.outerSide, 0.0, 0.0);
    // The offset is the negative gap between the carcass top and the roof height: dz 2300 and
    // roofHeight 2200 give -100.
    AddDouble(VAR_ZR_VERSATZ_PZ_D, -(GetDimZ() - r.roofHeight), true);
}

void C_BRAKVEL_MSCHRANK_PO::ChargeEndSides(const Recompute& r) {
    if (r.ct != CT_SCHRA_ECKE)
        return;
    CZrInfoCenter* info = GetZrInfoCenter();
    // The height class is H2 above ECK_HOEHE_H1_MAX and H1 at or below it.
    const std::string hc = GetDimZ() > ECK_HOEHE_H1_MAX ? ECK_HOEHE_H2 : ECK_HOEHE_H1;
    // By default, the surcharge is looked up by article and height class.
    std::string a = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S,
                                               "", r.article, hc, true);
    // The end-side finish of the construction type, where the programme has one.
    std::string y = hc;
    // In these programmes the finish comes from the construction type, falling back to the height
    // class. The surcharge is then keyed by height class and finish instead of the article.
    if (IsOneOf(r.programme, PROGRAMME_ABSCHLUSSSEITE_AUSF)) {
        const std::string x =
            info->CtpTableGetInfoValue(this, CTP_BRAKVEL_AUSF_ABSCHLUSSSEITE_S, "", r.ct, "", true);
        y = x.empty() ? hc : x;
        a = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S, "", hc,
                                       y, true);
    }
    // These programmes key the surcharge by construction type and finish. Running last, this
    // lookup wins when a programme is in both lists.
    if (IsOneOf(r.programme, PROGRAMME_ABSCHLUSSSEITE_CT))
        a = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S, "",
                                       r.ct, y, true);

    // An exposed side gets a position only when a surcharge was found.
    if (r.left.exposed && !a.empty()) {
        AskArticlePosition(*this, AUFRUF_POS_ABSCHLUSSSEITE_LI, r.carcass.value + a);
        AddString(VAR_BRAKVEL_ABSCHLUSSSEITE_S, ECK_SEITE_LI, true);
    }
    if (r.right.exposed && !a.empty()) {
        AskArticlePosition(*this, AUFRUF_POS_ABSCHLUSSSEITE_RE, r.carcass.value + a);
        AddString(VAR_BRAKVEL_ABSCHLUSSSEITE_S, ECK_SEITE_RE, true);
    }
    // Both sides exposed gives LIRE, overwriting the LI and RE values written above; this depends
    // on exposure alone, not on a surcharge. With no side exposed, the variable is removed.
    if (r.left.exposed && r.right.exposed)
        AddString(VAR_BRAKVEL_ABSCHLUSSSEITE_S, ECK_SEITE_LIRE, true);
    else if (!r.left.exposed && !r.right.exposed)
        DelString(VAR_BRAKVEL_ABSCHLUSSSEITE_S);
}

void C_BRAKVEL_MSCHRANK_PO::HandOverToGroup(Recompute& r) {
    const bool active =
        GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_AKTIV_L, 0L,
                                                SEL_PROGINFO, r.programme, true) != 0;
    const std::string gn = GetStringLocal(VAR_ZR_GRUPPEN_ARTIKELNR_S, "");
    // Reset on each run, so bed-bridge cornices only extend when the group was actually found this
    // time.
    r.groupHasErpNumber = false;
    // The ERP number goes to the group only when the wardrobe has a group article number and the
    // table does not switch the search on.
    if (!gn.empty() && !active) {
        const std::string guid = GetStringLocal(VAR_ZR_GRUPPEN_GUID_S, "");
        CZrMc* mc = GetZrMc();
        if (!guid.empty() && mc) {
            if (CPO_ZR* g = mc->SearchLObyGuid(guid, -1)) {
                g->AddString(VAR_ZR_ERP_ARTIKELNR_S, r.carcass.value + gn, true);
                r.groupHasErpNumber = true;
            }
        }
    }
    const std::string gt = GetStringLocal(VAR_ZR_GA_TYP_S, "");
    CPO_ZR* parent = GetParentLO();
    // The planning type goes to the parent regardless of the search switch. It needs a group
    // article number, a planning-group parent and a non-empty type.
    if (!gn.empty() && parent && parent->GetClassId() == CLASSID_ZR_PLANUNGSGRUPPE && !gt.empty())
        parent->AddString(VAR_ZR_GA_TYP_S, gt, true);
}
