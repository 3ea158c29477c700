#include "C_BRAKVEL_BETT_SOLO_PO.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_BETT_SOLO_PO::C_BRAKVEL_BETT_SOLO_PO() {
    m_ClassId = CLASSID_BRAKVEL_BETT_SOLO_PO;
    SetTypeText("C_BRAKVEL_BETT_SOLO_PO");
    AddKey(CLASSID_BRAKVEL_BETT_SOLO_PO);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_BETT_SOLO_PO::Run() { C_BRAKVEL_MASTERPO::Run(); }
