#include "C_BRAKVEL_BETT_PO.h"

#include "plugin/BrakvelIdentity.h"
#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_BETT_PO::C_BRAKVEL_BETT_PO() {
    m_ClassId = CLASSID_BRAKVEL_BETT_PO;
    SetTypeText("C_BRAKVEL_BETT_PO");
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BETT);
    AddKey(CLASSID_BRAKVEL_BETT_PO);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_BETT_PO::Run() { C_BRAKVEL_MASTERPO::Run(); }
