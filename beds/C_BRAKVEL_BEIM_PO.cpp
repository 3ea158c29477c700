#include "C_BRAKVEL_BEIM_PO.h"

#include "BrakvelAlignTable.h"
#include "BrakvelBedRules.h"
#include "BrakvelChestRules.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelConstructionType.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelTrace.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;
using namespace brakvel_da::chests;

namespace {

// The placement log of this file is on.
constexpr AlignTableSetup PLACEMENT{"C_BRAKVEL_BEIM_PO::SetAlignByDrop", ALIGN_ZR_MODUS_STANDARD,
                                    true};

// Side contact: a chest of cabinet form "2" is probed on two contactFaces of its contour, both with
// the platform's side code 7. Standing higher than the neighbour on its hinge side is a
// conflict: face A (top 5, bottom 5, top 1) with hinge "R", face B (bottom 2, top 2, bottom 3)
// with hinge "L".
constexpr long KONTAKT_SEITENCODE = TOUCH_ZR_SEITE_LINKS;
constexpr long KONTUR_PUNKTE_NOETIG = 5;
constexpr char RB_HOEHER_ALS_NACHBAR_A[] = "10011";
constexpr char RB_HOEHER_ALS_NACHBAR_B[] = "10012";

// An XXL chest may not stand within this distance (mm) beside a corner wardrobe.
constexpr double ECKSCHRANK_ABSTAND = 100.0;
constexpr char CT_BEIM_XXL[] = "ct_beim_xxl";
constexpr char RB_XXL_NICHT_AN_ECKSCHRANK[] = "XXLKommodeNichtAnEckschrank";

// Element kinds (Var1) that are made only in, or only not in, the carcass finishes 724 and 725.
constexpr char ELEMENT_NES[] = "NES";
constexpr char ELEMENT_ES[] = "ES";

void CheckSideContacts(CPO_ZR& self, CZrMc& mc, const std::string& hinge) {
    if (self.GetCftPointCount() < KONTUR_PUNKTE_NOETIG)
        return;
    struct Face {
        CZrPoint p1, p2, p3;
        const char* hinge;
        const char* message;
    };
    const Face contactFaces[] = {{self.GetCftPointTop(5), self.GetCftPointBottom(5),
                                  self.GetCftPointTop(1), ANSCHLAG_RECHTS, RB_HOEHER_ALS_NACHBAR_A},
                                 {self.GetCftPointBottom(2), self.GetCftPointTop(2),
                                  self.GetCftPointBottom(3), ANSCHLAG_LINKS,
                                  RB_HOEHER_ALS_NACHBAR_B}};
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    for (const Face& f : contactFaces) {
        const long n =
            mc.TouchInfoGetRectangleInfo(&self, f.p1, f.p2, f.p3, KONTAKT_SEITENCODE, nullptr, "");
        if (n <= 0)
            continue;
        CPolyline poly;
        long l = 0;
        double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
        const CPO_ZR* other = mc.TouchInfoGetRectangleContactdata(0, &poly, l, a, b, c, d);
        if (other && self.GetDimZ() > other->GetDimZ() && hinge == f.hinge)
            self.RedBoxAddEntry(f.message);
    }
}

void CheckCornerWardrobeNeighbour(CPO_ZR& self, CZrMc& mc, const std::string& ct) {
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    for (Side side : {Side::Left, Side::Right}) {
        const CPO_ZR* other = NeighbourAtSide(self, mc, side, ECKSCHRANK_ABSTAND);
        if (other && ConstructionTypeOf(*other) == CT_SCHRA_ECKE && ct == CT_BEIM_XXL)
            self.RedBoxAddEntry(RB_XXL_NICHT_AN_ECKSCHRANK);
    }
}

void PostNoticeByElementKind(CPO_ZR& self, const std::string& carcassFinish) {
    const std::string elementKind = self.GetStringLocal(VAR_ZR_VAR1_S, "");
    const bool in724Or725 = carcassFinish == AUSF_724 || carcassFinish == AUSF_725;
    if (elementKind == ELEMENT_NES && in724Or725)
        PostNotice(self, HINWEIS_10010);
    else if (elementKind == ELEMENT_ES && !in724Or725)
        PostNotice(self, HINWEIS_10013);
}

} // namespace

C_BRAKVEL_BEIM_PO::C_BRAKVEL_BEIM_PO() {
    m_ClassId = CLASSID_BRAKVEL_BEIM_PO;
    SetTypeText("C_BRAKVEL_BEIM_PO");
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BEIM);
    AddKey(CLASSID_BRAKVEL_BEIM_PO);
}

// The chest checks its neighbours before it sets its plinth heights; its article is the
// article number as it stands.
void C_BRAKVEL_BEIM_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BEIM_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        Finish503AsCarcass(*this);
        CarcassKeyOnBit0(*this);
        C_BRAKVEL_MASTERPO::Run();

        const std::string carcassFinish = FinishValueOf(this, VI_KORPUS);
        const std::string cft = F_GS(ZR_CFT, "", 0, false, false);
        const std::string hinge = GetStringGlobal(VAR_ZR_ANSCHLAG_S, "", 0);
        const std::string ct = ConstructionTypeOf(*this);
        if (CZrMc* mc = GetZrMc()) {
            // The contact contactFaces are known for cabinet form "2" only.
            if (cft == CFT_2)
                CheckSideContacts(*this, *mc, hinge);
            CheckCornerWardrobeNeighbour(*this, *mc, ct);
        }
        PostNoticeByElementKind(*this, carcassFinish);
        // A chest stands on its own feet.
        AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 0.0, true);
        AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, 0.0, true);

        AskAssemblyCall(*this, AUFRUF_BG_STANDARD, ApTableAssembly(*this, UpperCaseNames(*this)));
        WriteErpArticle(*this, carcassFinish, GetStringLocal(VAR_ZR_ARTIKELNR_S, ""));
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

bool C_BRAKVEL_BEIM_PO::SetAlignByDrop(long mode, double m[4][4]) {
    return brakvel_da::AlignTableDrop(this, mode, m, PLACEMENT, __LINE__);
}
