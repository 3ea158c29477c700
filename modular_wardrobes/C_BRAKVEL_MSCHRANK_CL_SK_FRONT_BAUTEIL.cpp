/*
 * Handles a drawer-front component of a modular wardrobe. It writes onto its wardrobe the finish
 * of the drawer front below a fixed front, calls its own assembly when it names one, and then runs
 * its children.
 */
#include "C_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelModularKeys.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

C_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL::C_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL,
                   "C_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL") {}

void C_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        CPO_ZR* po = RunInPlanningObject();
        if (!po)
            return;

        // The finish of the drawer front below a fixed front, by the front's catalogue number
        // in the wardrobe's article, else by the type group. The wardrobe keeps what the last
        // drawer-front component found.
        po->FeatureDelFeature(FN_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S);
        // When the component has a front number, it looks up the finish by the wardrobe's article
        // and that number. Otherwise it looks it up by the type group.
        const std::string frontNr = F_GS(FN_BRAKVEL_BG_AP_FRONT_SK_NR_S, "", 0, false, false);
        const std::string finish =
            frontNr.empty() ? GetZrInfoCenter()->CtpTableGetInfoValue(
                                  this, CTP_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S, "",
                                  Zr2String(GetLongGlobal(VAR_ZR_TYPGRUPPE_L, 0, 0)), "", true)
                            : GetZrInfoCenter()->CtpTableGetInfoValue(
                                  this, CTP_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S, "",
                                  po->GetStringLocal(VAR_ZR_ARTIKELNR_S, ""), frontNr, true);
        // The feature was deleted above, so when no finish is found the wardrobe ends up without
        // one.
        if (!finish.empty())
            po->F_SS(FN_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S, finish);

        const std::string assembly = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
        // A component with no assembly still runs its children, but a failed assembly call ends
        // the recompute before them.
        if (!assembly.empty() &&
            !AskAssemblyCall(*this, AUFRUF_BG_STANDARD, GetDimX(), GetDimY(), GetDimZ(), assembly))
            return;
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
