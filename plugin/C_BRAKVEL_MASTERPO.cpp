#include "C_BRAKVEL_MASTERPO.h"

#include "BrakvelIdentity.h"
#include "BrakvelTrace.h"

C_BRAKVEL_MASTERPO::C_BRAKVEL_MASTERPO() { brakvel_da::SetManufacturer(*this); }

C_BRAKVEL_MASTERPO::~C_BRAKVEL_MASTERPO() = default;

void C_BRAKVEL_MASTERPO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MASTERPO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        CPO_MASTERPO::Run();
    }
    BRAKVEL_TRACE_CATCH()
}
