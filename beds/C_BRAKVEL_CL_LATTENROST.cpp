#include "C_BRAKVEL_CL_LATTENROST.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_CL_LATTENROST::C_BRAKVEL_CL_LATTENROST() {
    m_ClassId = CLASSID_BRAKVEL_CL_LATTENROST;
    SetTypeText("C_BRAKVEL_CL_LATTENROST");
    AddKey(CLASSID_BRAKVEL_CL_LATTENROST);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_CL_LATTENROST::Run() { C_BRAKVEL_CL::Run(); }
