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
struct Ausf {
    long index = 0;
    std::string value;
    std::string family;
};

Ausf ReadAusf(CPO_ZR* front, long n) {
    Ausf a;
    a.index = AusfIndex(front, n);
    a.value = AusfWert(front, a.index);
    a.family = GetClTools()->GetAusfFamilie_VonProgproperties(front, a.index, 0, false);
    return a;
}

// The parts of a module front type, one per leaf: "A_B" gives A and B, "A_B_C_D_E" gives A, B,
// C and D_E. Only the parts the type names are set.
struct FrontTeile {
    std::optional<std::string> li, re, drei, vier;
};

FrontTeile SplitFrontTyp(const std::string& t, const std::string& hinge) {
    FrontTeile teile;
    const std::size_t p = t.find('_');
    if (p == std::string::npos) {
        if (hinge == ANSCHLAG_LINKS)
            teile.li = t;
        else if (hinge == ANSCHLAG_RECHTS)
            teile.re = t;
        return teile;
    }
    teile.li = t.substr(0, p);
    const std::string r = t.substr(p + 1);
    const std::size_t q = r.find('_');
    if (q == std::string::npos || q == 0) {
        teile.re = r;
        return teile;
    }
    teile.re = r.substr(0, q);
    const std::string r2 = r.substr(q + 1);
    const std::size_t s = r2.find('_');
    if (s != std::string::npos && s > 0) {
        teile.drei = r2.substr(0, s);
        teile.vier = r2.substr(s + 1);
    } else {
        teile.drei = r2.substr(0, s);
    }
    return teile;
}

} // namespace

C_BRAKVEL_MSCHRANK_CL_FRONT::C_BRAKVEL_MSCHRANK_CL_FRONT() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_CL_FRONT;
    SetTypeText("C_BRAKVEL_MSCHRANK_CL_FRONT");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT);
}

