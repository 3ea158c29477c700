#include "C_BRAKVEL_MSCHRANK_CL_FRONT.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelModularComponentCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"
#include "BrakvelSpecialWidthRows.h"
#include "BrakvelSpecialWidthTable.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

#include <cstdlib>
#include <optional>

using namespace brakvel_da;

namespace {

// One finish as the front sees it: the variable that holds it, its value and its family.
struct Finish {
    long index = 0;
    std::string value;
    std::string family;
};

Finish ReadFinish(CPO_ZR* front, long n) {
    Finish a;
    a.index = FinishIndex(front, n);
    a.value = FinishValue(front, a.index);
    a.family = GetClTools()->GetAusfFamilie_VonProgproperties(front, a.index, 0, false);
    return a;
}

// The parts of a module front type, one per leaf: "A_B" gives A and B, "A_B_C_D_E" gives A, B,
// C and D_E. Only the parts the type names are set.
struct FrontParts {
    std::optional<std::string> left, right, third, fourth;
};

FrontParts SplitFrontType(const std::string& t, const std::string& hinge) {
    FrontParts parts;
    const std::size_t p = t.find('_');
    if (p == std::string::npos) {
        if (hinge == ANSCHLAG_LINKS)
            parts.left = t;
        else if (hinge == ANSCHLAG_RECHTS)
            parts.right = t;
        return parts;
    }
    parts.left = t.substr(0, p);
    const std::string r = t.substr(p + 1);
    const std::size_t q = r.find('_');
    if (q == std::string::npos || q == 0) {
        parts.right = r;
        return parts;
    }
    parts.right = r.substr(0, q);
    const std::string r2 = r.substr(q + 1);
    const std::size_t s = r2.find('_');
    if (s != std::string::npos && s > 0) {
        parts.third = r2.substr(0, s);
        parts.fourth = r2.substr(s + 1);
    } else {
        parts.third = r2.substr(0, s);
    }
    return parts;
}

} // namespace

// What one recompute of the front reads once and hands from step to step.
struct C_BRAKVEL_MSCHRANK_CL_FRONT::Recompute {
    CPO_ZR* wardrobe = nullptr; // the planning object the front belongs to
    std::string programme, manufacturer;
    std::string ct; // construction type
    std::string hinge;
    long leaf = 0; // TUER_LINKS or TUER_RECHTS of a double door
    Finish carcass, finish504, finish505, front, finish535, finish515, slidingFront, finish537,
        finish550, finish551, finish527;
    bool slidingFront537 = false; // the wardrobe's sliding front is of finish 537
    bool slidingFronts = false;   // a programme whose fronts are sliding fronts
    bool twoFinishes = false;     // TJ10 and TJ20: front and drawer fronts in two finishes
    std::string frontFinish;      // handed to the wardrobe and the front's assemblies
    std::string drawerFrontFinish;
    std::string frontType; // the module's front type, and its part per leaf
    FrontParts parts;
};

C_BRAKVEL_MSCHRANK_CL_FRONT::C_BRAKVEL_MSCHRANK_CL_FRONT()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT, "C_BRAKVEL_MSCHRANK_CL_FRONT") {}

// The front's finishes and keys, handed to the wardrobe; the front type's part per leaf, the
// handle offset, the front's assembly, the door data and the height shortening. A missing
// assembly call ends the recompute before the children.
void C_BRAKVEL_MSCHRANK_CL_FRONT::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_CL_FRONT::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        Recompute r;
        r.wardrobe = RunInPlanningObject();
        if (!r.wardrobe)
            return;
        ReadFront(r);
        ChooseFinishes(r);
        SetPropertyKeys(r);
        HandFinishesToWardrobe(r);
        SplitFrontTypePerLeaf(r);
        SetHandleOffset();
        if (!BuildAssembly(r))
            return;
        WriteDoorData(r);
        AskHeightShortening(r);
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

