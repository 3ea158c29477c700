#include "C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN::C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_CL_KOR_OBERBODEN;
    SetTypeText("C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN");
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN::Run() { C_BRAKVEL_CL::Run(); }
