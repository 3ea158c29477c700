/*
 * Gives every component the manufacturer and, through the second constructor, its class identity;
 * Run wraps the platform recompute in the trace frame.
 */
#include "C_BRAKVEL_CL.h"

#include "BrakvelIdentity.h"
#include "BrakvelOwner.h"
#include "BrakvelTrace.h"

C_BRAKVEL_CL::C_BRAKVEL_CL() { brakvel_da::SetManufacturer(*this); }

C_BRAKVEL_CL::C_BRAKVEL_CL(long classId, const char* typeText, brakvel_da::ClassKey key) {
    brakvel_da::SetManufacturer(*this);
    brakvel_da::SetClassIdentity(*this, classId, typeText, key);
}

C_BRAKVEL_CL::~C_BRAKVEL_CL() = default;

void C_BRAKVEL_CL::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_CL::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        CPO_CL::Run();
    }
    BRAKVEL_TRACE_CATCH()
}

CPO_ZR* C_BRAKVEL_CL::RunInPlanningObject() {
    // Qualified, so a subclass override of Run is not re-entered from here.
    C_BRAKVEL_CL::Run();
    return brakvel_da::OwningPlanningObject(this);
}
