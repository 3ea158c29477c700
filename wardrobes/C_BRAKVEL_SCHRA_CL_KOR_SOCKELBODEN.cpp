#include "C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN::C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN;
    SetTypeText("C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN");
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN::Run() { C_BRAKVEL_CL::Run(); }
