#include "C_BRAKVEL_MSCHRANK_PO.h"

#include "modular_wardrobes/BrakvelModulCodes.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "plugin/BrakvelReihenSeiten.h"
#include "plugin/BrakvelTrace.h"
#include "wardrobes/BrakvelComponentCodes.h"
#include "wardrobes/BrakvelSchraCodes.h"

#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

#include <string>
#include <string_view>

namespace {
using namespace brakvel_da;

// The single-door programmes of the range, whose wardrobes also meet the hinged-door
// wardrobes' one- and two-door forms with a side of their own.
constexpr std::string_view PROGRAMME_EINZELTUER_NEBEN_SCHRANK[] = {PROG_VQ10, PROG_TJ10, PROG_RX10,
                                                                   PROG_KZ10, PROG_EW10, PROG_VQ50};

// The side at which the dropped wardrobe meets the hit object, as the row placement left it.
long DropSide() { return GetVarGlobalTemp()->GetLongLocalTemp(GTMP_ZR_DROP_SEITE_L, 0); }

// The sideways move for a drop side: towardSide4 at side 4 (the wardrobe stands right of the
// hit), its opposite at side 8; any other side keeps the move found so far.
double MoveForSide(long side, double towardSide4, double current) {
    if (side == DROP_ZR_SEITE_RECHTS)
        return towardSide4;
    if (side == DROP_ZR_SEITE_LINKS)
        return -towardSide4;
    return current;
}
} // namespace

C_BRAKVEL_MSCHRANK_PO::C_BRAKVEL_MSCHRANK_PO() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_PO;
    SetTypeText("C_BRAKVEL_MSCHRANK_PO");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_PO);
    AddKey(KEY_BRAKVEL_BEL_SET);
}

// The recompute: twenty steps in a fixed order over one context. Only the options whose
// assembly call the scene controller cannot give end it early, before the children run.
void C_BRAKVEL_MSCHRANK_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        Recompute r;
        ReadValues(r);
        SetFinishesAndKeys(r);
        PostNoticeAndPlinth(r);
        WriteRoofHints(r);

        BuildSpecialType(r);
        FindNeighbours(r);
        CheckCornerAndNameSides(r);
        BuildSides(r);
        ChargeEndSides(r);
        HandOverToGroup(r);

        if (!BuildBedBridge(r))
            return;
        if (!BuildInteriorAndShelfLight(r))
            return;

        ProbeSidePosts(r);
        BuildCorniceAndFrame(r);
        BuildEndCorniceAndSidePosts(r);

        LayOutModules(r);

        BuildLightOptions(r);
        CheckHandleAdapterAndShelfHeight(r);

        FindArticleNumber(r);
        WriteErpNumberAndOutline(r);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

void C_BRAKVEL_MSCHRANK_PO::ReadValues(Recompute& r) {
    AddLong(VAR_ZR_MSCHRANK_MARKER_L, 1, true);
    C_BRAKVEL_MSCHRANK_MASTERPO::Run();
    (void)r;
}

void C_BRAKVEL_MSCHRANK_PO::SetFinishesAndKeys(Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::PostNoticeAndPlinth(const Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::WriteRoofHints(Recompute&) {}

bool C_BRAKVEL_MSCHRANK_PO::SetAlignByDrop(long mode, double m[4][4]) {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_PO::SetAlignByDrop");
    try {
        BRAKVEL_TRACE_BEGIN();
        const brakvel_da::ReihenSeiten seiten = brakvel_da::LiesReihenSeiten(this);
        const double outer = seiten.aussen;
        const double middle = seiten.mitte;
        const std::string& gaTyp = seiten.gaTyp;
        const std::string cft = F_GS(ZR_CFT, "", 0, false, false);
        const std::string programme = GetClTools()->GetProgrammFromLo(this);
        const std::string ownType = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);

        CClAlignAndDrop* placer = GetClAlignAndDrop();
        if (!placer->GA_SetAlignByDrop(this, mode, m, outer, middle, gaTyp))
            return false;

        // A free-standing drop hit nothing: the row placement has placed the wardrobe.
        CPO_ZR* hit = placer->SetAlignByDrop_GetCurrentHitPo(this);
        if (!hit)
            return true;
        const std::string hitType = hit->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const long hitClass = hit->GetClassId();
        const bool formSechs = cft == CFT_6;
        double dx = 0.0;

        if (IsOneOf(programme, PROGRAMME_MIT_MSCHRANK)) {
            // Beside another modular wardrobe; a shelf wardrobe there has no side at the
            // meeting face unless this one is of cabinet form "6".
            if (hitClass == CLASSID_BRAKVEL_MSCHRANK_PO) {
                const double toward = hitType == CT_SCHRA_REGAL && !formSechs
                                          ? MSCHRANK_DROP_MOVE_NEBEN_REGAL
                                          : outer;
                dx = MoveForSide(DropSide(), toward, dx);
                MovePOLeftRight(dx);
                MovePOFrontBack(0.0);
                Run();
            }
            // Beside a hinged-door wardrobe; a wardrobe made for a sloped ceiling stays put.
            if (hitClass == CLASSID_BRAKVEL_GA_SCHRA_PO && ownType != CT_SCHRA_DT_ROOF) {
                const double toward =
                    ownType == CT_SCHRA_REGAL ? -MSCHRANK_DROP_MOVE_REGAL_NEBEN_SCHRANK : outer;
                dx = MoveForSide(DropSide(), toward, dx);
                MovePOLeftRight(dx);
                MovePOFrontBack(0.0);
                Run();
            }
        }

        // The single-door programmes move once more beside any hinged-door wardrobe: by the
        // outer side beside a one- or two-door one, else by the move already made.
        if (IsOneOf(programme, PROGRAMME_EINZELTUER_NEBEN_SCHRANK) &&
            hitClass == CLASSID_BRAKVEL_GA_SCHRA_PO) {
            const long side = DropSide();
            if (hitType == CT_SCHRA_GA_1DT || hitType == CT_SCHRA_GA_2DT)
                dx = MoveForSide(side, outer, dx);
            MovePOLeftRight(dx);
            Run();
        }

        // Beside a shelf the fronts line up unless the wardrobe is of cabinet form "6".
        if (hitClass == CLASSID_BRAKVEL_REGALELEMENT_PO || hitType == CT_SCHRA_REGAL) {
            const double dy = GetDimY() - hit->GetDimY();
            if (!formSechs)
                MovePOFrontBack(dy);
        }

        // Beside a corner wardrobe the row placement's position holds; it is rebuilt at once.
        if (hitClass == CLASSID_BRAKVEL_ECKSCHRANK_PO) {
            const long side = DropSide();
            if (side == DROP_ZR_SEITE_RECHTS || side == DROP_ZR_SEITE_LINKS)
                dx = 0.0;
            MovePOLeftRight(dx);
            MovePOFrontBack(0.0);
            Run();
        }
        return true;
    }
    BRAKVEL_TRACE_CATCH(false)
}
