#include "C_BRAKVEL_BETT_CL_BETTSEITE.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_BETT_CL_BETTSEITE::C_BRAKVEL_BETT_CL_BETTSEITE() {
    m_ClassId = CLASSID_BRAKVEL_BETT_CL_BETTSEITE;
    SetTypeText("C_BRAKVEL_BETT_CL_BETTSEITE");
    AddKey(CLASSID_BRAKVEL_BETT_CL_BETTSEITE);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_BETT_CL_BETTSEITE::Run() { C_BRAKVEL_CL::Run(); }
