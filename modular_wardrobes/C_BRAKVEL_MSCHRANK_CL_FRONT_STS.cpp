#include "C_BRAKVEL_MSCHRANK_CL_FRONT_STS.h"

#include "BrakvelNumbers.h"

C_BRAKVEL_MSCHRANK_CL_FRONT_STS::C_BRAKVEL_MSCHRANK_CL_FRONT_STS() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS;
    SetTypeText("C_BRAKVEL_MSCHRANK_CL_FRONT_STS");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_MSCHRANK_CL_FRONT_STS::Run() { C_BRAKVEL_CL::Run(); }