void C_BRAKVEL_MSCHRANK_CL_FRONT::ReadFront(Recompute& r) {
    r.programme = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
    r.manufacturer = GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
    r.ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    r.hinge = GetStringGlobal(VAR_ZR_ANSCHLAG_S, "", 0);
    r.leaf = GetLongGlobal(VAR_ZR_TUER_SEITE_L, 0, 0);
    r.carcass = ReadFinish(this, VI_KORPUS);
    r.finish504 = ReadFinish(this, VI_AUSF_504);
    r.finish505 = ReadFinish(this, VI_AUSF_505);
    r.front = ReadFinish(this, VI_FRONT);
    r.finish535 = ReadFinish(this, VI_AUSF_535);
    r.finish515 = ReadFinish(this, VI_AUSF_515);
    r.slidingFront = ReadFinish(this, VI_FRONT_STS);
    r.finish537 = ReadFinish(this, VI_AUSF_537);
    r.finish550 = ReadFinish(this, VI_AUSF_550);
    r.finish551 = ReadFinish(this, VI_AUSF_551);
    r.finish527 = ReadFinish(this, VI_AUSF_527);
    r.slidingFront537 = r.wardrobe->GetStringLocal(VAR_ZR_VAR3_S, "") == VAR3_DT_STS_537;
    r.slidingFronts = IsOneOf(r.programme, PROGRAMME_SCHIEBEFRONT);
    r.twoFinishes = r.programme == PROG_TJ10 || r.programme == PROG_TJ20;
}

// The front finish and the drawer-front finish handed to the wardrobe: the front's family, the
// console's finish 515, the sliding front's, or the two finishes of TJ10 and TJ20 by the front
// division.
void C_BRAKVEL_MSCHRANK_CL_FRONT::ChooseFinishes(Recompute& r) {
    CPO_ZR* po = r.wardrobe;
    po->AddString(VAR_BRAKVEL_FRONT_AUSF_S, r.front.value, true);
    po->AddString(VAR_BRAKVEL_AUSF515_FAMILIE_S, r.finish515.family, true);
    std::string& f = r.frontFinish;
    f = r.front.family;
    if (r.ct == CT_BEIMOEBEL && !r.finish515.family.empty()) {
        f = r.finish515.family;
        F_SS(FN_BRAKVEL_BEIM_BG_FRONT_AUSF_S, f);
    }
    if (r.slidingFronts) {
        f = r.slidingFront.family;
        if (r.slidingFront537)
            f = r.finish537.family;
    }
    std::string& g = r.drawerFrontFinish;
    g = f;
    if (r.twoFinishes) {
        g = r.finish535.value;
        const std::string division =
            po->F_GS(FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S, "", 0, false, false);
        if (IsOneOf(division, FRONT_SK_BREITE_SP_DT)) {
            g = r.front.value;
        } else if (IsOneOf(division, FRONT_SK_BREITE_ZWEI_AUSF)) {
            f = r.finish550.value;
            g = r.finish551.value;
        } else if (IsOneOf(division, FRONT_SK_BREITE_EINE_AUSF)) {
            f = r.finish550.value;
            g = r.finish550.value;
        }
    }
}

// The finish keys one by one, unless the programme takes them from the article's finish bits.
void C_BRAKVEL_MSCHRANK_CL_FRONT::SetPropertyKeys(const Recompute& r) {
    if (GetZrInfoCenter()->ProgInfoGetInfoValue(r.manufacturer, r.programme,
                                                PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, 0L,
                                                true) != 0)
        return;
    AddFinishKey(this, r.finish504.index);
    AddFinishKey(this, r.finish505.index);
    if (r.programme != PROG_MAFU) // no front finish key
        AddFinishKey(this, r.front.index);
    if (r.slidingFronts) {
        AddFinishKey(this, r.slidingFront.index);
        if (r.slidingFront537)
            AddFinishKey(this, r.finish537.index);
    }
    if (r.twoFinishes) {
        AddFinishKey(this, r.finish550.index);
        AddFinishKey(this, r.finish551.index);
    }
    AddFinishKey(this, r.finish535.index);
    AddFinishKey(this, r.finish515.index);
}

