#include "C_BRAKVEL_CL_PPRAHMEN.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_CL_PPRAHMEN::C_BRAKVEL_CL_PPRAHMEN() {
    m_ClassId = CLASSID_BRAKVEL_CL_PPRAHMEN;
    SetTypeText("C_BRAKVEL_CL_PPRAHMEN");
    AddKey(CLASSID_BRAKVEL_CL_PPRAHMEN);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_CL_PPRAHMEN::Run() { C_BRAKVEL_CL::Run(); }
