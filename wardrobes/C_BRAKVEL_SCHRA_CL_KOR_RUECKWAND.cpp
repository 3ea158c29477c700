#include "C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND::C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND;
    SetTypeText("C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND");
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND::Run() { C_BRAKVEL_CL::Run(); }
