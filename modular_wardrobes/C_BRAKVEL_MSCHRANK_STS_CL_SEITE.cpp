#include "C_BRAKVEL_MSCHRANK_STS_CL_SEITE.h"

#include "BrakvelNumbers.h"

C_BRAKVEL_MSCHRANK_STS_CL_SEITE::C_BRAKVEL_MSCHRANK_STS_CL_SEITE() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_STS_CL_SEITE;
    SetTypeText("C_BRAKVEL_MSCHRANK_STS_CL_SEITE");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_STS_CL_SEITE);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_MSCHRANK_STS_CL_SEITE::Run() { C_BRAKVEL_CL::Run(); }
