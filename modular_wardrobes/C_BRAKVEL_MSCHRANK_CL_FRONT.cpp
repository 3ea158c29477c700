#include "C_BRAKVEL_MSCHRANK_CL_FRONT.h"

#include "BrakvelNumbers.h"

C_BRAKVEL_MSCHRANK_CL_FRONT::C_BRAKVEL_MSCHRANK_CL_FRONT() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_CL_FRONT;
    SetTypeText("C_BRAKVEL_MSCHRANK_CL_FRONT");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_CL_FRONT);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_MSCHRANK_CL_FRONT::Run() { C_BRAKVEL_CL::Run(); }