void C_BRAKVEL_MSCHRANK_CL_FRONT::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_CL_FRONT::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        CPO_ZR* po = RunInPlanningObject();
        if (!po)
            return;
        CZrInfoCenter* ic = GetZrInfoCenter();
        const std::string programme = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        const std::string manufacturer = GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        const std::string ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const std::string hinge = GetStringGlobal(VAR_ZR_ANSCHLAG_S, "", 0);
        const long leaf = GetLongGlobal(VAR_ZR_TUER_SEITE_L, 0, 0);
        const Ausf korpus = ReadAusf(this, VI_KORPUS);
        const Ausf a504 = ReadAusf(this, VI_AUSF_504);
        const Ausf a505 = ReadAusf(this, VI_AUSF_505);
        const Ausf front = ReadAusf(this, VI_FRONT);
        const Ausf a535 = ReadAusf(this, VI_AUSF_535);
        const Ausf a515 = ReadAusf(this, VI_AUSF_515);
        const Ausf frontSts = ReadAusf(this, VI_FRONT_STS);
        const Ausf a537 = ReadAusf(this, VI_AUSF_537);
        const Ausf a550 = ReadAusf(this, VI_AUSF_550);
        const Ausf a551 = ReadAusf(this, VI_AUSF_551);
        const Ausf a527 = ReadAusf(this, VI_AUSF_527);
        const bool sts537 = po->GetStringLocal(VAR_ZR_VAR3_S, "") == VAR3_DT_STS_537;
        const bool schiebefront = IsOneOf(programme, PROGRAMME_SCHIEBEFRONT);
        const bool zweiAusf = programme == PROG_TJ10 || programme == PROG_TJ20;

        po->AddString(VAR_BRAKVEL_FRONT_AUSF_S, front.value, true);
        po->AddString(VAR_BRAKVEL_AUSF515_FAMILIE_S, a515.family, true);

        // The front finish F and the drawer-front finish G handed to the wardrobe.
        std::string f = front.family;
        if (ct == CT_BEIMOEBEL && !a515.family.empty()) {
            f = a515.family;
            F_SS(FN_BRAKVEL_BEIM_BG_FRONT_AUSF_S, f);
        }
        if (schiebefront) {
            f = frontSts.family;
            if (sts537)
                f = a537.family;
        }
        std::string g = f;
        if (zweiAusf) {
            g = a535.value;
            const std::string breite =
                po->F_GS(FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S, "", 0, false, false);
            if (IsOneOf(breite, FRONT_SK_BREITE_SP_DT)) {
                g = front.value;
            } else if (IsOneOf(breite, FRONT_SK_BREITE_ZWEI_AUSF)) {
                f = a550.value;
                g = a551.value;
            } else if (IsOneOf(breite, FRONT_SK_BREITE_EINE_AUSF)) {
                f = a550.value;
                g = a550.value;
            }
        }

        if (ic->ProgInfoGetInfoValue(manufacturer, programme,
                                     PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, 0L, true) == 0) {
            AusfKeySetzen(this, a504.index);
            AusfKeySetzen(this, a505.index);
            if (programme != PROG_MAFU) // no front finish key
                AusfKeySetzen(this, front.index);
            if (schiebefront) {
                AusfKeySetzen(this, frontSts.index);
                if (sts537)
                    AusfKeySetzen(this, a537.index);
            }
            if (zweiAusf) {
                AusfKeySetzen(this, a550.index);
                AusfKeySetzen(this, a551.index);
            }
            AusfKeySetzen(this, a535.index);
            AusfKeySetzen(this, a515.index);
        }

        AddString(VAR_BRAKVEL_TUER_AUSF_S, f, true);
        po->F_SS(FN_BRAKVEL_BG_FRONT_AUSF_S, f);
        po->F_SS(FN_BRAKVEL_BG_FRONT_SK_AUSF_S, g);
        if (IsOneOf(programme, PROGRAMME_OHNE_TUER_AUSF) ||
            (programme == PROG_HAPX && ct != CT_BEIMOEBEL)) {
            DelString(VAR_BRAKVEL_TUER_AUSF_S);
            if (a527.value == AUSF_WIE_KORPUS)
                AddString(VAR_BRAKVEL_TUER_AUSF_S, AUSF_WIE_KORPUS, true);
        }
        if (!a504.family.empty())
            po->AddString(VAR_BRAKVEL_AUSF504_FAMILIE_S, a504.family, true);
        if (!a505.family.empty())
            po->AddString(VAR_BRAKVEL_AUSF505_FAMILIE_S, a505.family, true);

        // One part of the module's front type per leaf.
        const std::string frontTyp = GetStringGlobal(VAR_BRAKVEL_MODUL_FRONT_TYP_S, "", 0);
        const FrontTeile teile = SplitFrontTyp(frontTyp, hinge);
        if (teile.li)
            AddString(VAR_BRAKVEL_FRONT_TYP_LI_S, *teile.li, true);
        if (teile.re)
            AddString(VAR_BRAKVEL_FRONT_TYP_RE_S, *teile.re, true);
        if (teile.drei)
            AddString(VAR_BRAKVEL_FRONT_TYP_3_S, *teile.drei, true);
        if (teile.vier)
            AddString(VAR_BRAKVEL_FRONT_TYP_4_S, *teile.vier, true);

        // Tall fronts carry their handles lower.
        const std::string h2 = GetDimZ() > FRONT_GRIFF_H2_AB ? FRONT_HOEHE_H2 : "";
        const double offset =
            std::atof(ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_GRIFF_OFFSET_PZ_WENN_H2_D, "", h2,
                                               SEL_PROGINFO, true)
                          .c_str());
        if (offset > 0.0)
            AddDouble(VAR_BRAKVEL_GRIFF_OFFSET_PZ_D, offset, true);

        // The front's own assembly, or the catalogue's alternative drawer-front call.
        std::string assembly = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
        const std::string alternative = ic->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_ANZAHL_FRONT_SK_ALTERNATIV_S, "", programme, assembly, true);
        if (!alternative.empty()) {
            if (ZRSubstr(alternative, -2, 0, "") == FRONT_SK_ALTERNATIV_OHNE_GRIFF)
                AddString(VAR_BRAKVEL_FRONT_SK_SUFFIX_S, FRONT_SK_SUFFIX_OHNE_GRIFF, true);
            if (IsOneOf(F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false),
                        CT_FRONT_SK_ALTERNATIV))
                assembly = alternative;
        }
        if (!assembly.empty() &&
            !AskAssemblyCall(*this, AUFRUF_BG_STANDARD, GetDimX(), GetDimY(), GetDimZ(), assembly))
            return;

        // Door data: the assembly's gap and overlap, and the leaf widths of a double door,
        // which follow the wardrobe's special widths when both leaves have a row there.
        if (IsOneOf(ct, CT_TUERDATEN)) {
            for (const char* name :
                 {FN_BG_BRAKVEL_TUER_AUFSCHLAG_D, FN_BG_BRAKVEL_TUER_FUGENMASS_D})
                if (!HasLocalFeature(name))
                    F_SD(name, ic->BgApDataTableGetInfoValue(this, name, 0.0, 0));
            if (hinge == ANSCHLAG_DOPPELTUER) {
                double wl = ic->BgApDataTableGetInfoValue(this, FN_BG_BRAKVEL_BREITE_TUER_LI_D,
                                                          TUER_BREITE_GUELTIG_AB, 0);
                double wr = ic->BgApDataTableGetInfoValue(this, FN_BG_BRAKVEL_BREITE_TUER_RE_D,
                                                          TUER_BREITE_GUELTIG_AB, 0);
                CQsStringDataTable* table =
                    po->GetTableContainerString().GetTablePointer(SONDERBREITE_INFO);
                if (table && table->GetRowCount() > 0) {
                    CSearchLOList leaves;
                    leaves.SearchKeyRecursivDown(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL, this,
                                                 false, false);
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
        }

        // Height shortening of a wardrobe lower than its standard height, unless it is made
        // for a sloped ceiling or a leaf orders its own.
        bool kuerzen =
            !CZrMath3D::Equal(po->GetDimZ(), po->GetDoubleGlobal(VAR_ZR_DZ_STANDARD_D, 0.0, 0),
                              KUERZUNG_HOEHE_TOLERANZ);
        if (F_GL(FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L, 0, 0, false, false) == 1)
            kuerzen = false;
        CSearchLOList own;
        own.SearchKeyRecursivDown(KEY_BRAKVEL_TUER_HOEHENKUERZUNG, this, false, false);
        for (long i = 0; i < own.GetLOCount(); ++i)
            if (own.GetLO(i))
                kuerzen = false;
        std::string typ =
            po->F_GS(FN_BRAKVEL_CFT_FRONTTYP_AUS_AP_S, FRONT_TYP_OHNE, 0, false, false);
        const std::string ersterTeil = teile.li.value_or(frontTyp);
        if (leaf == TUER_LINKS && !ersterTeil.empty())
            typ = ersterTeil;
        else if (leaf == TUER_RECHTS && frontTyp.find('_') != std::string::npos && teile.re &&
                 !teile.re->empty())
            typ = *teile.re;
        const std::string article = ic->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_TUER_DZ_S, "", typ, front.value, true);
        const std::string schalter = ic->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S, "", SEL_PROGINFO, programme, true);
        if (schalter == SCHALTER_ON && kuerzen && !article.empty())
            AskArticlePosition(*this, AUFRUF_POS_HOEHE, GetDimX(), GetDimY(), GetDimZ(),
                               korpus.value + article, POS_KIND_1);
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
