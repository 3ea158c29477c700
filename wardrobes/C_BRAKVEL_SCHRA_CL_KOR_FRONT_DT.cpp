#include "C_BRAKVEL_SCHRA_CL_KOR_FRONT_DT.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_SCHRA_CL_KOR_FRONT_DT::C_BRAKVEL_SCHRA_CL_KOR_FRONT_DT() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_CL_KOR_FRONT_DT;
    SetTypeText("C_BRAKVEL_SCHRA_CL_KOR_FRONT_DT");
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_SCHRA_CL_KOR_FRONT_DT::Run() { C_BRAKVEL_CL::Run(); }
