#include "C_BRAKVEL_MSCHRANK_STS_PO.h"

#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelReihenSeiten.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrJournal/ZrJournal.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

namespace {
using namespace brakvel_da;

bool IsDropSide(long side) { return side == DROP_ZR_SEITE_RECHTS || side == DROP_ZR_SEITE_LINKS; }

// Beside a shelf wardrobe the row placement leaves the depth difference to be made up.
bool IsShelfWardrobe(const CPO_ZR* hit) {
    return hit->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) == CT_SCHRA_REGAL;
}
} // namespace

C_BRAKVEL_MSCHRANK_STS_PO::C_BRAKVEL_MSCHRANK_STS_PO() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_STS_PO;
    SetTypeText("C_BRAKVEL_MSCHRANK_STS_PO");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_STS_PO);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_MSCHRANK_STS_PO::Run() { C_BRAKVEL_MSCHRANK_MASTERPO::Run(); }

bool C_BRAKVEL_MSCHRANK_STS_PO::SetAlignByDrop(long mode, double m[4][4]) {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_STS_PO::SetAlignByDrop");
    try {
        BRAKVEL_TRACE_BEGIN();
        const ReihenSeiten seiten = LiesReihenSeiten(this);
        CClAlignAndDrop* placer = GetClAlignAndDrop();
        // Without a hit object there is nothing to line up with: the placement stands as made.
        CPO_ZR* hit = placer->SetAlignByDrop_GetCurrentHitPo(this);
        if (placer->GA_SetAlignByDrop(this, mode, m, seiten.aussen, seiten.mitte, seiten.gaTyp)) {
            if (!hit)
                return true;
            const long side = GetVarGlobalTemp()->GetLongLocalTemp(GTMP_ZR_DROP_SEITE_L, 0);
            double dx = 0.0;
            double dy = 0.0;
            // Beside a corner wardrobe of cabinet form "1" the row placement is off by fixed
            // offsets, which hold only while its two ends are alike.
            if (hit->GetClassId() == CLASSID_BRAKVEL_ECKSCHRANK_PO) {
                const double cl = hit->F_GD(ZR_CFT_CL, 0.0, 0, false, false);
                const double cr = hit->F_GD(ZR_CFT_CR, 0.0, 0, false, false);
                if (hit->F_GS(ZR_CFT, "", 0, false, false) == CFT_1) {
                    if (side == DROP_ZR_SEITE_RECHTS) {
                        dx = -STS_ECKE_VERSATZ_SEITLICH;
                        dy = 0.0;
                    } else if (side == DROP_ZR_SEITE_LINKS) {
                        dx = STS_ECKE_VERSATZ_SEITLICH;
                        dy = STS_ECKE_VERSATZ_VORNE;
                    }
                    if (cl != cr)
                        dx = dy = 0.0;
                }
                MovePOLeftRight(dx);
                MovePOFrontBack(dy);
                Run();
            }
            if (IsShelfWardrobe(hit)) {
                if (IsDropSide(side)) {
                    dx = 0.0;
                    dy = GetDimY() - hit->GetDimY();
                }
                MovePOLeftRight(dx);
                MovePOFrontBack(dy);
                Run();
            }
            return true;
        }

        if (!placer->SetAlignByDrop_Masterpo(this, mode, m))
            return false;
        LogCLFStampLO(GetInstanzIdent(), I(false), __LINE__, brakvelTraceName_,
                      "SetAlignByDrop_Masterpo");
        if (hit && IsShelfWardrobe(hit)) {
            const long side = GetVarGlobalTemp()->GetLongLocalTemp(GTMP_ZR_DROP_SEITE_L, 0);
            MovePOLeftRight(0.0);
            MovePOFrontBack(IsDropSide(side) ? GetDimY() : 0.0);
            Run();
        }
        return true;
    }
    BRAKVEL_TRACE_CATCH(false)
}
