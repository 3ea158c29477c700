#include "C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI::C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_LI;
    SetTypeText("C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI");
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI::Run() { C_BRAKVEL_CL::Run(); }