// The front keeps its finish family (not in the programmes without one), and the wardrobe's
// assemblies read the front and drawer-front finishes and the families of 504 and 505.
void C_BRAKVEL_MSCHRANK_CL_FRONT::HandFinishesToWardrobe(const Recompute& r) {
    CPO_ZR* po = r.wardrobe;
    AddString(VAR_BRAKVEL_TUER_AUSF_S, r.frontFinish, true);
    po->F_SS(FN_BRAKVEL_BG_FRONT_AUSF_S, r.frontFinish);
    po->F_SS(FN_BRAKVEL_BG_FRONT_SK_AUSF_S, r.drawerFrontFinish);
    if (IsOneOf(r.programme, PROGRAMME_OHNE_TUER_AUSF) ||
        (r.programme == PROG_HAPX && r.ct != CT_BEIMOEBEL)) {
        DelString(VAR_BRAKVEL_TUER_AUSF_S);
        if (r.finish527.value == AUSF_WIE_KORPUS)
            AddString(VAR_BRAKVEL_TUER_AUSF_S, AUSF_WIE_KORPUS, true);
    }
    if (!r.finish504.family.empty())
        po->AddString(VAR_BRAKVEL_AUSF504_FAMILIE_S, r.finish504.family, true);
    if (!r.finish505.family.empty())
        po->AddString(VAR_BRAKVEL_AUSF505_FAMILIE_S, r.finish505.family, true);
}

// One part of the module's front type per leaf.
void C_BRAKVEL_MSCHRANK_CL_FRONT::SplitFrontTypePerLeaf(Recompute& r) {
    r.frontType = GetStringGlobal(VAR_BRAKVEL_MODUL_FRONT_TYP_S, "", 0);
    r.parts = SplitFrontType(r.frontType, r.hinge);
    if (r.parts.left)
        AddString(VAR_BRAKVEL_FRONT_TYP_LI_S, *r.parts.left, true);
    if (r.parts.right)
        AddString(VAR_BRAKVEL_FRONT_TYP_RE_S, *r.parts.right, true);
    if (r.parts.third)
        AddString(VAR_BRAKVEL_FRONT_TYP_3_S, *r.parts.third, true);
    if (r.parts.fourth)
        AddString(VAR_BRAKVEL_FRONT_TYP_4_S, *r.parts.fourth, true);
}

// Tall fronts carry their handles lower.
void C_BRAKVEL_MSCHRANK_CL_FRONT::SetHandleOffset() {
    const std::string h2 = GetDimZ() > FRONT_GRIFF_H2_AB ? FRONT_HOEHE_H2 : "";
    const double offset =
        std::atof(GetZrInfoCenter()
                      ->CtpTableGetInfoValue(this, CTP_BRAKVEL_GRIFF_OFFSET_PZ_WENN_H2_D, "", h2,
                                             SEL_PROGINFO, true)
                      .c_str());
    if (offset > 0.0)
        AddDouble(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D, offset, true);
}

// The front's own assembly, or the catalogue's alternative drawer-front call; false when the
// controller gives no call for it.
bool C_BRAKVEL_MSCHRANK_CL_FRONT::BuildAssembly(const Recompute& r) {
    std::string assembly = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
    const std::string alternative = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_ANZAHL_FRONT_SK_ALTERNATIV_S, "", r.programme, assembly, true);
    if (!alternative.empty()) {
        if (ZRSubstr(alternative, -2, 0, "") == FRONT_SK_ALTERNATIV_OHNE_GRIFF)
            AddString(VAR_BRAKVEL_FRONT_SK_SUFFIX_S, FRONT_SK_SUFFIX_OHNE_GRIFF, true);
        if (IsOneOf(F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false),
                    CT_FRONT_SK_ALTERNATIV))
            assembly = alternative;
    }
    return assembly.empty() ||
           AskAssemblyCall(*this, AUFRUF_BG_STANDARD, GetDimX(), GetDimY(), GetDimZ(), assembly);
}

