#include "BrakvelCarcassPart.h"

#include "BrakvelKorpus.h"
#include "BrakvelTrace.h"

BrakvelCarcassPart::BrakvelCarcassPart(long classId, const char* typeText, const char* runName)
    : m_runName(runName) {
    m_ClassId = classId;
    SetTypeText(typeText);
}

void BrakvelCarcassPart::Run() {
    BRAKVEL_TRACE_ENTER_NAMED(m_runName);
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
