// The corner wardrobe's two free ends: the wardrobes standing there, the catalogue's rules of
// what may be built on at each end (message keys for forbidden neighbours, hint texts at a free
// end) and the surcharges for exposed end panels.
#include "BrakvelChild.h"
#include "C_BRAKVEL_ECKSCHRANK_PO.h"

#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrGraphics.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {
// The probes leave the left side this far (mm) short of the full depth, and the front this far
// short of the full width, at this share of the height, and look this far (mm) for a neighbour.
constexpr double LEFT_PROBE_FROM_BACK = 200.0;
constexpr double RIGHT_PROBE_FROM_OUTSIDE = 300.0;
constexpr double PROBE_HEIGHT_SHARE = 0.25;
constexpr double PROBE_LENGTH = 26.0;
// A sliding-door wardrobe of two doors is at most this wide (mm), one of three or four doors at
// least this wide.
constexpr double STS_WIDTH_S2 = 2000.0;
constexpr double STS_WIDTH_S3 = 2400.0;

struct Ends {
    CPO_ZR* left = nullptr;  // planning object at the left end
    CPO_ZR* right = nullptr; // planning object at the right end
    std::string leftCt;      // their construction types
    std::string rightCt;
};

std::string ConstrType(CPO_ZR* o) {
    return o->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
}

bool IsSlidingDoor(const CPO_ZR* o) {
    return o && o->GetClassId() == CLASSID_BRAKVEL_MSCHRANK_STS_PO;
}

// Rule "weiterbau_lire_1": only sliding-door wardrobes are checked against what may be built on
// at each end; a free end gets a hint text of what may stand there.
void CheckFurtherBuilding(CPO_ZR& self, const Ends& ends, const std::string& buildLeft,
                          const std::string& buildRight, const std::string& manufacturer) {
    CZrInfoCenter* info = GetZrInfoCenter();
    if (IsSlidingDoor(ends.left) && buildLeft == ECK_WEITERBAU_DF)
        self.RedBoxAddEntry(RB_ECK_LINKS_STS_NICHT_MOEGLICH);
    if (IsSlidingDoor(ends.left)) {
        const double width = ends.left->GetDimX();
        if (width > STS_WIDTH_S2 && buildLeft == ECK_WEITERBAU_S2)
            self.RedBoxAddEntry(RB_ECK_LI_NUR_MIT_S2);
        if (width < STS_WIDTH_S3 && buildLeft == ECK_WEITERBAU_S3_4)
            self.RedBoxAddEntry(RB_ECK_LI_NUR_MIT_S3_4);
    }
    if (IsSlidingDoor(ends.right) && buildRight == ECK_WEITERBAU_DF)
        self.RedBoxAddEntry(RB_ECK_RECHTS_STS_NICHT_MOEGLICH);

    CGraphicObject& plan = self.GetGraphicObject();
    if (!ends.left && buildLeft != ECK_WEITERBAU_DF) {
        const std::string text200 = info->GetTextFromManufacturerDirectory(
            "", TXT_ECK_LI_STS_200, SECTION_REDBOX, manufacturer);
        const std::string text250 = info->GetTextFromManufacturerDirectory(
            "", TXT_ECK_LI_STS_250, SECTION_REDBOX, manufacturer);
        if (buildLeft == ECK_WEITERBAU_S2)
            plan.AddText(self.GetP8(), self.GetP7(), self.GetP5(), text200, PLAN_HINWEIS_TEXT_ART,
                         PLAN_HINWEIS_TEXT_ART);
        if (buildLeft == ECK_WEITERBAU_S3_4)
            plan.AddText(self.GetP8(), self.GetP7(), self.GetP5(), text250, PLAN_HINWEIS_TEXT_ART,
                         PLAN_HINWEIS_TEXT_ART);
    }
    if (!ends.right && buildRight != ECK_WEITERBAU_DF) {
        const std::string t = info->GetTextFromManufacturerDirectory("", TXT_ECK_RE_STS_150_400,
                                                                     SECTION_REDBOX, manufacturer);
        if (buildRight == ECK_WEITERBAU_S2_4)
            plan.AddText(self.GetP6(), self.GetP7(), self.GetP8(), t, PLAN_HINWEIS_TEXT_ART,
                         PLAN_HINWEIS_TEXT_ART);
    }
}

// Without a rule: by the construction types of the neighbours and the corner wardrobe's
// assembly, which says whether it takes hinged-door or sliding-door wardrobes at its ends.
void CheckConstructionTypes(CPO_ZR& self, const Ends& ends, const std::string& assembly) {
    if (assembly == ECK_BG_DTS) {
        if (ends.leftCt == ECK_CT_STS_2)
            self.RedBoxAddEntry(RB_ECK_LINKS_STS_NICHT_MOEGLICH);
        if (ends.rightCt == ECK_CT_STS_2)
            self.RedBoxAddEntry(RB_ECK_RECHTS_STS_NICHT_MOEGLICH);
    } else if (assembly == ECK_BG_STS) {
        if (ends.leftCt == CT_SCHRA_DT)
            self.RedBoxAddEntry(RB_ECK_LINKS_STS_NICHT_MOEGLICH);
        if (ends.rightCt == CT_SCHRA_DT)
            self.RedBoxAddEntry(RB_ECK_RECHTS_STS_NICHT_MOEGLICH);
    } else if (assembly == ECK_BG_STS_DTS) {
        if (ends.leftCt == CT_SCHRA_DT && ends.rightCt == CT_SCHRA_DT)
            self.RedBoxAddEntry(RB_ECK_LIRE_DT_NICHT_MOEGLICH);
        if (ends.leftCt == ECK_CT_STS_2 && ends.rightCt == ECK_CT_STS_2)
            self.RedBoxAddEntry(RB_ECK_LIRE_STS_NICHT_MOEGLICH);
    }
}
} // namespace

