#include "C_BRAKVEL_SCHRA_CL_KOR_SEITE_RE.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_SCHRA_CL_KOR_SEITE_RE::C_BRAKVEL_SCHRA_CL_KOR_SEITE_RE() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_RE;
    SetTypeText("C_BRAKVEL_SCHRA_CL_KOR_SEITE_RE");
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_SCHRA_CL_KOR_SEITE_RE::Run() { C_BRAKVEL_CL::Run(); }
