// Modular hinged-door wardrobe: the options the user chooses through pick boxes (bed bridge,
// interior package, shelf, LED and design-front lighting, light panel), the small cornices of
// the bed bridge and of one programme, the corner handle-adapter check and the shelf height.
#include "BrakvelPickBox.h"
#include "C_BRAKVEL_MSCHRANK_PO.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelKeys.h"
#include "BrakvelModularHingedDoorCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

using namespace brakvel_da;

namespace {
// Height (mm) of the small cornices on top of the wardrobe.
constexpr double CORNICE_HEIGHT = 32.0;
// The interior package is offered only between these widths (mm), both excluded.
constexpr double INTERIOR_FROM = 1900.0;
// A 2999 mm wardrobe is offered the package and a 3000 mm one is not; at the other end, 1901 mm
// qualifies and 1900 mm does not.
constexpr double INTERIOR_UP_TO = 3000.0;
// Design fronts of wardrobes higher than this (mm) take the tall light.
constexpr double DESIGN_FRONT_HIGH = 2200.0;
// Shelf wardrobes within this tolerance (mm) of their standard height need no height article.
constexpr double HEIGHT_TOLERANCE = 2.0;
} // namespace

// Returns false only when the assembly for option 1 or 3 fails, and then stops before the
// cornices; every type other than a bed bridge returns true at once.
bool C_BRAKVEL_MSCHRANK_PO::BuildBedBridge(const Recompute& r) {
    if (r.ct != CT_SCHRA_BB)
        return true;
    AddLong(VAR_ZR_BB_MARKER_L, BB_MARKER_WERT, true);

    // Each option is picked first and then read back, so the position follows the choice made in
    // the box.
    PickWholeBox(*this, VAR_BRAKVEL_BB_OPTION_1_S);
    std::string o = GetStringLocal(VAR_BRAKVEL_BB_OPTION_1_S, "");
    if (!o.empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_BB_OPTION_1, o))
            return false;
        AskArticlePosition(*this, AUFRUF_POS_BB_OPTION_1, r.carcass.value + o);
    }
    // Option 2 is an article position only, with no assembly of its own.
    PickWholeBox(*this, VAR_BRAKVEL_BB_OPTION_2_S);
    o = GetStringLocal(VAR_BRAKVEL_BB_OPTION_2_S, "");
    if (!o.empty())
        AskArticlePosition(*this, AUFRUF_POS_BB_OPTION_2, r.carcass.value + o);
    PickWholeBox(*this, VAR_BRAKVEL_BB_OPTION_3_S);
    o = GetStringLocal(VAR_BRAKVEL_BB_OPTION_3_S, "");
    if (!o.empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_BB_OPTION_3, o))
            return false;
        AskArticlePosition(*this, AUFRUF_POS_BB_OPTION_3, r.carcass.value + o);
    }

    // Each half carries a cornice; it runs on over a grouped sloped bed-bridge neighbour.
    const double dx = GetDimX(), dy = GetDimY(), dz = GetDimZ();
    // Over a neighbour of the listed types, the cornice reaches across that neighbour only when
    // the group got its ERP number: with a 900 mm left neighbour, extL is 900.
    const double extL =
        r.groupHasErpNumber && (r.left.ct == CT_SCHRA_BB_SCHRAEG_LI || r.left.ct == CT_SCHRA_DT_BB)
            ? r.left.width
            : 0.0;
    const double extR = r.groupHasErpNumber && (r.right.ct == CT_SCHRA_BB_SCHRAEG_RE ||
                                                r.right.ct == CT_SCHRA_DT_BB)
                            ? r.right.width
                            : 0.0;
    // The left cornice is half the width plus extL and sits at x = -extL on the top: dx 2000 and
    // extL 900 give 1900 mm starting at -900. Its code ends with the left neighbour's type.
    if (CPO_ZR* c = AskAssemblyCall(*this, AUFRUF_BG_KRANZ_BB_LI, dx * 0.5 + extL, dy,
                                    CORNICE_HEIGHT, std::string(KRANZ_BB_LI) + "_" + r.left.ct))
        c->SetPos(-extL, 0.0, dz);
    // The right cornice starts at the middle, dx / 2, and runs extR beyond the right end.
    if (CPO_ZR* c = AskAssemblyCall(*this, AUFRUF_BG_KRANZ_BB_RE, dx * 0.5 + extR, dy,
                                    CORNICE_HEIGHT, std::string(KRANZ_BB_RE) + "_" + r.right.ct))
        c->SetPos(dx * 0.5, 0.0, dz);
    return true;
}

