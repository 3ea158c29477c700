#include "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE.h"

#include "plugin/BrakvelIdentity.h"
#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE::C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE() {
    m_ClassId = CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE;
    SetTypeText("C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE");
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BETT);
    AddKey(CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE::Run() { C_BRAKVEL_CL::Run(); }
