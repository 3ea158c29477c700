#include "C_BRAKVEL_BEIM_CL_ABDECKPLATTE.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_BEIM_CL_ABDECKPLATTE::C_BRAKVEL_BEIM_CL_ABDECKPLATTE() {
    m_ClassId = CLASSID_BRAKVEL_BEIM_CL_ABDECKPLATTE;
    SetTypeText("C_BRAKVEL_BEIM_CL_ABDECKPLATTE");
    AddKey(CLASSID_BRAKVEL_BEIM_CL_ABDECKPLATTE);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_BEIM_CL_ABDECKPLATTE::Run() { C_BRAKVEL_CL::Run(); }
