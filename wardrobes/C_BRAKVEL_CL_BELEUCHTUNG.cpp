#include "C_BRAKVEL_CL_BELEUCHTUNG.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_CL_BELEUCHTUNG::C_BRAKVEL_CL_BELEUCHTUNG() {
    m_ClassId = CLASSID_BRAKVEL_CL_BELEUCHTUNG;
    SetTypeText("C_BRAKVEL_CL_BELEUCHTUNG");
    AddKey(CLASSID_BRAKVEL_CL_BELEUCHTUNG);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_CL_BELEUCHTUNG::Run() { C_BRAKVEL_CL::Run(); }
