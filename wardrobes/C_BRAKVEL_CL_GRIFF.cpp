#include "C_BRAKVEL_CL_GRIFF.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_CL_GRIFF::C_BRAKVEL_CL_GRIFF() {
    m_ClassId = CLASSID_BRAKVEL_CL_GRIFF;
    SetTypeText("C_BRAKVEL_CL_GRIFF");
    AddKey(CLASSID_BRAKVEL_CL_GRIFF);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_CL_GRIFF::Run() { C_BRAKVEL_CL::Run(); }
