/*
 * Recomputes this carcass part in three steps whose order matters: base recompute, then
 * KorpusBaugruppe at the part's own height GetDimZ, and only when that succeeds does ChildRun
 * recompute the children.
 */
#include "C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN.h"

#include "BrakvelKorpus.h"
#include "BrakvelNumbers.h"
#include "BrakvelTrace.h"

C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN::C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN;
    SetTypeText("C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN");
}

// Builds the assembly the host named for the part.
void C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN::Run");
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