bool C_BRAKVEL_MSCHRANK_PO::BuildInteriorAndShelfLight(const Recompute& r) {
    const double dx = GetDimX();
    // Outside the width range the pick box is not offered, but a stored package is still read
    // below.
    if (dx > INTERIOR_FROM && dx < INTERIOR_UP_TO)
        PickWholeBox(*this, VAR_BRAKVEL_INNENAUSSTATTUNGSPAKET_S);
    // A package chosen earlier is still built when the width no longer offers it.
    const std::string package = GetStringLocal(VAR_BRAKVEL_INNENAUSSTATTUNGSPAKET_S, "");
    if (!package.empty()) {
        // The package article is looked up in the two-range table by the current width dx.
        const std::string a = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, INNENAUSSTATTUNG_TABELLE + package, dx, 1.0);
        // A failed assembly stops the rest of this method, including the programme cornice.
        if (!AskAssemblyCall(*this, AUFRUF_BG_INNENAUSSTATTUNG, a))
            return false;
        AskArticlePosition(*this, AUFRUF_POS_INNENAUSSTATTUNG, r.carcass.value + a);
    }

    // Shelf lighting is offered only for the listed special assemblies.
    if (IsOneOf(r.specialAssembly, BG_REGALELEMENT_BEL)) {
        PickWholeBox(*this, VAR_BRAKVEL_REGAL_BELEUCHTUNG_S);
        const std::string l = GetStringGlobal(VAR_BRAKVEL_REGAL_BELEUCHTUNG_S, "", 0);
        // The feature is written as "_" plus the choice, even when the choice is empty; the empty
        // case removes it again below.
        F_SS(FN_BRAKVEL_BG_REGAL_BEL_ON_OFF_S, "_" + l);
        if (!l.empty()) {
            if (!AskAssemblyCall(*this, AUFRUF_BG_REGAL_BELEUCHTUNG, l))
                return false;
            AskArticlePosition(*this, AUFRUF_POS_REGAL_BELEUCHTUNG, r.carcass.value + l);
        } else {
            FeatureDelFeature(FN_BRAKVEL_BG_REGAL_BEL_ON_OFF_S);
        }
    }

    if (r.programme == PROG_GY34) {
        const double dy = GetDimY(), dz = GetDimZ();
        // The cornice code is KRANZ_DT for the DT_BB type and KRANZ_BB otherwise.
        const char* cornice = r.ct == CT_SCHRA_DT_BB ? KRANZ_DT : KRANZ_BB;
        // Hinged-door and TV types get the full-width KRANZ_DT cornice on top.
        if (r.ct == CT_SCHRA_DT || r.ct == CT_SCHRA_TV) {
            if (CPO_ZR* c =
                    AskAssemblyCall(*this, AUFRUF_BG_KRANZ_DT, dx, dy, CORNICE_HEIGHT, KRANZ_DT))
                c->SetPos(0.0, 0.0, dz);
        } else if ((r.ct == CT_SCHRA_BB_SCHRAEG_LI || r.ct == CT_SCHRA_DT_BB ||
                    r.ct == CT_SCHRA_BB_SCHRAEG_RE) &&
                   !r.groupHasErpNumber) {
            // The bed-bridge types get this cornice only when no group ERP number was set.
            if (CPO_ZR* c =
                    AskAssemblyCall(*this, AUFRUF_BG_KRANZ_BB, dx, dy, CORNICE_HEIGHT, cornice))
                c->SetPos(0.0, 0.0, dz);
        }
    }
    return true;
}

