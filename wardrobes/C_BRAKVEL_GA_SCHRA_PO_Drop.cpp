// Drop placement of a hinged-door wardrobe: the platform's row placement, then the sideways
// corrections it does not make (two function wardrobes side by side, a wardrobe of the range
// beside a modular hinged-door or shelf wardrobe), each followed by a recompute.
#include "C_BRAKVEL_GA_SCHRA_PO.h"

#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrJournal/ZrJournal.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

namespace {
using namespace brakvel_da;

// The placement log of this file; off.
constexpr bool PLACEMENT_LOG = false;

// The sideways move for a drop side: toward for side 4 (the wardrobe stands right of the hit),
// the opposite for side 8, nothing for any other side.
double MoveForSide(long side, double toward) {
    if (side == DROP_ZR_SEITE_RECHTS)
        return toward;
    if (side == DROP_ZR_SEITE_LINKS)
        return -toward;
    return 0.0;
}
} // namespace

bool C_BRAKVEL_GA_SCHRA_PO::SetAlignByDrop(long mode, double m[4][4]) {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_GA_SCHRA_PO::SetAlignByDrop");
    try {
        BRAKVEL_TRACE_BEGIN();
        CZrInfoCenter* info = GetZrInfoCenter();
        const double outer =
            info->CtpTableGetInfoValue(this, CTP_ZR_AUSSENSEITE_DICKE_D, 0.0, "", "", false);
        const double middle =
            info->CtpTableGetInfoValue(this, CTP_ZR_MITTELSEITE_DICKE_D, 0.0, "", "", false);
        const std::string rowKind = GetStringLocal(VAR_ZR_GA_TYP_S, "");
        const std::string programme = GetClTools()->GetProgrammFromLo(this);
        if (PLACEMENT_LOG)
            LogCLFStamp("%s(): %d, II=%d,TT=%s,RunCounter=%d, PlacerType=%d,GetDimY()=%f",
                        brakvelTraceName_, __LINE__, static_cast<int>(GetInstanzIdent()),
                        GetTypeText().c_str(),
                        static_cast<int>(RunCounterGetRunCounterThisSession()),
                        static_cast<int>(GetLongLocal(VAR_ZR_PLACER_TYP_L, -1)), GetDimY());

        CClAlignAndDrop* placer = GetClAlignAndDrop();
        if (!placer->GA_SetAlignByDrop(this, mode, m, outer, middle, rowKind)) {
            if (PLACEMENT_LOG)
                LogCLFStamp("%s(): %d, Aufruf GetClAlignAndDrop()->GA_SetAlignByDrop(): mit "
                            "'false' raus",
                            brakvelTraceName_, __LINE__);
            return false;
        }

        // A free-standing drop hit nothing: the row placement has placed the wardrobe.
        CPO_ZR* hit = placer->SetAlignByDrop_GetCurrentHitPo(this);
        if (hit) {
            const std::string hitType =
                hit->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
            const std::string ownType = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);

            // Two function wardrobes keep both their sides: move off the shared middle side.
            if (hit->GetClassId() == CLASSID_BRAKVEL_GA_SCHRA_PO) {
                const long side = GetVarGlobalTemp()->GetLongLocalTemp(GTMP_ZR_DROP_SEITE_L, 0);
                double dx = 0.0;
                if (ownType == CT_SCHRA_FUNK && hitType == CT_SCHRA_FUNK)
                    dx = MoveForSide(side, -outer);
                MovePOLeftRight(dx);
                Run();
            }
            // Beside a modular hinged-door or shelf wardrobe, which carries no side of its own
            // at the meeting face.
            if (IsOneOf(programme, PROGRAMME_MIT_MSCHRANK) &&
                hit->GetClassId() == CLASSID_BRAKVEL_MSCHRANK_PO) {
                const long side = GetVarGlobalTemp()->GetLongLocalTemp(GTMP_ZR_DROP_SEITE_L, 0);
                double dx = 0.0;
                if (hitType == CT_SCHRA_DT || hitType == CT_SCHRA_REGAL)
                    dx = MoveForSide(side, outer);
                MovePOLeftRight(dx);
                Run();
            }
        }
        if (PLACEMENT_LOG)
            LogCLFStamp("%s(): %d, Aufruf GetClAlignAndDrop()->GA_SetAlignByDrop(): mit 'true' "
                        "raus",
                        brakvelTraceName_, __LINE__);
        return true;
    }
    BRAKVEL_TRACE_CATCH(false)
}
