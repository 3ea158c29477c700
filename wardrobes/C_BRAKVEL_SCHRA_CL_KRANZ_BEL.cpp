#include "C_BRAKVEL_SCHRA_CL_KRANZ_BEL.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_SCHRA_CL_KRANZ_BEL::C_BRAKVEL_SCHRA_CL_KRANZ_BEL() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_CL_KRANZ_BEL;
    SetTypeText("C_BRAKVEL_SCHRA_CL_KRANZ_BEL");
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_SCHRA_CL_KRANZ_BEL::Run() { C_BRAKVEL_CL::Run(); }
