#include "C_BRAKVEL_SCHRA_BG_GENKRANZ.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_SCHRA_BG_GENKRANZ::C_BRAKVEL_SCHRA_BG_GENKRANZ() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ;
    SetTypeText("_C_BRAKVEL_SCHRA_BG_GENKRANZ");
    AddKey(CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_SCHRA_BG_GENKRANZ::Run() { C_BRAKVEL_CL::Run(); }
