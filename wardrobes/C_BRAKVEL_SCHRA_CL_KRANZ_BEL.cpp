/*
 * Fills one light segment of a generated cornice with the catalogue assembly for one or two
 * lights, chosen by the light count the cornice object wrote onto the segment.
 */
#include "C_BRAKVEL_SCHRA_CL_KRANZ_BEL.h"

#include "BrakvelChild.h"

#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelTrace.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"

C_BRAKVEL_SCHRA_CL_KRANZ_BEL::C_BRAKVEL_SCHRA_CL_KRANZ_BEL()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_SCHRA_CL_KRANZ_BEL, "C_BRAKVEL_SCHRA_CL_KRANZ_BEL",
                   brakvel_da::ClassKey::None) {}

// The cornice object tells the segment how many lights it holds; the assembly of that count
// fills the segment.
void C_BRAKVEL_SCHRA_CL_KRANZ_BEL::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_SCHRA_CL_KRANZ_BEL::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        C_BRAKVEL_CL::Run();
        // Any count other than GENKRANZ_BEL_ZWEI, including the default -1 when no count was
        // written, picks the one-light assembly.
        const bool twoLights = F_GL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_AM_PO_L, -1, 0, false,
                                    false) == GENKRANZ_BEL_ZWEI;
        // When the controller gives no assembly the recompute ends here and the children are not
        // run.
        if (!brakvel_da::AskAssemblyCall(*this, AUFRUF_BG_STANDARD, GetDimX(), GetDimY(), GetDimZ(),
                                         twoLights ? BG_KRANZ_BEL_ZWEI : BG_KRANZ_BEL_EINE))
            return;
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