// Door data: the assembly's gap and overlap, and the leaf widths of a double door, which follow
// the wardrobe's special widths when both leaves have a row there.
void C_BRAKVEL_MSCHRANK_CL_FRONT::WriteDoorData(const Recompute& r) {
    if (!IsOneOf(r.ct, CT_TUERDATEN))
        return;
    CZrInfoCenter* ic = GetZrInfoCenter();
    for (const char* name : {FN_BG_BRAKVEL_TUER_AUFSCHLAG_D, FN_BG_BRAKVEL_TUER_FUGENMASS_D})
        if (!HasLocalFeature(name))
            F_SD(name, ic->BgApDataTableGetInfoValue(this, name, 0.0, 0));
    if (r.hinge != ANSCHLAG_DOPPELTUER)
        return;
    double wl = ic->BgApDataTableGetInfoValue(this, FN_BG_BRAKVEL_BREITE_TUER_LI_D,
                                              TUER_BREITE_GUELTIG_AB, 0);
    double wr = ic->BgApDataTableGetInfoValue(this, FN_BG_BRAKVEL_BREITE_TUER_RE_D,
                                              TUER_BREITE_GUELTIG_AB, 0);
    CQsStringDataTable* table =
        r.wardrobe->GetTableContainerString().GetTablePointer(SONDERBREITE_INFO);
    if (table && table->GetRowCount() > 0) {
        CSearchLOList leaves;
        leaves.SearchKeyRecursivDown(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL, this, false, false);
        CPO_ZR* first = leaves.GetLO(0);
        CPO_ZR* second = leaves.GetLO(1);
        if (leaves.GetLOCount() == 2 && first && second) {
            // A width that is no number counts as no row.
            if (const auto w = SpecialWidthInForce(*table, first->GetGUID()))
                wl = *w;
            else
                first->FeatureDelFeature(FN_BG_BRAKVEL_BREITE_TUER_LI_D);
            if (const auto w = SpecialWidthInForce(*table, second->GetGUID()))
                wr = *w;
            else
                second->FeatureDelFeature(FN_BG_BRAKVEL_BREITE_TUER_RE_D);
        }
    }
    if (wl > TUER_BREITE_GUELTIG_AB && wr > TUER_BREITE_GUELTIG_AB) {
        F_SD(FN_BG_BRAKVEL_BREITE_TUER_LI_D, wl);
        F_SD(FN_BG_BRAKVEL_BREITE_TUER_RE_D, wr);
    }
}

// Height shortening of a wardrobe lower than its standard height, unless it is made for a
// sloped ceiling or a leaf orders its own; the article by the leaf's part of the front type.
void C_BRAKVEL_MSCHRANK_CL_FRONT::AskHeightShortening(const Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    CPO_ZR* po = r.wardrobe;
    bool shorten = !CZrMath3D::Equal(
        po->GetDimZ(), po->GetDoubleGlobal(VAR_ZR_DZ_STANDARD_D, 0.0, 0), KUERZUNG_HOEHE_TOLERANZ);
    if (F_GL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 0, 0, false, false) == 1)
        shorten = false;
    CSearchLOList own;
    own.SearchKeyRecursivDown(KEY_BRAKVEL_TUER_HOEHENKUERZUNG, this, false, false);
    for (long i = 0; i < own.GetLOCount(); ++i)
        if (own.GetLO(i))
            shorten = false;
    std::string type = po->F_GS(FN_BRAKVEL_CFT_FRONTTYP_AUS_AP_S, FRONT_TYP_OHNE, 0, false, false);
    const std::string firstPart = r.parts.left.value_or(r.frontType);
    if (r.leaf == TUER_LINKS && !firstPart.empty())
        type = firstPart;
    else if (r.leaf == TUER_RECHTS && r.frontType.find('_') != std::string::npos && r.parts.right &&
             !r.parts.right->empty())
        type = *r.parts.right;
    const std::string article = ic->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_TUER_DZ_S, "", type, r.front.value, true);
    const std::string onOff = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S, "",
                                                       SEL_PROGINFO, r.programme, true);
    if (onOff == SCHALTER_ON && shorten && !article.empty())
        AskArticlePosition(*this, AUFRUF_POS_HOEHE, GetDimX(), GetDimY(), GetDimZ(),
                           r.carcass.value + article, POS_KIND_1);
}
