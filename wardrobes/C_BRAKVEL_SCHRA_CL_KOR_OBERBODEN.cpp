/*
 * Recomputes the top panel of a wardrobe carcass: the base recompute runs first, then the carcass
 * assembly at the panel's full height, and when that assembly is not built the children are never
 * recomputed.
 */
#include "C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN.h"

#include "BrakvelKorpus.h"
#include "BrakvelNumbers.h"
#include "BrakvelTrace.h"

C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN::C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_CL_KOR_OBERBODEN;
    SetTypeText("C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN");
}

// Builds the assembly the host named for the part.
void C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN::Run");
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
