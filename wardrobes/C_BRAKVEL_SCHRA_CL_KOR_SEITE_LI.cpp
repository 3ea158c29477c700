/*
 * Recomputes this carcass part: after the base recompute the carcass assembly is asked for at the
 * part's own height, and a false result returns before the children run, so they keep their
 * previous state.
 */
#include "C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI.h"

#include "BrakvelKorpus.h"
#include "BrakvelNumbers.h"
#include "BrakvelTrace.h"

C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI::C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_LI;
    SetTypeText("C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI");
}

// Builds the assembly the host named for the part.
void C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        C_BRAKVEL_CL::Run();
        if (!brakvel_da::KorpusBaugruppe(*this, GetDimZ()))
            return;
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