void C_BRAKVEL_MSCHRANK_PO::BuildLightOptions(const Recompute& r) {
    // LED behind a doubled wooden door; the LED structure inlay shares its position and wins.
    std::string o = GetStringLocal(VAR_BRAKVEL_LED_HOLZTUER_S, "");
    const std::string var4 = GetStringLocal(VAR_ZR_VAR4_S, "");
    // The pick box for this option is shown only when VAR4 is set.
    if (!var4.empty())
        PickWholeBox(*this, VAR_BRAKVEL_LED_HOLZTUER_S);
    if (!o.empty()) {
        F_SS(FN_BRAKVEL_BG_LED_BEL_AUFGEDOPPELTE_HOLZTUER_S, FN_WERT_BELEUCHTUNG);
        // A real-wood double door takes LED_HOLZTUER_ECHTHOLZ instead of the chosen article.
        AskArticlePosition(*this, AUFRUF_POS_LED_HOLZTUER,
                           r.carcass.value +
                               (var4 == VAR4_2DT_ECHTHOLZ ? LED_HOLZTUER_ECHTHOLZ : o));
    } else {
        FeatureDelFeature(FN_BRAKVEL_BG_LED_BEL_AUFGEDOPPELTE_HOLZTUER_S);
    }

    // As above, the value is read before its pick box runs.
    o = GetStringLocal(VAR_BRAKVEL_STRUKTUREINLAGE_LED_S, "");
    PickWholeBox(*this, VAR_BRAKVEL_STRUKTUREINLAGE_LED_S);
    if (!o.empty()) {
        F_SS(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S, FN_WERT_LED);
        AskArticlePosition(*this, AUFRUF_POS_STRUKTUREINLAGE_LED, r.carcass.value + o);
    } else {
        FeatureDelFeature(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S);
    }

    // Design fronts get the key added, so the pick box that follows has a variable to offer.
    if (r.var2 == VAR2_DESIGN)
        AddKey(VAR_BRAKVEL_BEL_DESIGN_FRONT_S);
    PickWholeBox(*this, VAR_BRAKVEL_BEL_DESIGN_FRONT_S);
    o = GetStringLocal(VAR_BRAKVEL_BEL_DESIGN_FRONT_S, "");
    if (!o.empty()) {
        F_SS(FN_BRAKVEL_BK_BEL_DESIGN_FRONT_AUSSEN_LIRE_S, FN_WERT_BELEUCHTUNG);
        // A wardrobe higher than 2200 mm takes DESIGN_FRONT_HOCH in place of the chosen article;
        // exactly 2200 mm keeps the choice.
        AskArticlePosition(*this, AUFRUF_POS_BEL_DESIGN_FRONT,
                           r.carcass.value +
                               (GetDimZ() > DESIGN_FRONT_HIGH ? DESIGN_FRONT_HOCH : o));
    } else {
        FeatureDelFeature(FN_BRAKVEL_BK_BEL_DESIGN_FRONT_AUSSEN_LIRE_S);
    }

    // The light panel is handled only when VAR1 selects it.
    if (GetStringGlobal(VAR_ZR_VAR1_S, "", 0) == VAR1_BELEUCHTUNGSBLENDE) {
        AddKey(VAR_BRAKVEL_BELEUCHTUNGSBLENDE_S);
        PickWholeBox(*this, VAR_BRAKVEL_BELEUCHTUNGSBLENDE_S);
        o = GetStringLocal(VAR_BRAKVEL_BELEUCHTUNGSBLENDE_S, "");
        // The article is looked up by article and choice. The feature stores the choice itself,
        // while the position uses the looked-up article.
        const std::string b = GetZrInfoCenter()->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_ARTNR_BELEUCHTUNGSBLENDE_S, "", r.article, o, true);
        if (!o.empty()) {
            F_SS(FN_BRAKVEL_BG_BELEUCHTUNGS_BLENDE_S, o);
            AskArticlePosition(*this, AUFRUF_POS_BELEUCHTUNGSBLENDE, r.carcass.value + b);
        } else {
            FeatureDelFeature(FN_BRAKVEL_BG_BELEUCHTUNGS_BLENDE_S);
        }
    }
}

void C_BRAKVEL_MSCHRANK_PO::CheckHandleAdapterAndShelfHeight(const Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    if (info->CtpTableGetInfoValue(this, CTP_BRAKVEL_VOLAUS_ECKE_GRIFFADAPTER_PRUEFEN_JN_S, "",
                                   r.programme, "", true) == SCHALTER_JA) {
        // Only when the programme switches this check on: a right-hinged wardrobe whose CFT_2
        // neighbour on the left is left-hinged gets the entry, and the right side mirrors this.
        if (r.hinge == ANSCHLAG_RECHTS && r.left.cft == CFT_2 && r.left.hinge == ANSCHLAG_LINKS)
            RedBoxAddEntry(RB_SCHRA_LI_ECKE_RE);
        if (r.hinge == ANSCHLAG_LINKS && r.right.cft == CFT_2 && r.right.hinge == ANSCHLAG_RECHTS)
            RedBoxAddEntry(RB_SCHRA_RE_ECKE_LI);
    }
    if (r.ct == CT_SCHRA_REGAL) {
        // The height is off when it differs from the standard by more than the tolerance: 2000
        // against 1997 is off.
        const bool off = !CZrMath3D::Equal(GetDimZ(), GetDoubleGlobal(VAR_ZR_DZ_STANDARD_D, 0.0, 0),
                                           HEIGHT_TOLERANCE);
        // A height-reduction position is added only when the table switches the reduction on and
        // the height is off.
        if (info->CtpTableGetInfoValue(this, CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S, "", SEL_PROGINFO,
                                       r.programme, true) == SCHALTER_ON &&
            off)
            AskArticlePosition(*this, AUFRUF_POS_HOEHE, r.carcass.value + HOEHE_KUERZUNG_HK4,
                               POS_KIND_1);
    }
}
