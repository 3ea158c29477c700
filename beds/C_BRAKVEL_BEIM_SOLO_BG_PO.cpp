#include "C_BRAKVEL_BEIM_SOLO_BG_PO.h"

#include "plugin/BrakvelIdentity.h"
#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_BEIM_SOLO_BG_PO::C_BRAKVEL_BEIM_SOLO_BG_PO() {
    m_ClassId = CLASSID_BRAKVEL_BEIM_SOLO_BG_PO;
    SetTypeText("C_BRAKVEL_BEIM_SOLO_BG_PO");
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BEIM);
    AddKey(CLASSID_BRAKVEL_BEIM_SOLO_BG_PO);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_BEIM_SOLO_BG_PO::Run() { C_BRAKVEL_MASTERPO::Run(); }
