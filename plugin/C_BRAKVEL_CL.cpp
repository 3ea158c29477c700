#include "C_BRAKVEL_CL.h"

#include "BrakvelKeys.h"
#include "BrakvelTrace.h"
#include "ZrSceneLib/ZrNumbers.h"

C_BRAKVEL_CL::C_BRAKVEL_CL() {
    SetManufacturerName(brakvel);
    AddString(VAR_ZR_HERSTELLER_S, brakvel, true);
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
