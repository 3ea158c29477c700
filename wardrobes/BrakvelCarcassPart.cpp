/*
 * The shared recompute of the plain carcass parts: the base recompute, then the assembly the host
 * named; a failed assembly call returns before ChildRun, and the trace macros wrap it all under
 * the part's run name.
 */
#include "BrakvelCarcassPart.h"

#include "BrakvelCarcassAssembly.h"
#include "BrakvelTrace.h"

// The carcass parts carry no class key.
BrakvelCarcassPart::BrakvelCarcassPart(long classId, const char* typeText, const char* runName)
    : C_BRAKVEL_CL(classId, typeText, brakvel_da::ClassKey::None), m_runName(runName) {}

void BrakvelCarcassPart::Run() {
    BRAKVEL_TRACE_ENTER_NAMED(m_runName);
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        C_BRAKVEL_CL::Run();
        if (!brakvel_da::BuildPartAssembly(*this))
            return;
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
