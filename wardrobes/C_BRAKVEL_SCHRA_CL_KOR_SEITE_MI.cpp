#include "C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI::C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI;
    SetTypeText("C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI");
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI::Run() { C_BRAKVEL_CL::Run(); }
