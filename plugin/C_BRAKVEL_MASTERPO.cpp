#include "C_BRAKVEL_MASTERPO.h"

#include "BrakvelKeys.h"
#include "BrakvelTrace.h"
#include "ZrSceneLib/ZrNumbers.h"

C_BRAKVEL_MASTERPO::C_BRAKVEL_MASTERPO() {
    SetManufacturerName(brakvel);
    AddString(VAR_ZR_HERSTELLER_S, brakvel, true);
}

C_BRAKVEL_MASTERPO::~C_BRAKVEL_MASTERPO() = default;

void C_BRAKVEL_MASTERPO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MASTERPO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        CPO_MASTERPO::Run();
    }
    BRAKVEL_TRACE_CATCH()
}