void C_BRAKVEL_ECKSCHRANK_PO::CheckNeighboursAndEndPanels(const Recompute& r) {
    const double dimX = GetDimX();
    const double dimY = GetDimY();
    const double dimZ = GetDimZ();
    CZrInfoCenter* info = GetZrInfoCenter();

    // Probes: along -x beside the left side, along -y across the right end.
    Ends ends;
    if (CZrMc* mc = GetZrMc()) {
        double hit[3] = {0.0, 0.0, 0.0};
        mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
        const double leftStart[3] = {0.0, dimY - LEFT_PROBE_FROM_BACK, dimZ * PROBE_HEIGHT_SHARE};
        const double leftDir[3] = {-1.0, 0.0, 0.0};
        double length = PROBE_LENGTH;
        ends.left =
            mc->TouchInfoGetIntersectionLineWithPoly(this, leftStart, leftDir, hit, length, 1, "");
        if (ends.left)
            ends.leftCt = ConstrType(ends.left);
        mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
        const double rightStart[3] = {dimX - RIGHT_PROBE_FROM_OUTSIDE, 0.0,
                                      dimZ * PROBE_HEIGHT_SHARE};
        const double rightDir[3] = {0.0, -1.0, 0.0};
        length = PROBE_LENGTH;
        ends.right = mc->TouchInfoGetIntersectionLineWithPoly(this, rightStart, rightDir, hit,
                                                              length, 1, "");
    }

    const std::string rule = info->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_LI_RE_PRUEFEN_S, "", r.ct, SEL_PROGSCHALTER, true);
    const std::string endRule = info->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_ECKSCHRANK_ABSCHLUSSEITEN_ERZEUGEN_S, "", r.ct, SEL_PROGSCHALTER, true);
    std::string buildLeft = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_LI_S,
                                                       "", r.ct, r.typeGroupText, true);
    std::string buildRight = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_RE_S,
                                                        "", r.ct, r.typeGroupText, true);

    if (rule == ECK_REGEL_WEITERBAU) {
        CheckFurtherBuilding(*this, ends, buildLeft, buildRight, r.manufacturer);
    } else if (rule.empty()) {
        if (ends.right)
            ends.rightCt = ConstrType(ends.right);
        CheckConstructionTypes(*this, ends, r.assembly);
    }

    // End panels. A surcharge position stays once made, also when a neighbour comes to stand at
    // that end later, as every child not asked for again does; the variables say what is charged.
    const char* height = dimZ > ECK_HOEHE_H1_MAX ? ECK_HOEHE_H2 : ECK_HOEHE_H1;
    if (endRule == ECK_REGEL_ABSCHLUSSSEITEN) {
        // The end panel's finish: the catalogue's fixed one, else the chosen one.
        std::string finish = FinishValue(this, r.finish511Key);
        const std::string fixed =
            info->CtpTableGetInfoValue(this, CTP_BRAKVEL_AUSF_ABSCHLUSSSEITE_S, "", r.ct, "", true);
        if (!fixed.empty())
            finish = fixed;
        const std::string surcharge = info->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S, "", height, finish, true);
        // These programmes charge a free end whatever may be built on there.
        if (r.programme == PROG_HUYT || r.programme == PROG_MEVR) {
            buildLeft = ECK_WEITERBAU_DF;
            buildRight = ECK_WEITERBAU_DF;
        }
        AddString(VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_LI_S, ECK_ABSCHLUSS_KEINE, true);
        AddString(VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_RE_S, ECK_ABSCHLUSS_KEINE, true);
        if (!surcharge.empty()) {
            if (!ends.left && buildLeft == ECK_WEITERBAU_DF)
                ChargeEndPanel(AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI, r.carcass + surcharge,
                               VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_LI_S, ECK_ABSCHLUSS_LI);
            if (!ends.right && buildRight == ECK_WEITERBAU_DF)
                ChargeEndPanel(AUFRUF_POS_ABSCHLUSSSEITE_ECK_RE, r.carcass + surcharge,
                               VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_RE_S, ECK_ABSCHLUSS_RE);
        }
    }

    // The corner type charges every free end, also without a surcharge article.
    if (r.ct == CT_SCHRA_ECKE && endRule.empty()) {
        const std::string surcharge =
            info->CtpTableGetInfoValue(this, CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S, "",
                                       ECK_SEL_ECKSCHRANK, height, true);
        if (!ends.left)
            ChargeEndPanel(AUFRUF_POS_ABSCHLUSSSEITE_LI, r.carcass + surcharge,
                           VAR_BRAKVEL_ABSCHLUSSSEITE_S, ECK_SEITE_LI);
        if (!ends.right)
            ChargeEndPanel(AUFRUF_POS_ABSCHLUSSSEITE_RE, r.carcass + surcharge,
                           VAR_BRAKVEL_ABSCHLUSSSEITE_S, ECK_SEITE_RE);
        if (!ends.left && !ends.right)
            AddString(VAR_BRAKVEL_ABSCHLUSSSEITE_S, ECK_SEITE_LIRE, true);
        else if (ends.left && ends.right)
            DelString(VAR_BRAKVEL_ABSCHLUSSSEITE_S);
    }
}

void C_BRAKVEL_ECKSCHRANK_PO::ChargeEndPanel(const ChildSlot& slot, const std::string& text,
                                             long var, const char* value) {
    AskArticlePosition(*this, slot, text, POS_KIND_0);
    AddString(var, value, true);
}
