#include "C_BRAKVEL_BEIM_PO.h"

#include "BrakvelAlignTable.h"
#include "BrakvelBedRules.h"
#include "BrakvelChestRules.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelTrace.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;
using namespace brakvel_da::beim;

namespace {

// The placement log of this file is on.
constexpr AlignTableVorgabe kPlatzierung{"C_BRAKVEL_BEIM_PO::SetAlignByDrop",
                                         ALIGN_ZR_MODUS_STANDARD, true};

// Side contact: a chest of cabinet form "2" is probed on two faces of its contour, both with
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

std::string ConstrTyp(const CPO_ZR& obj) {
    return obj.F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
}

void SeitenKontakt(CPO_ZR& self, CZrMc& mc, const std::string& anschlag) {
    if (self.GetCftPointCount() < KONTUR_PUNKTE_NOETIG)
        return;
    struct Flaeche {
        CZrPoint p1, p2, p3;
        const char* anschlag;
        const char* meldung;
    };
    const Flaeche flaechen[] = {{self.GetCftPointTop(5), self.GetCftPointBottom(5),
                                 self.GetCftPointTop(1), ANSCHLAG_RECHTS, RB_HOEHER_ALS_NACHBAR_A},
                                {self.GetCftPointBottom(2), self.GetCftPointTop(2),
                                 self.GetCftPointBottom(3), ANSCHLAG_LINKS,
                                 RB_HOEHER_ALS_NACHBAR_B}};
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    for (const Flaeche& f : flaechen) {
        const long n =
            mc.TouchInfoGetRectangleInfo(&self, f.p1, f.p2, f.p3, KONTAKT_SEITENCODE, nullptr, "");
        if (n <= 0)
            continue;
        CPolyline poly;
        long l = 0;
        double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
        const CPO_ZR* other = mc.TouchInfoGetRectangleContactdata(0, &poly, l, a, b, c, d);
        if (other && self.GetDimZ() > other->GetDimZ() && anschlag == f.anschlag)
            self.RedBoxAddEntry(f.meldung);
    }
}

void EckschrankNachbar(CPO_ZR& self, CZrMc& mc, const std::string& ct) {
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    for (Seite seite : {Seite::Links, Seite::Rechts}) {
        const CPO_ZR* other = NachbarAnSeite(self, mc, seite, ECKSCHRANK_ABSTAND);
        if (other && ConstrTyp(*other) == CT_SCHRA_ECKE && ct == CT_BEIM_XXL)
            self.RedBoxAddEntry(RB_XXL_NICHT_AN_ECKSCHRANK);
    }
}

void HinweisNachElementArt(CPO_ZR& self, const std::string& w500) {
    const std::string art = self.GetStringLocal(VAR_ZR_VAR1_S, "");
    const bool in724oder725 = w500 == AUSF_724 || w500 == AUSF_725;
    if (art == ELEMENT_NES && in724oder725)
        Hinweis(self, HINWEIS_10010);
    else if (art == ELEMENT_ES && !in724oder725)
        Hinweis(self, HINWEIS_10013);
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
        Ausf503WieKorpus(*this);
        KorpusKeyWennBit0(*this);
        C_BRAKVEL_MASTERPO::Run();

        const std::string w500 = AusfWertVonVI(this, VI_KORPUS);
        const std::string cft = F_GS(ZR_CFT, "", 0, false, false);
        const std::string anschlag = GetStringGlobal(VAR_ZR_ANSCHLAG_S, "", 0);
        const std::string ct = ConstrTyp(*this);
        if (CZrMc* mc = GetZrMc()) {
            // The contact faces are known for cabinet form "2" only.
            if (cft == CFT_2)
                SeitenKontakt(*this, *mc, anschlag);
            EckschrankNachbar(*this, *mc, ct);
        }
        HinweisNachElementArt(*this, w500);
        // A chest stands on its own feet.
        AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 0.0, true);
        AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, 0.0, true);

        AskAssemblyCall(*this, AUFRUF_BG_STANDARD, BgAusApTabelle(*this, KatalogGross(*this)));
        SetzeErpArtikel(*this, w500, GetStringLocal(VAR_ZR_ARTIKELNR_S, ""));
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

bool C_BRAKVEL_BEIM_PO::SetAlignByDrop(long mode, double m[4][4]) {
    return brakvel_da::AlignTableDrop(this, mode, m, kPlatzierung, __LINE__);
}
