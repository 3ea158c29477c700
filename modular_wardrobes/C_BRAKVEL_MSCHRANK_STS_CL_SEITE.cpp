/*
 * A side panel of the sliding-door wardrobe: each run calls the assembly named by its part,
 * reports that part and its own depth to the planning object above it under left or right keys,
 * then runs child 0.
 */
#include "C_BRAKVEL_MSCHRANK_STS_CL_SEITE.h"

#include "BrakvelModularSlidingDoorCodes.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelOwner.h"
#include "BrakvelTrace.h"

#include "ZrSceneLib/ZrNumbers.h"

#include <string>

using namespace brakvel_da;

C_BRAKVEL_MSCHRANK_STS_CL_SEITE::C_BRAKVEL_MSCHRANK_STS_CL_SEITE()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_MSCHRANK_STS_CL_SEITE, "C_BRAKVEL_MSCHRANK_STS_CL_SEITE") {}

void C_BRAKVEL_MSCHRANK_STS_CL_SEITE::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_STS_CL_SEITE::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        CPO_ZR* w = RunInPlanningObject();
        const std::string part = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
        if (!part.empty()) {
            // A failed assembly call ends the run before the wardrobe hears of the panel or the
            // child runs.
            if (!AskAssemblyCall(*this, AUFRUF_BG_STANDARD, part))
                return;
        }
        // A panel without a wardrobe above it has no one to report to.
        if (w) {
            // Any part but the left side, even an empty one, is recorded under the right-side
            // keys.
            const bool isLeft = part == TEIL_STS_SEITE_LI;
            w->AddString(isLeft ? VAR_BRAKVEL_STS_SEITE_LI_BG_S : VAR_BRAKVEL_STS_SEITE_RE_BG_S,
                         part, true);
            w->AddDouble(isLeft ? VAR_BRAKVEL_STS_SEITE_LI_TIEFE_D
                                : VAR_BRAKVEL_STS_SEITE_RE_TIEFE_D,
                         GetDimY(), true);
        }
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
